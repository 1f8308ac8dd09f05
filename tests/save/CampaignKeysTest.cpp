// Tests of the campaign progress keys: levels, failures, party, chapters, map activities and party chat.
#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "campaign/graph/MapActivityBranch.h"
#include "campaign/MapMasterControl.h"
#include "engine/core/Log.h"

using game::Chapter;
using game::PlayerType;
using game::SaveControl;
using game::ShopType;
using Character = SaveControl::ConversationCharacterType;

namespace {

// Exercises the campaign part of SaveControl through its accessors and then, in many places, reads
// the raw key with GetString, GetBool or GetInt, so that the stored key names and JSON texts are
// fixed along with the behaviour. The class adds nothing to SaveFixture, which supplies save() and
// Restart(). After a Restart() the tests fetch the save again through save() instead of going on
// with the reference taken earlier. A renamed key or a reordered JSON member fails here even when
// the getters and setters still agree with each other.
class CampaignKeysTest : public save_test::SaveFixture {};

}  // namespace

TEST_F(CampaignKeysTest, WinningALevelRecordsItOnceAndClearsTransientChat) {
    SaveControl& s = save();
    // The skipped flag is set first so that the win has something to clear; GetLevelSkipped must
    // read false afterwards.
    s.SetLevelSkipped("A", false, true);
    // Only "keep" is marked persistent, so it alone survives the win. Doc loses his single entry
    // but stays in the stored text with an empty list.
    s.SetConversationPersistent("keep");
    s.SaveMapConversations({{Character::Wolf, {"keep", "drop"}}, {Character::Doc, {"drop2"}}});
    s.SaveHasNewConversationData({Character::Wolf});

    // The win is recorded twice on purpose: the history must still hold "A" a single time.
    s.SetLevelComplete("A", true, true, true);
    s.SetLevelComplete("A", true, true, true);
    EXPECT_EQ(s.GetLevelCompleteHistory(), std::vector<std::string>{"A"});
    EXPECT_TRUE(s.GetLevelComplete("A"));
    EXPECT_FALSE(s.GetLevelSkipped("A"));
    EXPECT_EQ(s.GetString("MapConversations"), R"({"Wolf":["keep"],"Doc":[]})");
    EXPECT_TRUE(s.GetNewConversationData().empty());
    EXPECT_EQ(s.GetString("MissionHistory"), R"(["A"])");

    // Passing false as the second argument takes the completion back, so a completed level is not
    // final.
    s.SetLevelComplete("A", false, false, false);
    EXPECT_FALSE(s.GetLevelComplete("A"));
}

TEST_F(CampaignKeysTest, FailureCountsFollowTheTrackedLevel) {
    SaveControl& s = save();
    EXPECT_EQ(s.GetNumTimesFailedLevelAndIncrement("A"), 1);
    EXPECT_EQ(s.GetNumTimesFailedLevelAndIncrement("A"), 2);
    EXPECT_EQ(s.GetNumTimesFailedLevelAndIncrement("A"), 3);
    // A single level is tracked at a time. Counting a failure of "B" starts at 1 and drops the 3
    // failures of "A", which reads 0 from then on.
    EXPECT_EQ(s.GetNumTimesFailedLevelAndIncrement("B"), 1);
    EXPECT_EQ(s.GetNumTimesFailedLevel("A"), 0);
    EXPECT_EQ(s.GetNumTimesFailedLevel("B"), 1);
    s.ResetNumTimesFailedLevel();
    // The reset clears the count but leaves the tracked level's name in place.
    EXPECT_EQ(s.GetString("TrackingNumFailsForLevel"), "B");
    EXPECT_EQ(s.GetNumTimesFailedLevel("B"), 0);
    Restart();
    EXPECT_EQ(save().GetString("TrackingNumFailsForLevel"), "B");  // both saved
}

TEST_F(CampaignKeysTest, PartyRosterKeepsFourAndSkipsEmptyPlaces) {
    SaveControl& s = save();
    // Five players go in and four are kept. The keys count from 0, so Seven is stored under
    // CurrentLevelPlayer3 and Prime is dropped.
    s.SetCurrentLevelRoster(
        {PlayerType::Rose, PlayerType::Wolf, PlayerType::Doc, PlayerType::Seven, PlayerType::Prime});
    EXPECT_EQ(s.currentLevelRoster().size(), 4u);
    EXPECT_EQ(s.GetString("CurrentLevelPlayer3"), "Seven");
    // Writing the keys directly leaves places 1 and 3 empty. The roster closes the gaps and keeps
    // the order of the places, giving Doc and then Wolf.
    s.SetString("CurrentLevelPlayer0", "Doc");
    s.SetString("CurrentLevelPlayer1", "");
    s.SetString("CurrentLevelPlayer2", "Wolf");
    s.SetString("CurrentLevelPlayer3", "");
    EXPECT_EQ(s.currentLevelRoster(), (std::vector<PlayerType>{PlayerType::Doc, PlayerType::Wolf}));
    s.SetString("CurrentLevelPlayer1", "doc");  // exact case only
    engine::LogCapture log;
    // "doc" in place 1 matches no player type and is passed over, so places 0 and 2 still make up
    // the two members.
    EXPECT_EQ(s.currentLevelRoster().size(), 2u);
}

