// Mutating enemies: the countdown by the target's own turns, its captions, a stunned turn that keeps the
// count, the replacement on the tile with the wound and the agility passed on, and an empty cycle.
#include "level/scripted/LevelActivityMutatingEnemies.h"

#include <gtest/gtest.h>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "support/BoardFixture.h"
#include "support/BoardFixtureCharacters.h"
#include "support/NullCharacterView.h"
#include "support/ObjectiveSession.h"

using namespace game;
using engine::SceneObject;

namespace {

// Remembers the floating texts shown over the avatar.
class RecordingView : public testing_support::NullCharacterView {
public:
    // One entry per call in call order, so an empty list means that no text was shown at all. The
    // unnamed bool is ignored.
    std::vector<std::string> infos;
    void DisplayUIInfo(const std::string& info, bool) override { infos.push_back(info); }
};

class LevelActivityMutatingEnemiesTest : public testing_support::BoardFixture {
protected:
    // The order matters. The texts must be loaded before a caption is compared, the target must
    // stand on the board and be on the turn list before a turn is run, and Init comes last because
    // it works on the lists and the range filled in just above it.
    void SetUp() override {
        BoardFixture::SetUp();
        // The tests compare finished captions such as "ABOUT TO MUTATE!", so the texts must be
        // there. They are loaded only when an earlier test has not done so already.
        if (!engine::Localization::HasTerm("Combat/AboutToMutate"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
        session = SceneObject::Create("Session")->AddComponent<testing_support::ObjectiveSession>();
        board = CreateBoard("....\n....\n");
        // The last argument, 20, is the health the tests reckon with: 15 of 20 is 75 % and counts
        // as wounded, 16 of 20 is 80 % and does not.
        target = CreateStandingCharacter<EnemyStateControl, RecordingView>(board, "Mutant", 1, 0, 20);
        target->characterType = CharacterType::Zozezi;
        // An uncommon value, so that finding 17 as the replacement's baseAGL shows it came from
        // this target and is not the new kind's own.
        target->modAGL = 17;
        target->bannerEvents.Add([this](CharacterStateControl*, const std::string& text, bool small) {
            banners.push_back(text + (small ? " (small)" : ""));
        });
        // Replacement() searches this same list, so the target has to be told apart there from the
        // enemy that takes its place.
        session->characterTurnList.emplace_back(target);
        activity = SceneObject::Create("Mutations")->AddComponent<LevelActivityMutatingEnemies>();
        activity->mutationTargets = {CharacterType::Zozezi};
        activity->mutations = {CharacterType::GhostThug};
        // The first test expects a count of exactly 2 from this range, so the upper bound 3 acts
        // as excluded. Widening the range would make the turn on which the mutation comes
        // uncertain.
        activity->mutationInMin = 2;
        activity->mutationInMax = 3;
        activity->Init();
    }
    // Runs one turn start to its end, for at most 640 steps. The routine belongs to the activity,
    // not to the target, so it goes on when the target dies in the middle of it. The test of the
    // target's own turn starts it differently for that reason.
    void TurnBegins() {
        engine::RoutineHandle run = activity->StartRoutine(activity->CharacterTurnBeginsRoutine(target));
        ASSERT_TRUE(StepUntil([&] { return !run.IsRunning(); }, 64 * 10));
    }
    RecordingView* view() { return static_cast<RecordingView*>(target->characterModelRef.get()); }
    // Finds the first GhostThug on the turn list that is not the target, or null while no mutation
    // has happened. Empty entries are skipped, since a Ref on the list may have lost its
    // character.
    EnemyStateControl* Replacement() {
        for (const auto& c : session->characterTurnList)
            if (c && c.get() != target && c->characterType == CharacterType::GhostThug)
                return static_cast<EnemyStateControl*>(c.get());
        return nullptr;
    }

    testing_support::ObjectiveSession* session = nullptr;
    GameField* board = nullptr;
    EnemyStateControl* target = nullptr;
    LevelActivityMutatingEnemies* activity = nullptr;
    std::vector<std::string> banners;
};

TEST_F(LevelActivityMutatingEnemiesTest, ACountOfTwoWarnsOnTheSecondTurnAndMutatesOnTheThird) {
    // Fetched before the mutation, because the target may no longer be there to ask afterwards.
    FieldElement* tile = target->characterFieldElement.get();
    TurnBegins();
    EXPECT_EQ(activity->PendingCount(target), 2);
    EXPECT_TRUE(view()->infos.empty());

    // The first turn only set the count to 2. This one lowers it to 1, which is when the warning
    // shows, and the next turn that is not stunned mutates.
    TurnBegins();
    EXPECT_EQ(view()->infos, (std::vector<std::string>{"ABOUT TO MUTATE!"}));

    // The stun falls on the turn that would otherwise mutate: the count is 1 and must still be 1
    // afterwards, with the delay caption in place of the replacement.
    target->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Stun, false);
    TurnBegins();
    EXPECT_EQ(banners, (std::vector<std::string>{"MUTATION DELAYED (small)"}));
    EXPECT_EQ(activity->PendingCount(target), 1) << "a stunned turn keeps the count";
    // Without this the next turn would be held up as well and the mutation would not come.
    target->persistentStateControl->RemoveEffect(PersistentEffectType::Stun);

    target->currHealth = 15;  // exactly 75 %
    // The raw pointer cannot tell whether the target still exists. The Ref can, so the check after
    // the turn accepts both a destroyed target and one that is merely in the Killed state.
    engine::Ref<EnemyStateControl> mutated(target);
    TurnBegins();
    EXPECT_TRUE(!mutated || mutated->state == CharacterStateControl::State::Killed) << "gone from the board";
    // -1 stands for no countdown at all, as opposed to a count that is still running.
    EXPECT_EQ(activity->PendingCount(target), -1);
    EnemyStateControl* made = Replacement();
    ASSERT_TRUE(made) << "the mutation brought no enemy";
    EXPECT_EQ(made->characterFieldElement.get(), tile);
    // Half of the new enemy's own maximum, rounded up: a maximum of 25 gives 13, one of 20 gives
    // 10. The target's 15 points are not carried over as a number.
    EXPECT_EQ(made->currHealth, (made->maxHealth + 1) / 2) << "the wound passes on";
    EXPECT_EQ(made->baseAGL, 17);
}

TEST_F(LevelActivityMutatingEnemiesTest, AHealthyTargetsReplacementKeepsItsOwnHealth) {
    target->currHealth = 16;  // 80 %
    // Three turns are the whole countdown for a count of 2: set, warn, mutate.
    for (int turn = 0; turn < 3; ++turn) TurnBegins();
    EnemyStateControl* made = Replacement();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->currHealth, made->maxHealth);
}

// In a level the countdown runs inside the target's own turn, and a killed character's routines stop:
// the replacement must still come, or a level counting its kills can never be won.
TEST_F(LevelActivityMutatingEnemiesTest, AMutationInsideTheTargetsOwnTurnStillBringsTheReplacement) {
    for (int turn = 0; turn < 3 && !Replacement(); ++turn) {
        engine::Ref<EnemyStateControl> alive(target);
        // Started on the target, unlike in TurnBegins, so its death stops this routine. A
        // replacement made only by the rest of the routine would then be lost.
        engine::RoutineHandle run = target->StartRoutine(activity->CharacterTurnBeginsRoutine(target));
        // Either ending is accepted: the target is gone, or its routine has finished normally, as
        // it does on the turns before the mutation.
        ASSERT_TRUE(StepUntil([&] { return !alive || !run.IsRunning(); }, 64 * 10));
        // The replacement arrives after the target has gone.
        StepUntil([&] { return Replacement() != nullptr; }, 64 * 10);
    }
    EnemyStateControl* made = Replacement();
    ASSERT_TRUE(made) << "the target's stopped turn took its replacement with it";
    EXPECT_TRUE(made->IsAlive());
}

TEST_F(LevelActivityMutatingEnemiesTest, AKilledTargetIsForgotten) {
    TurnBegins();
    // Called directly, without a real death, so only the activity's own bookkeeping is tested.
    activity->CharacterKilled(target);
    EXPECT_EQ(activity->PendingCount(target), -1);
}

TEST_F(LevelActivityMutatingEnemiesTest, AnEmptyCycleWarnsOnceAndNoCountdownStarts) {
    engine::LogCapture log;
    activity->mutations.clear();
    // SetUp has already called Init with a filled cycle. This second call sees the empty one, and
    // it lies inside the log capture so that its warning is counted.
    activity->Init();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    // One turn more than a count of 2 needs, so a countdown that had started would have shown its
    // caption and mutated the target by now.
    for (int turn = 0; turn < 4; ++turn) TurnBegins();
    EXPECT_TRUE(target->IsAlive());
    EXPECT_TRUE(view()->infos.empty()) << "no mutation is announced that cannot come";
}

}  // namespace
