// Story sequences that wait for a condition of the fight, each played headless in the level it belongs to,
// seeded, from the level's start card: Malady's first flight at her floor in the den, Kurtz's fall with a
// test subject in his ward, the bridge hall's barrier (a generator broken) and turrets (the servitor badly
// hurt), the colony's bridge starting in round two and stopping after the fight, the train roof's hatch,
// Doc's word on the live reactor floor, the terminal's logic gates raising the bridge's pillars, Six's
// visit to the chapel's memorial, Malady's flight from the core's entry and her last stand at the pods.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/triggers/TriggerStandard.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "dialogue/DialogueController2.h"
#include "e2e/BossLevelPlay.h"
#include "e2e/LevelZeroDriver.h"
#include "enemies/DestructibleBarrierKinds.h"
#include "enemies/EnemyClawBotStateControl.h"
#include "enemies/EnemyJusticeServitorStateControl.h"
#include "enemies/EnemyKurtzStateControl.h"
#include "enemies/EnemyMaladyStateControl.h"
#include "enemies/InitiateConfessorControl.h"
#include "enemies/ReactorPoleStateControl.h"
#include "board/GameField.h"
#include "level/EnvironmentControl.h"
#include "level/LevelControl.h"
#include "level/LevelControlManageEnemiesStory.h"
#include "level/LevelControlManageEnemiesWaves.h"
#include "level/LevelRenderVariants.h"
#include "level/MasterControl.h"
#include "level/scripted/LevelActivityBoardMechanics.h"
#include "level/scripted/LevelActivityBossCinematics.h"
#include "level/scripted/LevelActivityBossPhases.h"
#include "level/scripted/LevelActivityConditionalConversations.h"
#include "level/scripted/LevelActivityLogicGateDestroyed.h"
#include "avatars/DecorativeCharacter.h"
#include "scene/effects/GameplayEffects.h"
#include "scripting/MissionObjective.h"
#include "scripting/MissionObjectiveKillKinds.h"

using namespace game;
using testing_support::LevelZeroDriver;

namespace {

// Each test starts one level by its name, finds the character and the level activity concerned,
// and asserts on those pointers before using them. It then moves the fight close to the awaited
// condition, mostly by setting health, or starts a closing activity directly, and lets Play or
// ReadUntil run until a predicate holds. Dialogues that were played, the turn list and the
// activity's own fields are the evidence, and the journal Play returns is attached to failures.
// Refs are tested again after play because the character may be gone by then.
class StoryConditionsPlaythroughTest : public testing_support::BossLevelPlay {
protected:
    // Collects by dynamic_cast, so derived classes count too: asking for EnemyStateControl also
    // returns bosses. The vector is a snapshot in turn order and does not follow later changes to
    // the turn list, so ask again after play to learn who is still there.
    template <typename Kind>
    static std::vector<engine::Ref<Kind>> All(MasterControl* master) {
        std::vector<engine::Ref<Kind>> found;
        // An empty entry needs no check of its own, as dynamic_cast of a null pointer gives null
        // and the entry is skipped.
        for (const auto& c : master->characterTurnList)
            if (auto* k = dynamic_cast<Kind*>(c.get())) found.emplace_back(k);
        return found;
    }

    // Looks the activity up from the level's own game object downwards. Callers assert on the
    // returned pointer before they read from it.
    template <typename Activity>
    static Activity* Placed(MasterControl* master) {
        return master->currLevelControl->gameObject()->template GetComponentInChildren<Activity>(true);
    }

