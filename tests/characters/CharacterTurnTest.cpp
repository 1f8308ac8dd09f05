// Tests of the character turn: the fixed order in which holder, powers, weapon, avatar and tile are called,
// spawning on the first turn, when the completion callback comes, a character held in place, walking a
// path with a charge attack at its end, leaving by an exit, deferred turns and expiring bonus actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "avatars/Enemy.h"
#include "board/ExitPoint.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterStateControl.h"
#include "characters/CustomExitBehaviour.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/PersistentTargetedEffect.h"
#include "combat/WeaponMelee.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "items/Collectible.h"
#include "powers/SpecialPower.h"
#include "save/SaveControl.h"
#include "support/BoardFixture.h"
#include "support/EffectKinds.h"

using namespace game;
using testing_support::EffectJournal;
using testing_support::JournalTemplate;
using testing_support::TemplateOverride;

namespace {
// The doubles below and the effect templates write to one shared journal, which is what makes the
// order between different kinds of object comparable.
void Note(const std::string& entry) {
    EffectJournal().push_back(entry);
}
// Searching backwards from position 0 can match only at the start, so this is a prefix test:
// "turnEnd:" finds "turnEnd:Regen", while "begin:Regen" does not find "weapon:begin". Journal
// order is kept.
std::vector<std::string> Entries(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : EffectJournal())
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}
}  // namespace

// A character of one side whose evaluate phase walks the queued paths, then behaves as the base.
class TurnTaker : public CharacterStateControl {
public:
    // Two characters are hostile exactly when their sides differ; the default 0 makes everybody
    // friends.
    int side = 0;
    // A queue of walks: each evaluate phase that walks takes the front one, so what is left shows
    // how many were not used.
    std::vector<std::vector<engine::Ref<FieldElement>>> paths;
    bool deferOnce = false;
    int justiceTiles = 0;
    // Counts the request instead of placing a tile, so the walk test can check the trigger alone.
    void SpawnAllocatedJusticeTile() override { ++justiceTiles; }
    bool IsHostile(CharacterStateControl* other) override {
        // The cast yields null for a null argument and for other character types, and both count
        // as not hostile.
        auto* taker = dynamic_cast<TurnTaker*>(other);
        return taker && taker->side != side;
    }
    // Picks one of three ways out: defer the turn, start a queued walk, or fall through to the
    // base phase. Deferral is tested first, so a path queued together with it stays for a later
    // turn.
    engine::Routine EvaluateTurnPhaseCoroutine() override {
        Note("evaluate");
        if (deferOnce) {
            // Cleared before returning, so the resumed turn does not defer itself again.
            deferOnce = false;
            delayedTurnTillLater = true;
            co_return;
        }
        // Once the end of the turn is requested, a queued path is left alone and the base gets to
        // finish the phase.
        if (!paths.empty() && !endTurnRequested) {
            currTurnPhase = TurnPhase::EvaluateTurn;
            state = State::EvaluateTurn;
            movementPath = paths.front();
            paths.erase(paths.begin());
            co_return;
        }
        co_await CharacterStateControl::EvaluateTurnPhaseCoroutine();
    }
};
VQZ_COMPONENT(TurnTaker, game::CharacterStateControl) {}

class TurnAvatar : public Enemy {
public:
    int spawnFrames = 0;
    // The value -1 marks an avatar that was never sent off the board; the exit test relies on x
    // staying there.
    engine::Vec3 ranOffTo{-1, -1, -1};
    engine::Routine TurnBegins() override {
        Note("avatar:turnBegins");
        co_return;
    }
    engine::Routine TurnComplete() override {
        Note("avatar:turnComplete");
        co_return;
    }
    // Writes its entry at once but reports completion only after spawnFrames frames, so a turn
    // that did not wait for the callback would run ahead of the arrival.
    engine::Routine SpawnRoutine(Callback callback) override {
        Note("avatar:spawn");
        for (int i = 0; i < spawnFrames; ++i) co_await engine::NextFrame{};
        if (callback) callback();
    }
    engine::Routine DeSpawnRoutineRunOffScreen(engine::Vec3 offScreenPosition, Callback) override {
        ranOffTo = offScreenPosition;
        co_return;
    }
};
VQZ_COMPONENT(TurnAvatar, game::Enemy) {}

