// Tests of desktop player profiles: the default profile at first start, create/select/delete, per-profile
// stored texts, the summary refresh on save, and a profile list that no longer parses.
#include "save/PlayerProfiles.h"

#include <gtest/gtest.h>

#include "EarlierSaves.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "save/InventoryKeys.h"

using game::InventoryKeys;
using game::PlayerProfile;
using game::PlayerProfiles;
using game::PlayerType;
using game::SaveControl;
using game::ZQPlayerPrefs;

namespace {

// Follows desktop profiles from the preference store through the profile list to the loaded save.
// A profile's three master texts are stored under its id, a dash and a base name, while the list
// and the last selected id have keys of their own. NewRun() separates writing from reading
// wherever a test must show that something reached the file. The clock `now` is set by the tests,
// which makes generated ids and save dates exact, and the localization is loaded because names and
// chapter titles are compared as text.
class PlayerProfilesTest : public save_test::VersionFixture {
protected:
    void SetUp() override {
        VersionFixture::SetUp();
        // Loaded terms outlast a single test, so the folder is read only when the term is missing.
        if (!engine::Localization::HasTerm("Start/Profiles/DefaultGameName"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
    }

    // The result points into the list passed in. When that list is a temporary, the pointer is
    // good only within the same statement, so callers there copy the record or read it at once.
    const PlayerProfile* Find(const std::vector<PlayerProfile>& list, const std::string& id) {
        for (const auto& p : list)
            if (p.profileID == id) return &p;
        return nullptr;
    }
};

}  // namespace

TEST_F(PlayerProfilesTest, FirstStartCreatesAndSelectsTheDefaultProfile) {
    engine::LogCapture log;
    SaveControl::Init();
    SaveControl& s = save();
    EXPECT_TRUE(log.Contains(
        "PC build. No explicit player profile selected. CREATING special default profile: Default"));
    EXPECT_EQ(SaveControl::SelectedPlayerProfile, "Default");
    EXPECT_EQ(ZQPlayerPrefs::GetString("LAST_SELECTED_PROFILE"), "Default");
    auto list = PlayerProfiles::GetPlayerProfileList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "ZQ DEFAULT");
    EXPECT_EQ(list[0].currentChapter, "Episode 1");
    EXPECT_EQ(list[0].saveDateTime, "5 Mar 2024 14:07");
    EXPECT_FALSE(ZQPlayerPrefs::GetString("Default-MasterBool").empty());
    // The texts must exist only under the profile's prefix; a bare key would be shared by all
    // profiles.
    EXPECT_FALSE(ZQPlayerPrefs::HasKey("MasterBool"));
    EXPECT_EQ(SaveControl::masterIntKey(), "Default-MasterInt");

