// Tests of the save component: creation, the stored texts, persistence across runs, play time and dates.
#include "save/SaveControl.h"

#include <gtest/gtest.h>

#include <limits>

#include "SaveFixture.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "save/PlayerProfiles.h"
#include "save/ZQAchievements.h"

using game::SaveControl;
using game::ZQPlayerPrefs;
using save_test::SaveFixture;
using save_test::SaveOnBothPlatforms;

// Drives the save component in a headless world and checks both what its getters return and the
// packed texts it leaves in ZQPlayerPrefs. Tests reach it through save(), whose first call in a
// run creates it, loading and saving on the way, so stored texts a test wants loaded are written
// before that call. Setters change values in memory, Save() packs them into the store, and
// Restart() drops the world and reads the stores again from disk.
TEST_F(SaveFixture, InstanceIsCreatedOnceKeptAcrossScenesAndSavesAtOnce) {
    SaveControl* first = SaveControl::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SaveControl::instance(), first);
    const auto& kept = world().KeptScene().roots();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.front().get(), first->gameObject());
    EXPECT_TRUE(first->LiveHelpEnabled());
    // Nothing has called Save() yet, so finding the flag in the stored text shows that creating
    // the component saves by itself. The entry is searched for rather than compared whole because
    // other defaults share the text.
    EXPECT_NE(ZQPlayerPrefs::GetString(SaveControl::masterBoolKey(), "").find("LIVE_HELP!1~"),
              std::string::npos);
    EXPECT_EQ(ZQPlayerPrefs::GetInt("AUDIO_ENABLED", 0), 1);
    ASSERT_TRUE(world().LoadScene("Map"));
    EXPECT_EQ(SaveControl::instance(), first);
}

TEST_F(SaveFixture, StoredTextKeysFollowPlatformAndProfile) {
    EXPECT_EQ(SaveControl::masterStringKey(), "MasterString");
    // The blanks around a profile name are trimmed before it becomes the key's prefix, so "
    // Default " gives "Default-MasterInt".
    SaveControl::SelectedPlayerProfile = " Default ";
    EXPECT_EQ(SaveControl::masterIntKey(), "Default-MasterInt");
    EXPECT_EQ(SaveControl::BuildMasterBoolKey(" 2024/01/01 10:00:00.000 "),
              "2024/01/01 10:00:00.000-MasterBool");
    // The profile is still selected here, so the bare key shows that the mobile path ignores it.
    engine::PlatformFlagsOverride mobile(true, true);
    EXPECT_EQ(SaveControl::masterBoolKey(), "MasterBool");
}

TEST_P(SaveOnBothPlatforms, ValuesSurviveARestartInOrder) {
    save().SetInt("MONEY", 250);
    save().SetInt("GAME_DIFFICULTY", 1);
    // The value holds both separators of the packed format, '!' and '~', so it survives only if
    // packing escapes them and reading undoes that.
    save().SetString("Note", "wow! ~tilde~");
    save().SetBool("FLAG", true);
    ASSERT_TRUE(save().Save());
    // A new save's defaults come between them, in the order they were first set.
    std::string ints = ZQPlayerPrefs::GetString(SaveControl::masterIntKey(), "");
    EXPECT_EQ(ints.find("MONEY!250~"), 0u);
    EXPECT_NE(ints.find("GAME_DIFFICULTY!1~"), std::string::npos);

    Restart();
    EXPECT_EQ(save().GetInt("MONEY"), 250);
    EXPECT_EQ(save().GetString("Note"), "wow! ~tilde~");
    EXPECT_TRUE(save().GetBool("FLAG"));
    // An absent key gives false, 0 or "", unless the caller passes its own default.
    EXPECT_FALSE(save().GetBool("ABSENT"));
    EXPECT_TRUE(save().GetBool("ABSENT", true));
    EXPECT_EQ(save().GetInt("ABSENT"), 0);
    EXPECT_EQ(save().GetString("ABSENT"), "");
}
INSTANTIATE_TEST_SUITE_P(Platforms, SaveOnBothPlatforms, ::testing::Bool(), save_test::PlatformName);