class TurnPower : public SpecialPower {
public:
    std::string label;
    bool active = true;
    // Frames spent between the "begin" and "begun" entries. With more than 0, a power started
    // without waiting for this one would write its entry in between.
    int frames = 0;
    bool IsActive() override { return active; }
    engine::Routine CharacterTurnBegins() override {
        Note(label + ":begin");
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
        Note(label + ":begun");
    }
    engine::Routine CharacterTurnEnds() override {
        Note(label + ":end");
        co_return;
    }
};
VQZ_COMPONENT(TurnPower, game::SpecialPower) {}

class TurnWeapon : public WeaponMelee {
public:
    void CharacterTurnBegins() override {
        Note("weapon:begin");
        // The base still does its own start of turn work after the note; the two hooks below only
        // leave their entry.
        WeaponMelee::CharacterTurnBegins();
    }
    void CharacterTurnEnds() override { Note("weapon:end"); }
    void CharacterSpawnComplete() override { Note("weapon:spawn"); }
};
VQZ_COMPONENT(TurnWeapon, game::WeaponMelee) {}

class RecordingExit : public CustomExitBehaviour {
public:
    int exits = 0;
    engine::Routine CharacterExits(CharacterStateControl* character) override {
        // Counted before the base behaviour, which still carries out the exit.
        ++exits;
        co_await CustomExitBehaviour::CharacterExits(character);
    }
};
VQZ_COMPONENT(RecordingExit, game::CustomExitBehaviour) {}

namespace {

class CharacterTurnTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        board = CreateBoard("......\n......\n");
        // The order test compares the whole journal, so entries from earlier work must not remain.
        EffectJournal().clear();
    }

    // Builds a character ready for TakeTurn: holder linked and initialised, critical hits off,
    // standing on its tile, and the waiting state set last. The tile should be free, so tests that
    // loop clear the row or use another column.
    TurnTaker* Make(const std::string& name, int col, int row, int side = 0, int health = 20) {
        auto* c = CreateCharacter<TurnTaker, TurnAvatar>(name, true, health);
        c->side = side;
        auto* holder = c->gameObject()->AddComponent<PersistentStateControl>();
        c->persistentStateControl = holder;
        holder->Init(c);
        c->canDoCriticalHit = false;
        Place(c, col, row);
        c->state = CharacterStateControl::State::WaitingForTurn;
        return c;
    }

    void Place(CharacterStateControl* c, int col, int row) { StandOn(c, board->GetElement(col, row)); }

    // A maxDamage of 0 leaves the damage uncapped: in the walking test a score of 4 lands whole
    // with 0 and is cut to 3 with a cap of 3.
    static TurnWeapon* Arm(CharacterStateControl* c, int strength, int maxDamage = 0) {
        auto* w = engine::SceneObject::Create("Weapon", c->gameObject())->AddComponent<TurnWeapon>();
        w->baseAttackStength = strength;
        w->maxDamage = maxDamage;
        w->weaponImpactDelay = 0.0f;
        c->weapon = w;
        w->Init(c);
        return w;
    }

    // The slot, not the order of the calls, decides when a power runs in the turn.
    static TurnPower* GivePower(CharacterStateControl* c, int slot, const std::string& label,
                                int frames = 0) {
        auto* p = engine::SceneObject::Create(label, c->gameObject())->AddComponent<TurnPower>();
        p->label = label;
        p->frames = frames;
        c->specialPowers()[slot] = p;
        return p;
    }

    void PutCollectible(int col, int row, CollectibleType type) {
        FieldElement* tile = board->GetElement(col, row);
        auto* c = engine::SceneObject::Create("Collectible")->AddComponent<Collectible>();
        c->type = type;
        // Placement is a routine, so it is started on the tile itself and not awaited here. The
        // type is set beforehand, so the tile receives the finished collectible.
        tile->StartRoutine(tile->PlaceObject(engine::Ref<FieldElementObject>(c), true, false));
    }

    std::vector<engine::Ref<FieldElement>> Tiles(std::vector<std::pair<int, int>> cells) {
        std::vector<engine::Ref<FieldElement>> out;
        for (auto [col, row] : cells) out.emplace_back(board->GetElement(col, row));
        return out;
    }

    // Runs one turn to its callback; returns the frame the callback came in.
    int64_t RunTurn(CharacterStateControl* c, int maxFrames = 2000) {
        // The value -1 stands for no callback yet and is also what the caller gets when maxFrames
        // run out, so tests that depend on completion check for a result of at least 0.
        int64_t calledAt = -1;
        c->TakeTurn([&calledAt] { calledAt = engine::Time::frameCount(); });
        StepUntil([&] { return calledAt >= 0; }, maxFrames);
        return calledAt;
    }

    GameField* board = nullptr;
};