TEST_F(CampaignKeysTest, ChapterUnlockingAndFurthestChapters) {
    SaveControl& s = save();
    // On a fresh save Chapter1 and UNDEFINED both count as unlocked, although nothing has set
    // them.
    EXPECT_TRUE(s.GetChapterUnlocked(Chapter::Chapter1));
    EXPECT_TRUE(s.GetChapterUnlocked(Chapter::UNDEFINED));
    s.SetChapterUnlocked(Chapter::Chapter3);
    EXPECT_TRUE(s.GetChapterUnlocked(Chapter::Chapter3));
    // Unlocking is not enough for Chapter5: it still reads as locked and the furthest chapter
    // stays Chapter3 until SetChapterAvailable is called. Chapter3 needed no such call.
    s.SetChapterUnlocked(Chapter::Chapter5);
    EXPECT_FALSE(s.GetChapterUnlocked(Chapter::Chapter5));
    EXPECT_EQ(s.GetFurthestChapterUnlocked(), Chapter::Chapter3);
    s.SetChapterAvailable(Chapter::Chapter5);
    EXPECT_TRUE(s.GetBool("ChapterAvailable_Chapter5"));
    EXPECT_EQ(s.GetFurthestChapterUnlocked(), Chapter::Chapter5);

    // UNDEFINED stands for "no story completed yet".
    EXPECT_EQ(s.GetFurthestChapterCompletedStory(), Chapter::UNDEFINED);
    s.SetChapterCompletedStory(Chapter::Chapter1);
    EXPECT_EQ(s.GetFurthestChapterCompletedStory(), Chapter::Chapter1);
    s.SetChapterCompletedStory(Chapter::Chapter2);
    EXPECT_EQ(s.GetFurthestChapterCompletedStory(), Chapter::Chapter2);

    EXPECT_TRUE(s.GetIsPlayerKnownToUser(PlayerType::Rose));
    EXPECT_FALSE(s.GetIsPlayerKnownToUser(PlayerType::Wolf));
    s.SetPlayerIsKnownToUser(PlayerType::Wolf, true, false);
    EXPECT_TRUE(s.GetBool("Wolf_KnownToPlayer"));
}