    // The next run takes the last used profile, from the file.
    InventoryKeys::SetMoney(s, 77);
    s.Save();
    // Drops what is held in memory, so the 77 read below can only come from the file.
    NewRun();
    // Removes the messages of the first start, so the one expected next belongs to the second.
    log.Clear();
    EXPECT_EQ(InventoryKeys::GetMoney(save()), 77);
    EXPECT_TRUE(log.Contains("PC build. No explicit player profile selected. Using last used one: Default"));
}

TEST_F(PlayerProfilesTest, ProfilesKeepSeparateSaves) {
    SaveControl& s = save();
    // Saved under the default profile, so that 500 must be there again after a switch to Alice and
    // back.
    InventoryKeys::SetMoney(s, 500);
    s.Save();

    PlayerProfile alice = PlayerProfiles::CreatePlayerProfile("Alice", "", true);
    PlayerProfile bob = PlayerProfiles::CreatePlayerProfile("Bob", "", true);
    EXPECT_EQ(alice.profileID, "2024/03/05 14:07:09.120");
    // Made in the same millisecond, the second still gets an id of its own.
    EXPECT_EQ(bob.profileID, "2024/03/05 14:07:09.121");
    EXPECT_EQ(alice.unlockedCharacters, std::vector<PlayerType>{PlayerType::Rose});
    EXPECT_EQ(alice.currentLevel, "New Game");
    // A profile has no save date until its first save.
    EXPECT_FALSE(alice.saveDateTime.has_value());

    ASSERT_TRUE(PlayerProfiles::SelectPlayerProfile(alice.profileID));
    // Switching profiles reloads the same save object. References to it stay valid, but their
    // values are now those of the other profile.
    EXPECT_EQ(&save(), &s);
    // The new profile starts at 0 and inherits nothing from the 500 saved under Default.
    EXPECT_EQ(InventoryKeys::GetMoney(s), 0);
    EXPECT_TRUE(s.LiveHelpEnabled());
    EXPECT_EQ(PlayerProfiles::selectedPlayerProfile_name, "Alice");
    EXPECT_FALSE(ZQPlayerPrefs::GetString(alice.profileID + "-MasterString").empty());
    EXPECT_EQ(ZQPlayerPrefs::GetString("LAST_SELECTED_PROFILE"), alice.profileID);
    InventoryKeys::SetMoney(s, 9);
    s.Save();

    ASSERT_TRUE(PlayerProfiles::SelectPlayerProfile("Default"));
    EXPECT_EQ(InventoryKeys::GetMoney(s), 500);

    engine::LogCapture log;
    // An unknown id is refused before anything changes, so the earlier selection stays in force.
    EXPECT_FALSE(PlayerProfiles::SelectPlayerProfile("Nobody"));
    EXPECT_TRUE(log.Contains(
        "SaveControl.SelectPlayerProfile: Trying to select a profileID (Nobody) which doesn't exist!"));
    EXPECT_EQ(SaveControl::SelectedPlayerProfile, "Default");
    EXPECT_FALSE(PlayerProfiles::DeletePlayerProfile("Nobody", true));

    // Moves the clock from 14:07:09.120 to 14:07:14.120. No profile has that id yet, so the
    // generated one needs no extra millisecond.
    now += std::chrono::seconds(5);
    // "Default" is passed as the wanted id and is already taken. The call still succeeds, with a
    // generated id, so callers must use the id in the returned record.
    PlayerProfile copy = PlayerProfiles::CreatePlayerProfile("Copy", "Default", false);
    EXPECT_TRUE(
        log.Contains("SaveControl.CreatePlayerProfile() - Custom Profile ID (Default) already exists! "
                     "Generating a new ID."));
    EXPECT_EQ(copy.profileID, "2024/03/05 14:07:14.120");
    EXPECT_EQ(PlayerProfiles::CreatePlayerProfile("Named", "custom-1", false).profileID, "custom-1");
    // Default, Alice, Bob, Copy and custom-1. The failed select and delete of "Nobody" left no
    // trace in the list.
    EXPECT_EQ(PlayerProfiles::GetPlayerProfileList().size(), 5u);
}

TEST_F(PlayerProfilesTest, DeletingTheSelectedProfileSelectsAnother) {
    save();
    PlayerProfile alice = PlayerProfiles::CreatePlayerProfile("Alice", "alice", false);
    ASSERT_TRUE(PlayerProfiles::SelectPlayerProfile("alice"));
    InventoryKeys::SetMoney(save(), 42);
    save().Save();
    // Kept to show that falling back to Default only reads its stored texts and does not write
    // over them with Alice's values.
    const std::string defaultTexts = ZQPlayerPrefs::GetString("Default-MasterInt");

    engine::LogCapture log;
    // Deleting the selected profile must also replace the save in memory, or the next Save would
    // write the deleted profile's keys again.
    ASSERT_TRUE(PlayerProfiles::DeletePlayerProfile("alice", true));
    for (const char* base : {"-MasterString", "-MasterInt", "-MasterBool"})
        EXPECT_FALSE(ZQPlayerPrefs::HasKey(std::string("alice") + base)) << base;
    EXPECT_EQ(SaveControl::SelectedPlayerProfile, "Default");
    // The stored last-used id still named the deleted profile, so the choice goes through the same
    // path as at a start and ends at Default.
    EXPECT_TRUE(
        log.Contains("PC build. No explicit player profile selected. Last used one no longer exists: alice"));
    // 0 is Default's money; 42 would mean that Alice's values were still loaded.
    EXPECT_EQ(InventoryKeys::GetMoney(save()), 0);
    EXPECT_EQ(ZQPlayerPrefs::GetString("Default-MasterInt"), defaultTexts);
    EXPECT_EQ(Find(PlayerProfiles::GetPlayerProfileList(), "alice"), nullptr);

    // Deleting the default one too: it is made again, with a new save.
    ASSERT_TRUE(PlayerProfiles::DeletePlayerProfile("Default", false));
    EXPECT_EQ(SaveControl::SelectedPlayerProfile, "Default");
    EXPECT_NE(Find(PlayerProfiles::GetPlayerProfileList(), "Default"), nullptr);
    EXPECT_TRUE(save().GetBool("HAS_RESET_DOC_FOR_EPISODE2"));
}

TEST_F(PlayerProfilesTest, SaveRefreshesTheSelectedProfilesSummary) {
    SaveControl& s = save();
    // Copied, because the list Find points into is a temporary that is gone after this statement.
    PlayerProfile before = *Find(PlayerProfiles::GetPlayerProfileList(), "Default");
    s.SetChapterUnlocked(game::Chapter::Chapter2);
    s.SetPlayerIsKnownToUser(PlayerType::Wolf, true, false);
    InventoryKeys::SetMoney(s, 1234);
    // The clock is moved before Save, since the summary takes its date from the time of the save.
    now = save_test::LocalTime(2025, 11, 2, 9, 5, 0);
    ASSERT_TRUE(s.Save());

    NewRun();  // the list reached the file with the save
    PlayerProfile after = *Find(PlayerProfiles::GetPlayerProfileList(), "Default");
    EXPECT_EQ(after.currentChapter, "Episode 2");
    // Rose was there from the start; Wolf was added by being made known to the player.
    EXPECT_EQ(after.unlockedCharacters, (std::vector<PlayerType>{PlayerType::Rose, PlayerType::Wolf}));
    EXPECT_EQ(after.currentMoney, 1234);
    EXPECT_EQ(after.saveDateTime, "2 Nov 2025 09:05");
    // Level and tokens were not touched above, so the refresh must leave them as they were.
    EXPECT_EQ(after.currentLevel, before.currentLevel);
    EXPECT_EQ(after.currentTokens, before.currentTokens);
    EXPECT_EQ(after.name, "ZQ DEFAULT");

    SaveControl& again = save();
    again.SetChapterAvailable(game::Chapter::Chapter5);
    again.SetChapterUnlocked(game::Chapter::Chapter5);
    again.Save();
    // Chapter5 has no title here, so the summary falls back to a fixed text and does not keep the
    // earlier "Episode 2".
    EXPECT_EQ(Find(PlayerProfiles::GetPlayerProfileList(), "Default")->currentChapter, "Unknown Episode");

    // A summary cached for another id is not written over the selected profile's record.
    PlayerProfiles::selectedPlayerProfile_profileID = "other";
    engine::LogCapture log;
    EXPECT_FALSE(PlayerProfiles::UpdateSelectedPlayerProfileData(false));
    EXPECT_TRUE(
        log.Contains("SaveControl.UpdateSelectedPlayerProfileData() - SelectedPlayerProfile does not "
                     "match the cached profileID!!"));
}

TEST_F(PlayerProfilesTest, UnreadableProfileListIsRebuiltFromTheStore) {
    save();
    PlayerProfiles::CreatePlayerProfile("Bob", "bob", false);
    ASSERT_TRUE(PlayerProfiles::SelectPlayerProfile("bob"));
    InventoryKeys::SetMoney(save(), 31);
    save().Save();
    // Taken before the list is damaged, to show later that rebuilding the list does not change the
    // saves themselves.
    const auto bobTexts = save_test::ReadStoredTexts("bob");
    const auto defaultTexts = save_test::ReadStoredTexts("Default");
    // Bob's record is complete and the second is cut off, so the text as a whole does not parse.
    const std::string broken = "[{\"profileID\":\"bob\",\"name\":\"Bob\"}, {\"profileID\": ";
    ZQPlayerPrefs::SetString("PLAYER_PROFILE_LIST", broken);
    // Written straight to the store. Saving through SaveControl would refresh the summary and
    // could replace the damaged list before the new run sees it.
    ZQPlayerPrefs::Save();

    NewRun();
    engine::LogCapture log;
    SaveControl::Init();
    SaveControl& s = save();
    EXPECT_TRUE(log.ContainsSubstring("the player profile list cannot be read"));
    // The last selected id is stored apart from the list, so the damage does not change which
    // profile opens.
    EXPECT_EQ(SaveControl::SelectedPlayerProfile, "bob");
    EXPECT_EQ(InventoryKeys::GetMoney(s), 31);
    // From here the log covers only the second reading; an error now would mean that the rebuilt
    // list had not been stored.
    log.Clear();
    auto list = PlayerProfiles::GetPlayerProfileList();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);  // rebuilt once, then stored
    // Both profiles come back, though the damaged text named only Bob: the ids are recovered from
    // the texts in the store.
    ASSERT_EQ(list.size(), 2u);
    ASSERT_NE(Find(list, "Default"), nullptr);
    EXPECT_EQ(Find(list, "Default")->name, "ZQ DEFAULT");
    // The damaged text is kept unchanged under a second key, so the rebuild does not destroy what
    // it replaces.
    EXPECT_EQ(ZQPlayerPrefs::GetString("PLAYER_PROFILE_LIST_UNREADABLE"), broken);
    EXPECT_EQ(save_test::ReadStoredTexts("Default"), defaultTexts);
    EXPECT_EQ(save_test::ReadStoredTexts("bob").ints, bobTexts.ints);
    // The recovered record has to be usable, not just listed: selecting it loads its save.
    ASSERT_TRUE(PlayerProfiles::SelectPlayerProfile("Default"));
}
