// Kurtz turns toward the nearest hostile (or the board's middle) when he has nothing to do, and holds his
// turn-start pose when already facing it; his death comes in two stages, the heart drops only at the second,
// and his body waits out a running conversation (within a bound) before it shrinks away. His orderly's night
// stick extends on every turn after the first.
#include <gtest/gtest.h>

#include "NamedAvatarSupport.h"
#include "avatars/Kurtz.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "combat/WeaponMelee.h"
#include "combat/WeaponRenderKinds.h"
#include "dialogue/DialogueController2.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "items/PickupControl.h"
#include "support/NullCharacterView.h"

namespace avatar_test {
namespace {

using engine::Vec3;
using game::Kurtz;
using game::KurtzOrderly;

// Builds Kurtz either alone, for the turning tests, or on a board tile with a pickup spawner, for
// the deaths. Run times a routine to its end, and Bystander fills the turn list with characters
// for him to choose from.
class KurtzTest : public NamedAvatarFixture {
protected:
    Kurtz* MakeKurtz(Vec3 at, Vec3 facing) {
        Kurtz* k = Figure<Kurtz>("Kurtz", at);
        // A figure that could not be made is passed on as null, for the calling test to assert.
        if (k) k->SetRotationFromLookDirection(facing, true);
        return k;
    }

    // Runs the routine on the avatar; the seconds it took.
    float Run(game::Character* on, engine::Routine (*make)(game::Character*)) {
        bool done = false;
        // Wraps the routine in one that raises a flag when it ends, so completion can be polled
        // frame by frame. The function pointer and the flag are parameters, so they live in the
        // coroutine's own frame.
        auto wrap = [](game::Character* c, engine::Routine (*m)(game::Character*),
                       bool* flag) -> engine::Routine {
            co_await m(c);
            *flag = true;
        };
        on->StartRoutine(wrap(on, make, &done));
        // The limit of 20 s keeps a routine that never ends from hanging the test.
        return SecondsUntil([&] { return done; }, 20.0f);
    }

    // The cast is valid only because the tests pass Run a Kurtz together with this function.
    static engine::Routine NoAction(game::Character* c) { return static_cast<Kurtz*>(c)->ShowNoAction(); }

    // A character of the turn list standing at `at`, seen through a silent view.
    template <typename Logic>
    Logic* Bystander(game::LevelSession* session, Vec3 at, bool active = true) {
        auto* c = CreateCharacter<Logic, testing_support::NullCharacterView>("Bystander", true, 10);
        c->characterModelRef->transform().SetPosition(at);
        // An inactive bystander still goes on the turn list, so it is up to the search for
        // hostiles to pass over it.
        c->gameObject()->SetActive(active);
        session->characterTurnList.emplace_back(c);
        return c;
    }

    // Kurtz standing on a real tile of a small board, with the level's pickup spawner.
    Kurtz* KurtzOnTheBoard() {
        game::GameField* board = CreateBoard("...\n...\n");
        tile = board->GetElement(1, 0);
        pickups = engine::SceneObject::Create("Level")->AddComponent<game::PickupControl>();
        Kurtz* k = MakeKurtz(tile->transform().position(), Vec3(0, 0, 1));
        // He is tied to the tile by hand; the tests look for the dropped heart in this tile's
        // pickups.
        if (k) k->characterStateControl->characterFieldElement = tile;
        return k;
    }

