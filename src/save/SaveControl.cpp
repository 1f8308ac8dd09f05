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

std::string KeyFor(const char* base, std::string_view profile) {
    if (engine::PlatformFlags::isMobilePlatform() || profile.empty()) return base;
    return std::string(engine::TrimWhitespace(profile)) + "-" + base;
}

std::string KeyFor(const char* base) {
    return KeyFor(base, SaveControl::SelectedPlayerProfile);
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

namespace {

// Sets a value; a requested save still waiting to be packed is packed first, as it was asked for, unless
// the value is already there (no change, so the request still stands as it is).
template <typename V, typename T>
void SetValue(SaveControl& save, OrderedDictionary<V>& values, std::string_view key, T&& value) {
    std::string clean = SavePacking::CleanKey(key);
    if (const V* present = values.Find(clean); present && *present == value) return;
    save.PackNow();
    values.Set(clean, V(std::forward<T>(value)));
}

}  // namespace

void SaveControl::SetString(std::string_view key, std::string_view value) {
    SetValue(*this, stringValues, key, value);
}

void SaveControl::SetInt(std::string_view key, int value) {
    SetValue(*this, intValues, key, value);
}

void SaveControl::SetBool(std::string_view key, bool value) {
    SetValue(*this, boolValues, key, value);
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
    // The counters as they are at the request, as the dictionaries then show them.
    if (ZQAchievements* achievements = ZQAchievements::instance()) {
        achievements->ReadSaveIfChosen();
        SetPersistAchievementCounts(achievements->counts);
        SetUnsentAchievementSteps(achievements->googleAchievementsStepsToUpload);
    }
    // Packing the whole save is the costly part of a request; it waits until the store is read, the
    // dictionaries change again, or the frame ends, and then packs them as they were at this request (so
    // a change made without saving never reaches the store early). A request for another profile's keys
    // packs the waiting one first.
    if (!packDeferred || deferredProfile != SelectedPlayerProfile) {
        PackNow();
        deferredProfile = SelectedPlayerProfile;
        packDeferred = true;
        ZQPlayerPrefs::DeferPack([this] { PackIntoStore(); });
    }
    return ZQPlayerPrefs::Save();
}

void SaveControl::PackNow() {
    if (packDeferred) ZQPlayerPrefs::PackPending();
}

void SaveControl::PackIntoStore() {
    if (!packDeferred) return;
    packDeferred = false;
    ZQPlayerPrefs::SetString(KeyFor(baseMasterStringKey, deferredProfile), SavePacking::Pack(stringValues));
    ZQPlayerPrefs::SetString(KeyFor(baseMasterIntKey, deferredProfile), SavePacking::Pack(intValues));
    ZQPlayerPrefs::SetString(KeyFor(baseMasterBoolKey, deferredProfile), SavePacking::Pack(boolValues));
    // The summary is the selected profile's; a pack left over from another one refreshes none.
    if (!engine::PlatformFlags::isMobilePlatform() && !deferredProfile.empty() &&
        deferredProfile == SelectedPlayerProfile)
        PlayerProfiles::RefreshSelectedProfileSummary(*this);
}

void SaveControl::OnApplicationPause(bool paused) {
    if (!paused) return;
    PackNow();
    ZQPlayerPrefs::Flush();
}

void SaveControl::OnApplicationFocus(bool focused) {
    if (focused) return;
    PackNow();
    ZQPlayerPrefs::Flush();
}

SaveControl::~SaveControl() {
    // Never left waiting with a pointer to a component that is gone.
    PackNow();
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
    // A requested save packs what it asked for before the dictionaries are replaced.
    PackNow();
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
