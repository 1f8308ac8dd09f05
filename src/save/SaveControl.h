// The save: the current profile's text, integer and flag dictionaries, their typed accessors, and Save.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Time.h"
#include "save/Bulletin.h"
#include "save/ConversationCharacterType.h"
#include "save/MapState.h"
#include "save/OrderedDictionary.h"

namespace game {

class MapActivity;

// One per run, kept across scene changes. Every change outlasts the run only after Save(); setters that take
// a `save` or `doSave` flag call Save() themselves when it is true.
class SaveControl : public engine::Component, public engine::SceneSingleton<SaveControl> {
public:
    static constexpr const char* kInstanceTemplate = "Prefabs/SaveControl/SaveControl";
#ifdef VQZ_DEVELOPER_BUILD
    // Set by the options' developer button; kept for inspecting a save in a debugger.
    bool debugValues = false;
#endif

    enum class Difficulty : int { Normal = 0, Easy = 1 };
    friend const char* VqzEnumText(Difficulty*) { return "Normal = 0, Easy = 1"; }
    enum class AntialiasingSetting : int { None = 0, Fast = 1, Good = 2 };
    friend const char* VqzEnumText(AntialiasingSetting*) { return "None = 0, Fast = 1, Good = 2"; }

    using Clock = engine::Time::WallClock;
    using ConversationCharacterType = game::ConversationCharacterType;
    using ConversationQueues = std::map<ConversationCharacterType, std::vector<std::string>>;

    static constexpr const char* baseMasterStringKey = "MasterString";
    static constexpr const char* baseMasterIntKey = "MasterInt";
    static constexpr const char* baseMasterBoolKey = "MasterBool";
    static constexpr const char* masterVersionKey = "Version";
    // Appended to a stored text's key for the entries of that text that could not be read.
    static constexpr const char* unreadableSuffix = "_UNREADABLE";
    static std::string UnreadableKey(std::string_view masterKey);
    static constexpr int SAVE_FILE_VERSION = 2;
    static constexpr const char* defaultProfileName = "ZQ DEFAULT";
    static constexpr const char* defaultProfileID = "Default";
    // The selected desktop profile's id; empty while none is selected (the base keys are used then).
    static inline std::string SelectedPlayerProfile;

    OrderedDictionary<std::string> stringValues;
    OrderedDictionary<int> intValues;
    OrderedDictionary<bool> boolValues;
    char listSplitChar = '~';
    char elementSplitChar = '!';
    // Milliseconds, mirrored into TOTAL_PLAYTIME.
    std::int64_t totalPlayTime = 0;
    std::vector<std::string> missionsCompleted;
    std::vector<std::string> missionsSkipped;

    // ---- Lifecycle and dictionaries ----
    static SaveControl* instance();
    // Start-up: creates the component on mobile platforms, only loads the file store on desktop ones.
    static void Init();
    static std::string masterStringKey();
    static std::string masterIntKey();
    static std::string masterBoolKey();
    static std::string BuildMasterStringKey(std::string_view profileID);
    static std::string BuildMasterIntKey(std::string_view profileID);
    static std::string BuildMasterBoolKey(std::string_view profileID);

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void OnDestroy() override { PackNow(); }
    // Leaving the game (a suspend, the window losing focus) writes what was asked for at once.
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    ~SaveControl() override;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetBool(std::string_view key, bool value);
    std::string GetString(std::string_view key) const;
    int GetInt(std::string_view key) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    bool ContainsKey(std::string_view key) const;

    // Asks for the save to be written: the three dictionaries, as they are now, are packed into stored
    // settings at the end of the frame, or sooner when the store is read, the dictionaries change again,
    // the profile or the scene changes, the game is suspended or this component goes; the store is then
    // written as ZQPlayerPrefs::Save says. Requests with no change between them cost one pack. False when
    // the store cannot be written, or when the save belongs to a newer release and is therefore not
    // written.
    bool Save();
    // Packs a requested save into stored settings now (it is otherwise packed at the end of the frame).
    void PackNow();
    static bool SaveAll();
    void DeleteAll();
    // Replaces the dictionaries by what stored settings hold; false when malformed entries were skipped.
    bool CreateDictionaries();
    // Brings an older save up to date; the upgrade steps for saves before SAVE_FILE_VERSION go here.
    void UpgradeSaveFile();
    // Refreshes the saved weapon records of the four party members from their templates.
    void RefreshEquippedWeaponStats();
    // Creates the default character records a new save lacks.
    void SetupDefaultCharacterStatsIfNecessary();

