// Per-profile settings: difficulty, help and tips, tutorial flags, played cutscenes, timers and achievements.
#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "save/ApplicationInfo.h"
#include "save/CharacterInfo.h"
#include "save/SaveControl.h"
#include "save/SaveDate.h"
#include "save/SaveJson.h"

namespace game {

namespace {

// Keeps settings in the save dictionaries through the typed getters and setters: enums as
// integers, times as date texts, lists and counters as JSON texts. Changing a value and calling
// Save are separate steps; some setters do both, some take a flag, and others, such as the
// cutscene and visit setters, leave Save to the caller. Timers are written by StoreNow and read by
// MinutesSince. Cutscene keys are trimmed and lower-cased for A to Z, so " Intro " and "INTRO"
// share the key PLAYED_CUTSCENE_intro.
std::string CutsceneKey(std::string_view cutsceneName) {
    auto white = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
    };
    while (!cutsceneName.empty() && white(cutsceneName.front())) cutsceneName.remove_prefix(1);
    while (!cutsceneName.empty() && white(cutsceneName.back())) cutsceneName.remove_suffix(1);
    std::string key = "PLAYED_CUTSCENE_";
    for (char c : cutsceneName) key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return key;
}

}  // namespace

void SaveControl::SetFlagAndSave(std::string_view key) {
    SetBool(key, true);
    Save();
}

// ---- Difficulty, help and tips ----

SaveControl::Difficulty SaveControl::GetDifficulty() const {
    return static_cast<Difficulty>(GetInt("GAME_DIFFICULTY"));
}

void SaveControl::SetDifficulty(Difficulty difficulty) {
    // Choosing the current difficulty again must do nothing, or the character records would be
    // adjusted a second time for the same setting.
    if (difficulty == GetDifficulty()) return;
    SetInt("GAME_DIFFICULTY", static_cast<int>(difficulty));
    // Characters without a usable record are passed over, and one Save after the loop covers the
    // setting and all the adjusted records.
    for (PlayerType p : {PlayerType::Rose, PlayerType::Wolf, PlayerType::Seven, PlayerType::Doc})
        AdjustStatsRecordPerDifficulty(p, difficulty);
    Save();
}

// Reads the character's JSON record, adjusts it and writes it back under the same key, such as
// Rose_STATS. It does not call Save; SetDifficulty does that once for the whole group.
void SaveControl::AdjustStatsRecordPerDifficulty(PlayerType playerType, Difficulty difficulty) {
    std::string key = engine::EnumName(playerType) + "_STATS";
    auto doc = SaveJson::Parse(GetString(key), key);
    // No record, an unreadable text or a JSON null leaves the key as it is.
    if (!doc || doc->is_null()) return;
    auto record = CharacterInfo::FromJson(*doc, "Save key '" + key + "'");
    if (!record) {
        engine::Log::Warning(
            "Save key '{}': not a character record; its health is not adjusted for the difficulty", key);
        return;
    }
    // Only Easy passes true; every other difficulty is treated alike here.
    record->AdjustPerDifficulty(difficulty == Difficulty::Easy);
    SetString(key, SaveJson::Dump(record->ToJson()));
}

void SaveControl::SetLiveHelpEnabled(bool on, bool doSave) {
    SetBool("LIVE_HELP", on);
    if (doSave) Save();
}

// The flag is negative, unlike LIVE_HELP: true turns the tips off. Passing false for save lets a
// caller group several changes under one Save.
void SaveControl::SetGameTipsDisabled(bool value, bool save) {
    SetBool("GameTipsDisabled", value);
    if (save) Save();
}

bool SaveControl::GetHasPlayedCutscene(std::string_view cutsceneName) const {
    return GetBool(CutsceneKey(cutsceneName));
}

void SaveControl::SetHasPlayedCutscene(std::string_view cutsceneName, bool played) {
    SetBool(CutsceneKey(cutsceneName), played);
}

// ---- Timers ----