    game::FieldElement* tile = nullptr;
    game::PickupControl* pickups = nullptr;
};

TEST_F(KurtzTest, WithNothingToDoHeTurnsTowardTheNearestActiveHostileOrTheBoardsMiddle) {
    {
        // There is no session yet, so there is no hostile to find and the board's middle is the
        // target. He starts facing -z and has to turn toward +x.
        Kurtz* k = MakeKurtz(Vec3(-3, 0, 0.5f), Vec3(0, 0, -1));
        ASSERT_TRUE(k);
        Run(k, NoAction);
        // A dot product of 0.8 accepts up to about 37 degrees beside the target, so this checks
        // the rough direction and not an exact aim.
        EXPECT_GE(Vec3::Dot(k->transform().forward(), Vec3(1, 0, 0)), 0.8f) << "toward (0.5, 0, 0.5)";
        EXPECT_EQ(k->rootMotionState, game::Character::RootMotionState::Off);
        EXPECT_TRUE(k->rotatesWhenMoving) << "restored after the turn";
        EXPECT_EQ(BaseState(k), "Idle");
    }
    auto* session = engine::SceneObject::Create("Session")->AddComponent<game::LevelSession>();
    Kurtz* k = MakeKurtz(Vec3(-3, 0, 0.5f), Vec3(1, 0, 0));
    ASSERT_TRUE(k);
    session->characterTurnList.emplace_back(k->characterStateControl.get());
    // The distances decide the case: the enemy is 0.7 away, the inactive player 1.2, the active
    // players 2.5 and 5.5. Only the player at 2.5 lies toward -z, so no other choice passes the
    // check below.
    Bystander<game::EnemyStateControl>(session, Vec3(-3, 0, 1.2f));             // nearest, but no foe of his
    Bystander<game::PlayerStateControl>(session, Vec3(-4.2f, 0, 0.5f), false);  // switched off
    Bystander<game::PlayerStateControl>(session, Vec3(-3, 0, -2));              // the nearest hostile
    Bystander<game::PlayerStateControl>(session, Vec3(-3, 0, 6));
    Run(k, NoAction);
    EXPECT_GE(Vec3::Dot(k->transform().forward(), Vec3(0, 0, -1)), 0.8f);
}

TEST_F(KurtzTest, AlreadyFacingHisTargetHeHoldsTheTurnStartPoseForOneAndAHalfSeconds) {
    // The facing (0.8, 0, 0.6) is about 37 degrees off the +x direction to the board's middle and
    // still counts as facing it.
    Kurtz* k = MakeKurtz(Vec3(-3, 0, 0.5f), Vec3(0.8f, 0, 0.6f));
    ASSERT_TRUE(k);
    const Vec3 before = k->transform().forward();
    bool sawTurnBegins = false;
    bool done = false;
    auto wrap = [](Kurtz* c, bool* flag) -> engine::Routine {
        co_await c->ShowNoAction();
        *flag = true;
    };
    k->StartRoutine(wrap(k, &done));
    // The entry into the pose is brief, so it is looked for on every frame of the wait and
    // remembered; a check at the end would miss it.
    const float seconds = SecondsUntil([&] {
        sawTurnBegins = sawTurnBegins || Entering(k, "TurnBegins");
        return done;
    });
    EXPECT_TRUE(sawTurnBegins);
    EXPECT_GE(seconds, 1.5f);
    EXPECT_LT(seconds, 1.75f);
    EXPECT_GT(Vec3::Dot(k->transform().forward(), before), 0.999f) << "no turn";
}

TEST_F(KurtzTest, HisDeathHoldsUntilDeathCompleteWhichDropsOneHeartAndTakesTheBodyAway) {
    Kurtz* k = KurtzOnTheBoard();
    ASSERT_TRUE(k);
    k->Killed(Vec3(5, 0, 0), game::SpecialDeathType::None);
    EXPECT_TRUE(k->deathFX->isActivated);
    // Holds both for a figure without a collider and for one whose collider has been switched off.
    EXPECT_FALSE(k->m_Collider && k->m_Collider->enabled());
    Step(64);
    EXPECT_EQ(k->vomitFX->activationSteps(), 0) << "the vomit starts 1.25 s after the death";
    // Nine more seconds pass without DeathComplete. He must still be lying in the Death state,
    // active and with no heart dropped.
    Step(64 * 9);
    EXPECT_EQ(BaseState(k), "Death");
    EXPECT_GT(k->vomitFX->activationSteps(), 0);
    EXPECT_TRUE(tile->pickups.empty()) << "no heart before the second stage";
    EXPECT_TRUE(k->gameObject()->activeSelf());

    k->DeathComplete();
    // The second call is deliberate: it must neither drop another heart nor start a second
    // removal.
    k->DeathComplete();
    Step(3);
    EXPECT_FALSE(k->vomitFX->isActivated);
    EXPECT_EQ(tile->pickups.size(), 1u) << "one heart, however often the death is completed";
    // The three frames already stepped are added back, so the 5.2 s are counted from
    // DeathComplete.
    EXPECT_NEAR(SecondsUntil([&] { return !k->gameObject()->activeSelf(); }) + 3 * kFrame, 5.2f, 0.06f);
}

TEST_F(KurtzTest, AnAutomaticDeathCompletesItselfAfterOneSecond) {
    Kurtz* k = KurtzOnTheBoard();
    ASSERT_TRUE(k);
    // Set before Killed, and the test itself never calls DeathComplete.
    k->autoDeathComplete = true;
    k->Killed(Vec3(5, 0, 0), game::SpecialDeathType::None);
    EXPECT_NEAR(SecondsUntil([&] { return k->deathCompleted(); }), 1.0f, 0.03f);
    EXPECT_EQ(tile->pickups.size(), 1u);
}

TEST_F(KurtzTest, TheRemovalWaitsForARunningConversationThenOneSecondAndGivesUpOnAStuckOne) {
    auto* dialogue = engine::SceneObject::Create("Dialogue")->AddComponent<game::DialogueController2>();
    {
        Kurtz* k = KurtzOnTheBoard();
        ASSERT_TRUE(k);
        dialogue->dialoguePlaying = true;
        k->Killed(Vec3(5, 0, 0), game::SpecialDeathType::None);
        k->DeathComplete();
        // Seven seconds is past the 5.2 s that a removal takes without a conversation, so only the
        // conversation can be holding him.
        Step(64 * 7);
        EXPECT_TRUE(k->gameObject()->activeSelf()) << "held while the conversation plays";
        dialogue->dialoguePlaying = false;
        // Once the conversation ends, 1.2 s remain: the one-second pause and a last 0.2 s.
        EXPECT_NEAR(SecondsUntil([&] { return !k->gameObject()->activeSelf(); }), 1.2f, 0.06f);
    }
    engine::LogCapture log;
    // A second board and Kurtz are made, so tile and pickups now point to the new ones.
    Kurtz* k = KurtzOnTheBoard();
    ASSERT_TRUE(k);
    // The conversation is never ended here, so only the upper bound on the wait can let the
    // removal go on. The capture was opened earlier to catch the message this logs.
    dialogue->dialoguePlaying = true;
    k->Killed(Vec3(5, 0, 0), game::SpecialDeathType::None);
    k->DeathComplete();
    // The wait needs a larger limit than the others because it has to outlast the bound on the
    // conversation.
    const float seconds = SecondsUntil([&] { return !k->gameObject()->activeSelf(); }, 200.0f);
    EXPECT_NEAR(seconds, 4.0f + Kurtz::kMaxConversationWaitSeconds + 1.2f, 0.1f);
    EXPECT_TRUE(log.ContainsSubstring("a conversation is still playing"));
}

// ---------------------------------------------------------------------------------------------------

class KurtzOrderlyTest : public NamedAvatarFixture {
protected:
    void SetUp() override {
        NamedAvatarFixture::SetUp();
        orderly = Figure<KurtzOrderly>("KurtzOrderly");
        ASSERT_TRUE(orderly);
        // The weapon component goes on the logic object, while the stick belongs to the avatar's
        // figure. The two are joined here by hand, so the turn routines can reach the stick
        // through the weapon.
        auto* weapon = orderly->characterStateControl->gameObject()->AddComponent<game::WeaponMelee>();
        stick = orderly->gameObject()->GetComponentInChildren<game::WeaponRenderNightStick>(true);
        ASSERT_TRUE(stick) << "the orderly's figure carries the night stick";
        weapon->weaponRender = stick;
        orderly->characterStateControl->weapon = weapon;
    }

