// Tests of the player avatar's cover beside barricades, the duck, the damage blur, the sick fidget and the
// story scene's run.
#include <gtest/gtest.h>

#include "HumanoidRig.h"
#include "avatars/Player.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/WeaponRanged.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/core/Random.h"
#include "scene/CameraControl.h"
#include "support/BoardFixture.h"

using engine::Vec3;
using game::CharacterStateControl;
using game::Player;
using State = game::CharacterStateControl::State;

namespace {

class PlayerTest : public testing_support::BoardFixture {
protected:
    // The hero stands at column 1, row 0 of a board four columns wide and three rows high. The
    // tests place their barriers relative to that tile.
    void SetUp() override {
        BoardFixture::SetUp();
        session = engine::SceneObject::Create("Session")->AddComponent<game::LevelSession>();
        board = CreateBoard("....\n....\n....");
        auto* logic = CreateStandingCharacter<game::PlayerStateControl, Player>(board, "Hero", 1, 0, 20);
        hero = static_cast<Player*>(logic->characterModelRef.get());
        ik = avatar_test::RigWithIK(hero, [](game::IKControl&) {});
        // Characters have to be entered in the turn list by hand, here and in the helpers below,
        // because the cover rule looks there for ranged enemies.
        session->characterTurnList.emplace_back(logic);
    }
    // Barrier(1, 1) shares an edge with the hero's tile and Barrier(2, 1) touches it only at a
    // corner; both count as cover.
    game::DestructibleBarrierStateControl* Barrier(int col, int row) {
        auto* b =
            CreateStandingCharacter<game::DestructibleBarrierStateControl>(board, "Barrier", col, row, 5);
        session->characterTurnList.emplace_back(b);
        return b;
    }
    game::EnemyStateControl* Gunman(bool ranged) {
        auto* e = CreateStandingCharacter<game::EnemyStateControl>(board, "Gunman", 3, 2, 10);
        if (ranged) e->weapon = e->gameObject()->AddComponent<game::WeaponRanged>();
        session->characterTurnList.emplace_back(e);
        return e;
    }
    // The barrier loses its health and leaves its tile before the event goes out, so a listener
    // that looks around the hero's tile no longer finds it there.
    void KillBarrier(game::DestructibleBarrierStateControl* b) {
        b->currHealth = 0;
        if (b->characterFieldElement) b->characterFieldElement->RemoveObject();
        session->characterKilledEvents.Invoke(b);
    }
    // This is the animator's blend, from 0 standing to 1 crouched, and it moves over several
    // frames. InCover() is the decision behind it and changes at once, so tests check the two at
    // different moments.
    float Cover() const { return hero->animator->GetFloat("Cover"); }
    CharacterStateControl* logic() const { return hero->characterStateControl.get(); }
    void EndTurn() { RunToEnd(hero->TurnComplete(), logic()); }

