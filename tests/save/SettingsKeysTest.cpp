// Tests of the per-profile settings: difficulty, cutscenes, timers, the rating record and achievements.
#include <gtest/gtest.h>

#include <chrono>

#include "SaveFixture.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "save/CharacterInfo.h"
#include "save/SaveJson.h"
#include "save/ZQAchievements.h"

using game::SaveControl;
using game::ZQPlayerPrefs;
using Difficulty = SaveControl::Difficulty;

namespace {

// Plants character stats in the save and reads them back, so a test can see what a settings call
// did to stored data with no character in the scene. The key is the enum name plus "_STATS", so
// Rose's stats lie under "Rose_STATS", and both helpers must build it alike.
class SettingsKeysTest : public save_test::SaveFixture {
protected:
    void StoreStats(game::PlayerType p, int baseMaxHealth, int hpBoostLevel) {
        game::CharacterInfo info;
        info.playerType = p;
        info.baseMaxHealth = baseMaxHealth;
        // This is the Normal rule, 10 health per boost level: base 100 at level 2 gives 120.
        info.maxHealth = baseMaxHealth + 10 * hpBoostLevel;
        info.hpBoostLevel = hpBoostLevel;
        save().SetString(engine::EnumName(p) + "_STATS", game::SaveJson::Dump(info.ToJson()));
    }
    int StoredMaxHealth(game::PlayerType p) {
        std::string key = engine::EnumName(p) + "_STATS";
        auto doc = game::SaveJson::Parse(save().GetString(key), key);
        // An entry that does not parse gives -1, which no expected health equals, so the check
        // fails instead of reading an empty result.
        return doc ? (*doc)["maxHealth"].get<int>() : -1;
    }
};

}  // namespace

TEST_F(SettingsKeysTest, DifficultyChangesAdjustSavedCharactersAndSave) {
    StoreStats(game::PlayerType::Rose, 100, 2);
    StoreStats(game::PlayerType::Doc, 80, 0);
    EXPECT_EQ(save().GetDifficulty(), Difficulty::Normal);

    // StoreStats only sets values and does not save, so the packed text still lacks these stats.
    // Any save made by the next call would therefore change this text.
    std::string storedBefore = ZQPlayerPrefs::GetString(SaveControl::masterStringKey(), "");
    // Choosing the difficulty already in force must neither touch the stats nor save.
    save().SetDifficulty(Difficulty::Normal);
    EXPECT_EQ(StoredMaxHealth(game::PlayerType::Rose), 120);
    EXPECT_EQ(ZQPlayerPrefs::GetString(SaveControl::masterStringKey(), ""), storedBefore);

    // Easy adds 15 to the base and gives 30 per boost level instead of 10. Rose gets 100 + 15 + 60
    // = 175, and Doc at level 0 gets 80 + 15 = 95.
    save().SetDifficulty(Difficulty::Easy);
    EXPECT_EQ(save().GetInt("GAME_DIFFICULTY"), 1);
    EXPECT_EQ(StoredMaxHealth(game::PlayerType::Rose), 100 + 15 + 30 * 2);
    EXPECT_EQ(StoredMaxHealth(game::PlayerType::Doc), 95);
    // A character without stored stats is not given any by the change.
    EXPECT_FALSE(save().ContainsKey("Servitor_STATS"));
    EXPECT_NE(ZQPlayerPrefs::GetString(SaveControl::masterStringKey(), ""), storedBefore);

    // Health is worked out again from base and level, so Rose returns from 175 to exactly 120.
    save().SetDifficulty(Difficulty::Normal);
    EXPECT_EQ(StoredMaxHealth(game::PlayerType::Rose), 120);
}

TEST_F(SettingsKeysTest, CutsceneNamesShareTrimmedLowerCaseFlags) {
    // The name is trimmed and lower-cased before it joins the key, so " Intro " and "INTRO" both
    // end at "PLAYED_CUTSCENE_intro".
    save().SetHasPlayedCutscene(" Intro ", true);
    EXPECT_TRUE(save().GetHasPlayedCutscene("INTRO"));
    EXPECT_TRUE(save().GetBool("PLAYED_CUTSCENE_intro"));
}