    // Runs one turn routine to its end and returns its length, zero if it ends without waiting. It
    // steps past everything in between, so a test that needs a state on the way starts the routine
    // itself.
    float Turn(bool begins) {
        bool done = false;
        auto wrap = [](KurtzOrderly* o, bool b, bool* flag) -> engine::Routine {
            if (b)
                co_await o->TurnBegins();
            else
                co_await o->TurnComplete();
            *flag = true;
        };
        orderly->StartRoutine(wrap(orderly, begins, &done));
        return SecondsUntil([&] { return done; });
    }

    KurtzOrderly* orderly = nullptr;
    game::WeaponRenderNightStick* stick = nullptr;
};

TEST_F(KurtzOrderlyTest, TheBatonComesOutFromTheSecondTurnAndGoesBackAtItsEnd) {
    // The first turn takes no time and uses the plain pose; having had it is what makes the next
    // turn bring out the baton.
    EXPECT_NEAR(Turn(true), 0.0f, 1e-6f);
    Step(1);
    EXPECT_TRUE(Entering(orderly, "TurnBegins"));
    EXPECT_FALSE(stick->isExpanded);
    Step(64);
    Turn(false);
    EXPECT_FALSE(stick->isExpanded) << "nothing to retract";

    // Started without Turn, because the baton state must be seen one frame in, before the routine
    // has ended.
    bool done = false;
    auto wrap = [](KurtzOrderly* o, bool* flag) -> engine::Routine {
        co_await o->TurnBegins();
        *flag = true;
    };
    orderly->StartRoutine(wrap(orderly, &done));
    Step(1);
    EXPECT_TRUE(Entering(orderly, "TurnBeginsBaton"));
    // The frame stepped for the state check is taken off the 1.1 s.
    EXPECT_NEAR(SecondsUntil([&] { return done; }), 1.1f - kFrame, 0.03f);
    EXPECT_TRUE(stick->isExpanded);
    Turn(false);
    Step(1);
    EXPECT_TRUE(Entering(orderly, "TurnComplete"));
    EXPECT_FALSE(stick->isExpanded);
}

TEST_F(KurtzOrderlyTest, ADeadOrderlyNeitherExtendsNorRetractsItsStick) {
    // Uses up the first turn, so the next one would extend the stick if he were alive.
    Turn(true);
    orderly->characterStateControl->currHealth = 0;
    EXPECT_NEAR(Turn(true), 0.0f, 1e-6f);
    EXPECT_FALSE(stick->isExpanded);
    // The stick is extended directly, since a dead orderly will not do it and the end of the turn
    // needs something it could retract.
    stick->Expand(0.0f);
    Turn(false);
    EXPECT_TRUE(stick->isExpanded);
}

}  // namespace
}  // namespace avatar_test
