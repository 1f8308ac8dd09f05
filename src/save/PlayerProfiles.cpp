// PlayerProfiles: the desktop profile list, selection, creation, deletion and the summary refresh.
#include "save/PlayerProfiles.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "save/SaveJson.h"
#include "save/ZQPlayerPrefs.h"

namespace game {

namespace {

// Two ids that differ only in surrounding white space share the same stored texts.
bool SameStore(std::string_view a, std::string_view b) {
    return engine::TrimWhitespace(a) == engine::TrimWhitespace(b);
}

// Looser than the exact comparison in SelectPlayerProfile and DeletePlayerProfile: "Default"
// counts as taken when the list holds "Default " with a trailing space, so a new profile does not
// share another's stored texts.
bool HasProfile(const std::vector<PlayerProfile>& list, std::string_view id) {
    return std::any_of(list.begin(), list.end(),
                       [&](const PlayerProfile& p) { return SameStore(p.profileID, id); });
}

SaveControl* ExistingSave() {
    // Returns null when there is no stored instance and no current world, or none is found in that
    // world. Callers must check, as profiles can be handled without a live save.
    SaveControl* save = SaveControl::storedInstance();
    if (save == nullptr) {
        if (engine::World* world = engine::World::CurrentOrNull())
            save = world->FindObjectOfType<SaveControl>();
    }
    return save;
}

// Profiles are also made where no tables are loaded (tools, tests); the term then stands for its text.
std::string Translated(std::string_view term) {
    std::string text;
    return engine::Localization::TryGet(term, text) ? text : std::string(term);
}

// Only builds the record; the caller adds it to the list. Chapter and level are stored as
// translated text, so a later change of language does not alter them by itself.
PlayerProfile NewRecord(std::string_view name, std::string id) {
    PlayerProfile profile;
    profile.profileID = std::move(id);
    profile.name = std::string(name);
    profile.unlockedCharacters = {PlayerType::Rose};
    profile.currentChapter = Translated("Start/Profiles/DefaultEpisode");
    profile.currentLevel = Translated("Start/Profiles/DefaultGameName");
    return profile;
}

// Chapter1 uses the same term as NewRecord, so a new profile shows the same episode before and
// after its first summary refresh.
std::string EpisodeText(Chapter chapter) {
    switch (chapter) {
        case Chapter::Chapter1:
            return Translated("Start/Profiles/DefaultEpisode");
        case Chapter::Chapter2:
            return Translated("Start/Profiles/Episode2");
        case Chapter::Chapter3:
            return Translated("Start/Profiles/Episode3");
        case Chapter::Chapter4:
            return Translated("Start/Profiles/Episode4");
        default:
            return Translated("Start/Profiles/UnknownEpisode");
    }
}

}  // namespace

std::vector<PlayerProfile> PlayerProfiles::GetPlayerProfileList() {
    // Parsed afresh on each call, so callers get their own copy and must write it back with
    // SetPlayerProfileList. An empty text means no list yet and does not start a rebuild.
    std::string text = ZQPlayerPrefs::GetString(kProfileListKey, "");
    if (text.empty()) return {};
    std::vector<PlayerProfile> list;
    bool readable = false;
    // A JSON null counts as a readable list with no profiles; any other value that is no array
    // leads to the rebuild below.
    if (auto doc = SaveJson::Parse(text, kProfileListKey); doc && (doc->is_array() || doc->is_null())) {
        readable = true;
        if (doc->is_array()) {
            for (const auto& element : *doc) {
                if (auto profile = PlayerProfile::FromJson(element, kProfileListKey)) {
                    list.push_back(std::move(*profile));
                } else {
                    // One bad record marks the text unreadable, but the loop goes on so that the
                    // good ones are kept. If the second of three is bad, the first and third
                    // survive in full and only the second has to be found through its stored keys.
                    readable = false;
                }
            }
        }
    }
    if (readable) return list;

    // Every profile's save lives in its own texts, so the list can be made again from what the store holds.
    engine::Log::Error(
        "SaveControl: the player profile list cannot be read; it is rebuilt from the stored profiles and the "
        "unreadable text is kept as {}",
        kUnreadableListKey);
    // Must happen before SetPlayerProfileList replaces the text under the list key, or the
    // original would be lost.
    ZQPlayerPrefs::SetString(kUnreadableListKey, text);
    for (const std::string& id : StoredProfileIDs()) {
        // Records that were read keep their name and summary; only ids not yet listed get a new
        // record. The id serves as the name there, since the store keys do not hold the name.
        if (HasProfile(list, id)) continue;
        bool isDefault = id == SaveControl::defaultProfileID;
        list.push_back(NewRecord(isDefault ? SaveControl::defaultProfileName : id, id));
    }
    // Writing the rebuilt list back lets the next call read it normally instead of rebuilding
    // again.
    SetPlayerProfileList(list, false);
    return list;
}

std::vector<std::string> PlayerProfiles::StoredProfileIDs() {
    std::vector<std::string> ids;
    if (engine::PlatformFlags::isMobilePlatform()) return ids;
    ZQPlayerPrefsData* store = ZQPlayerPrefs::getInstance();
    if (store == nullptr) return ids;
    for (const auto& [key, value] : store->stringValues) {
        for (const char* base : {SaveControl::baseMasterStringKey, SaveControl::baseMasterIntKey,
                                 SaveControl::baseMasterBoolKey}) {
            // Master keys end in a dash and the base key, so cutting that suffix off leaves the
            // id: "Default-" plus a base key gives "Default".
            std::string suffix = std::string("-") + base;
            // The length is tested first: it keeps the unsigned subtraction from wrapping on short
            // keys and rejects a key with no id before the suffix.
            if (key.size() <= suffix.size() ||
                key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            std::string id = key.substr(0, key.size() - suffix.size());
            // A profile can have string, int and bool texts under separate keys, yet its id is
            // listed once.
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
        }
    }
    return ids;
}

// Replaces the complete list. With doSave false the caller has to call ZQPlayerPrefs::Save later.
void PlayerProfiles::SetPlayerProfileList(const std::vector<PlayerProfile>& list, bool doSave) {
    SaveJson::Value array = SaveJson::Value::array();
    for (const PlayerProfile& profile : list) array.push_back(profile.ToJson());
    ZQPlayerPrefs::SetString(kProfileListKey, SaveJson::Dump(array));
    if (doSave) ZQPlayerPrefs::Save();
}

PlayerProfile PlayerProfiles::CreatePlayerProfile(std::string_view name, std::string_view customProfileID,
                                                  bool doSave) {
    // Adds the profile without selecting it. A custom id that is taken gives way to a generated
    // one, so callers should go on with the profileID of the returned record, not the one they
    // passed.
    std::vector<PlayerProfile> list = GetPlayerProfileList();
    std::string id;
    if (!customProfileID.empty() && !HasProfile(list, customProfileID)) {
        id = std::string(customProfileID);
    } else {
        if (!customProfileID.empty()) {
            engine::Log::Error(
                "SaveControl.CreatePlayerProfile() - Custom Profile ID ({}) already exists! Generating a new "
                "ID.",
                customProfileID);
        }
        // Ids are creation times; two profiles made within one millisecond would otherwise share a save.
        auto time = engine::Time::Now();
        id = SaveControl::DateTimeToSaveString(time);
        while (HasProfile(list, id)) {
            time += std::chrono::milliseconds(1);
            id = SaveControl::DateTimeToSaveString(time);
        }
    }
    PlayerProfile profile = NewRecord(name, id);
    list.push_back(profile);
    SetPlayerProfileList(list, doSave);
    return profile;
}

bool PlayerProfiles::SelectPlayerProfile(std::string_view profileID) {
    std::vector<PlayerProfile> list = GetPlayerProfileList();
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const PlayerProfile& p) { return p.profileID == profileID; });
    // An unknown id returns before anything changes, so the earlier selection, cache and last-used
    // key stay as they were.
    if (it == list.end()) {
        engine::Log::Warning(
            "SaveControl.SelectPlayerProfile: Trying to select a profileID ({}) which doesn't exist!",
            profileID);
        return false;
    }
    // The selected id and the cached summary must change together, because
    // UpdateSelectedPlayerProfileData refuses to write when they differ. Both are set before the
    // live save is touched.
    SaveControl::SelectedPlayerProfile = it->profileID;
    CachePlayerProfileData(*it);
    ZQPlayerPrefs::SetString(kLastSelectedKey, it->profileID);
    // Without a live save the selection is only recorded. With one, its dictionaries are created
    // anew for the chosen profile before the help flag and the default character stats are set and
    // saved.
    if (SaveControl* save = ExistingSave()) {
        save->CreateDictionaries();
        save->SetBool("LIVE_HELP", true);
        save->SetupDefaultCharacterStatsIfNecessary();
        save->Save();
    }
    return true;
}

