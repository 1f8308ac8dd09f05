// Tests of the enemy population strategies: the general strategy's set-up, caps and total limit; the
// wave strategy's advance and forced wave; the pillars' avatar batches; the showdown's turrets and
// backups; a batch of engine avatars where only the last takes the long arrival with its banner; the
// malware's fall bringing in at once the guards it counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "avatars/EngineAvatar.h"
#include "characters/PersistentStateControl.h"
#include "enemies/EnemyBoard.h"
#include "enemies/StoryEnemyKinds.h"
#include "engine/content/SourceDataDir.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "level/LevelControlManageEnemies.h"
#include "level/LevelControlManageEnemiesStory.h"
#include "level/LevelControlManageEnemiesWaves.h"
#include "level/LevelControlManageTutorialEnemies.h"
#include "level/scripted/LevelActivityNewPrimaries.h"
#include "scripting/MissionObjectiveKillEnemies.h"

namespace enemy_tests {
namespace {

// Registers a bare template under the path, holding just the given logic component and the
// persistent state, so that a strategy can spawn the type. Every type made here gets a health of
// 5. A path that already exists is left as it is, and the type and health passed for it are
// ignored.
template <typename Logic>
void RegisterEnemy(const std::string& path, CharacterType type) {
    // SetUp runs before each test and asks for the same paths again, so a repeated call has to be
    // harmless.
    if (engine::TemplateLoader::Exists(path)) return;
    // The template is named after the last part of the path:
    // "Prefabs/EnemyControl/EnemyKurtzControl" gives "EnemyKurtzControl". Without a slash, rfind
    // returns npos, npos + 1 wraps to 0 and the whole path is the name.
    engine::TemplateBuilder b(path.substr(path.rfind('/') + 1));
    auto* logic = b.root()->AddComponent<Logic>();
    logic->characterType = type;
    logic->maxHealth = 5;
    b.root()->AddComponent<PersistentStateControl>();
    b.Register(path);
}

// Gives a test a board, a turn loop and the enemy templates. The test plays the turns itself: it
// configures a strategy, calls PopulateEnemies once per turn and reads the outcome from the loop's
// characterTurnList, with Kill standing in for combat in between.
class PopulationTest : public EnemyBoard {
protected:
    void SetUp() override {
        EnemyBoard::SetUp();
        RegisterEnemy<EnemyEngineAvatarStateControl>("Prefabs/EnemyControl/EnemyEngineAvatarControl",
                                                     CharacterType::Engine_Avatar);
        RegisterEnemy<EnemyKurtzStateControl>("Prefabs/EnemyControl/EnemyKurtzControl", CharacterType::Kurtz);
        RegisterEnemy<EnemyStateControl>("Prefabs/EnemyControl/EnemyTestDummyControl",
                                         CharacterType::TestDummy);
        // Three rows of eight. The largest crowd a test expects on this board is the pillars'
        // batch of six.
        board = CreateBoard("EEEEEEEE\nEEEEEEEE\nEEEEEEEE");
        loop = engine::SceneObject::Create("Loop")->AddComponent<TurnLoop>();
    }
    template <typename S>
    S* Strategy() {
        // The strategy comes with its default settings, so a test fills in the fields first and
        // calls Init, where it uses it, before PopulateEnemies.
        return engine::SceneObject::Create("Strategy")->AddComponent<S>();
    }
    // Counts what is on the turn list, whether or not its arrival has finished. Killed enemies
    // drop out because Kill takes them off the list; null entries are skipped.
    int Count(CharacterType type) const {
        int n = 0;
        for (const auto& c : loop->characterTurnList)
            if (c && c->characterType == type) ++n;
        return n;
    }
    // What the turn loop does with a death: off its tile, off the list, onto the killed list.
    void Kill(CharacterStateControl* c) {
        // Health is not touched here, so a test that depends on currHealth must set it itself. The
        // character object is not destroyed either, and pointers to it can still be used
        // afterwards.
        c->state = CharacterStateControl::State::Killed;
        if (FieldElement* tile = c->characterFieldElement.get()) tile->RemoveObject();
        std::erase_if(loop->characterTurnList, [c](const auto& r) { return r.Raw() == c; });
        loop->charactersKilled.emplace_back(c);
    }
    void KillAll(CharacterType type) {
        // The victims are gathered first because Kill erases from characterTurnList, which would
        // invalidate the iterators of a loop running over that same list.
        std::vector<CharacterStateControl*> victims;
        for (const auto& c : loop->characterTurnList)
            if (c && c->characterType == type) victims.push_back(c.get());
        for (auto* v : victims) Kill(v);
    }
    engine::LogCapture log;  // the test enemies have no avatars
};

// total and atOnce fill the second and third fields of the enemy entry, and block sets
// spawnInitialEnemiesInBlock. atSetUp is the number expected on the board after the first call.
struct GeneralCase {
    const char* name;
    int total;
    int atOnce;
    bool block;
    int atSetUp;
};
class GeneralSetUpTest : public PopulationTest, public testing::WithParamInterface<GeneralCase> {};

// With the block on, the first call places the smaller of total and atOnce; with it off, it places
// one. A total of 3 with 2 at once puts 2 on the board and leaves totalToSpawn at 1.
TEST_P(GeneralSetUpTest, TheInitialPopulationPlacesOneOrTheWholeBlockWithinTheCap) {
    const GeneralCase& c = GetParam();
    auto* s = Strategy<LevelControlManageEnemies>();
    s->spawnInitialEnemiesInBlock = c.block;
    s->levelEnemyTypes = {{CharacterType::TestDummy, c.total, c.atOnce, 1.0f, 0, "", true}};
    s->Init();
    s->PopulateEnemies(false);
    EXPECT_EQ(Count(CharacterType::TestDummy), c.atSetUp);
    EXPECT_EQ(s->levelEnemyTypes[0].totalToSpawn, c.total - c.atSetUp);
}
// The lambda turns the name field into the test's suffix. GoogleTest requires these suffixes to be
// unique, non-empty and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Entries, GeneralSetUpTest,
                         testing::Values(GeneralCase{"OneAtATime", 3, 1, true, 1},
                                         GeneralCase{"WholeBlock", 3, 3, true, 3},
                                         GeneralCase{"BlockCappedByAtOnce", 3, 2, true, 2},
                                         GeneralCase{"NoBlock", 3, 3, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The total of 3 goes down by one per spawn: the first call leaves 2, the second finds the dummy
// standing and spawns nothing, and the third, after the kill, leaves 1.
TEST_F(PopulationTest, TheNextOfAnEntryComesOnlyInATurnThatFindsNoneOfItsKind) {
    auto* s = Strategy<LevelControlManageEnemies>();
    s->levelEnemyTypes = {{CharacterType::TestDummy, 3, 1, 1.0f, 0, "", true}};
    s->Init();
    s->PopulateEnemies(false);
    s->PopulateEnemies(false);
    EXPECT_EQ(Count(CharacterType::TestDummy), 1);
    KillAll(CharacterType::TestDummy);
    s->PopulateEnemies(false);
    EXPECT_EQ(Count(CharacterType::TestDummy), 1);
    EXPECT_EQ(s->levelEnemyTypes[0].totalToSpawn, 1);
}

// The limit of 4 is reached inside the first entry, which asks for 6, so Kurtz gets no turn. The 2
// dummies and 2 Kurtz still owed are then wiped from the totals, which is why both entries must
// read 0.
TEST_F(PopulationTest, TheTotalLimitZeroesEveryEntryOnItsLastSpawn) {
    auto* s = Strategy<LevelControlManageEnemies>();
    s->spawnInitialEnemiesInBlock = true;
    s->limitTotalEnemies = true;
    s->limitEnemyCount = 4;
    s->levelEnemyTypes = {{CharacterType::TestDummy, 6, 6, 1.0f, 0, "", true},
                          {CharacterType::Kurtz, 2, 2, 1.0f, 0, "", true}};
    s->Init();
    s->PopulateEnemies(false);
    EXPECT_EQ(s->totalNumEnemiesSpawned, 4);
    EXPECT_EQ(Count(CharacterType::TestDummy), 4);
    EXPECT_EQ(Count(CharacterType::Kurtz), 0);
    for (const auto& e : s->levelEnemyTypes) EXPECT_EQ(e.totalToSpawn, 0);
}

class WavesTest : public PopulationTest {
protected:
    // Wave 0 is a single dummy; wave 1 is two Kurtz and a dummy. Kurtz appears in the second wave
    // alone, so one on the board proves that the strategy has moved on. earlyStart affects the
    // first wave's flag only.
    LevelControlManageEnemiesWaves* Waves(bool earlyStart) {
        auto* s = Strategy<LevelControlManageEnemiesWaves>();
        LevelControlManageEnemiesWaves::EnemyWave first;
        first.nextWaveStartsBeforeEnemiesKilled = earlyStart;
        first.waveData = {{CharacterType::TestDummy, 1, 1, "", true}};
        LevelControlManageEnemiesWaves::EnemyWave second;
        second.waveData = {{CharacterType::Kurtz, 2, 2, ""}, {CharacterType::TestDummy, 1, 1, ""}};
        s->enemyWaves = {first, second};
        return s;
    }
};

TEST_F(WavesTest, AWaveIsLeftOnlyWhenEmptyAndClearedAndTheNextSpawnsInTheSameCall) {
    auto* s = Waves(false);
    s->PopulateEnemies(false);
    EXPECT_EQ(Count(CharacterType::TestDummy), 1);
    s->PopulateEnemies(true);
    EXPECT_EQ(s->wave, 0) << "its enemy still stands";
    KillAll(CharacterType::TestDummy);
    s->PopulateEnemies(true);
    EXPECT_EQ(s->wave, 1);
    EXPECT_EQ(Count(CharacterType::Kurtz), 1) << "one per entry per call";
    EXPECT_EQ(Count(CharacterType::TestDummy), 1);
    // One of the two Kurtz is still to come and the second wave's enemies are standing, so being
    // on the last wave is not enough to be complete.
    EXPECT_FALSE(s->complete());
}

TEST_F(WavesTest, AnEarlyStartingWaveIsLeftWhileItsEnemiesStand) {
    auto* s = Waves(true);
    s->PopulateEnemies(false);
    s->PopulateEnemies(true);
    EXPECT_EQ(s->wave, 1);
    EXPECT_EQ(Count(CharacterType::Kurtz), 1);
}

// Forcing ignores the one per entry per call pace of PopulateEnemies: both Kurtz come in one go.
// The single dummy is the second wave's, as the first wave's is not placed, and the wave index
// stays at 0 although wave 1 was asked for.
TEST_F(WavesTest, ForcingAWaveSpawnsAllOfItAndLeavesNothingToSpawn) {
    auto* s = Waves(false);
    s->ForceToWave(1, true, true);
    EXPECT_EQ(Count(CharacterType::Kurtz), 2);
    EXPECT_EQ(Count(CharacterType::TestDummy), 1);
    EXPECT_EQ(s->CountUnSpawnedEnemies(), 0);
    EXPECT_EQ(s->wave, 0);
    // The dummy's own figure walks in before its arrival is done.
    StepUntil(
        [&] {
            // all_of is true for an empty list, so the counts checked above are what make this
            // condition mean something.
            return std::all_of(loop->characterTurnList.begin(), loop->characterTurnList.end(),
                               [](const auto& c) { return c->isSpawned; });
        },
        64 * 5);
    for (const auto& c : loop->characterTurnList) EXPECT_TRUE(c->isSpawned) << "their arrival was played";
}

// Each pass plays one batch and then kills it, since a living avatar holds the next one back. The
// fourth pass shows that the size stays at 6 once the sequence 2, 4, 6 has run out.
TEST_F(PopulationTest, PillarAvatarsComeInBatchesOfTwoFourSixAndSixOnceTheLastBatchIsDead) {
    auto* s = Strategy<LevelControlManageEnemiesJusticePillars>();
    s->Init();
    std::vector<int> batches;
    for (int i = 0; i < 4; ++i) {
        s->PopulateEnemies(false);
        batches.push_back(Count(CharacterType::Engine_Avatar));
        if (i == 0) {
            for (const auto& a : s->avatars)
                EXPECT_TRUE(a->preSpawned) << "the first batch stands from the start";
            // An extra call with the first batch still alive must leave the count at 2 and must
            // not use up the batch of 4 that the next pass expects.
            s->PopulateEnemies(false);
            EXPECT_EQ(Count(CharacterType::Engine_Avatar), 2) << "no batch while one lives";
        }
        for (const auto& a : s->avatars) EXPECT_FALSE(a->isInAttackMode);
        KillAll(CharacterType::Engine_Avatar);
    }
    EXPECT_EQ(batches, (std::vector<int>{2, 4, 6, 6}));
}

// The malware's fall switches spawning off for good, yet counts the guards still to come as the new target:
// they must come at once, or the target could never be reached.
TEST_F(PopulationTest, TheMalwaresFallBringsInTheGuardsItCountsThoughSpawningIsOff) {
    auto* s = Strategy<LevelControlManageEnemiesJusticePillars>();
    s->enemiesPostAttack = {{CharacterType::TestDummy, 2, "", false}};
    auto* fall = engine::SceneObject::Create("Fall")->AddComponent<LevelActivityMalwareDestroyed>();
    auto* guards = fall->gameObject()->AddComponent<MissionObjectiveKillEnemies>();
    // The activity reaches the strategy and the objective through these two fields, so both are
    // set before its routine starts.
    fall->levelControlManageEnemies = s;
    fall->newPrimaryObjective = guards;
    engine::RoutineHandle run = fall->StartRoutine(fall->StartActivity());
    StepUntil([&] { return !run.IsRunning(); }, 64 * 5);
    // The wait may end with the routine still running. The checks below describe the finished
    // state, so the test stops here in that case.
    ASSERT_FALSE(run.IsRunning());
    EXPECT_TRUE(s->disableAllSpawning);
    EXPECT_EQ(Count(CharacterType::TestDummy), 2);
    // The two guards have moved from the waiting group to the board, while the kill target still
    // counts both: 0 left to come, target 2.
    EXPECT_EQ(s->GetNumberOfEnemiesInSecondGroup(), 0);
    EXPECT_EQ(guards->targetKillCount, 2);
}

// The backups depend on the number of kills. Kurtz is the first and brings the turrets; one turret
// is the second and changes the phase on the next call. The call after that fills the board to
// five: the surviving turret plus two of each backup type, taken in turn.
TEST_F(PopulationTest, KurtzsDeathBringsTwoTurretsAndTheBackupsKeepFiveOnTheBoardInRotation) {
    auto* s = Strategy<LevelControlManageEnemiesKurtzShowdown>();
    s->initialEnemies = {{CharacterType::Kurtz, 1, 1, "", true}};
    s->backupTypesToSpawn = {CharacterType::TestDummy, CharacterType::Engine_Avatar};
    s->backupSpawnTag = "";  // any spawn tile
    s->PopulateEnemies(false);
    ASSERT_EQ(Count(CharacterType::Kurtz), 1);
    EXPECT_EQ(s->phase, LevelControlManageEnemiesKurtzShowdown::Phase::WaitForBackups);
    KillAll(CharacterType::Kurtz);
    s->PopulateEnemies(false);
    EXPECT_EQ(Count(CharacterType::Turret), 2);
    s->PopulateEnemies(false);
    EXPECT_EQ(Count(CharacterType::Turret), 2) << "the turrets come once";
    EXPECT_EQ(s->phase, LevelControlManageEnemiesKurtzShowdown::Phase::WaitForBackups);
    // With Kurtz gone, the two turrets are all that is on the list, so its front is a turret.
    Kill(loop->characterTurnList.front().get());  // the second kill opens the backups
    s->PopulateEnemies(false);
    EXPECT_EQ(s->phase, LevelControlManageEnemiesKurtzShowdown::Phase::SpawnBackups);
    s->PopulateEnemies(false);
    EXPECT_EQ(static_cast<int>(loop->characterTurnList.size()), 5);
    EXPECT_EQ(Count(CharacterType::TestDummy), 2);
    EXPECT_EQ(Count(CharacterType::Engine_Avatar), 2);
}

TEST_F(PopulationTest, TheMeleeOnlyGobblerComesOnlyOnceBothTutorialGobblersAreDead) {
    RegisterEnemy<EnemyGobblerTutorialStateControl>("Prefabs/EnemyControl/EnemyGobblerTutorialControl",
                                                    CharacterType::GobblerTutorial);
    RegisterEnemy<EnemyGobblerStateControl>("Prefabs/EnemyControl/EnemyGobblerControlMeleeOnly",
                                            CharacterType::Gobbler_MeleeOnly);
    // The board from SetUp has no spawn tags, and this strategy looks up its tiles by tag. The
    // replacement has three tiles, tagged EnemySpawn0 to EnemySpawn2.
    engine::Destroy(board->gameObject());  // a board of its own, with the tutorial's tags
    board = CreateBoard("EEE\nFOOTER\n0,TAG:EnemySpawn0\n1,TAG:EnemySpawn1\n2,TAG:EnemySpawn2\n");
    auto* s = Strategy<LevelControlManageTutorialEnemies>();
    s->PopulateEnemies(false);
    ASSERT_TRUE(s->roach0() && s->roach1());
    EXPECT_EQ(loop->characterTurnList.front().Raw(), s->roach1()) << "roach1 is placed first";
    EXPECT_TRUE(s->roach1()->forceExplosiveDeath);
    EXPECT_EQ(s->roach0()->initialPathName, "EnemyPath0");
    Kill(s->roach0());
    // Kill leaves currHealth as it was, so the death is completed by hand. The line relies on
    // roach0() still returning the killed gobbler.
    s->roach0()->currHealth = 0;
    s->PopulateEnemies(false);
    EXPECT_FALSE(s->roach2()) << "roach1 still lives";
    Kill(s->roach1());
    s->roach1()->currHealth = 0;
    s->PopulateEnemies(false);
    ASSERT_TRUE(s->roach2());
    EXPECT_TRUE(s->roach2()->onlyInterestedInPlants);
}

// Runs on the level's own data, so editing that level's enemy settings can change these numbers.
// Two are placed and killed, one turn passes empty, then one comes, and a later turn brings the
// fourth: 4 spawned, 2 killed, 2 standing.
TEST_F(PopulationTest, TheLoadingBaySpawnsTwoAtATimeWaitsARoundToRefillAndStopsAtFour) {
    std::ifstream file(std::string(VQZ_SOURCE_DATA_DIR) + "/Levels/Depot02.txt");
    std::stringstream text;
    text << file.rdbuf();
    engine::Destroy(board->gameObject());
    board = CreateBoard(text.str());
    auto* content =
        engine::TemplateLoader::Load("Prefabs/LevelData/Depot02")->GetComponent<LevelControlManageEnemies>();
    ASSERT_TRUE(content);
    // A fresh strategy takes over the content's settings, so that Init and the spawning work on it
    // and not on the template's component.
    auto* s = Strategy<LevelControlManageEnemies>();
    s->levelEnemyTypes = content->levelEnemyTypes;
    s->limitTotalEnemies = content->limitTotalEnemies;
    s->limitEnemyCount = content->limitEnemyCount;
    s->spawnInitialEnemiesInBlock = content->spawnInitialEnemiesInBlock;
    s->Init();
    s->PopulateEnemies(false);
    EXPECT_EQ(Count(CharacterType::Zozezi), 2);
    KillAll(CharacterType::Zozezi);
    s->PopulateEnemies(false);
    EXPECT_EQ(Count(CharacterType::Zozezi), 0) << "the respawn counter holds the first eligible turn";
    s->PopulateEnemies(false);
    EXPECT_EQ(Count(CharacterType::Zozezi), 1);
    // One enemy is still due at this point. Six turns are more than it needs, and the surplus
    // shows that nothing comes after the fourth.
    for (int turn = 0; turn < 6; ++turn) s->PopulateEnemies(false);
    EXPECT_EQ(s->totalNumEnemiesSpawned, 4);
    EXPECT_EQ(Count(CharacterType::Zozezi), 2);
    for (const auto& e : s->levelEnemyTypes) EXPECT_EQ(e.totalToSpawn, 0);
}

// Uses the untagged board from SetUp. Both messages are expected, so the first missing tag must
// not end the call before the other is looked up.
TEST_F(PopulationTest, ATutorialBoardWithoutItsSpawnTagsIsReportedAndSpawnsNothing) {
    auto* s = Strategy<LevelControlManageTutorialEnemies>();
    s->PopulateEnemies(false);
    EXPECT_TRUE(log.ContainsSubstring("no tile tagged 'EnemySpawn1'"));
    EXPECT_TRUE(log.ContainsSubstring("no tile tagged 'EnemySpawn0'"));
    EXPECT_TRUE(loop->characterTurnList.empty());
}

TEST_F(PopulationTest, InABatchOfEngineAvatarsOnlyTheLastShowsTheBannerAndTakesTheLongArrival) {
    // The test enemies have no avatars; this batch gets the engine avatar's own figure.
    auto* logicTemplate = engine::TemplateLoader::Load("Prefabs/EnemyControl/EnemyEngineAvatarControl")
                              ->GetComponent<EnemyEngineAvatarStateControl>();
    ASSERT_TRUE(logicTemplate);
    // The path is changed on the shared template, which later tests use too, so the old value is
    // kept for putting back.
    const std::string before = logicTemplate->characterModelResourcePath;
    logicTemplate->characterModelResourcePath = "Prefabs/Avatars/EngineAvatar";
    auto* s = Strategy<LevelControlManageEnemiesJusticeInterior>();
    s->numAvatarsToSpawnSequence = {3};
    s->Init();
    s->doSpawnAvatars = true;
    s->PopulateEnemies(false);
    // Restored straight after the spawn and before the first ASSERT that follows, because a
    // failing ASSERT leaves the test at once and would skip it.
    logicTemplate->characterModelResourcePath = before;
    ASSERT_EQ(s->avatars.size(), 3u);
    int banners = 0;
    std::vector<EngineAvatar*> bodies;
    for (const auto& a : s->avatars) {
        auto* body = dynamic_cast<EngineAvatar*>(a->characterModelRef.get());
        ASSERT_TRUE(body);
        bodies.push_back(body);
        // All three avatars add to one counter, so a total of 1 means that two of them showed no
        // banner. The handlers are attached before SpawnInit starts the arrivals, so that no event
        // is missed.
        a->bannerEvents.Add([&banners](CharacterStateControl*, const std::string&, bool) { ++banners; });
    }
    EXPECT_TRUE(bodies[0]->quickSpawn && bodies[1]->quickSpawn);
    EXPECT_FALSE(bodies[2]->quickSpawn);
    for (const auto& a : s->avatars) a->SpawnInit();
    // At 64 steps a second, 66 steps are about 1.03 s, just past the quick arrival. The 192 steps
    // further down bring the total to 258, about 4.03 s, just past the long one.
    Step(66);  // a little over 1 s
    EXPECT_TRUE(s->avatars[0]->isSpawned && s->avatars[1]->isSpawned) << "the quick ones take 1 s";
    EXPECT_FALSE(s->avatars[2]->isSpawned);
    Step(64 * 3);
    EXPECT_TRUE(s->avatars[2]->isSpawned) << "the last takes 4 s";
    EXPECT_EQ(banners, 1);
}

}  // namespace
}  // namespace enemy_tests
