// Malady turns toward her console screen before a power: one diagonal while she stands in the upper half of
// the view, the other in the lower half; her spawn switches a leftover screen off; the chaos shield shows its
// flash and idle effect and breaks with its own.
#include <gtest/gtest.h>

#include "NamedAvatarSupport.h"
#include "avatars/Malady.h"
#include "board/triggers/TriggerStandard.h"
#include "engine/render/Camera.h"

namespace avatar_test {
namespace {

using engine::Vec3;
using game::Malady;

class MaladyTest : public NamedAvatarFixture {
protected:
    void SetUp() override {
        NamedAvatarFixture::SetUp();
        engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
        // Looking straight down the board from above its middle: +z is the top of the view.
        camera->transform().SetPosition(Vec3(0, 10, 0));
        camera->transform().SetRotation(engine::Quat::Euler(90, 0, 0));
    }
};

TEST_F(MaladyTest, SheFacesTheScreenDiagonalThatHerPlaceInTheViewNames) {
    struct Case {
        float z;
        Vec3 expected;
    } const cases[] = {{2.0f, Vec3(1, 0, -1).normalized()}, {-2.0f, Vec3(-1, 0, 1).normalized()}};
    for (const Case& c : cases) {
        Malady* malady = Figure<Malady>("Malady", Vec3(0.5f, 0, c.z));
        ASSERT_TRUE(malady);
        malady->SetRotationFromLookDirection(Vec3(0, 0, 1), true);
        EXPECT_NEAR(Vec3::Dot(malady->ScreenDirection(), c.expected), 1.0f, 1e-4f) << "at z " << c.z;
        bool done = false;
        game::Character::RootMotionState after = game::Character::RootMotionState::Off;
        auto wrap = [](Malady* m, bool* flag, game::Character::RootMotionState* state) -> engine::Routine {
            co_await m->FaceScreenForSpecialPower();
            *state = m->rootMotionState;
            *flag = true;
        };
        malady->StartRoutine(wrap(malady, &done, &after));
        SecondsUntil([&] { return done; });
        EXPECT_TRUE(done);
        EXPECT_GE(Vec3::Dot(malady->transform().forward(), c.expected), 0.8f) << "at z " << c.z;
        EXPECT_EQ(after, game::Character::RootMotionState::Guided) << "handed back to the guided walk";
        engine::Destroy(malady->gameObject());
        Step(1);
    }
}

TEST_F(MaladyTest, TheScreenAndTheShieldShowTheirEffectsAndASpawnTurnsTheScreenOff) {
    Malady* malady = Figure<Malady>("Malady");
    ASSERT_TRUE(malady);
    malady->ActivateSpecialScreen();
    EXPECT_TRUE(malady->specialScreenFX->isActivated);
    malady->Spawn(nullptr);
    Step(3);
    EXPECT_FALSE(malady->specialScreenFX->isActivated);

    malady->ChaosShieldFXActivate();
    EXPECT_TRUE(malady->shieldFXActivate->isActivated);
    EXPECT_TRUE(malady->shieldFXIdle->isActivated);
    malady->ChaosShieldFXDeactivate();
    Step(3);
    EXPECT_FALSE(malady->shieldFXIdle->isActivated);
    EXPECT_TRUE(malady->shieldFXDeactivate->isActivated);
}

}  // namespace
}  // namespace avatar_test