bool PlayerProfiles::DeletePlayerProfile(std::string_view profileID, bool doSave) {
    std::vector<PlayerProfile> list = GetPlayerProfileList();
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const PlayerProfile& p) { return p.profileID == profileID; });
    if (it == list.end()) return false;
    // Copied because erasing the record destroys its id, which is still needed to see whether the
    // deleted profile was the selected one.
    std::string id = it->profileID;
    for (const std::string& master :
         {SaveControl::BuildMasterStringKey(id), SaveControl::BuildMasterIntKey(id),
          SaveControl::BuildMasterBoolKey(id)}) {
        // The copy kept of an unreadable text goes too, so nothing under the profile's master keys
        // is left for StoredProfileIDs to find.
        for (const std::string& key : {master, SaveControl::UnreadableKey(master)})
            if (ZQPlayerPrefs::HasKey(key)) ZQPlayerPrefs::DeleteKey(key);
    }
    list.erase(it);
    // The shortened list must be stored before another profile is selected. The last-used key may
    // still name the deleted id; that lookup then fails and the choice falls to the default
    // profile. Deleting the selected default profile therefore creates a new one.
    SetPlayerProfileList(list, false);
    if (SaveControl::SelectedPlayerProfile == id) {
        SaveControl::SelectedPlayerProfile.clear();
        ClearCachedProfileData();
        // Select another at once, so a live save never goes on writing the deleted profile's dictionaries.
        SelectPlayerProfileWhenNoneSelected();
    }
    if (doSave) ZQPlayerPrefs::Save();
    return true;
}