TEST_F(SaveFixture, SettersCleanKeysAndGettersLookThemUpExactly) {
    // A '!' or '~' in a key would split the packed entry, so the setter strips them and "a!b" is
    // stored as "ab". Getters do not strip, so the spelling used to set the value finds nothing.
    save().SetString("a!b", "v");
    EXPECT_EQ(save().GetString("a!b"), "");
    EXPECT_EQ(save().GetString("ab"), "v");
    save().SetBool("onlyFlag", true);
    EXPECT_TRUE(save().ContainsKey("onlyFlag"));
    EXPECT_FALSE(save().ContainsKey("nothing"));
}

TEST_F(SaveFixture, LoadedKeysKeepTheirPlaceAheadOfNewOnes) {
    ZQPlayerPrefs::SetString(SaveControl::BuildMasterIntKey(SaveControl::defaultProfileID), "A!1~B!2~");
    save().SetInt("C", 3);
    save().SetInt("A", 9);
    save().Save();
    std::string ints = ZQPlayerPrefs::GetString(SaveControl::masterIntKey(), "");
    EXPECT_EQ(ints.find("A!9~B!2~"), 0u);
    // C was set before A was set again, yet it ends the text: A changes in place, while a new key
    // goes behind the loaded keys and the defaults.
    EXPECT_EQ(ints.substr(ints.size() - 4), "C!3~");
}

TEST_F(SaveFixture, MalformedStoredTextsLoadWhatCanBeRead) {
    ZQPlayerPrefs::SetString(SaveControl::BuildMasterStringKey(SaveControl::defaultProfileID),
                             "Good!yes~garbage~");
    ZQPlayerPrefs::SetString(SaveControl::BuildMasterIntKey(SaveControl::defaultProfileID),
                             "COUNT!lots~LEVEL!3~");
    // Selected before the capture starts, so that the count below covers only what is logged from
    // the first save() on.
    game::PlayerProfiles::SelectPlayerProfileWhenNoneSelected();
    engine::LogCapture log;
    EXPECT_EQ(save().GetString("Good"), "yes");
    EXPECT_EQ(save().GetInt("LEVEL"), 3);
    EXPECT_FALSE(save().ContainsKey("COUNT"));
    // One warning for each text with a bad entry: "garbage" has no '!', and "lots" is not a
    // number.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST_F(SaveFixture, DeleteAllStartsANewSave) {
    save().SetInt("MONEY", 5);
    save().Save();
    save().DeleteAll();
    // The new save has its defaults again.
    EXPECT_EQ(save().GetInt("MONEY"), 0);
    EXPECT_EQ(ZQPlayerPrefs::GetString(SaveControl::masterIntKey(), "x").find("MONEY!5~"), std::string::npos);
    // This flag is set by the first load of an empty save, so it shows that the start-up upgrade
    // ran again after the wipe.
    EXPECT_TRUE(save().GetBool("HAS_RESET_DOC_FOR_EPISODE2"));
}

TEST_F(SaveFixture, SaveStoresTheAchievementRegistryCounters) {
    auto* holder = engine::SceneObject::Create("Achievements");
    auto* achievements = holder->AddComponent<game::ZQAchievements>();
    achievements->counts = {{"kills", 4}, {"tiles", 12}};
    save().Save();
    EXPECT_EQ(save().GetString("ACHIEVEMENT_COUNTS"), R"({"kills":4,"tiles":12})");
    // A request stores them again once they change, and also when something else replaced their text
    // (a load, another profile) though the counters themselves did not move.
    achievements->counts["kills"] = 5;
    save().Save();
    EXPECT_EQ(save().GetString("ACHIEVEMENT_COUNTS"), R"({"kills":5,"tiles":12})");
    save().SetString("ACHIEVEMENT_COUNTS", R"({"kills":1})");
    save().Save();
    EXPECT_EQ(save().GetString("ACHIEVEMENT_COUNTS"), R"({"kills":5,"tiles":12})");
}