    static std::string DateTimeToSaveString(Clock time);
    static std::optional<Clock> SaveStringToDateTime(std::string_view text);

    std::int64_t GetTotalPlayTime() const;
    void SaveTotalPlayTime();
    engine::Routine PlayTimeRoutine();

    // ---- Export string and developer files ----
    std::string GenerateSaveControlString(Clock& timeStamp);
    // On failure nothing changes (the dictionaries and stored texts are as before) and `dateTime` is now.
    bool ImportSaveControlString(std::string_view text, Clock& dateTime);
    static bool GetSaveControlStringHeader(std::string_view text, Clock& dateTime);
    bool WriteSaveToFile();
    bool ImportSaveFromFile();

    // ---- Device-level settings (shared by every profile) ----
    static int GetSaveVersion();
    static bool GetAudioEnabled();
    static void SetAudioEnabled(bool on);
    static bool GetMusicEnabled();
    static void SetMusicEnabled(bool on);
    static float GetAudioVolume();
    static void SetAudioVolume(float volume);
    static float GetMusicVolume();
    static void SetMusicVolume(float volume);
    static bool GetCameraBlurDisabled();
    static void DisableCameraBlur();
    static void EnableCameraBlur();
    static bool GetCameraZoomEnabled();
    static void SetCameraZoomEnabled(bool on);
    static bool GetFastForwardEnabled();
    static void SetFastForwardEnabled(bool on);
    static bool GetMoveConfirmEnabled();
    static void SetMoveConfirmEnabled(bool on);
    static AntialiasingSetting GetAntialiasingSetting();
    static void SetAntialiasingSetting(AntialiasingSetting setting, bool doSave);
    static bool GetFirstPlayHappened();
    static void SetFirstPlayHappened();
    static void SetStartSceneChapter(Chapter chapter);
    static Chapter GetStartSceneChapter();

    // ---- Levels and objectives ----
    bool GetLevelComplete(std::string_view levelName);
    void SetLevelComplete(std::string_view levelName, bool save, bool isComplete = true,
                          bool clearConvoData = true);
    void SetLevelSkipped(std::string_view levelName, bool save, bool isComplete = true);
    bool GetLevelSkipped(std::string_view levelName);
    std::vector<std::string> GetLevelCompleteHistory() const;
    std::vector<std::string> GetLevelSkippedHistory() const;
    bool GetMissionComplete(std::string_view levelName, std::string_view missionName) const;
    void SetMissionComplete(std::string_view levelName, std::string_view missionName, bool isComplete);
    int GetNumTimesFailedLevel(std::string_view levelName) const;
    int GetNumTimesFailedLevelAndIncrement(std::string_view levelName);
    void ResetNumTimesFailedLevel();
    std::string currentLevelControlResource() const;
    void SetCurrentLevelControlResource(std::string_view resource);
    std::vector<PlayerType> currentLevelRoster() const;
    void SetCurrentLevelRoster(const std::vector<PlayerType>& roster);

    // ---- Chapters and characters ----
    bool GetChapterUnlocked(Chapter chapter) const;
    bool GetChapterAvailable(Chapter chapter) const;
    void SetChapterUnlocked(Chapter chapter);
    void SetChapterAvailable(Chapter chapter);
    bool GetChapterCompletedStory(Chapter chapter) const;
    void SetChapterCompletedStory(Chapter chapter);
    Chapter GetFurthestChapterUnlocked() const;
    Chapter GetFurthestChapterCompletedStory() const;
    bool GetShouldShowPreviewButton() const { return false; }
    bool GetShouldShowRecapCh3Button() const { return false; }
    bool GetIsPlayerKnownToUser(PlayerType playerType) const;
    void SetPlayerIsKnownToUser(PlayerType playerType, bool isKnown, bool save);
    bool GetHasShownChapter2Prologue() const;
    void SetHasShownChapter2Prologue(bool value, bool save);
    // The intro pages of a chapter's map, shown once per save.
    bool GetHasShownMapIntroPages(Chapter chapter) const;
    void SetHasShownMapIntroPages(Chapter chapter, bool value, bool save);

