// The hologram projector: it waits a second and then for the mission start card, flies in from the spot's
// start, turns a quarter in 0.45 s, signals twice, leaves, rests, and comes back to its only spot; without
// spots it stays hidden and starts nothing.
#include "scene/effects/HologramProjector.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// Follows a projector through a whole visit and into the next one, with the start card holding it
// back at first. Make places the spot's three points and keeps the hologram object in a member,
// because its active flag is how the tests see whether the projector is out. Fixed steps check
// exact timings, and StepUntil with a limit covers the stretches whose length is not pinned down.
class HologramProjectorTest : public testing_support::WorldFixture {
protected:
    HologramProjector* Make(bool withSpot) {
        engine::SceneObject* drone = engine::SceneObject::Create("Projector");
        drone->SetActive(false);
        hologram = engine::SceneObject::Create("Hologram", drone);
        auto* p = drone->AddComponent<HologramProjector>();
        p->deactivateThisWhileInactive = hologram;
        p->movementSpeed = 8;
        if (withSpot) {
            auto point = [](engine::Vec3 at) {
                engine::SceneObject* o = engine::SceneObject::Create("Point");
                o->transform().SetPosition(at);
                return engine::Ref<engine::SceneObject>(o);
            };
            // One spot made of three points: where it flies in from, where it stops and where it
            // leaves to. At speed 8 the four units of the flight in take half a second.
            p->positions = {{point({0, 2, -4}), point({0, 2, 0}), point({4, 2, 0})}};
        }
        drone->SetActive(true);
        return p;
    }
    engine::SceneObject* hologram = nullptr;
};

TEST_F(HologramProjectorTest, VisitsItsSpotAfterTheStartCardTurningAQuarterAtATime) {
    engine::SceneObject* cardObject = engine::SceneObject::Create("StartCard");
    auto* card = cardObject->AddComponent<UITransitionGameBeginsTokens>();
    // The card has to be showing before the projector's first second is over, or the projector
    // would not wait for it.
    static_cast<UITransition*>(card)->Activate();
    HologramProjector* p = Make(true);
    Step();
    EXPECT_FALSE(hologram->activeSelf());
    // Just over two seconds in total, so the initial one second wait is past and the card alone
    // keeps the hologram hidden.
    Step(64 * 2);
    EXPECT_FALSE(hologram->activeSelf()) << "waits while the mission start card shows";
    static_cast<UITransition*>(card)->Deactivate();
    ASSERT_TRUE(StepUntil([&] { return hologram->activeSelf(); }, 64));
    EXPECT_TRUE(StepUntil([&] { return p->transform().position() == engine::Vec3{0, 2, 0}; }, 64));

    // Arrived: a second of rest, then a quarter turn that takes 0.45 s.
    const float yaw = p->transform().localEulerAngles().y;
    Step(64);
    // 28 steps are 0.4375 seconds of the 0.45, so the turn is nearly but not quite done. Three
    // more make 0.484 and complete it.
    Step(28);
    EXPECT_LT(engine::Quat::Angle(p->transform().localRotation(), engine::Quat::Euler(0, yaw + 90, 0)),
              10.0f);
    EXPECT_GT(engine::Quat::Angle(p->transform().localRotation(), engine::Quat::Euler(0, yaw + 90, 0)), 0.0f);
    Step(3);
    EXPECT_NEAR(engine::Quat::Angle(p->transform().localRotation(), engine::Quat::Euler(0, yaw + 90, 0)),
                0.0f, 0.01f);

    ASSERT_TRUE(StepUntil([&] { return p->visitsCompleted() == 1; }, 64 * 8));
    EXPECT_EQ(p->transform().position(), (engine::Vec3{4, 2, 0}));
    EXPECT_FALSE(hologram->activeSelf()) << "hidden while resting";
    // The limit of 21 seconds leaves one second beyond the longest rest.
    ASSERT_TRUE(StepUntil([&] { return hologram->activeSelf(); }, 64 * 21)) << "back within 20 s";
    EXPECT_TRUE(StepUntil(
        [&] {
            return p->transform().position() == engine::Vec3{0, 2, 0};
        },
        64))
        << "the same and only spot";
}

TEST_F(HologramProjectorTest, WithoutSpotsItStaysHiddenAndIdle) {
    // Has to exist before Make, since the warning may be logged as soon as the projector is
    // activated.
    engine::LogCapture log;
    HologramProjector* p = Make(false);
    Step(64 * 3);
    EXPECT_FALSE(hologram->activeSelf());
    EXPECT_EQ(p->visitsCompleted(), 0);
    EXPECT_TRUE(log.ContainsSubstring("has no positions"));
}

}  // namespace