TEST_F(CharacterTurnTest, HooksRunInTheirFixedOrderAndPowersAreAwaitedOneAfterTheOther) {
    // The overrides are local objects and stand before the effects are added, so the journalling
    // templates are in place for the whole test.
    TemplateOverride focus(PersistentStateControl::EffectResource(PersistentEffectType::Focus),
                           JournalTemplate(PersistentEffectType::Focus, 2));
    TemplateOverride regen(PersistentStateControl::EffectResource(PersistentEffectType::Regen),
                           JournalTemplate(PersistentEffectType::Regen));
    TurnTaker* c = Make("Hero", 0, 0);
    Arm(c, 2);
    // Added out of type order: the holder still walks them in ascending type order.
    c->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Regen, false);
    c->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Focus, false);
    // Given as slots 2, 0, 1 but expected in slot order. The hand takes 3 frames, so "heart:begin"
    // after "hand:begun" proves the waiting, and the inactive eye must leave no entry.
    GivePower(c, 2, "heart");
    GivePower(c, 0, "hand", 3);
    GivePower(c, 1, "eye")->active = false;
    c->turnBeginsEvents.Add([](CharacterStateControl*) { Note("event:turnBegins"); });
    c->turnCompleteEvents.Add([](CharacterStateControl*) { Note("event:turnComplete"); });
    // Drops whatever the setup wrote, since the comparison below covers every entry.
    EffectJournal().clear();

    ASSERT_GE(RunTurn(c), 0);
    // The end phase is not the start phase reversed: effects and powers keep their ascending
    // order, then come the avatar, the weapon and the event. The avatar opens the turn but does
    // not close it.
    std::vector<std::string> expected = {
        "avatar:turnBegins",   "event:turnBegins", "begin:Focus",       "end:Focus",
        "begin:Regen",         "end:Regen",        "hand:begin",        "hand:begun",
        "heart:begin",         "heart:begun",      "weapon:begin",      "evaluate",
        "turnEnd:Focus",       "turnEnd:Regen",    "hand:end",          "heart:end",
        "avatar:turnComplete", "weapon:end",       "event:turnComplete"};
    EXPECT_EQ(EffectJournal(), expected);
    EXPECT_EQ(c->currTurnPhase, CharacterStateControl::TurnPhase::End);
    EXPECT_EQ(c->state, CharacterStateControl::State::TurnComplete);
}

TEST_F(CharacterTurnTest, CallbackComesTheFrameAfterTheEndPhaseAndOnlyOnceForADoubleTakeTurn) {
    TurnTaker* c = Make("Hero", 0, 0);
    int64_t endedAt = -1;
    c->turnCompleteEvents.Add([&endedAt](CharacterStateControl*) { endedAt = engine::Time::frameCount(); });
    int calls = 0;
    int64_t calledAt = -1;
    auto cb = [&] {
        ++calls;
        calledAt = engine::Time::frameCount();
    };
    c->TakeTurn(cb);
    c->TakeTurn(cb);  // ignored: a turn runs
    StepUntil([&] { return calls > 0; });
    // Keeps running past the first callback, so that a second one would have time to show up in
    // the count.
    Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Entries("evaluate").size(), 1u);
    EXPECT_EQ(calledAt, endedAt + 1);
}