    // ---- World map (keys need the names the map scene gives, see MapActivityNames) ----
    void SetMapActivityComplete(const MapActivity* activity, bool isComplete, bool doSave);
    bool GetMapActivityComplete(const MapActivity* activity) const;
    void SetMapActivityLocked(const MapActivity* activity, bool isLocked);
    bool GetMapActivityLocked(const MapActivity* activity) const;
    void SetMapActivityTimesLaunched(const MapActivity* activity, int numTimesLaunched);
    int GetMapActivityTimesLaunched(const MapActivity* activity) const;
    void SetMapActivityWasEvaluatedOnce(const MapActivity* activity);
    bool GetMapActivityWasEvaluatedOnce(const MapActivity* activity) const;
    void SaveMapState(const MapState& mapState);
    std::optional<MapState> LoadMapState() const;
    void DeleteMapState(bool save);
    bool GetJusticeStationUnlocked() const { return GetBool("LocationJusticeUnlocked"); }
    bool GetTalentTerminalUnlocked() const { return GetBool("LocationTalentsUnlocked"); }
    bool GetArmouryUnlocked() const { return GetBool("LocationArmouryUnlocked"); }
    bool GetRefineryUnlocked() const { return GetBool("LocationRefineryUnlocked"); }
    bool GetReplayUnlocked() const { return GetBool("LocationReplayUnlocked"); }
    bool GetMapConversationsUnlocked() const { return GetBool("MapConversationsUnlocked"); }
    void SetJusticeStationUnlocked() { SetBool("LocationJusticeUnlocked", true); }
    void SetTalentTerminalUnlocked() { SetBool("LocationTalentsUnlocked", true); }
    void SetArmouryUnlocked() { SetBool("LocationArmouryUnlocked", true); }
    void SetRefineryUnlocked() { SetBool("LocationRefineryUnlocked", true); }
    void SetReplayUnlocked() { SetBool("LocationReplayUnlocked", true); }
    void SetMapConversationsUnlocked() { SetBool("MapConversationsUnlocked", true); }
    void SetJusticeStationLocked() { SetBool("LocationJusticeUnlocked", false); }
    void SetTalentTerminalLocked() { SetBool("LocationTalentsUnlocked", false); }
    void SetArmouryLocked() { SetBool("LocationArmouryUnlocked", false); }
    void SetRefineryLocked() { SetBool("LocationRefineryUnlocked", false); }
    void SetReplayLocked() { SetBool("LocationReplayUnlocked", false); }
    void SetMapConversationsLocked() { SetBool("MapConversationsUnlocked", false); }
    void UnlockShopLocation(ShopType shopType, bool save);
    void LockShopLocation(ShopType shopType, bool save);
    void SaveBulletinData(const std::vector<Bulletin>& bulletinData);
    std::vector<Bulletin> LoadBulletinData() const;

    // ---- Party chat ----
    ConversationQueues GetMapConversations() const;
    void SaveMapConversations(const ConversationQueues& conversationList);
    std::vector<ConversationCharacterType> GetNewConversationData() const;
    void SaveHasNewConversationData(const std::vector<ConversationCharacterType>& list);
    void ClearNewConversationData();
    std::vector<std::string> GetPersistentConversations() const;
    void SetConversationPersistent(std::string_view convo);
    void ConversationViewed(std::string_view convoName, bool save);
    bool GetConversationViewed(std::string_view convoName) const;
    std::vector<std::string> GetAllConversationsViewed() const;
    bool GetConversationCharacterKnown(ConversationCharacterType type) const;
    void SetConversationCharacterKnown(ConversationCharacterType type, bool value);
    void ClearNonPersistConversations(bool save);
    void ClearAllConversations();
    void SetShowNewConvoIconInMapMenu(bool value);
    bool GetNewConvoIconInMapMenuAndReset();