TEST_F(CampaignKeysTest, MapActivityKeysUseTheAreaAndObjectNames) {
    auto* sequenceObject = engine::SceneObject::Create("Sequence");
    auto* sequence = sequenceObject->AddComponent<game::MapMissionSequence>();
    // The area name becomes the front of each key and the scene object's name the end, as in
    // Docks_ActivityCompleted_Briefing. Renaming either one would lose touch with the progress
    // saved under the old key.
    sequence->mapAreaName = "Docks";
    auto* master = engine::SceneObject::Create("Map")->AddComponent<game::MapMasterControl>();
    // The save calls below receive only the activity; the area name is reached through this link
    // from the map master.
    master->chapterSequence = sequence;
    auto* activity = engine::SceneObject::Create("Briefing")->AddComponent<game::MapActivityBranch>();

    SaveControl& s = save();
    s.SetMapActivityComplete(activity, true, false);
    s.SetMapActivityLocked(activity, true);
    s.SetMapActivityTimesLaunched(activity, 3);
    s.SetMapActivityWasEvaluatedOnce(activity);
    EXPECT_TRUE(s.GetBool("Docks_ActivityCompleted_Briefing"));
    EXPECT_TRUE(s.GetBool("Docks_ActivityLocked_Briefing"));
    EXPECT_EQ(s.GetInt("Docks_ActivityLaunched_Briefing"), 3);
    EXPECT_TRUE(s.GetMapActivityWasEvaluatedOnce(activity));
    EXPECT_EQ(s.GetMapActivityTimesLaunched(activity), 3);

    // Without the map master the area name cannot be found, so the activity completed above reads
    // as not complete and a single error is logged. The capture starts after the destruction so
    // that it counts only what the read logs.
    engine::Destroy(master->gameObject());
    engine::LogCapture log;
    EXPECT_FALSE(s.GetMapActivityComplete(activity));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(CampaignKeysTest, MapStateAndBulletinsRoundTripAsJson) {
    SaveControl& s = save();
    // A state that was never saved is an empty optional, not a state with empty lists.
    EXPECT_FALSE(s.LoadMapState().has_value());
    game::MapMissionSequence::MapState state{{"North", "South"}, {2, 5}, {"L1", "L2"}};
    s.SaveMapState(state);
    // The whole text is compared, which fixes the member names, their order and the lack of
    // spaces.
    EXPECT_EQ(s.GetString("MapState"),
              R"({"activeMapLocations":["North","South"],"activeMapLocationsIconType":[2,5],)"
              R"("activeMapLocationsMissionName":["L1","L2"]})");
    Restart();
    EXPECT_EQ(save().LoadMapState(), state);
    save().DeleteMapState(false);
    EXPECT_FALSE(save().LoadMapState().has_value());

    // Members left unset here are written as null, and isUnread defaults to true. The second,
    // wholly default bulletin checks that unset members come back unset.
    game::Bulletin b;
    b.bulletinTitle = "Wanted";
    b.imageResourcePaths = std::vector<std::string>{"Sprites/Bulletins/A"};
    b.customData = std::map<std::string, std::string>{{"reward", "50"}};
    save().SaveBulletinData({b, game::Bulletin{}});
    // Only the first record is compared as text; the closing comma shows that another follows. The
    // comparison after it covers both records in full.
    EXPECT_TRUE(save()
                    .GetString("BulletinData")
                    .starts_with(R"([{"viewerID":null,"bulletinCategory":null,"bulletinTitle":"Wanted",)"
                                 R"("textResourcePath":null,"imageResourcePaths":["Sprites/Bulletins/A"],)"
                                 R"("customData":{"reward":"50"},"isUnread":true},)"));
    EXPECT_EQ(save().LoadBulletinData(), (std::vector<game::Bulletin>{b, game::Bulletin{}}));
}

TEST_F(CampaignKeysTest, BrokenJsonValuesReadAsEmpty) {
    SaveControl& s = save();
    engine::LogCapture log;
    // The same malformed text goes under five keys. The five reads that follow must come back
    // empty and log five messages in total, counted across errors and warnings so that the level
    // of each one is left open.
    for (const char* key :
         {"MissionHistory", "MapConversations", "NewConversationData", "MapState", "BulletinData"})
        s.SetString(key, "{not json");
    EXPECT_TRUE(s.GetLevelCompleteHistory().empty());
    EXPECT_TRUE(s.GetMapConversations().empty());
    EXPECT_TRUE(s.GetNewConversationData().empty());
    EXPECT_FALSE(s.LoadMapState().has_value());
    EXPECT_TRUE(s.LoadBulletinData().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 5);

    // Well-formed JSON with unknown entries loses only those entries: "Nobody" and 77 are dropped,
    // while "Wolf" and 2, the number of Wolf, are kept.
    s.SetString("MapConversations", R"({"Wolf":["a"],"Nobody":["b"]})");
    s.SetString("NewConversationData", "[2,77]");
    EXPECT_EQ(s.GetMapConversations().size(), 1u);
    EXPECT_EQ(s.GetNewConversationData(), std::vector<Character>{Character::Wolf});
}

TEST_F(CampaignKeysTest, ShopLocationsAndChatFlags) {
    SaveControl& s = save();
    s.UnlockShopLocation(ShopType::Armoury, false);
    EXPECT_TRUE(s.GetArmouryUnlocked());
    s.LockShopLocation(ShopType::Armoury, false);
    EXPECT_FALSE(s.GetArmouryUnlocked());
    s.SetReplayUnlocked();
    EXPECT_TRUE(s.GetBool("LocationReplayUnlocked"));

    // The UNSAVED flag is changed in memory only. If the stored text differs after the unlock,
    // that call must have saved, even though the Info shop has no flag of its own.
    std::string before = game::ZQPlayerPrefs::GetString(SaveControl::masterBoolKey(), "");
    s.SetBool("UNSAVED", true);
    s.UnlockShopLocation(ShopType::Info, true);
    EXPECT_NE(game::ZQPlayerPrefs::GetString(SaveControl::masterBoolKey(), ""),
              before);  // saved, no location flag
    EXPECT_FALSE(s.ContainsKey("LocationInfoUnlocked"));
    {
        // 42 is outside the shop types, so the cast reaches the branch for unhandled values, which
        // must log its message.
        engine::LogCapture log;
        s.UnlockShopLocation(static_cast<ShopType>(42), true);
        EXPECT_TRUE(log.Contains("Unhandled shop type, new type defined?"));
    }

    // Rose is known without being set, whereas Xenia has to be marked first.
    EXPECT_TRUE(s.GetConversationCharacterKnown(Character::Rose));
    s.SetConversationCharacterKnown(Character::Xenia, true);
    EXPECT_TRUE(s.GetBool("Xenia_known"));
    // Viewing the same conversation twice must list it once.
    s.ConversationViewed("intro", false);
    s.ConversationViewed("intro", false);
    EXPECT_EQ(s.GetAllConversationsViewed(), std::vector<std::string>{"intro"});
    // Reading this flag also clears it: false while unset, true once after it is set, then false
    // again.
    EXPECT_FALSE(s.GetNewConvoIconInMapMenuAndReset());
    s.SetShowNewConvoIconInMapMenu(true);
    EXPECT_TRUE(s.GetNewConvoIconInMapMenuAndReset());
    EXPECT_FALSE(s.GetNewConvoIconInMapMenuAndReset());
    // Clearing leaves an empty JSON object and an empty JSON array, not empty strings.
    s.ClearAllConversations();
    EXPECT_EQ(s.GetString("MapConversations"), "{}");
    EXPECT_EQ(s.GetString("NewConversationData"), "[]");
}