    // Compares addresses and never dereferences the character, so only identity matters. The tests
    // read absence from this list as having left the board; callers holding a Ref test it first,
    // so that an empty one counts as gone as well.
    static bool InTurnList(MasterControl* master, const CharacterStateControl* character) {
        for (const auto& c : master->characterTurnList)
            if (c.get() == character) return true;
        return false;
    }

};

TEST_F(StoryConditionsPlaythroughTest, InTheDenMaladyFleesAtHerFloorAsMutantsWalkInAndHerGasFellsTheHeroes) {
    MasterControl* master = Start("Den01");
    ASSERT_TRUE(master) << "the den never started";
    engine::Ref<EnemyMaladyStateControl> malady = Find<EnemyMaladyStateControl>(master);
    auto* flight = Placed<LevelActivityMaladyBossBattle1>(master);
    ASSERT_TRUE(malady && flight);
    EXPECT_EQ(malady->minimumHealth, 10) << "the floor the flight gives her at the level's set-up";
    ASSERT_EQ(flight->decorativeMutants.size(), 2u);
    // Recorded as inactive here and as active after the flight, so the later check proves that the
    // flight brought them in.
    for (const auto& mutant : flight->decorativeMutants) EXPECT_FALSE(mutant->gameObject()->activeSelf());
    // The cast gives access to enemyWaves, which is read after the flight; another kind of enemy
    // manager would give null and stop the test here.
    auto* waves = dynamic_cast<LevelControlManageEnemiesWaves*>(master->currLevelControl->levelControlManageEnemies.get());
    ASSERT_TRUE(waves) << "the den sends its claw bots in waves";
    // Taken before play on purpose. A list gathered afterwards would hold only heroes still in the
    // turn list, and one who had dropped out would go unnoticed.
    const std::vector<engine::Ref<PlayerStateControl>> party = All<PlayerStateControl>(master);

    // With the floor at 10 this sets her to 13, so three points of damage bring her to the flight.
    malady->SetHealth(malady->minimumHealth + 3);
    // The predicate never holds, so no story line cuts the play short; the level itself has to
    // end, which the next line asserts.
    const std::string journal = Play(master, malady.get(), [] { return false; });
    ASSERT_TRUE(master->levelEnded()) << journal;
    EXPECT_TRUE(flight->hasAlreadyDoneThis) << journal;
    EXPECT_TRUE(Played("Comic/Den01/MutantsArrive")) << journal;
    EXPECT_TRUE(Played("Comic/Den01/MaladyFled")) << journal;
    EXPECT_FALSE(malady && InTurnList(master, malady.get())) << "she left the board";
    EXPECT_TRUE(All<EnemyClawBotStateControl>(master).empty()) << "her claw bots left with her";
    // Removing the bots on the board is not enough: a count left in the first wave would still
    // stand for bots to come.
    for (const auto& entry : waves->enemyWaves[0].waveData) EXPECT_EQ(entry.totalToSpawn, 0) << "spawning stopped";
    for (const auto& mutant : flight->decorativeMutants) EXPECT_TRUE(mutant->gameObject()->activeSelf());
    // The collapse is the avatars' only: the heroes keep their health and places.
    for (const auto& hero : party) EXPECT_TRUE(hero && hero->IsAlive() && InTurnList(master, hero.get()));
    // A level can also end in defeat, so levelEnded alone would not show that her flight counts as
    // a win.
    EXPECT_EQ(master->currLevelControl->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted) << journal;
}

TEST_F(StoryConditionsPlaythroughTest, InTheWardKurtzFallsCallsATestSubjectInAndLeavesItToFight) {
    MasterControl* master = Start("Lab02");
    ASSERT_TRUE(master) << "the ward never started";
    engine::Ref<EnemyKurtzStateControl> kurtz = Find<EnemyKurtzStateControl>(master);
    auto* fall = Placed<LevelActivityKurtzKilledRunsAway>(master);
    ASSERT_TRUE(kurtz && fall);
    // Compared by address: his exit has to be this very activity, the one placed in the level, and
    // not merely one of the same kind.
    EXPECT_EQ(kurtz->activityWhenKilled.get(), fall) << "the ward's fall took over his exit";
    // Kurtz is himself an EnemyStateControl and is counted, hence one plus two.
    EXPECT_TRUE(All<EnemyStateControl>(master).size() == 3u) << "Kurtz and his two orderlies";
    auto* showdown = master->currLevelControl->GetComponent<LevelControlManageEnemiesKurtzShowdown>();
    ASSERT_TRUE(showdown) << "the ward runs the showdown";
    EXPECT_EQ(showdown->phase, LevelControlManageEnemiesKurtzShowdown::Phase::WaitForBackups)
        << "the first group placed at once";
    // Nothing left to spawn in the initial entries, together with the phase above, shows that the
    // first group is already out.
    for (const auto& entry : showdown->initialEnemies) EXPECT_EQ(entry.totalToSpawn, 0);

    kurtz->SetHealth(kurtz->minimumHealth + 3);
    // Both conditions are needed, as the subject's arrival and his own departure need not fall on
    // the same frame. Stopping at the dialogue alone could leave him in the turn list and fail the
    // check below. The Ref is captured by reference, so each call sees its current state.
    const std::string journal = Play(master, kurtz.get(), [&] {
        return Played("Comic/Lab02/SubjectArrives") && (!kurtz || !InTurnList(master, kurtz.get()));
    });
    Step(64);
    EXPECT_TRUE(Played("Comic/Lab02/KurtzFalls")) << journal;
    EXPECT_TRUE(Played("Comic/Lab02/KurtzCalls")) << journal;
    EXPECT_TRUE(Played("Comic/Lab02/SubjectArrives")) << journal;
    EXPECT_FALSE(kurtz && InTurnList(master, kurtz.get())) << "he beamed away: " << journal;
    // The subject is recognised by its character type, so the check does not depend on which enemy
    // class it uses.
    bool subject = false;
    for (const auto& enemy : All<EnemyStateControl>(master))
        subject = subject || enemy->characterType == CharacterType::Elevated;
    EXPECT_TRUE(subject) << "the test subject he called stays on the board: " << journal;
}

TEST_F(StoryConditionsPlaythroughTest, OnTheBridgeAGeneratorLetsTheMutantsInAndAHurtServitorCallsTurrets) {
    MasterControl* master = Start("ServitorHall01");
    ASSERT_TRUE(master) << "the servitor's hall never started";
    auto* barrier = Placed<LevelActivityBridgeBarrier>(master);
    auto* turrets = Placed<LevelActivitySpawnBridgeTurrets>(master);
    ASSERT_TRUE(barrier && turrets && barrier->firstStageFX);
    std::vector<engine::Ref<GeneratorStateControl>> generators = All<GeneratorStateControl>(master);
    ASSERT_EQ(generators.size(), 2u);
    for (const auto& g : generators) EXPECT_EQ(g->characterFieldElement->TileCharacter, "g");
    // Reached through the barrier's own spawner, so the test reads the same wave entries that the
    // barrier is expected to change.
    auto* waves = dynamic_cast<LevelControlManageEnemiesWaves*>(barrier->enemyspawner.get());
    ASSERT_TRUE(waves);
    // Reads the wave data afresh on each call. Comparing the whole list also fixes the number of
    // Zozezi entries at one: {999} before the generator falls and {1} after it.
    auto held = [&] {
        std::vector<int> rounds;
        for (const auto& entry : waves->enemyWaves[0].waveData)
            if (entry.enemyType == CharacterType::Zozezi) rounds.push_back(entry.waitUntilRound);
        return rounds;
    };
    EXPECT_EQ(held(), std::vector<int>{999}) << "the mutants wait behind the barrier";

    engine::Ref<GeneratorStateControl> first = generators[0];
    // One point of health lets a single hit break it. The second generator is left alone, so the
    // barrier should reach its first stage, Flickering.
    first->SetHealth(1);
    std::string journal = Play(master, first.get(), [&] { return !first || !first->IsAlive(); });
    ASSERT_TRUE(!first || !first->IsAlive()) << journal;
    EXPECT_EQ(barrier->stage, LevelActivityBridgeBarrier::Stage::Flickering);
    EXPECT_TRUE(barrier->firstStageFX->isActivated);
    EXPECT_EQ(held(), std::vector<int>{1}) << "released at the first generator's fall";
    // Keeps the two triggers apart: a broken generator alone must not wake the turrets, otherwise
    // the check after the servitor is hurt would prove nothing.
    EXPECT_FALSE(turrets->wasActivated) << "the servitor is still whole";

    engine::Ref<EnemyJusticeServitorStateControl> servitor = Find<EnemyJusticeServitorStateControl>(master);
    ASSERT_TRUE(servitor);
    servitor->SetHealth(servitor->maxHealth / 2);
    // Waits for the count of turrets still to spawn to run down to zero, not just for the
    // dialogue, so that the board can be searched for them right away.
    journal = Play(master, servitor.get(), [&] { return turrets->numTurretsToSpawn == 0; });
    EXPECT_EQ(turrets->numTurretsToSpawn, 0) << journal;
    EXPECT_TRUE(Played("Comic/ServitorHall01/TurretsWake")) << journal;
    int standing = 0;
    for (const auto& enemy : All<EnemyStateControl>(master))
        standing += enemy->characterType == CharacterType::Turret ? 1 : 0;
    EXPECT_GE(standing, 1) << "turrets rose (one may already be broken): " << journal;
}

TEST_F(StoryConditionsPlaythroughTest, TheColonysBridgeStartsInRoundTwoAndStopsShortAfterTheFight) {
    MasterControl* master = Start("Colony01");
    ASSERT_TRUE(master) << "the colony never started";
    TriggerStandard* bridge = master->LevelRenderCustomTrigger();
    ASSERT_TRUE(bridge) << "the colony's look has its bridge";
    EXPECT_FALSE(bridge->isActivated);
    engine::Ref<InitiateConfessorControl> confessor = Find<InitiateConfessorControl>(master);
    // Play stops as soon as the line has been played, so the round count read next is still the
    // round in which the bridge began to move.
    const std::string journal = Play(master, confessor.get(), [] { return Played("Comic/Colony01/BridgeMoves"); });
    EXPECT_TRUE(Played("Comic/Colony01/BridgeMoves")) << journal;
    EXPECT_EQ(master->roundCount, 2) << journal;
    EXPECT_TRUE(bridge->isActivated);

    // The closing activity is started directly instead of winning the fight first. The bridge is
    // running at this point, so the final check sees a real change from activated back to stopped.
    ASSERT_TRUE(StartClosing<LevelActivityColonyBridgeStops>(master));
    ReadUntil([] { return Played("Comic/Colony01/BridgeStopped"); });
    EXPECT_TRUE(Played("Comic/Colony01/BridgeAlmostThere"));
    EXPECT_TRUE(Played("Comic/Colony01/BridgeStopped"));
    EXPECT_FALSE(bridge->isActivated) << "the bridge stopped";
}

TEST_F(StoryConditionsPlaythroughTest, OnTheTrainRoofTheHatchOpensAfterTheFightAndDocCallsTheHeroesDown) {
    MasterControl* master = StartReading("Train01");
    ASSERT_TRUE(master) << "the train never started";
    // The hatch belongs to the level's look, not to an activity, so it is reached through the
    // environment. The cast gives null if a different look was built.
    auto* roof = dynamic_cast<LevelRenderTrainRoof*>(EnvironmentControl::instance()->levelRender.get());
    ASSERT_TRUE(roof && roof->openDoor && roof->decorativeDoc) << "the train is fought on its roof";
    EXPECT_FALSE(roof->openDoor->isActivated);
    // No turn is fought in this test; the activity that follows the fight is started by hand, and
    // reading on through its dialogue should open the hatch.
    ASSERT_TRUE(StartClosing<LevelActivityTrainRoofSurvived>(master));
    ReadUntil([] { return Played("Comic/Train01/RoofDoorOpens"); });
    EXPECT_TRUE(Played("Comic/Train01/RoofDoorOpens"));
    EXPECT_TRUE(roof->openDoor->isActivated) << "the hatch is open";
}

TEST_F(StoryConditionsPlaythroughTest, OnTheLiveReactorFloorDocsFirstShockHasHisWordOnce) {
    MasterControl* master = Start("Reactor01");
    ASSERT_TRUE(master) << "the pole hall never started";
    // Stays null if the party has no Doc, and the assertion after the loop then ends the test
    // before he is used.
    PlayerStateControl* doc = nullptr;
    for (const auto& hero : All<PlayerStateControl>(master))
        if (hero->playerType == PlayerType::Doc) doc = hero.get();
    ASSERT_TRUE(doc) << "the first party the map offers brings Doc";
    auto* shocks = Placed<LevelActivityZeroZerididBarriers>(master);
    engine::Ref<ReactorPoleStateControl> pole = Find<ReactorPoleStateControl>(master);
    ASSERT_TRUE(shocks && pole);
    // The damage routine is run directly with the pole as its source, so the test need not wait
    // for a pole to strike him in the course of the fight.
    doc->StartRoutine(doc->ReceiveDamage(pole.get(), pole->transform().position(), 2));
    Step(8);
    EXPECT_TRUE(shocks->activateDoc) << "the pole's shock is asked for at the turn's end";
    // Asked for by the base class, so whichever enemy is found will do; the play ends on Doc's
    // line, not on this character's fall.
    engine::Ref<CharacterStateControl> zero = Find<EnemyStateControl>(master);
    const std::string journal = Play(master, zero.get(), [] { return Played("Comic/Reactor01/DocShocked"); });
    EXPECT_TRUE(Played("Comic/Reactor01/DocShocked")) << journal;
    EXPECT_TRUE(shocks->docHit);
    // The same shock again. The flag was true after the first one, so finding it false now shows
    // both that it was cleared and that a second hit does not raise it.
    doc->StartRoutine(doc->ReceiveDamage(pole.get(), pole->transform().position(), 2));
    Step(8);
    EXPECT_FALSE(shocks->activateDoc) << "his word plays once";
}

TEST_F(StoryConditionsPlaythroughTest, AtTheTerminalEachLogicGateBrokenRaisesTheNextPillarOfTheBridge) {
    MasterControl* master = StartReading("Terminal01");
    ASSERT_TRUE(master) << "the terminal never started";
    auto* gates = Placed<LevelActivityLogicGateDestroyed>(master);
    ASSERT_TRUE(gates);
    ASSERT_EQ(gates->bridge.size(), 2u);
    std::vector<engine::Ref<CharacterStateControl>> logic;
    // The entry is dereferenced to read its type, so the null check is needed here, unlike in a
    // search by dynamic_cast.
    for (const auto& c : master->characterTurnList)
        if (c && c->characterType == CharacterType::Logic_Gate) logic.emplace_back(c.get());
    ASSERT_EQ(logic.size(), 2u) << "two logic gates stand on their tiles";
    for (const auto& g : logic) EXPECT_EQ(g->characterFieldElement->TileCharacter, "Q");
    // Reads the pillar's local height at the moment of the call, so the same helper serves before
    // and after the rise.
    auto height = [&](size_t i) { return gates->bridge[i]->pillar->transform().localPosition().y; };
    EXPECT_FLOAT_EQ(height(0), -1.0f) << "the pillars start lowered";

    engine::Ref<CharacterStateControl> gate = logic[0];
    gate->SetHealth(1);
    const std::string journal = Play(master, gate.get(), [] { return Played("Comic/Terminal01/FirstGate"); });
    // Play returns once the line has been played, while the pillar may still be moving. The extra
    // steps let it travel from -1.0 to 0.3, a rise of 1.3, before it is measured.
    Step(64 * 3);
    EXPECT_TRUE(Played("Comic/Terminal01/FirstGate")) << journal;
    EXPECT_FALSE(Played("Comic/Terminal01/SecondGate")) << journal;
    EXPECT_EQ(gates->numLogicGatesDestroyed, 1);
    EXPECT_NEAR(height(0), 0.3f, 0.01f) << "the first pillar rose";
    // Compared without the wider tolerance used for the first pillar, since this one must not have
    // moved at all.
    EXPECT_FLOAT_EQ(height(1), -1.0f) << "the second waits for the second gate";
}

TEST_F(StoryConditionsPlaythroughTest, SixVisitsTheChapelsMemorialAndLeavesAfterTheFirstTurn) {
    MasterControl* master = Start("Chapel01");
    ASSERT_TRUE(master) << "the chapel never started";
    engine::Ref<InitiateConfessorControl> six = Find<InitiateConfessorControl>(master);
    ASSERT_TRUE(six);
    // Checked before play, because he is expected to be off the board afterwards.
    EXPECT_EQ(six->characterFieldElement, master->currLevelControl->gameFieldRef->FindFieldElementWithTag("StoryMemorial", false));
    MissionObjective* primary = master->currLevelControl->GetPrimaryObjective();
    ASSERT_TRUE(primary);
    // No character is handed to Play, as Six is not there to be fought. The wait covers both his
    // line and his departure.
    const std::string journal =
        Play(master, nullptr, [&] { return Played("Comic/Chapel01/SixAtTheMemorial") && (!six || !InTurnList(master, six.get())); });
    Step(64 * 2);
    EXPECT_TRUE(Played("Comic/Chapel01/SixAtTheMemorial")) << journal;
    EXPECT_FALSE(six && InTurnList(master, six.get())) << "he beamed away: " << journal;
    EXPECT_FALSE(master->levelEnded()) << "the zealots still hold the chapel: " << journal;
    // Cast to the kill-counting kind to read its counter, which must still be 0: leaving the turn
    // list must not be taken for a kill.
    auto* clear = dynamic_cast<MissionObjectiveKillEnemiesType*>(primary);
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->currentKillCount, 0) << "his leaving is no zealot silenced";
}