    // ---- Difficulty, help and tips ----
    Difficulty GetDifficulty() const;
    void SetDifficulty(Difficulty difficulty);
    bool GetPlayerHasSelectedDifficulty() const { return GetBool("HAS_SELECTED_DIFFICULTY"); }
    void SetPlayerHasSelectedDifficulty(bool value) { SetBool("HAS_SELECTED_DIFFICULTY", value); }
    bool LiveHelpEnabled() const { return GetBool("LIVE_HELP"); }
    void SetLiveHelpEnabled(bool on, bool doSave);
    bool GetGameTipsDisabled() const { return GetBool("GameTipsDisabled"); }
    void SetGameTipsDisabled(bool value, bool save = true);

    // ---- Tutorial steps (setters set the flag and save) ----
    bool GetDisplayedReplayTutorial() const { return GetBool("DisplayedReplayTutorial"); }
    void SetDisplayedReplayTutorial() { SetFlagAndSave("DisplayedReplayTutorial"); }
    bool GetDisplayedChatTutorial() const { return GetBool("DisplayedChatTutorial"); }
    void SetDisplayedChatTutorial() { SetFlagAndSave("DisplayedChatTutorial"); }
    bool GetRangedTutorialCompleted() const { return GetBool("RangedTutorialComplete"); }
    void SetRangedTutorialCompleted() { SetFlagAndSave("RangedTutorialComplete"); }
    bool GetPowerTutorialCompleted() const { return GetBool("PowerTutorialComplete"); }
    void SetPowerTutorialCompleted() { SetFlagAndSave("PowerTutorialComplete"); }
    bool GetCoverTutorialCompleted() const { return GetBool("CoverTutorialComplete"); }
    void SetCoverTutorialCompleted() { SetFlagAndSave("CoverTutorialComplete"); }
    bool GetJusticeTerminalTutorialComplete() const { return GetBool("JusticeTerminalComplete"); }
    void SetJusticeTerminalTutorialComplete() { SetFlagAndSave("JusticeTerminalComplete"); }
    bool GetSevenTutorialCompleted() const { return GetBool("SevenTutorialComplete"); }
    void SetSevenTutorialCompleted() { SetFlagAndSave("SevenTutorialComplete"); }
    bool GetHasDoneJusticeMissionIntro() const { return GetBool("JUSTICE_MISSION_INTRO"); }
    void JusticeMissionIntroDone() { SetFlagAndSave("JUSTICE_MISSION_INTRO"); }

    // ---- Introductions and one-time markers (setters do not save) ----
    bool HasDoneGemsPickupConvo() const { return GetBool("DONE_GEMS_INTRO"); }
    void SetHasDoneGemsPickupConvo(bool value) { SetBool("DONE_GEMS_INTRO", value); }
    bool HasDoneHealthSpawnConvo() const { return GetBool("DONE_HEALTH_SPAWN_INTRO"); }
    void SetHasDoneHealthSpawnConvo(bool value) { SetBool("DONE_HEALTH_SPAWN_INTRO", value); }
    bool HasDoneJusticeSpawnConvo() const { return GetBool("DONE_JUSTICE_SPAWN_INTRO"); }
    void SetHasDoneJusticeSpawnConvo(bool value) { SetBool("DONE_JUSTICE_SPAWN_INTRO", value); }
    bool HasDoneJusticeChargedConvo() const { return GetBool("DONE_JUSTICE_CHARGED_INTRO"); }
    void SetHasDoneJusticeChargedConvo(bool value) { SetBool("DONE_JUSTICE_CHARGED_INTRO", value); }
    bool HasDoneLastJusticeForLevelConvo() const { return GetBool("DONE_LAST_JUSTICE_SPAWN_INTRO"); }
    void SetHasDoneLastJusticeForLevelConvo(bool value) { SetBool("DONE_LAST_JUSTICE_SPAWN_INTRO", value); }
    bool GetCanNagJusticeCharged() const { return GetBool("CAN_NAG_JUSTICE_POWER_CHARGED"); }
    void SetCanNagJusticeCharged(bool value) { SetBool("CAN_NAG_JUSTICE_POWER_CHARGED", value); }
    bool GetHasUsedWormhole() const { return GetBool("HAS_USED_WORMHOLE"); }
    void SetHasUsedWormhole(bool value) { SetBool("HAS_USED_WORMHOLE", value); }
    bool GetDeclinedRatings() const { return GetBool("STORE_RATING_DECLINED"); }
    void SetDeclinedRatings(bool value) { SetBool("STORE_RATING_DECLINED", value); }
    bool GetHasPlayedCutscene(std::string_view cutsceneName) const;
    void SetHasPlayedCutscene(std::string_view cutsceneName, bool played);