TEST_F(SettingsKeysTest, MinutesSinceStoredDates) {
    SaveControl& s = save();
    // Without a stored date the two nag getters answer -1, but the armoury and critical getters
    // answer 0, the same as for a moment ago.
    EXPECT_EQ(s.GetMinutesSinceLastNaggedShops(), -1);
    EXPECT_EQ(s.GetMinutesSinceLastNaggedAndroidReview(), -1);
    EXPECT_EQ(s.GetMinutesSinceLastVisitedArmoury(), 0);
    EXPECT_EQ(s.GetMinutesSinceLastFudgedCritical(), 0);

    s.SaveTimeDateNaggedshops();
    EXPECT_EQ(s.GetString("DATETIME_LAST_NAGGED_SHOPS"), "2024/03/05 14:07:09.120");
    // Part minutes are dropped: 90.9 minutes count as 90.
    now += std::chrono::milliseconds(static_cast<int>(90.9 * 60 * 1000));
    EXPECT_EQ(s.GetMinutesSinceLastNaggedShops(), 90);
    // The clock now stands 89.1 minutes before the stored time. Cutting toward zero gives -89,
    // where rounding down would give -90.
    now -= std::chrono::hours(3);
    EXPECT_EQ(s.GetMinutesSinceLastNaggedShops(), -89);  // a stored time in the future

    std::string before = ZQPlayerPrefs::GetString(SaveControl::masterStringKey(), "");
    s.FudgedLuckyShot();  // saves
    EXPECT_NE(ZQPlayerPrefs::GetString(SaveControl::masterStringKey(), ""), before);

    engine::LogCapture log;
    // A date that cannot be parsed counts as 0 minutes, not -1, and logs one warning.
    s.SetString("DATETIME_VISITED_UPGRADES", "half past nine");
    EXPECT_EQ(s.GetMinutesSinceLastVisitedUpgrades(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(SettingsKeysTest, RatingTheGameRecordsDateVersionAndSendsTheEvent) {
    engine::Analytics::SetSink(nullptr);
    save().RecordRatedGame();
    EXPECT_EQ(save().GetString("RATED_GAME_DATETIME"), "2024/03/05 14:07:09.120");
    EXPECT_EQ(save().GetString("RATED_GAME_SAVE_VER"), "2");
    auto* recording = engine::Analytics::Recording();
    ASSERT_NE(recording, nullptr);
    // Events().back() needs a non-empty list, so the test stops here if nothing was sent.
    ASSERT_FALSE(recording->Events().empty());
    const auto& event = recording->Events().back();
    EXPECT_EQ(event.name, "android_review");
    EXPECT_EQ(event.Value("rated"), "true");
    EXPECT_FALSE(event.Value("version").empty());
}

TEST_F(SettingsKeysTest, AchievementsAndTheirCounters) {
    SaveControl& s = save();
    {
        engine::LogCapture log;
        // With no registry in the scene and nothing stored, the getter makes up zero totals but
        // does not write them to the save.
        EXPECT_EQ(s.GetPersistAchievementCounts(),
                  (std::map<std::string, int>{{"kills", 0}, {"justicePowers", 0}, {"tiles", 0}}));
        EXPECT_TRUE(log.Contains("setting up default values :) "));
        EXPECT_FALSE(s.ContainsKey("ACHIEVEMENT_COUNTS"));
    }
    auto* registry = engine::SceneObject::Create("Achievements")->AddComponent<game::ZQAchievements>();
    registry->counts = {{"kills", 3}, {"tiles", 40}, {"justicePowers", 1}};
    // Nothing else in this test stores the totals, so Save itself must collect them from the
    // registry.
    s.Save();
    {
        engine::LogCapture log;
        EXPECT_EQ(s.GetPersistAchievementCounts(), registry->counts);
    }

    s.AchievementCompleted("first_blood", false);
    // Completing the same id twice leaves one entry in the list.
    s.AchievementCompleted("first_blood", false);
    EXPECT_EQ(s.GetAllAchievementsCompleted(), std::vector<std::string>{"first_blood"});
    EXPECT_TRUE(s.GetIsAchievementCompleted("first_blood"));

    // The registry still counts 3 kills, so it goes before the clear.
    engine::Destroy(registry->gameObject());
    s.ClearAllAchievementsCompleted(true);
    EXPECT_TRUE(s.GetAllAchievementsCompleted().empty());
    engine::LogCapture log;
    EXPECT_EQ(s.GetPersistAchievementCounts().at("kills"), 0);
}

TEST_F(SettingsKeysTest, TutorialFlagsSaveAndValueFlagsDoNot) {
    SaveControl& s = save();
    // This setter changes the value in memory only, so the packed text does not show the flag yet.
    s.SetHasDoneGemsPickupConvo(true);
    EXPECT_TRUE(s.HasDoneGemsPickupConvo());
    std::string before = ZQPlayerPrefs::GetString(SaveControl::masterBoolKey(), "");
    EXPECT_EQ(before.find("DONE_GEMS_INTRO"), std::string::npos);
    // This one saves by itself. A packed entry reads name, "!", value, "~", with 1 for true.
    s.SetCoverTutorialCompleted();
    EXPECT_NE(ZQPlayerPrefs::GetString(SaveControl::masterBoolKey(), "").find("CoverTutorialComplete!1~"),
              std::string::npos);
    EXPECT_TRUE(s.GetCoverTutorialCompleted());
    s.SetLiveHelpEnabled(false, false);
    EXPECT_FALSE(s.LiveHelpEnabled());
}