// Spreads a record over the static summary fields, with one flag per character.
// UpdateSelectedPlayerProfileData does the reverse, so a new field or character needs a line in
// both. A missing date is cached as empty text and turned back into none there.
void PlayerProfiles::CachePlayerProfileData(const PlayerProfile& profile) {
    auto unlocked = [&](PlayerType p) {
        return std::find(profile.unlockedCharacters.begin(), profile.unlockedCharacters.end(), p) !=
               profile.unlockedCharacters.end();
    };
    selectedPlayerProfile_profileID = profile.profileID;
    selectedPlayerProfile_name = profile.name;
    selectedPlayerProfile_unlockedRose = unlocked(PlayerType::Rose);
    selectedPlayerProfile_unlockedWolf = unlocked(PlayerType::Wolf);
    selectedPlayerProfile_unlockedDoc = unlocked(PlayerType::Doc);
    selectedPlayerProfile_unlockedSeven = unlocked(PlayerType::Seven);
    selectedPlayerProfile_currentChapter = profile.currentChapter;
    selectedPlayerProfile_currentLevel = profile.currentLevel;
    selectedPlayerProfile_currentMoney = profile.currentMoney;
    selectedPlayerProfile_currentTokens = profile.currentTokens;
    selectedPlayerProfile_saveDateTime = profile.saveDateTime.value_or("");
}

void PlayerProfiles::ClearCachedProfileData() {
    PlayerProfile none;
    // A default record has Rose unlocked, so the list is emptied to make all four flags false.
    none.unlockedCharacters.clear();
    CachePlayerProfileData(none);
}

bool PlayerProfiles::UpdateSelectedPlayerProfileData(bool doSave) {
    // Keeps the cached summary of one profile from being written into another's record after the
    // selected id has changed alone.
    if (SaveControl::SelectedPlayerProfile != selectedPlayerProfile_profileID) {
        engine::Log::Warning(
            "SaveControl.UpdateSelectedPlayerProfileData() - SelectedPlayerProfile does not match the cached "
            "profileID!!");
        return false;
    }
    std::vector<PlayerProfile> list = GetPlayerProfileList();
    auto it = std::find_if(list.begin(), list.end(), [&](const PlayerProfile& p) {
        return p.profileID == SaveControl::SelectedPlayerProfile;
    });
    if (it == list.end()) {
        engine::Log::Warning(
            "SaveControl.UpdateSelectedPlayerProfileData() - SelectedPlayerProfile could not be found in the "
            "list of "
            "PlayerProfiles!!");
        return false;
    }
    it->name = selectedPlayerProfile_name;
    // Rebuilt from the four flags in a fixed order, so the previous order is not kept and a
    // character without a flag here drops out of the record.
    it->unlockedCharacters.clear();
    if (selectedPlayerProfile_unlockedRose) it->unlockedCharacters.push_back(PlayerType::Rose);
    if (selectedPlayerProfile_unlockedWolf) it->unlockedCharacters.push_back(PlayerType::Wolf);
    if (selectedPlayerProfile_unlockedDoc) it->unlockedCharacters.push_back(PlayerType::Doc);
    if (selectedPlayerProfile_unlockedSeven) it->unlockedCharacters.push_back(PlayerType::Seven);
    it->currentChapter = selectedPlayerProfile_currentChapter;
    it->currentLevel = selectedPlayerProfile_currentLevel;
    it->currentMoney = selectedPlayerProfile_currentMoney;
    it->currentTokens = selectedPlayerProfile_currentTokens;
    if (selectedPlayerProfile_saveDateTime.empty()) {
        it->saveDateTime.reset();
    } else {
        it->saveDateTime = selectedPlayerProfile_saveDateTime;
    }
    SetPlayerProfileList(list, doSave);
    return true;
}