    // ---- Timers: minutes since a stored date, cut towards zero ----
    void FudgedCritical();
    int GetMinutesSinceLastFudgedCritical() const;
    void FudgedLuckyShot();
    int GetMinutesSinceLastFudgedLuckyShot() const;
    void SaveTimeDateNaggedshops();
    int GetMinutesSinceLastNaggedShops() const;
    void SaveTimeDateNaggedAndroidReview();
    int GetMinutesSinceLastNaggedAndroidReview() const;
    void SaveTimeDateVisitedPowerShop();
    int GetMinutesSinceLastVisitedPowerShop() const;
    void SaveTimeDateVisitedArmoury();
    int GetMinutesSinceLastVisitedArmoury() const;
    void SaveTimeDateVisitedUpgrades();
    int GetMinutesSinceLastVisitedUpgrades() const;
    void RecordRatedGame();

    // ---- Achievements ----
    void SetPersistAchievementCounts(const std::map<std::string, int>& counts);
    std::map<std::string, int> GetPersistAchievementCounts() const;
    void SetUnsentAchievementSteps(const std::map<std::string, int>& steps);
    std::map<std::string, int> GetUnsentAchievementSteps() const;
    void AchievementCompleted(std::string_view achievementID, bool save);
    std::vector<std::string> GetAllAchievementsCompleted() const;
    bool GetIsAchievementCompleted(std::string_view achievementID) const;
    void ClearAllAchievementsCompleted(bool save);

private:
    struct Snapshot;

    // The requested pack, run by ZQPlayerPrefs before the store is next used.
    void PackIntoStore();
    // Whether a pack of this component waits in ZQPlayerPrefs, and for which profile's keys.
    bool packDeferred = false;
    std::string deferredProfile;

    // What a request last stored of an achievements map, and the text it stored it as: a request that finds
    // both unchanged skips turning the map into text again.
    struct StoredCounts {
        std::map<std::string, int> values;
        std::string text;
        bool valid = false;
    };
    StoredCounts storedAchievementCounts, storedUnsentSteps;
    void StoreCountsIfChanged(StoredCounts& stored, const std::map<std::string, int>& now,
                              std::string_view key,
                              void (SaveControl::*store)(const std::map<std::string, int>&));

    void SetFlagAndSave(std::string_view key);
    std::vector<std::string> GetStringList(std::string_view key) const;
    void SetStringList(std::string_view key, const std::vector<std::string>& list);
    std::optional<std::string> MapActivityKey(const MapActivity* activity, std::string_view infix) const;
    bool SetShopLocation(ShopType shopType, bool unlocked, bool save);
    void StoreNow(std::string_view key);
    int MinutesSince(std::string_view key, int whenAbsent) const;
    void AdjustStatsRecordPerDifficulty(PlayerType playerType, Difficulty difficulty);
    Snapshot TakeSnapshot() const;
    void RestoreSnapshot(const Snapshot& snapshot);
    bool ImportPackedTexts(const std::string& bools, const std::string& ints, const std::string& strings);
    static void KeepUnreadable(const std::string& masterKey, std::vector<std::string>& rejected);
};

}  // namespace game