TEST_F(CharacterTurnTest, DeathEndsTheTurnAtTheNextFrameWhateverTheRoutinesDo) {
    TurnTaker* c = Make("Hero", 0, 0);
    int64_t calledAt = -1;
    c->TakeTurn([&] { calledAt = engine::Time::frameCount(); });
    // The base evaluate phase then waits its second.
    ASSERT_TRUE(StepUntil([&] { return c->state == CharacterStateControl::State::EvaluateTurn; }));
    // Moves a little way into that wait, so the turn is still far from ending by itself when the
    // character dies.
    Step(2);
    int64_t killedAt = engine::Time::frameCount();
    c->KillCharacter(nullptr, {}, SpecialDeathType::None, true);
    Step(1);
    // Killed at frame 100, the callback must come at 101, although the wait of the evaluate phase
    // would have lasted about 64 frames.
    EXPECT_EQ(calledAt, killedAt + 1);
    EXPECT_EQ(c->state, CharacterStateControl::State::Killed);
    EXPECT_FALSE(c->takeTurnStarted);
}

TEST_F(CharacterTurnTest, ANewcomerSpawnsOnItsFirstTurnWhichThenEndsWithoutAnAction) {
    // A character spawned beforehand skips the avatar's arrival but still gets the weapon's spawn
    // hook. The cases use columns 0 and 1, because the first character is still on the board
    // during the second.
    for (bool preSpawned : {false, true}) {
        EffectJournal().clear();
        TurnTaker* c = Make(preSpawned ? "Early" : "Late", preSpawned ? 1 : 0, 1);
        Arm(c, 1);
        c->isSpawned = false;
        c->preSpawned = preSpawned;
        static_cast<TurnAvatar*>(c->characterModelRef.get())->spawnFrames = 4;
        // The path is bait: it must still be queued after the arrival turn.
        c->paths.push_back(Tiles({{2, 1}}));
        // The limit of 60 frames is below the 64 that a one second wait takes, so a turn falling
        // into the idle wait would fail here.
        ASSERT_GE(RunTurn(c, 60), 0) << "the arrival turn does not wait for an action";
        EXPECT_TRUE(c->isSpawned);
        EXPECT_EQ(Entries("avatar:spawn").size(), preSpawned ? 0u : 1u);
        EXPECT_EQ(Entries("weapon:spawn").size(), 1u);
        EXPECT_EQ(c->paths.size(), 1u) << "no path is taken on the arrival turn";
        EXPECT_EQ(c->numActionsRemainThisTurn, c->numActionsAllowedPerTurn);
    }
}

TEST_F(CharacterTurnTest, ACharacterHeldInPlaceWaitsASecondButItsStartPhaseStillRuns) {
    TemplateOverride stun(PersistentStateControl::EffectResource(PersistentEffectType::Stun),
                          JournalTemplate(PersistentEffectType::Stun));
    TurnTaker* c = Make("Hero", 0, 0);
    c->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Stun, false);
    // The flag is set by hand on the live effect; it is what holds the character, while the queued
    // path shows that no step is taken.
    c->persistentStateControl->GetEffect(PersistentEffectType::Stun)->blocksMovement = true;
    c->paths.push_back(Tiles({{1, 0}}));
    EffectJournal().clear();
    int64_t start = engine::Time::frameCount();
    int64_t end = RunTurn(c);
    EXPECT_GE(end - start, 64);  // one second of 1/64 s frames
    // Being held skips the avatar's start of turn, yet the effect's own begin still runs, so
    // effects can go on counting or reacting.
    EXPECT_TRUE(Entries("avatar:turnBegins").empty());
    EXPECT_EQ(Entries("begin:Stun").size(), 1u);
    EXPECT_EQ(c->characterFieldElement.get(), board->GetElement(0, 0));
}

