// Campaign progress keys: levels, objectives, chapters, characters met, the world map and the party chat.
#include <algorithm>

#include "engine/core/Log.h"
#include "save/MapActivityNames.h"
#include "save/SaveControl.h"
#include "save/SaveJson.h"

namespace game {

namespace {

using ConversationCharacterType = SaveControl::ConversationCharacterType;

// Compares whole strings exactly, case included, so a name must be spelled the same way each time
// it is stored or looked up.
bool Contains(const std::vector<std::string>& list, std::string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// std::remove only shifts the kept items forward; the erase then cuts off the leftover tail. Every
// match goes, and a list without the item is left unchanged.
void Remove(std::vector<std::string>& list, std::string_view item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// The enumerator's name becomes part of the stored key, so renaming a Chapter value would cut
// existing saves off from their flags.
std::string ChapterKey(const char* prefix, Chapter chapter) {
    return prefix + engine::EnumName(chapter);
}

}  // namespace

std::vector<std::string> SaveControl::GetStringList(std::string_view key) const {
    return SaveJson::ReadStringList(GetString(key), key);
}

// Stores the whole list as JSON text under one string key, replacing what was there. It does not
// call Save, so callers decide when that happens.
void SaveControl::SetStringList(std::string_view key, const std::vector<std::string>& list) {
    SetString(key, SaveJson::Dump(SaveJson::ToValue(list)));
}

// ---- Levels and objectives ----

bool SaveControl::GetLevelComplete(std::string_view levelName) {
    missionsCompleted = GetStringList("MissionHistory");
    return Contains(missionsCompleted, levelName);
}

// Moves a level into or out of the completed list. Either way the level leaves the skipped list,
// so a level just marked complete is not also recorded as skipped. With isComplete and
// clearConvoData both true, the conversation clears call Save themselves, so a save takes place
// even when the save argument is false.
void SaveControl::SetLevelComplete(std::string_view levelName, bool save, bool isComplete,
                                   bool clearConvoData) {
    // Passes false for save because the optional Save at the end of this method covers this change
    // too.
    SetLevelSkipped(levelName, false, false);
    if (isComplete && clearConvoData) {
        ClearNonPersistConversations(true);
        ClearNewConversationData();
    }
    missionsCompleted = GetStringList("MissionHistory");
    if (isComplete) {
        // The check keeps the list free of duplicates when a level is finished again.
        if (!Contains(missionsCompleted, levelName)) missionsCompleted.emplace_back(levelName);
    } else {
        Remove(missionsCompleted, levelName);
    }
    SetStringList("MissionHistory", missionsCompleted);
    if (save) Save();
}

// Here isComplete means "mark as skipped"; false takes the mark away. The completed list is not
// touched, so skipping a level that was completed earlier leaves it in both lists.
void SaveControl::SetLevelSkipped(std::string_view levelName, bool save, bool isComplete) {
    missionsSkipped = GetStringList("SkippedMissionHistory");
    if (isComplete) {
        if (!Contains(missionsSkipped, levelName)) missionsSkipped.emplace_back(levelName);
    } else {
        Remove(missionsSkipped, levelName);
    }
    SetStringList("SkippedMissionHistory", missionsSkipped);
    if (save) Save();
}

bool SaveControl::GetLevelSkipped(std::string_view levelName) {
    missionsSkipped = GetStringList("SkippedMissionHistory");
    return Contains(missionsSkipped, levelName);
}

std::vector<std::string> SaveControl::GetLevelCompleteHistory() const {
    return GetStringList("MissionHistory");
}

std::vector<std::string> SaveControl::GetLevelSkippedHistory() const {
    return GetStringList("SkippedMissionHistory");
}

// Each objective has its own flag, keyed by level and mission name: level "Docks" with mission
// "Rescue" reads "COMPLETEDMISSION_Docks_Rescue". The setter must build the key in exactly the
// same way.
bool SaveControl::GetMissionComplete(std::string_view levelName, std::string_view missionName) const {
    return GetBool("COMPLETEDMISSION_" + std::string(levelName) + "_" + std::string(missionName));
}

void SaveControl::SetMissionComplete(std::string_view levelName, std::string_view missionName,
                                     bool isComplete) {
    SetBool("COMPLETEDMISSION_" + std::string(levelName) + "_" + std::string(missionName), isComplete);
}

// Only one level's failures are tracked at a time, as a level name plus a count. Asking about any
// level other than the tracked one gives 0.
int SaveControl::GetNumTimesFailedLevel(std::string_view levelName) const {
    return GetString("TrackingNumFailsForLevel") == levelName ? GetInt("TrackingNumFailsCount") : 0;
}

// Counts a failure and returns the new total, this one included. Failing a different level takes
// over the single tracking slot: after two failures on A, a failure on B returns 1, and the next
// failure on A returns 1 again, not 3.
int SaveControl::GetNumTimesFailedLevelAndIncrement(std::string_view levelName) {
    int count = 1;
    if (GetString("TrackingNumFailsForLevel") == levelName) {
        count = GetInt("TrackingNumFailsCount") + 1;
    } else {
        SetString("TrackingNumFailsForLevel", levelName);
    }
    SetInt("TrackingNumFailsCount", count);
    Save();
    return count;
}

// Zeroes the count but keeps the tracked level name, so the next failure on that same level reads
// 0 and returns 1.
void SaveControl::ResetNumTimesFailedLevel() {
    SetInt("TrackingNumFailsCount", 0);
    Save();
}

std::string SaveControl::currentLevelControlResource() const {
    return GetString("CurrentLevelControlResource");
}

void SaveControl::SetCurrentLevelControlResource(std::string_view resource) {
    SetString("CurrentLevelControlResource", resource);
}

// Rebuilds the roster from four numbered slots. Blank and unrecognised slots are skipped, so the
// result can be shorter than four and an index in it need not match the slot number: with only
// slots 0 and 2 filled, the character from slot 2 ends up at index 1.
std::vector<PlayerType> SaveControl::currentLevelRoster() const {
    std::vector<PlayerType> roster;
    for (int i = 0; i < 4; ++i) {
        std::string name = GetString("CurrentLevelPlayer" + std::to_string(i));
        if (name.empty()) continue;
        if (auto type = engine::EnumParse<PlayerType>(name)) {
            roster.push_back(*type);
        } else {
            engine::Log::Warning(
                "SaveControl: CurrentLevelPlayer{} names no character ('{}'); it is left out", i, name);
        }
    }
    return roster;
}

// Writes at most four characters; entries past the fourth are dropped. Does not call Save.
void SaveControl::SetCurrentLevelRoster(const std::vector<PlayerType>& roster) {
    // Blanks all four slots first. Otherwise a roster of two written over a roster of four would
    // leave the old characters in slots 2 and 3.
    for (int i = 0; i < 4; ++i) SetString("CurrentLevelPlayer" + std::to_string(i), "");
    for (std::size_t i = 0; i < roster.size() && i < 4; ++i)
        SetString("CurrentLevelPlayer" + std::to_string(i), engine::EnumName(roster[i]));
}

// ---- Chapters and characters ----

bool SaveControl::GetChapterUnlocked(Chapter chapter) const {
    if (chapter == Chapter::UNDEFINED || chapter == Chapter::Chapter1) return true;
    return GetBool(ChapterKey("ChapterUnlocked_", chapter)) && GetChapterAvailable(chapter);
}

// Relies on Chapter1 to Chapter4 being contiguous in the enum; a value inserted between them would
// become available without a flag.
bool SaveControl::GetChapterAvailable(Chapter chapter) const {
    if (chapter >= Chapter::Chapter1 && chapter <= Chapter::Chapter4) return true;
    return GetBool(ChapterKey("ChapterAvailable_", chapter));
}

void SaveControl::SetChapterUnlocked(Chapter chapter) {
    SetBool(ChapterKey("ChapterUnlocked_", chapter), true);
}

// Calls Save at once, unlike SetChapterUnlocked, which leaves that to its caller.
void SaveControl::SetChapterAvailable(Chapter chapter) {
    SetBool(ChapterKey("ChapterAvailable_", chapter), true);
    Save();
}

bool SaveControl::GetChapterCompletedStory(Chapter chapter) const {
    return GetBool(ChapterKey("ChapterCompletedStory_", chapter));
}

void SaveControl::SetChapterCompletedStory(Chapter chapter) {
    SetBool(ChapterKey("ChapterCompletedStory_", chapter), true);
}

// Searches from the last chapter down and returns the first one unlocked, without requiring the
// chapters in between. If the unlocked flags of Chapter5 and Chapter2 are set but Chapter5 is not
// available, the result is Chapter2. A new chapter must be added to this list, and to the one in
// GetFurthestChapterCompletedStory, to be found.
Chapter SaveControl::GetFurthestChapterUnlocked() const {
    for (Chapter c : {Chapter::Chapter5, Chapter::Chapter4, Chapter::Chapter3, Chapter::Chapter2})
        if (GetChapterUnlocked(c)) return c;
    return Chapter::Chapter1;
}

// Unlike the unlocked search, this can return UNDEFINED, which means no chapter's story has been
// completed, so callers must handle it.
Chapter SaveControl::GetFurthestChapterCompletedStory() const {
    for (Chapter c : {Chapter::Chapter5, Chapter::Chapter4, Chapter::Chapter3, Chapter::Chapter2})
        if (GetChapterCompletedStory(c)) return c;
    return GetChapterCompletedStory(Chapter::Chapter1) ? Chapter::Chapter1 : Chapter::UNDEFINED;
}

// Rose is known from the start; storing false for her has no effect on the answer.
bool SaveControl::GetIsPlayerKnownToUser(PlayerType playerType) const {
    return playerType == PlayerType::Rose || GetBool(engine::EnumName(playerType) + "_KnownToPlayer");
}

void SaveControl::SetPlayerIsKnownToUser(PlayerType playerType, bool isKnown, bool save) {
    SetBool(engine::EnumName(playerType) + "_KnownToPlayer", isKnown);
    if (save) Save();
}

bool SaveControl::GetHasShownChapter2Prologue() const {
    return GetBool("ShownChapter2Prologue");
}

void SaveControl::SetHasShownChapter2Prologue(bool value, bool save) {
    SetBool("ShownChapter2Prologue", value);
    if (save) Save();
}

bool SaveControl::GetHasShownMapIntroPages(Chapter chapter) const {
    return GetBool(ChapterKey("ShownMapIntroPages_", chapter));
}

void SaveControl::SetHasShownMapIntroPages(Chapter chapter, bool value, bool save) {
    SetBool(ChapterKey("ShownMapIntroPages_", chapter), value);
    if (save) Save();
}

// ---- World map ----

std::optional<std::string> SaveControl::MapActivityKey(const MapActivity* activity,
                                                       std::string_view infix) const {
    auto name = MapActivityNames::Of(activity);
    if (!name) {
        engine::Log::Error(
            "SaveControl: map activity keys need the map scene's mission sequence and an activity");
        return std::nullopt;
    }
    return name->mapAreaName + std::string(infix) + name->activityName;
}

void SaveControl::SetMapActivityComplete(const MapActivity* activity, bool isComplete, bool doSave) {
    if (auto key = MapActivityKey(activity, "_ActivityCompleted_")) {
        SetBool(*key, isComplete);
        if (doSave) Save();
    }
}

bool SaveControl::GetMapActivityComplete(const MapActivity* activity) const {
    auto key = MapActivityKey(activity, "_ActivityCompleted_");
    return key && GetBool(*key);
}

void SaveControl::SetMapActivityLocked(const MapActivity* activity, bool isLocked) {
    if (auto key = MapActivityKey(activity, "_ActivityLocked_")) {
        SetBool(*key, isLocked);
        Save();
    }
}

bool SaveControl::GetMapActivityLocked(const MapActivity* activity) const {
    auto key = MapActivityKey(activity, "_ActivityLocked_");
    return key && GetBool(*key);
}

// Stores the number as given and does not add to it; a caller counting launches reads the old
// value and passes the new one.
void SaveControl::SetMapActivityTimesLaunched(const MapActivity* activity, int numTimesLaunched) {
    if (auto key = MapActivityKey(activity, "_ActivityLaunched_")) {
        SetInt(*key, numTimesLaunched);
        Save();
    }
}

int SaveControl::GetMapActivityTimesLaunched(const MapActivity* activity) const {
    auto key = MapActivityKey(activity, "_ActivityLaunched_");
    return key ? GetInt(*key) : 0;
}

void SaveControl::SetMapActivityWasEvaluatedOnce(const MapActivity* activity) {
    if (auto key = MapActivityKey(activity, "_ActivityEvaluated_")) {
        SetBool(*key, true);
        Save();
    }
}

bool SaveControl::GetMapActivityWasEvaluatedOnce(const MapActivity* activity) const {
    auto key = MapActivityKey(activity, "_ActivityEvaluated_");
    return key && GetBool(*key);
}

void SaveControl::SaveMapState(const MapState& mapState) {
    SetString("MapState", SaveJson::Dump(mapState.ToJson()));
    Save();
}

// Returns nullopt both when parsing yields no document and when the stored document is JSON null,
// so callers need a path for having no map state.
std::optional<MapState> SaveControl::LoadMapState() const {
    auto doc = SaveJson::Parse(GetString("MapState"), "MapState");
    if (!doc || doc->is_null()) return std::nullopt;
    return MapState::FromJson(*doc, "MapState");
}

void SaveControl::DeleteMapState(bool save) {
    SetString("MapState", "");
    if (save) Save();
}

// Returns false only for a shop type the switch does not handle, and in that case nothing is
// written or saved. A new ShopType needs its own case here.
bool SaveControl::SetShopLocation(ShopType shopType, bool unlocked, bool save) {
    switch (shopType) {
        // Info has no flag to store, yet it still counts as handled: the call returns true and
        // saves if asked.
        case ShopType::Info:
            break;
        case ShopType::Justice:
            SetBool("LocationJusticeUnlocked", unlocked);
            break;
        case ShopType::Talents:
            SetBool("LocationTalentsUnlocked", unlocked);
            break;
        case ShopType::Armoury:
            SetBool("LocationArmouryUnlocked", unlocked);
            break;
        case ShopType::Refinery:
            SetBool("LocationRefineryUnlocked", unlocked);
            break;
        case ShopType::Conversation:
            SetBool("MapConversationsUnlocked", unlocked);
            break;
        case ShopType::Replay:
            SetBool("LocationReplayUnlocked", unlocked);
            break;
        default:
            engine::Log::Error("Unhandled shop type, new type defined?");
            return false;
    }
    if (save) Save();
    return true;
}

// Drops the result of SetShopLocation, so an unhandled type shows up only in the log.
void SaveControl::UnlockShopLocation(ShopType shopType, bool save) {
    SetShopLocation(shopType, true, save);
}

void SaveControl::LockShopLocation(ShopType shopType, bool save) {
    SetShopLocation(shopType, false, save);
}

// Replaces the whole stored list, in the order given; passing an empty vector stores an empty
// array.
void SaveControl::SaveBulletinData(const std::vector<Bulletin>& bulletinData) {
    SaveJson::Value list = SaveJson::Value::array();
    for (const Bulletin& b : bulletinData) list.push_back(b.ToJson());
    SetString("BulletinData", SaveJson::Dump(list));
    Save();
}

std::vector<Bulletin> SaveControl::LoadBulletinData() const {
    std::vector<Bulletin> out;
    auto doc = SaveJson::Parse(GetString("BulletinData"), "BulletinData");
    if (!doc || doc->is_null()) return out;
    // Checked before the loop because iterating a JSON object would visit its values as if they
    // were bulletins.
    if (!doc->is_array()) {
        engine::Log::Warning("{}: expected a list of bulletins, found {}",
                             SaveJson::KeyContext("BulletinData"), engine::JsonHelpers::TypeName(*doc));
        return out;
    }
    for (const auto& element : *doc)
        out.push_back(Bulletin::FromJson(element, SaveJson::KeyContext("BulletinData")));
    return out;
}

// ---- Party chat ----

SaveControl::ConversationQueues SaveControl::GetMapConversations() const {
    ConversationQueues queues;
    auto doc = SaveJson::Parse(GetString("MapConversations"), "MapConversations");
    if (!doc || doc->is_null()) return queues;
    if (!doc->is_object()) {
        engine::Log::Warning("{}: expected an object, found {}", SaveJson::KeyContext("MapConversations"),
                             engine::JsonHelpers::TypeName(*doc));
        return queues;
    }
    for (const auto& [name, list] : doc->items()) {
        auto type = engine::EnumParse<ConversationCharacterType>(name);
        if (!type) {
            engine::Log::Warning("{}: unknown conversation character '{}' left out",
                                 SaveJson::KeyContext("MapConversations"), name);
            continue;
        }
        queues[*type] = SaveJson::StringListFrom(list, "MapConversations");
    }
    return queues;
}

// Replaces the whole stored object, so a character missing from the argument loses its queue.
// Entries that GetMapConversations left out as unknown therefore disappear once its result is
// written back.
void SaveControl::SaveMapConversations(const ConversationQueues& conversationList) {
    SaveJson::Value doc = SaveJson::Value::object();
    for (const auto& [type, list] : conversationList) doc[engine::EnumName(type)] = SaveJson::ToValue(list);
    SetString("MapConversations", SaveJson::Dump(doc));
    Save();
}

// Characters are stored here as enum numbers, not as names as in the conversation queues.
// Reordering ConversationCharacterType would make existing saves point to other characters.
std::vector<ConversationCharacterType> SaveControl::GetNewConversationData() const {
    std::vector<ConversationCharacterType> out;
    auto doc = SaveJson::Parse(GetString("NewConversationData"), "NewConversationData");
    if (!doc) return out;
    for (int value : SaveJson::IntListFrom(*doc, "NewConversationData")) {
        // A cast from int accepts numbers that match no enumerator, so each value is checked
        // first.
        if (engine::EnumIsDefined<ConversationCharacterType>(value)) {
            out.push_back(static_cast<ConversationCharacterType>(value));
        } else {
            engine::Log::Warning("{}: unknown conversation character {} left out",
                                 SaveJson::KeyContext("NewConversationData"), value);
        }
    }
    return out;
}

void SaveControl::SaveHasNewConversationData(const std::vector<ConversationCharacterType>& list) {
    SaveJson::Value doc = SaveJson::Value::array();
    for (ConversationCharacterType type : list) doc.push_back(static_cast<int>(type));
    SetString("NewConversationData", SaveJson::Dump(doc));
    Save();
}

void SaveControl::ClearNewConversationData() {
    SaveHasNewConversationData({});
}

std::vector<std::string> SaveControl::GetPersistentConversations() const {
    return GetStringList("PersistentConvos");
}

// Marks a conversation to survive ClearNonPersistConversations. An already marked one returns
// early without a write, and Save is left to the caller.
void SaveControl::SetConversationPersistent(std::string_view convo) {
    auto list = GetPersistentConversations();
    if (Contains(list, convo)) return;
    list.emplace_back(convo);
    SetStringList("PersistentConvos", list);
}

void SaveControl::ConversationViewed(std::string_view convoName, bool save) {
    auto list = GetAllConversationsViewed();
    if (!Contains(list, convoName)) list.emplace_back(convoName);
    SetStringList("ConversationsViewed", list);
    if (save) Save();
}

bool SaveControl::GetConversationViewed(std::string_view convoName) const {
    return Contains(GetAllConversationsViewed(), convoName);
}

std::vector<std::string> SaveControl::GetAllConversationsViewed() const {
    return GetStringList("ConversationsViewed");
}

// Uses the "_known" suffix, separate from the "_KnownToPlayer" flags of GetIsPlayerKnownToUser, so
// setting one does not change the other. Rose is again always known.
bool SaveControl::GetConversationCharacterKnown(ConversationCharacterType type) const {
    return type == ConversationCharacterType::Rose || GetBool(engine::EnumName(type) + "_known");
}

void SaveControl::SetConversationCharacterKnown(ConversationCharacterType type, bool value) {
    SetBool(engine::EnumName(type) + "_known", value);
}

void SaveControl::ClearNonPersistConversations(bool save) {
    auto persistent = GetPersistentConversations();
    ConversationQueues queues = GetMapConversations();
    // Filters each queue in place. A character whose conversations are all removed keeps an entry
    // with an empty list.
    for (auto& [type, list] : queues)
        std::erase_if(list, [&](const std::string& convo) { return !Contains(persistent, convo); });
    // Writing the queues always saves, whatever the flag says.
    SaveMapConversations(queues);
}

// Empties the queues for all characters, persistent conversations included, but leaves the
// persistent and viewed lists alone. The queues are written first because the Save happens inside
// ClearNewConversationData and so covers both changes.
void SaveControl::ClearAllConversations() {
    SetString("MapConversations", SaveJson::Dump(SaveJson::Value::object()));
    ClearNewConversationData();
}

void SaveControl::SetShowNewConvoIconInMapMenu(bool value) {
    SetBool("ShowNewIconInMap", value);
}

// Reading the flag uses it up: after SetShowNewConvoIconInMapMenu(true), the first call returns
// true and the next returns false. It saves only when there was a flag to clear, so repeated calls
// cost no extra saves.
bool SaveControl::GetNewConvoIconInMapMenuAndReset() {
    if (!GetBool("ShowNewIconInMap")) return false;
    SetBool("ShowNewIconInMap", false);
    Save();
    return true;
}

}  // namespace game