    game::LevelSession* session = nullptr;
    game::GameField* board = nullptr;
    Player* hero = nullptr;
    game::IKControl* ik = nullptr;
};

TEST_F(PlayerTest, AtTurnEndTheHeroCrouchesBesideABarrierOnlyWhileARangedEnemyIsInTheTurnList) {
    struct Case {
        const char* name;
        bool barrier, gunman, ranged, crouches;
    } cases[] = {{"barrier and a pistol", true, true, true, true},
                 {"barrier, enemy without a ranged weapon", true, true, false, false},
                 {"barrier, nobody else", true, false, false, false},
                 {"pistol but no barrier", false, true, true, false}};
    for (const Case& c : cases) {
        // SetUp runs again for each case, so hero, board and session point to new objects and the
        // turn list holds no barrier or gunman of the case before.
        SetUp();
        if (c.barrier) Barrier(1, 1);
        if (c.gunman) Gunman(c.ranged);
        EndTurn();
        // TurnComplete only begins the crouch; 40 frames, 0.625 s, give the blend time to arrive.
        Step(40);
        EXPECT_EQ(hero->InCover(), c.crouches) << c.name;
        EXPECT_NEAR(Cover(), c.crouches ? 1.0f : 0.0f, 1e-4f) << c.name;
    }
}

TEST_F(PlayerTest, TheHeroStandsWhenItsBarrierDiesUnlessAnotherStillBordersItsTile) {
    auto* near = Barrier(1, 1);
    auto* other = Barrier(2, 1);
    Gunman(true);
    EndTurn();
    Step(40);
    ASSERT_TRUE(hero->InCover());
    KillBarrier(near);
    Step(40);
    EXPECT_TRUE(hero->InCover()) << "the other barrier still gives cover";
    KillBarrier(other);
    // Checked without a step: the hero decides to stand while the event is being handled, and only
    // the blend takes time.
    EXPECT_FALSE(hero->InCover());
    Step(16);
    // Cover falls by 2 per second, so after 16 frames, a quarter of a second, it is at 0.5. The 20
    // frames that follow go past the half second needed, and the value must stop at exactly 0.
    EXPECT_NEAR(Cover(), 1.0f - 2.0f * 16 * kFrame, 2 * kFrame);
    Step(20);
    EXPECT_EQ(Cover(), 0.0f);
}

TEST_F(PlayerTest, ACrouchedHeroStandsBeforeItsTurnItsAttackAndItsWalk) {
    struct Case {
        const char* name;
        int action;
    } cases[] = {{"turn start", 0}, {"attack", 1}, {"walk", 2}};
    for (const Case& c : cases) {
        SetUp();
        Barrier(1, 1);
        game::EnemyStateControl* gunman = Gunman(true);
        EndTurn();
        Step(40);
        ASSERT_TRUE(hero->InCover()) << c.name;
        if (c.action == 0) RunToEnd(hero->TurnBegins(), logic());
        if (c.action == 1) hero->AttackInit(gunman->characterModelRef.get());
        if (c.action == 2) logic()->StartRoutine(hero->MovementBegin({board->GetElement(1, 2)}));
        // No frame passes between the action and this check, so an attack or a walk must leave
        // cover as it starts. For the walk that means before MovementBegin first waits.
        EXPECT_FALSE(hero->InCover()) << c.name;
        Step(40);
        EXPECT_EQ(Cover(), 0.0f) << c.name;
    }
}

TEST_F(PlayerTest, ADuckCrouchesInItsBlendTimeHoldsAndRisesInHalfASecondButNotFromCover) {
    // The first value is the hold and the second the blend down, so the duck is fully down at 0.2
    // s and begins to rise at 1.7 s.
    hero->Duck(1.5f, 0.2f);
    // The cast drops the fraction: 6 frames are 0.094 s, which gives a cover of about 0.47, inside
    // the tolerance. The 7 frames after them bring the total to 0.203 s, just past the blend.
    Step(static_cast<int>(0.1f * 64));
    EXPECT_NEAR(Cover(), 0.5f, 2 * kFrame / 0.2f);
    Step(static_cast<int>(0.1f * 64) + 1);
    EXPECT_EQ(Cover(), 1.0f);
    // With these 92 frames the duck is 105 frames old, about 1.64 s, shortly before the hold ends.
    Step(static_cast<int>(1.45f * 64));
    EXPECT_EQ(Cover(), 1.0f) << "held for 1.5 s";
    float down = 0.0f;
    // The first loop passes the rest of the hold without timing it, and the second times the rise.
    // Both share this counter, so neither can run forever.
    int frames = 0;
    while (Cover() == 1.0f && frames++ < 64) Step(1);
    while (Cover() > 0.0f && frames++ < 200) {
        Step(1);
        down += kFrame;
    }
    EXPECT_NEAR(down, 0.5f, 2 * kFrame);

    // Already crouched in cover: a passing shot does not start another duck.
    Barrier(1, 1);
    Gunman(true);
    EndTurn();
    Step(40);
    hero->Duck(1.5f, 0.2f);
    // After 2 s a new duck would be 0.3 s into its rise, with cover near 0.4. A value still at 1
    // shows that none was started.
    Step(64 * 2);
    EXPECT_EQ(Cover(), 1.0f);
}

TEST_F(PlayerTest, DamageBlursTheCameraOnTheLivingHeroOnly) {
    auto* rig = engine::SceneObject::Create("Rig")->AddComponent<game::CameraControl>();
    RunToEnd(hero->Damaged({3, 0, 0}, false), logic());
    EXPECT_EQ(rig->blurDamageRequests(), 1);
    EXPECT_EQ(rig->lastBlurDamageTarget(), hero->gameObject());
    logic()->currHealth = 0;
    int frames = 0;
    // With no health left the blur is skipped but the routine still takes its 0.2 s, so code that
    // waits on Damaged keeps its timing for a dying hero.
    auto wait = logic()->StartRoutine(hero->Damaged({3, 0, 0}, false));
    while (wait.IsRunning() && frames < 64) {
        Step(1);
        ++frames;
    }
    EXPECT_EQ(rig->blurDamageRequests(), 1);
    EXPECT_NEAR(frames * kFrame, 0.2f, 2 * kFrame) << "the wait still runs";
}

TEST_F(PlayerTest, TheSickFidgetPlaysAtMostOncePerWaitAndNeverWhileTheHeroCannotMove) {
    // Without the clip nothing could play, and the checks for zero starts would pass for the wrong
    // reason.
    ASSERT_TRUE(hero->hasSickClip);
    int sickStarts = 0;
    bool wasSick = false;
    // Only the change from not sick to sick is counted, so a fidget that lasts many frames is one
    // start. wasSick lives outside the lambda, so one that spans two runs is not counted twice.
    auto run = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 64); ++i) {
            Step(1);
            if (ik->isSick && !wasSick) ++sickStarts;
            wasSick = ik->isSick;
        }
    };
    // Not poisoned: the fidget's moment passes with nothing played.
    logic()->state = State::Movement;
    // A frame in Movement followed by WaitingForTurn begins a new wait; without the change of
    // state the next run would continue the old one.
    Step(1);
    logic()->state = State::WaitingForTurn;
    run(31);
    // The flag means that the wait's one chance has been used, not that an animation was seen: it
    // is set here although the hero was not poisoned.
    EXPECT_TRUE(hero->playedFidget);
    EXPECT_EQ(sickStarts, 0);

    ASSERT_TRUE(
        logic()->persistentStateControl->AddEffectToCharacter(game::PersistentEffectType::Poison, 3, false));
    logic()->state = State::Movement;
    Step(1);
    logic()->state = State::WaitingForTurn;
    // This is about twice the 31 s that were enough for the first chance, which leaves room for a
    // second fidget if the limit failed.
    run(61);
    EXPECT_EQ(sickStarts, 1) << "once per wait";

    ASSERT_TRUE(
        logic()->persistentStateControl->AddEffectToCharacter(game::PersistentEffectType::Stun, 3, false));
    // This confirms that the stun really holds the hero; otherwise an unchanged count would prove
    // nothing.
    ASSERT_FALSE(logic()->persistentStateControl->CanMove());
    logic()->state = State::Movement;
    Step(1);
    logic()->state = State::WaitingForTurn;
    run(31);
    EXPECT_EQ(sickStarts, 1) << "a stunned hero does not fidget";
}

TEST_F(PlayerTest, TheStoryRunTakesTheHeroToThePointAndCallsBackStandingInIdle) {
    hero->useRootMotion = false;
    bool called = false;
    hero->MoveToPositionForCutscene({5, 0, 5}, [&] { called = true; });
    // Four frames are a sixteenth of a second, too short to walk there, so with root motion off
    // the hero arrives at the exact point almost at once.
    Step(4);
    EXPECT_TRUE(called);
    EXPECT_EQ(hero->transform().position(), (Vec3{5, 0, 5}));
    // The callback may come while the animator is still blending; these frames let the base layer
    // settle in Idle.
    Step(8);
    EXPECT_EQ(hero->animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
}

}  // namespace