TEST_F(CharacterTurnTest, WalkingCollectsAndEndsInAChargeAttackOrStopsBeforeAFriend) {
    // Trace of the first case: weapon 2 plus 1 for each of two melee tiles gives 4, so 20 health
    // falls to 16; a cap of 3 leaves 17. An attack uses up the turn's actions, while a walk
    // stopped by a friend costs one of two and leaves 1.
    struct Case {
        int otherSide;
        int maxDamage;
        int damageTaken;
        int actionsLeft;
    } cases[] = {
        {1, 0, 4, 0},  // weapon 2 + two tiles walked
        {1, 3, 3, 0},  // the score is capped at the weapon's maximum while walking
        {0, 0, 0, 1},  // a friend blocks the path and is not attacked
    };
    for (const auto& k : cases) {
        // All cases share row 0, so anything a previous one left there is taken off before the new
        // characters are placed.
        for (int col = 0; col < 6; ++col)
            if (board->GetElement(col, 0)->GetObject()) board->GetElement(col, 0)->RemoveObject();
        TurnTaker* hero = Make("Hero", 0, 0);
        TurnTaker* other = Make("Other", 3, 0, k.otherSide);
        Arm(hero, 2, k.maxDamage);
        PutCollectible(1, 0, CollectibleType::Melee);
        PutCollectible(2, 0, CollectibleType::Melee);
        hero->paths.push_back(Tiles({{1, 0}, {2, 0}, {3, 0}}));
        int completed = 0;
        std::vector<engine::Ref<FieldElement>> pathAfter;
        hero->movementCompletedEvents.Add([&](CharacterStateControl* who) {
            ++completed;
            // Copied inside the event, so the check sees the path as it was when the movement
            // completed, whatever the turn does afterwards.
            pathAfter = who->GetMovementPath();
        });
        // The turn's own callback is of no interest here; the test waits for the movement event
        // instead.
        hero->TakeTurn([] {});
        StepUntil([&] { return completed > 0; });
        Step(2);
        EXPECT_EQ(hero->characterFieldElement.get(), board->GetElement(2, 0)) << k.otherSide;
        // Two, not three: the tile held by the other character is never entered.
        EXPECT_EQ(hero->movementDistance, 2);
        EXPECT_EQ(other->currHealth, 20 - k.damageTaken) << "cap " << k.maxDamage;
        EXPECT_EQ(hero->numActionsRemainThisTurn, k.actionsLeft);
        // The path ends up holding only the tile the hero stands on; the assertion also guards the
        // access below.
        ASSERT_EQ(pathAfter.size(), 1u);
        EXPECT_EQ(pathAfter[0].get(), board->GetElement(2, 0));
        EXPECT_EQ(board->GetElement(1, 0)->GetObject(), nullptr) << "the collectible was taken";
        if (k.otherSide == 1) {
            // The score returns to the weapon's bare strength of 2, so tiles collected for one
            // attack do not strengthen the next.
            EXPECT_EQ(hero->attackScore(), 2) << "the attack reset the score";
        }
        // Both characters go before the next case, which places new ones on the same two tiles,
        // and a frame is run in between.
        engine::Destroy(hero->gameObject());
        engine::Destroy(other->gameObject());
        Step(1);
    }
}

TEST_F(CharacterTurnTest, AnUnlockedExitRunsTheCharacterOffTheBoardOrHandsItToItsCustomExit) {
    for (bool custom : {false, true}) {
        FieldElement* exitTile = board->GetElement(5, 0);
        // The second pass reuses the exit tile, so the first pass's exit is taken off before a new
        // one is placed.
        if (exitTile->GetObject()) exitTile->RemoveObject();
        auto* exit = engine::SceneObject::Create("Exit")->AddComponent<ExitPoint>();
        exitTile->StartRoutine(exitTile->PlaceObject(engine::Ref<FieldElementObject>(exit), true, false));
        TurnTaker* c = Make(custom ? "Custom" : "Runner", 4, 0);
        // Stays null for the plain runner and is read only in the custom branch.
        RecordingExit* behaviour = nullptr;
        if (custom) {
            behaviour = c->gameObject()->AddComponent<RecordingExit>();
            c->customExitBehaviour = behaviour;
        }
        // A single step from column 4 onto the exit is enough; leaving must also use up the
        // actions that remain.
        c->paths.push_back(Tiles({{5, 0}}));
        RunTurn(c);
        auto* avatar = static_cast<TurnAvatar*>(c->characterModelRef.get());
        EXPECT_EQ(c->state, CharacterStateControl::State::Exited);
        EXPECT_EQ(c->numActionsRemainThisTurn, 0);
        EXPECT_EQ(board->GetElement(4, 0)->GetObject(), nullptr) << "the avatar left its tile";
        if (custom) {
            EXPECT_EQ(behaviour->exits, 1);
            // The untouched marker value proves that a custom exit replaces the avatar's run
            // instead of adding to it.
            EXPECT_EQ(avatar->ranOffTo.x, -1.0f) << "no run off the board";
        } else {
            // The last column runs 10 units further along x.
            EXPECT_FLOAT_EQ(avatar->ranOffTo.x, exit->transform().position().x + 10.0f);
        }
    }
}