void PlayerProfiles::SelectPlayerProfileWhenNoneSelected() {
    const std::string defaultID = SaveControl::defaultProfileID;
    // Tries the last used profile first, then the default one, which is created if absent. It does
    // not check whether a profile is already selected, so calling it replaces the current
    // selection.
    if (ZQPlayerPrefs::HasKey(kLastSelectedKey)) {
        std::string last = ZQPlayerPrefs::GetString(kLastSelectedKey, "");
        if (SelectPlayerProfile(last)) {
            // Routine at every start, so not a warning.
            engine::Log::Info("PC build. No explicit player profile selected. Using last used one: {}", last);
            return;
        }
        engine::Log::Warning(
            "PC build. No explicit player profile selected. Last used one no longer exists: {}", last);
    }
    std::vector<PlayerProfile> list = GetPlayerProfileList();
    bool hasDefault = std::any_of(list.begin(), list.end(),
                                  [&](const PlayerProfile& p) { return p.profileID == defaultID; });
    if (hasDefault) {
        engine::Log::Info("PC build. No explicit player profile selected. Using special default profile: {}",
                          defaultID);
    } else {
        engine::Log::Info(
            "PC build. No explicit player profile selected. CREATING special default profile: {}", defaultID);
        // The record has to be in the stored list before the selection below, which accepts only
        // listed ids.
        CreatePlayerProfile(SaveControl::defaultProfileName, defaultID, false);
    }
    SelectPlayerProfile(defaultID);
}

void PlayerProfiles::RefreshSelectedProfileSummary(SaveControl& save) {
    // Refills part of the cache from the live save, then copies the cache into the list. Name,
    // level and tokens are not refreshed here and go back as cached.
    selectedPlayerProfile_currentMoney = InventoryKeys::GetMoney(save);
    selectedPlayerProfile_currentChapter = EpisodeText(save.GetFurthestChapterUnlocked());
    // Rose is set without asking the save, as a new record also starts with her unlocked.
    selectedPlayerProfile_unlockedRose = true;
    selectedPlayerProfile_unlockedWolf = save.GetIsPlayerKnownToUser(PlayerType::Wolf);
    selectedPlayerProfile_unlockedDoc = save.GetIsPlayerKnownToUser(PlayerType::Doc);
    selectedPlayerProfile_unlockedSeven = save.GetIsPlayerKnownToUser(PlayerType::Seven);
    selectedPlayerProfile_saveDateTime = ProfileDateText(engine::Time::Now());
    // Must come last, since it stores whatever the cache holds at this point. The list is changed
    // but not flushed, which is left to the caller.
    UpdateSelectedPlayerProfileData(false);
}

// Gives local time with the short month name of the global locale. The day is not padded but hour
// and minute are: day 5 at hour 9, minute 7 prints as "5", then month and year, then "09:07".
std::string PlayerProfiles::ProfileDateText(std::chrono::system_clock::time_point time) {
    std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm tm{};
    localtime_r(&t, &tm);
    std::ostringstream month;
    month.imbue(std::locale());
    month << std::put_time(&tm, "%b");
    // tm_year counts from 1900, so a value of 100 prints as 2000.
    return fmt::format("{} {} {:04} {:02}:{:02}", tm.tm_mday, month.str(), tm.tm_year + 1900, tm.tm_hour,
                       tm.tm_min);
}

}  // namespace game
