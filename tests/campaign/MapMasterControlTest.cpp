// The map master and the chapter: loading the chapter group, its set-up at every visit, chapter completion
// and the clean-up switch.
#include "campaign/MapMasterControl.h"

#include <gtest/gtest.h>

#include "campaign/MapFixture.h"
#include "campaign/graph/MapActivityBranch.h"
#include "campaign/graph/MapActivityChapterComplete.h"
#include "save/PlayerProfiles.h"
#include "frontend/UITransitionLevelLoad.h"
#include "level/SessionSettings.h"
#include "save/CharacterKeys.h"

using namespace game;

namespace {

// Drives the chapter master through whole map openings: a test stores the chapter, group or save
// state, builds a small activity graph, opens the map and reads the result from the session
// settings, the save and the requested scene. The state has to be in place before the map opens,
// because the set-up under test runs during the opening. The completion test rebuilds the world
// for each row of its table, and the clean-up test activates the map itself so that it can count
// single frames.
class MapMasterControlTest : public campaign_test::MapFixture {
protected:
    std::string RequestedScene() {
        UITransitionLevelLoad* loader = UITransitionLevelLoad::storedInstance();
        // No loader yet counts as no request, so a test can compare with an empty string before a
        // scene load has been asked for.
        return loader ? loader->requestedScene() : std::string();
    }
};

TEST_F(MapMasterControlTest, EveryChapterWithAMapHasAGroupTemplateAndChapter5GoesBackToTheTitle) {
    EXPECT_EQ(MapMasterControl::ChapterResourceName(Chapter::Chapter1),
              "Prefabs/ChapterGroups/Chapter1Group");
    // This template name does not follow the enum name, so it cannot be derived by adding "Group"
    // to DemoEp4Preview.
    EXPECT_EQ(MapMasterControl::ChapterResourceName(Chapter::DemoEp4Preview),
              "Prefabs/ChapterGroups/DemoChapter4Group");
    engine::LogCapture log;
    // The chapter must be in the session before Open, since the group is chosen during the
    // opening; the log capture starts earlier still to catch the error raised there.
    SessionSettings::instance()->currentChapter = Chapter::Chapter5;
    Open(Add<MapActivityBranch>("Root"));
    EXPECT_TRUE(log.Contains(
        "Unhandled Chapter enum when when finding resource for chapter group! This will be fatal!"));
    EXPECT_EQ(RequestedScene(), "Start") << "a map without a chapter cannot be left otherwise";
    // The failed lookup leaves no sequence behind, so on this path chapterSequence is empty for
    // whoever reads it.
    EXPECT_FALSE(master->chapterSequence);
}

TEST_F(MapMasterControlTest, WithoutAChapterTheSceneGroupIsUsedAndGivesItsChapter) {
    // The session gets no chapter here, so the value travels the other way: from the scene's group
    // to the master, the session and the two save flags.
    group->chapter = Chapter::Chapter3;
    Open(Add<MapActivityBranch>("Root"));
    EXPECT_EQ(master->chapterSequence.get(), sequence);
    EXPECT_EQ(master->CurrentChapter(), Chapter::Chapter3);
    EXPECT_EQ(SessionSettings::instance()->currentChapter, Chapter::Chapter3);
    EXPECT_TRUE(save->GetBool("ChapterUnlocked_Chapter3"));
    EXPECT_TRUE(save->GetBool("ChapterAvailable_Chapter3"));
}

TEST_F(MapMasterControlTest, TheGroupFillsOnlyRosesEmptySlotsAndAlwaysGivesHerTheJusticeBlades) {
    group->ensureRoseHasFourPowers = true;
    group->ensureTheseShopsAreOpen = {ShopType::Armoury};
    group->ensureTheseCharactersAreKnown = {PlayerType::Doc};
    // Slot 3 is emptied although slot 2 stays filled: each slot is judged by itself, and an
    // occupied one does not end the filling.
    for (int slot : {0, 1, 3}) CharacterKeys::SetPlayerSpecialPower(*save, PlayerType::Rose, slot, "", false);
    CharacterKeys::SetPlayerSpecialPower(*save, PlayerType::Rose, 2, "SpecialOwnChoice", false);
    // An occupied slot 4 is overwritten, unlike the choice kept in slot 2.
    CharacterKeys::SetPlayerSpecialPower(*save, PlayerType::Rose, 4, "SpecialOldJustice", false);
    Open(Add<MapActivityBranch>("Root"));
    auto slot = [this](int i) { return CharacterKeys::GetPlayerSpecialPower(*save, PlayerType::Rose, i); };
    EXPECT_EQ(slot(0), "SpecialCoreStrike");
    EXPECT_EQ(slot(1), "SpecialShockDart");
    EXPECT_EQ(slot(2), "SpecialOwnChoice");
    EXPECT_EQ(slot(3), "SpecialStrengthRush");
    EXPECT_EQ(slot(4), "SpecialBladesOfJustice");
    // Filling a slot unlocks its power too, not just the slot's entry.
    EXPECT_TRUE(CharacterKeys::GetPowerUnlocked(*save, PlayerType::Rose, "SpecialCoreStrike"));
    EXPECT_TRUE(save->GetArmouryUnlocked());
    EXPECT_TRUE(save->GetIsPlayerKnownToUser(PlayerType::Doc));
}

TEST_F(MapMasterControlTest, ChapterCompletionLoadsTheNextSceneOrTheCreditsASecondLater) {
    struct Case {
        const char* what;
        Chapter next;
        bool nextAvailable;
        const char* scene;
        const char* afterMovie;
    };
    // What follows the loaded scene is handed on through the session: in the second row "Other"
    // loads and the credits are stored for afterwards, in the third the credits load and
    // "Epilogue" is stored.
    for (const Case& c :
         {Case{"next chapter there", Chapter::Chapter2, true, "Next", ""},
          Case{"next chapter not in this build", Chapter::Chapter5, false, "Other", "CutScene-Credits"},
          Case{"the story ends", Chapter::UNDEFINED, true, "CutScene-Credits", "Epilogue"}}) {
        SCOPED_TRACE(c.what);
        // Each row needs a fresh fixture, or the saved flags and requested scene of the row before
        // could satisfy its checks. The graph is built after SetUp for the same reason.
        TearDown();
        SetUp();
        auto* done = Add<MapActivityChapterComplete>("ChapterDone");
        done->chapter = Chapter::Chapter1;
        done->nextChapter = c.next;
        done->sceneToLoadIfNextChapterAvailable = "Next";
        done->sceneToLoadIfNextChapterNotAvailable = "Other";
        done->sceneToLoadAfterCredits = "Epilogue";
        done->setSessionSettingsToNextChapter = c.next == Chapter::Chapter2;
        Open(done);
        EXPECT_EQ(done->numTimesLaunched(), 1) << "launched as the auto activity";
        EXPECT_TRUE(save->GetChapterCompletedStory(Chapter::Chapter1));
        EXPECT_TRUE(Key("_ActivityCompleted_", "ChapterDone"));
        // UNDEFINED names no chapter, so there is no unlock key to look for.
        if (c.next != Chapter::UNDEFINED) {
            EXPECT_TRUE(save->GetBool("ChapterUnlocked_" + engine::EnumName(c.next)));
        }
        EXPECT_EQ(SessionSettings::instance()->sceneToLoadAfterMovie, c.afterMovie);
        // At 64 frames a second, 63 frames are just short of the one-second wait; the two further
        // ones bring it to 65/64 s.
        Step(63);
        EXPECT_EQ(RequestedScene(), "") << "not before a second";
        Step(2);
        EXPECT_EQ(RequestedScene(), c.scene);
        if (c.next == Chapter::Chapter2) {
            EXPECT_EQ(SessionSettings::instance()->currentChapter, Chapter::Chapter2);
            EXPECT_EQ(SaveControl::GetStartSceneChapter(), Chapter::Chapter2);
            // The profile row names the next chapter's map, not this chapter's last mission.
            EXPECT_EQ(PlayerProfiles::selectedPlayerProfile_currentLevel,
                      MapActivityChapterComplete::AreaNameOf(Chapter::Chapter2));
            // Two empty strings would pass the comparison above, so the name is also required to
            // have content.
            EXPECT_FALSE(PlayerProfiles::selectedPlayerProfile_currentLevel.empty());
        }
    }
}

TEST_F(MapMasterControlTest, TheCleanUpSwitchesObjectsTwoFrameEndsAfterEveryEvaluation) {
    auto* root = Add<MapActivityBranch>("Root");
    auto* cleanup = Add<MapActivityChapterCleanup>("Cleanup", root);
    engine::SceneObject* on = engine::SceneObject::Create("On", group->gameObject());
    engine::SceneObject* off = engine::SceneObject::Create("Off", group->gameObject());
    on->SetActive(false);
    cleanup->objectsOn.emplace_back(on);
    cleanup->objectsOff.emplace_back(off);
    // Seed and activation are set by hand so that frames are counted from the activation; the seed
    // comes first because the first frame already evaluates from it.
    sequence->seedActivity = root;
    map->SetActive(true);
    Step();  // the sequence starts and evaluates at the start of this frame
    EXPECT_EQ(cleanup->numTimesLaunched(), 1);
    EXPECT_FALSE(on->activeSelf()) << "one frame end so far";
    Step();
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    sequence->EvaluateMap();
    // The launch count rises inside EvaluateMap, with no frame between; only the switching of the
    // objects waits.
    EXPECT_EQ(cleanup->numTimesLaunched(), 2);
}

#ifdef VQZ_DEVELOPER_BUILD
TEST_F(MapMasterControlTest, TheDeveloperUnlockCompletesTheGraphUpToItsTarget) {
    auto* root = Add<MapActivityBranch>("Root");
    auto* middle = Add<MapActivityBranch>("Middle", root);
    auto* target = Add<MapActivityBranch>("Target", middle);
    // The target is where the unlock stops: Root and Middle become complete, Target stays open to
    // be played.
    sequence->unlockToHereForSessionCheat = target;
    SessionSettings::instance()->cheatUnlockAll = true;
    Open(root);
    // The opening uses up the request, so the flag does not carry over to the next map visit.
    EXPECT_FALSE(SessionSettings::instance()->cheatUnlockAll);
    EXPECT_TRUE(Key("_ActivityCompleted_", "Root"));
    EXPECT_TRUE(Key("_ActivityCompleted_", "Middle"));
    EXPECT_FALSE(Key("_ActivityCompleted_", "Target"));
    // The unlock reaches beyond the graph, to Wolf's power in slot 4 and to replay.
    EXPECT_EQ(CharacterKeys::GetPlayerSpecialPower(*save, PlayerType::Wolf, 4), "SpecialOrbitalStrike");
    EXPECT_TRUE(save->GetReplayUnlocked());
}
#endif

}  // namespace