void SaveControl::StoreNow(std::string_view key) {
    // Writes the text form that MinutesSince reads back. Only the dictionary changes, so callers
    // that need the time kept at once follow with Save.
    SetString(key, DateTimeToSaveString(engine::Time::Now()));
}

// Returns whole minutes, so 90 seconds give 1, and a stored time later than the present gives a
// negative number. The caller chooses what a missing or unreadable date means.
int SaveControl::MinutesSince(std::string_view key, int whenAbsent) const {
    std::string text = GetString(key);
    if (text.empty()) return whenAbsent;
    auto stored = SaveStringToDateTime(text);
    if (!stored) {
        engine::Log::Warning("Save key '{}': '{}' is not a date; treated as absent", key, text);
        return whenAbsent;
    }
    long long minutes = SaveDate::MinutesBetween(*stored, engine::Time::Now());
    // The difference is a long long; a bare cast would not keep a value outside the int range, so
    // it is cut to the nearest limit first.
    return static_cast<int>(
        std::clamp<long long>(minutes, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void SaveControl::FudgedCritical() {
    StoreNow("DATETIME_LAST_FUDGED_CRIT");
    Save();
}
int SaveControl::GetMinutesSinceLastFudgedCritical() const {
    // With no date stored this reads 0, the same as an event less than a minute ago.
    return MinutesSince("DATETIME_LAST_FUDGED_CRIT", 0);
}

void SaveControl::FudgedLuckyShot() {
    StoreNow("DATETIME_LAST_FUDGED_LUCKYSHOT");
    Save();
}
int SaveControl::GetMinutesSinceLastFudgedLuckyShot() const {
    return MinutesSince("DATETIME_LAST_FUDGED_LUCKYSHOT", 0);
}

void SaveControl::SaveTimeDateNaggedshops() {
    StoreNow("DATETIME_LAST_NAGGED_SHOPS");
}
int SaveControl::GetMinutesSinceLastNaggedShops() const {
    // Here -1 stands for no recorded nag, which keeps it apart from 0, a nag within the last
    // minute.
    return MinutesSince("DATETIME_LAST_NAGGED_SHOPS", -1);
}

void SaveControl::SaveTimeDateNaggedAndroidReview() {
    StoreNow("DATETIME_LAST_NAGGED_ANDROID_REVIEW");
}
int SaveControl::GetMinutesSinceLastNaggedAndroidReview() const {
    return MinutesSince("DATETIME_LAST_NAGGED_ANDROID_REVIEW", -1);
}

void SaveControl::SaveTimeDateVisitedPowerShop() {
    StoreNow("DATETIME_VISITED_POWERSHOP");
}
int SaveControl::GetMinutesSinceLastVisitedPowerShop() const {
    return MinutesSince("DATETIME_VISITED_POWERSHOP", 0);
}

void SaveControl::SaveTimeDateVisitedArmoury() {
    StoreNow("DATETIME_VISITED_ARMOURY");
}
int SaveControl::GetMinutesSinceLastVisitedArmoury() const {
    return MinutesSince("DATETIME_VISITED_ARMOURY", 0);
}

void SaveControl::SaveTimeDateVisitedUpgrades() {
    StoreNow("DATETIME_VISITED_UPGRADES");
}
int SaveControl::GetMinutesSinceLastVisitedUpgrades() const {
    return MinutesSince("DATETIME_VISITED_UPGRADES", 0);
}

void SaveControl::RecordRatedGame() {
    StoreNow("RATED_GAME_DATETIME");
    // This is the version of the save format, while the analytics event below carries the
    // application version; the two are separate values.
    SetString("RATED_GAME_SAVE_VER", std::to_string(GetSaveVersion()));
    Save();
    engine::Analytics::Send("android_review", {{"rated", "true"}, {"version", ApplicationInfo::version}});
}

// ---- Achievements ----

void SaveControl::SetPersistAchievementCounts(const std::map<std::string, int>& counts) {
    // The object is built anew, so a counter missing from the map disappears from the save rather
    // than keeping its old value.
    SaveJson::Value doc = SaveJson::Value::object();
    for (const auto& [name, count] : counts) doc[name] = count;
    SetString("ACHIEVEMENT_COUNTS", SaveJson::Dump(doc));
}

// An object yields just the counters that read as integers, so an empty object gives an empty map.
// Anything else, including an absent text, gives the three zero counters.
std::map<std::string, int> SaveControl::GetPersistAchievementCounts() const {
    engine::Log::Info("...checking persist achievements");
    auto doc = SaveJson::Parse(GetString("ACHIEVEMENT_COUNTS"), "ACHIEVEMENT_COUNTS");
    if (doc && doc->is_object()) {
        std::map<std::string, int> counts;
        for (const auto& [name, value] : doc->items()) {
            int count = 0;
            if (engine::JsonHelpers::Read(*doc, name, count, "Save key 'ACHIEVEMENT_COUNTS'"))
                counts[name] = count;
        }
        return counts;
    }
    // Warns only when JSON was parsed but has the wrong shape; an empty text yields no document
    // and goes quietly to the defaults.
    if (doc) engine::Log::Warning("Save key 'ACHIEVEMENT_COUNTS': expected an object of counters");
    engine::Log::Info("setting up default values :) ");
    return {{"kills", 0}, {"justicePowers", 0}, {"tiles", 0}};
}

// Progress steps not yet sent to the game service; kept so a scene change or a restart loses none.
void SaveControl::SetUnsentAchievementSteps(const std::map<std::string, int>& steps) {
    SaveJson::Value doc = SaveJson::Value::object();
    // Entries with nothing left to send are dropped: steps of 3 and 0 store only the first.
    for (const auto& [id, count] : steps)
        if (count > 0) doc[id] = count;
    SetString("ACHIEVEMENT_STEPS_UNSENT", SaveJson::Dump(doc));
}

std::map<std::string, int> SaveControl::GetUnsentAchievementSteps() const {
    std::map<std::string, int> steps;
    const std::string text = GetString("ACHIEVEMENT_STEPS_UNSENT");
    // Parse also returns none for an empty text, so without this exit the ordinary case of nothing
    // pending would be logged as a warning.
    if (text.empty()) return steps;
    auto doc = SaveJson::Parse(text, "ACHIEVEMENT_STEPS_UNSENT");
    if (!doc || !doc->is_object()) {
        engine::Log::Warning("Save key 'ACHIEVEMENT_STEPS_UNSENT': expected an object of step counts");
        return steps;
    }
    for (const auto& [id, value] : doc->items()) {
        int count = 0;
        // The filter on writing is repeated on reading, so callers receive positive counts
        // whatever the stored text holds.
        if (engine::JsonHelpers::Read(*doc, id, count, "Save key 'ACHIEVEMENT_STEPS_UNSENT'") && count > 0)
            steps[id] = count;
    }
    return steps;
}

void SaveControl::AchievementCompleted(std::string_view achievementID, bool save) {
    auto list = GetAllAchievementsCompleted();
    // Each id is listed once. A repeat returns before the Save as well, even when the caller asked
    // for one.
    if (std::find(list.begin(), list.end(), achievementID) != list.end()) return;
    list.emplace_back(achievementID);
    SetStringList("ACHIEVEMENTS_COMPLETED", list);
    if (save) Save();
}

std::vector<std::string> SaveControl::GetAllAchievementsCompleted() const {
    return GetStringList("ACHIEVEMENTS_COMPLETED");
}

bool SaveControl::GetIsAchievementCompleted(std::string_view achievementID) const {
    auto list = GetAllAchievementsCompleted();
    return std::find(list.begin(), list.end(), achievementID) != list.end();
}

void SaveControl::ClearAllAchievementsCompleted(bool save) {
    // Empty texts read as no achievements and the three zero counters.
    SetString("ACHIEVEMENTS_COMPLETED", "");
    // An empty text makes Parse return none, which leads GetPersistAchievementCounts to its
    // defaults; an empty object would give an empty map instead.
    SetString("ACHIEVEMENT_COUNTS", "");
    if (save) Save();
}

}  // namespace game