TEST_F(CharacterTurnTest, ADeferredTurnSkipsTheEndReactionsAndItsResumedStartPhase) {
    TemplateOverride regen(PersistentStateControl::EffectResource(PersistentEffectType::Regen),
                           JournalTemplate(PersistentEffectType::Regen));
    TurnTaker* c = Make("Hero", 0, 0);
    Arm(c, 1);
    c->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Regen, false);
    GivePower(c, 0, "hand");
    c->turnBeginsEvents.Add([](CharacterStateControl*) { Note("event:turnBegins"); });
    // The first turn defers in its evaluate phase, after the start reactions have already run. The
    // resumed turn must not repeat them, or Regen, for instance, would act twice for one turn.
    c->deferOnce = true;
    EffectJournal().clear();

    // The callback still ends this call, but phase and state fall back to waiting and the flag
    // stays set, which is how the next turn knows that it is a resumption.
    RunTurn(c);
    EXPECT_EQ(c->currTurnPhase, CharacterStateControl::TurnPhase::WaitingForTurn);
    EXPECT_EQ(c->state, CharacterStateControl::State::WaitingForTurn);
    EXPECT_TRUE(c->delayedTurnTillLater);
    EXPECT_TRUE(Entries("turnEnd:").empty());
    EXPECT_TRUE(Entries("hand:end").empty());

    // Separates the two halves, so the counts below belong to the resumed turn alone.
    EffectJournal().clear();
    RunTurn(c);
    // The turn begins event is the exception: it fires again on resumption, so its listeners must
    // cope with two calls for one deferred turn.
    EXPECT_EQ(Entries("event:turnBegins").size(), 1u);
    EXPECT_TRUE(Entries("begin:Regen").empty());
    EXPECT_TRUE(Entries("hand:begin").empty());
    EXPECT_TRUE(Entries("weapon:begin").empty());
    EXPECT_TRUE(c->previouslyDelayedTurnTillLater == false);
    EXPECT_FALSE(c->delayedTurnTillLater);
    EXPECT_EQ(Entries("turnEnd:Regen").size(), 1u) << "the resumed turn's end reacts as usual";
}

// Trace: 2 actions become 3 with the bonus. Removal after 2 turns leaves 3 after the first and
// brings back 2 after the second. A count of 0 takes the point back at once, without a turn.
TEST_F(CharacterTurnTest, ABonusActionPointIsTakenBackAfterItsTurns) {
    TurnTaker* c = Make("Hero", 0, 0);
    c->GiveBonusActionPoint();
    EXPECT_EQ(c->numActionsAllowedPerTurn, 3);
    c->RemoveBonusActionPointAtEndTurn(2);
    RunTurn(c);
    Step(2);
    EXPECT_EQ(c->numActionsAllowedPerTurn, 3);
    RunTurn(c);
    Step(2);
    EXPECT_EQ(c->numActionsAllowedPerTurn, 2);
    c->GiveBonusActionPoint();
    c->RemoveBonusActionPointAtEndTurn(0);
    EXPECT_EQ(c->numActionsAllowedPerTurn, 2);
}

TEST_F(CharacterTurnTest, AWalkOfEightTilesPlacesAJusticeTile) {
    // Tests both sides of the threshold: seven steps ask for no tile, eight ask for exactly one.
    for (int length : {7, 8}) {
        // Eight steps from column 0 end at column 8, beyond the fixture's six columns. The member
        // is reassigned because Make and Tiles look up their elements through it.
        board = CreateBoard("..........\n..........\n");
        TurnTaker* c = Make("Walker", 0, 0);
        std::vector<std::pair<int, int>> cells;
        // Starts at column 1, since the start tile is not a step; the number of cells is then the
        // length of the walk.
        for (int col = 1; col <= length; ++col) cells.emplace_back(col, 0);
        c->paths.push_back(Tiles(cells));
        RunTurn(c);
        EXPECT_EQ(c->justiceTiles, length >= 8 ? 1 : 0) << length;
        engine::Destroy(c->gameObject());
        engine::Destroy(board->gameObject());
        Step(1);
    }
}

}  // namespace
