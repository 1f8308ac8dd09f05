// The turret's avatar holds its head at the stored aim; a laser element sweeps its beam in 2.2 s.
#include <gtest/gtest.h>

#include "AvatarTestSupport.h"
#include "avatars/Turret.h"
#include "engine/render/LineRenderer.h"

namespace avatar_test {
namespace {

// Drives the turret avatar and a single laser element frame by frame, each built by hand without a
// template. The turret test stores an aim and then disturbs the head in two ways, while the laser
// test follows one activation from the hidden delay through the sweep to completion.
class TurretAvatarTest : public AvatarFixture {};

TEST_F(TurretAvatarTest, TheHeadKeepsTheStoredAimWhateverTurnsIt) {
    game::Turret* turret = MakeAvatar<game::Turret>(nullptr);
    engine::SceneObject* head = engine::SceneObject::Create("Head", turret->gameObject());
    turret->turretRotationNode = head;
    turret->Init(turret->characterStateControl.get());
    const engine::Quat aim = engine::Quat::Euler(-90, 135, 0);
    turret->SetTurretAim(aim);
    // Both the head's own rotation and the look direction are changed after the aim is stored, and
    // three frames must bring the aim back.
    head->transform().SetRotation(engine::Quat::Euler(0, 10, 0));
    turret->SetLookDirection({1, 0, 0});
    Step(3);
    // The absolute value is taken because a quaternion and its negative are the same rotation.
    EXPECT_GT(std::fabs(engine::Quat::Dot(head->transform().rotation(), aim)), 0.9999f);
}

TEST_F(TurretAvatarTest, ALaserElementShowsAfterItsDelayAndCompletesItsSweepInTwoPointTwoSeconds) {
    engine::SceneObject* o = engine::SceneObject::Create("Laser");
    o->transform().SetLocalRotation(engine::Quat::Euler(0, 30, 0));
    auto* line = o->AddComponent<engine::LineRenderer>();
    // Inactive during assembly, so the line is assigned before the element first becomes active.
    o->SetActive(false);
    auto* laser = o->AddComponent<game::TurretLaserElement>();
    laser->laserRender = line;
    o->SetActive(true);
    laser->Activate();
    Step(6);
    EXPECT_FALSE(line->enabled()) << "hidden for its first 0.2 s";
    // Sixteen frames in all make 0.25 s, just past the delay.
    Step(10);
    EXPECT_TRUE(line->enabled());
    EXPECT_NEAR((line->GetPosition(1) - line->GetPosition(0)).magnitude(), 10.0f, 0.01f)
        << "nothing hit: 10 long";
    ASSERT_TRUE(StepUntil([&] { return laser->isComplete; }, 64 * 4));
    // Compares the absolute clock, so it relies on the laser being activated at time zero.
    EXPECT_NEAR(engine::Time::time(), 2.2, 0.05);
    EXPECT_FALSE(line->enabled());
    EXPECT_GT(std::fabs(engine::Quat::Dot(o->transform().localRotation(), engine::Quat::identity())),
              0.9999f);
}

}  // namespace
}  // namespace avatar_test