TEST_F(SaveFixture, SaveAllWithoutTheComponentOnlyFlushes) {
    ZQPlayerPrefs::SetInt("FIRST_TIME_PLAY", 1);
    EXPECT_TRUE(SaveControl::SaveAll());
    // storedInstance() looks without creating, where instance() would make the component and spoil
    // the check.
    EXPECT_EQ(SaveControl::storedInstance(), nullptr);
    Restart();
    EXPECT_TRUE(SaveControl::GetFirstPlayHappened());
}

TEST_F(SaveFixture, PlayTimeCountsTenSecondsOfUnpausedPlay) {
    SaveControl& s = save();
    Step(640 + 2);  // 10 s at 1/64 s frames, and a little
    EXPECT_EQ(s.totalPlayTime, 10000);
    EXPECT_EQ(s.GetString("TOTAL_PLAYTIME"), "10000");

    // Frames still pass at time scale 0, but they add no play time.
    engine::Time::SetTimeScale(0);
    Step(2000);
    EXPECT_EQ(s.totalPlayTime, 10000);
    engine::Time::SetTimeScale(1);

    // Play time grows in steps of 10000, and a step is taken only if the total stays below the
    // 64-bit maximum. From max - 10001 it reaches max - 1; from max - 10000 it would land on the
    // maximum itself, so the total stays put.
    s.totalPlayTime = std::numeric_limits<std::int64_t>::max() - 10001;
    Step(645);
    EXPECT_EQ(s.totalPlayTime, std::numeric_limits<std::int64_t>::max() - 10001 + 10000);
    s.totalPlayTime = std::numeric_limits<std::int64_t>::max() - 10000;
    Step(645);
    EXPECT_EQ(s.totalPlayTime, std::numeric_limits<std::int64_t>::max() - 10000);
}

TEST_F(SaveFixture, TotalPlayTimeThatIsNotANumberCountsAsZero) {
    ZQPlayerPrefs::SetString("MasterString", "TOTAL_PLAYTIME!soon~");
    EXPECT_EQ(save().totalPlayTime, 0);
    // Too large for a 32-bit int, which is why the total is kept as text and read back as a 64-bit
    // number.
    save().SetString("TOTAL_PLAYTIME", "123456789012");
    EXPECT_EQ(save().GetTotalPlayTime(), 123456789012);
}

TEST(SaveDates, FixedSeparatorsAndLenientReading) {
    // With 120 ms the short form "09.12" below shows that the digits are read as a fraction: .12
    // means 120 ms, not 12.
    auto time = save_test::LocalTime(2024, 3, 5, 14, 7, 9, 120);
    EXPECT_EQ(SaveControl::DateTimeToSaveString(time), "2024/03/05 14:07:09.120");
    EXPECT_EQ(SaveControl::SaveStringToDateTime("2024/03/05 14:07:09.120"), time);
    // Texts written with a locale's own separators read back as the same moment.
    for (const char* text : {"2024.03.05 14:07:09.120", "2024-03-05 14.07.09,120", " 2024/3/5 14:07:09.12 "})
        EXPECT_EQ(SaveControl::SaveStringToDateTime(text), time) << text;
    // Seconds and milliseconds may be left out and then count as zero.
    EXPECT_EQ(SaveControl::SaveStringToDateTime("2024/03/05 14:07"),
              save_test::LocalTime(2024, 3, 5, 14, 7, 0));
    // Refused are empty text, words, a day or hour that does not exist, and dates that do not
    // start with the year.
    for (const char* text : {"", "yesterday", "2024/02/30 10:00:00.000", "05.03.2024 14:07:09",
                             "2024/03/05 25:00:00.000", "5 Mar 2024 14:07"})
        EXPECT_FALSE(SaveControl::SaveStringToDateTime(text).has_value()) << text;
}
