// The mutants' avatars: the freak grows in once (a second spawn only calls back), its leech beam runs one
// second of game time; the gobbler climbs out of its burrow on every spawn; the elevated human keeps turning
// toward a target after its wait until its turn completes.
#include <gtest/gtest.h>

#include "AvatarTestSupport.h"
#include "avatars/Mutants.h"
#include "board/triggers/TriggerStandard.h"
#include "engine/core/Time.h"

namespace avatar_test {
namespace {

using namespace game;

class MutantsAvatarTest : public AvatarFixture {};

TEST_F(MutantsAvatarTest, TheFreakGrowsInOnceAndASecondSpawnOnlyCallsBack) {
    FloatyFreak* freak = MakeAvatar<FloatyFreak>(MakeController());
    engine::SceneObject* body = engine::SceneObject::Create("Body", freak->gameObject());
    freak->scaleNode = body;
    int calls = 0;
    freak->Spawn([&] { ++calls; });
    Step(2);
    EXPECT_LT(body->transform().localScale().x, 0.01f) << "hidden while the spawn effect plays";
    const float grown = SecondsUntil([&] { return calls == 1; });
    // The callback comes with the body at full size, 1.25 s after the spawn. The two frames
    // stepped above are missing from the measured time, which the three-frame tolerance covers.
    EXPECT_NEAR(grown, 0.5f + 0.75f, kFrame * 3.0f);
    EXPECT_FLOAT_EQ(body->transform().localScale().x, 1.0f);
    freak->Spawn([&] { ++calls; });
    // One frame is enough here, far less than the 1.25 s of the first spawn, so growing in again
    // could not have called back yet.
    Step(1);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(body->transform().localScale().x, 1.0f);
}

TEST_F(MutantsAvatarTest, TheLeechBeamRunsOneSecondOfGameTimeAndHoldsWhilePaused) {
    FloatyFreak* freak = MakeAvatar<FloatyFreak>(MakeController(), "Freak");
    FloatyFreak* victim = MakeAvatar<FloatyFreak>(MakeController(), "Victim");
    engine::RoutineHandle beam = freak->StartRoutine(freak->ShowLeechFX(victim, 1.0f));
    // Sixteen frames are a quarter of a second, so 0.75 s of the beam are left when time stops.
    Step(16);
    engine::Time::SetTimeScale(0.0f);
    // These 64 frames last as long as the whole beam; one that counted frames instead of scaled
    // time would be over by now.
    Step(64);
    EXPECT_TRUE(beam.IsRunning()) << "the beam holds still while the game is paused";
    engine::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(SecondsUntil([&] { return !beam.IsRunning(); }), 0.75f, kFrame * 2.0f);
}

TEST_F(MutantsAvatarTest, AGobblerClimbsOutOfItsBurrowOnEverySpawn) {
    // Both setups call back and count their climbs; only the time differs, 0.45 s with a hole
    // object and 0.25 s without one.
    for (bool burrow : {true, false}) {
        Gobbler* gobbler = MakeAvatar<Gobbler>(MakeController());
        engine::SceneObject* body = engine::SceneObject::Create("Body", gobbler->gameObject());
        gobbler->scaleNode = body;
        if (burrow)
            gobbler->bugHole =
                engine::SceneObject::Create("Hole", gobbler->gameObject())->AddComponent<TriggerStandard>();
        int calls = 0;
        // The same gobbler spawns twice and calls is not reset between the spawns, so calls ==
        // spawn waits for the callback of the current one.
        for (int spawn = 1; spawn <= 2; ++spawn) {
            gobbler->Spawn([&] { ++calls; });
            if (burrow) {
                // No frame is stepped after Spawn, so the body must be hidden within the call
                // itself.
                EXPECT_FALSE(body->activeSelf()) << "hidden in its burrow";
            }
            const float out = SecondsUntil([&] { return calls == spawn; });
            EXPECT_NEAR(out, burrow ? 0.45f : 0.25f, kFrame * 2.0f) << burrow;
            EXPECT_TRUE(body->activeSelf());
            EXPECT_EQ(gobbler->burrowsOut(), spawn);
        }
    }
}

TEST_F(MutantsAvatarTest, TheElevatedHumanKeepsTurningTowardItsTargetUntilItsTurnCompletes) {
    Elevated* elevated = MakeAvatar<Elevated>(MakeController(), "Elevated");
    Elevated* target = MakeAvatar<Elevated>(MakeController(), "Target");
    target->transform().SetPosition({3, 0, 0});
    engine::RoutineHandle turn = elevated->StartRoutine(elevated->RotateTowards(target));
    // RotateTowards ends before the turn does: it leaves rotatesWhenMoving set, and the avatar
    // goes on turning over the following frames.
    ASSERT_TRUE(StepUntil([&] { return !turn.IsRunning(); }, 64));
    EXPECT_TRUE(elevated->rotatesWhenMoving);
    Step(64);
    EXPECT_NEAR(engine::Vec3::Angle(elevated->transform().forward(), {1, 0, 0}), 0.0f, 1.0f);
    // TurnComplete is what clears the flag; without it the avatar would stay in its turning mode
    // after facing the target.
    engine::RoutineHandle done = elevated->StartRoutine(elevated->TurnComplete());
    Step(2);
    EXPECT_FALSE(elevated->rotatesWhenMoving);
}

}  // namespace
}  // namespace avatar_test
