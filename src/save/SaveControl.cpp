// The save component: lifecycle, the three dictionaries, Save, dates and play time.
#include "save/SaveControl.h"

#include <limits>

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "save/CharacterDefaults.h"
#include "save/PlayerProfiles.h"
#include "save/SaveDate.h"
#include "save/SavePacking.h"
#include "save/SaveVersioning.h"
#include "save/ZQAchievements.h"
#include "save/ZQPlayerPrefs.h"

namespace game {

VQZ_COMPONENT(SaveControl, engine::Component) {}

namespace {

std::string KeyFor(const char* base) {
    if (engine::PlatformFlags::isMobilePlatform() || SaveControl::SelectedPlayerProfile.empty()) return base;
    return std::string(engine::TrimWhitespace(SaveControl::SelectedPlayerProfile)) + "-" + base;
}

}  // namespace

SaveControl* SaveControl::instance() {
    if (!engine::PlatformFlags::isMobilePlatform() && SelectedPlayerProfile.empty())
        PlayerProfiles::SelectPlayerProfileWhenNoneSelected();
    return engine::SceneSingleton<SaveControl>::instance();
}

void SaveControl::Init() {
    if (engine::PlatformFlags::isMobilePlatform()) {
        instance();
    } else {
        ZQPlayerPrefs::getInstance();
    }
}

std::string SaveControl::masterStringKey() {
    return KeyFor(baseMasterStringKey);
}
std::string SaveControl::masterIntKey() {
    return KeyFor(baseMasterIntKey);
}
std::string SaveControl::masterBoolKey() {
    return KeyFor(baseMasterBoolKey);
}

std::string SaveControl::BuildMasterStringKey(std::string_view profileID) {
    return std::string(engine::TrimWhitespace(profileID)) + "-" + baseMasterStringKey;
}
std::string SaveControl::BuildMasterIntKey(std::string_view profileID) {
    return std::string(engine::TrimWhitespace(profileID)) + "-" + baseMasterIntKey;
}
std::string SaveControl::BuildMasterBoolKey(std::string_view profileID) {
    return std::string(engine::TrimWhitespace(profileID)) + "-" + baseMasterBoolKey;
}

void SaveControl::Awake() {
    engine::SceneObject* root = gameObject();
    while (root->parent() != nullptr) root = root->parent();
    engine::World::Current().KeepAcrossScenes(root);
    listSplitChar = SavePacking::listSplitChar;
    elementSplitChar = SavePacking::elementSplitChar;
    CreateDictionaries();
    SetBool("LIVE_HELP", true);
    SetupDefaultCharacterStatsIfNecessary();
    Save();
    StartRoutine(PlayTimeRoutine(), "PlayTimeRoutine");
}

void SaveControl::SetString(std::string_view key, std::string_view value) {
    stringValues.Set(SavePacking::CleanKey(key), std::string(value));
}

void SaveControl::SetInt(std::string_view key, int value) {
    intValues.Set(SavePacking::CleanKey(key), value);
}

void SaveControl::SetBool(std::string_view key, bool value) {
    boolValues.Set(SavePacking::CleanKey(key), value);
}

std::string SaveControl::GetString(std::string_view key) const {
    const std::string* value = stringValues.Find(key);
    return value ? *value : std::string();
}

int SaveControl::GetInt(std::string_view key) const {
    const int* value = intValues.Find(key);
    return value ? *value : 0;
}

bool SaveControl::GetBool(std::string_view key, bool defaultValue) const {
    const bool* value = boolValues.Find(key);
    return value ? *value : defaultValue;
}

bool SaveControl::ContainsKey(std::string_view key) const {
    return stringValues.Contains(key) || intValues.Contains(key) || boolValues.Contains(key);
}

bool SaveControl::Save() {
    if (SaveVersioning::IsSaveReadOnly()) {
        engine::Log::Warning(
            "SaveControl: the save belongs to a newer version of the game and is not written");
        return false;
    }
    if (ZQAchievements* achievements = ZQAchievements::instance()) {
        achievements->ReadSaveIfChosen();
        SetPersistAchievementCounts(achievements->counts);
        SetUnsentAchievementSteps(achievements->googleAchievementsStepsToUpload);
    }
    ZQPlayerPrefs::SetString(masterStringKey(), SavePacking::Pack(stringValues));
    ZQPlayerPrefs::SetString(masterIntKey(), SavePacking::Pack(intValues));
    ZQPlayerPrefs::SetString(masterBoolKey(), SavePacking::Pack(boolValues));
    if (!engine::PlatformFlags::isMobilePlatform() && !SelectedPlayerProfile.empty())
        PlayerProfiles::RefreshSelectedProfileSummary(*this);
    return ZQPlayerPrefs::Save();
}

bool SaveControl::SaveAll() {
    SaveControl* existing = storedInstance();
    if (existing == nullptr) {
        if (engine::World* world = engine::World::CurrentOrNull())
            existing = world->FindObjectOfType<SaveControl>();
    }
    return existing != nullptr ? existing->Save() : ZQPlayerPrefs::Save();
}

void SaveControl::DeleteAll() {
    ZQPlayerPrefs::SetString(masterBoolKey(), "");
    ZQPlayerPrefs::SetString(masterIntKey(), "");
    ZQPlayerPrefs::SetString(masterStringKey(), "");
    CreateDictionaries();
    Save();
}

bool SaveControl::CreateDictionaries() {
    stringValues.clear();
    intValues.clear();
    boolValues.clear();
    std::string stringKey = masterStringKey(), intKey = masterIntKey(), boolKey = masterBoolKey();
    std::vector<std::string> rejected;
    int malformed =
        SavePacking::Read(ZQPlayerPrefs::GetString(stringKey, ""), stringValues, stringKey, &rejected);
    KeepUnreadable(stringKey, rejected);
    malformed += SavePacking::Read(ZQPlayerPrefs::GetString(intKey, ""), intValues, intKey, &rejected);
    KeepUnreadable(intKey, rejected);
    malformed += SavePacking::Read(ZQPlayerPrefs::GetString(boolKey, ""), boolValues, boolKey, &rejected);
    KeepUnreadable(boolKey, rejected);
    UpgradeSaveFile();
    RefreshEquippedWeaponStats();
    SetAudioEnabled(GetAudioEnabled());
    SetMusicEnabled(GetMusicEnabled());
    totalPlayTime = GetTotalPlayTime();
    missionsCompleted.clear();
    missionsSkipped.clear();
    return malformed == 0;
}

std::string SaveControl::UnreadableKey(std::string_view masterKey) {
    return std::string(masterKey) + unreadableSuffix;
}

void SaveControl::KeepUnreadable(const std::string& masterKey, std::vector<std::string>& rejected) {
    if (rejected.empty()) return;
    // The next save rewrites the texts without these entries; they live on here, so neither the file nor
    // its backup ever loses them.
    std::string key = UnreadableKey(masterKey);
    std::string kept = ZQPlayerPrefs::GetString(key, "");
    bool added = false;
    for (const std::string& piece : rejected) {
        std::string entry = piece + SavePacking::listSplitChar;
        if (kept.find(entry) != std::string::npos) continue;
        kept += entry;
        added = true;
    }
    rejected.clear();
    if (!added) return;
    ZQPlayerPrefs::SetString(key, kept);
    engine::Log::Info("SaveControl: the entries of {} that cannot be read are kept under {}", masterKey, key);
}

void SaveControl::UpgradeSaveFile() {
    SaveVersioning::UpgradeSaveFile(*this);
}

void SaveControl::RefreshEquippedWeaponStats() {
    for (PlayerType p : {PlayerType::Rose, PlayerType::Wolf, PlayerType::Doc, PlayerType::Seven})
        CharacterDefaults::RefreshEquippedWeaponStats(*this, p);
}

void SaveControl::SetupDefaultCharacterStatsIfNecessary() {
    CharacterDefaults::SetupDefaultCharacterStatsIfNecessary(*this);
}

std::string SaveControl::DateTimeToSaveString(Clock time) {
    return SaveDate::Format(time);
}

std::optional<SaveControl::Clock> SaveControl::SaveStringToDateTime(std::string_view text) {
    return SaveDate::Parse(text);
}

std::int64_t SaveControl::GetTotalPlayTime() const {
    std::int64_t value = 0;
    return SavePacking::ParseInt64(GetString("TOTAL_PLAYTIME"), value) ? value : 0;
}

void SaveControl::SaveTotalPlayTime() {
    SetString("TOTAL_PLAYTIME", std::to_string(totalPlayTime));
}

engine::Routine SaveControl::PlayTimeRoutine() {
    constexpr std::int64_t step = 10000;
    while (true) {
        co_await engine::WaitSeconds{10.0};
        if (totalPlayTime <= std::numeric_limits<std::int64_t>::max() - 10001) {
            totalPlayTime += step;
            SaveTotalPlayTime();
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace game