TEST_F(StoryConditionsPlaythroughTest, AtTheCoresEntryMaladyFleesAtHerFloorWithAWordBeforeAndAfter) {
    MasterControl* master = StartReading("CoreEntry01");
    ASSERT_TRUE(master) << "the core's entry never started";
    engine::Ref<EnemyMaladyStateControl> malady = Find<EnemyMaladyStateControl>(master);
    ASSERT_TRUE(malady);
    EXPECT_EQ(malady->characterFieldElement,
              master->currLevelControl->gameFieldRef->FindFieldElementWithTag("StoryMalady", false));
    // Without a floor above zero she would simply fall, and there would be no flight to test.
    ASSERT_GT(malady->minimumHealth, 0);
    malady->SetHealth(malady->minimumHealth + 3);
    const std::string journal = Play(master, malady.get(), [&] {
        return Played("Comic/CoreEntry01/MaladyGone") && (!malady || !InTurnList(master, malady.get()));
    });
    EXPECT_TRUE(Played("Comic/CoreEntry01/MaladyCornered")) << journal;
    EXPECT_TRUE(Played("Comic/CoreEntry01/MaladyGone")) << journal;
    EXPECT_FALSE(malady && InTurnList(master, malady.get())) << "she fled: " << journal;
    // If she is still held, her health must equal the floor exactly, so a blow of 5 from three
    // points above it may not take her lower. If the Ref is empty, both sides become 0 and the
    // check has nothing to compare.
    EXPECT_EQ(malady ? malady->currHealth : 0, malady ? malady->minimumHealth : 0) << "fled, not felled";
}

TEST_F(StoryConditionsPlaythroughTest, AtTheEscapePodsMaladyHasNoFloorLeftAndHerFallWinsTheLevel) {
    MasterControl* master = StartReading("Pods01");
    ASSERT_TRUE(master) << "the escape pods never started";
    EXPECT_TRUE(Played("Comic/Pods01/Intro"));
    engine::Ref<EnemyMaladyStateControl> malady = Find<EnemyMaladyStateControl>(master);
    ASSERT_TRUE(malady);
    // A floor of 0 and no running away when killed are what set this encounter apart from her
    // earlier ones; with either changed, the fall below could turn into another flight.
    EXPECT_EQ(malady->minimumHealth, 0);
    EXPECT_FALSE(malady->runsAwayWhenKilled);
    PlayToTheFall<EnemyMaladyStateControl>("Pods01", master);
    EXPECT_FALSE(malady && malady->wantsToExitLevel);
    // Her fall and the end of the level are separate steps, so play goes on with a predicate that
    // never holds until the level has ended.
    const std::string rest = Play(master, malady.get(), [] { return false; });
    ASSERT_TRUE(master->levelEnded()) << rest;
    EXPECT_EQ(master->currLevelControl->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted) << rest;
}

}  // namespace
