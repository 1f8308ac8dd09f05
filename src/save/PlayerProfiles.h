// PlayerProfiles: desktop player profiles: the profile list in stored settings, the selected profile with
// its cached summary, and creating, selecting and deleting profiles. Not used on phones and tablets.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "save/PlayerProfile.h"

namespace game {

class SaveControl;

class PlayerProfiles {
public:
    static constexpr const char* kProfileListKey = "PLAYER_PROFILE_LIST";
    static constexpr const char* kLastSelectedKey = "LAST_SELECTED_PROFILE";
    // Where an unreadable profile list is kept when the list is rebuilt, so none of its bytes are lost.
    static constexpr const char* kUnreadableListKey = "PLAYER_PROFILE_LIST_UNREADABLE";

    // The selected profile's cached summary; empty, false or 0 while none is selected.
    static inline std::string selectedPlayerProfile_profileID;
    static inline std::string selectedPlayerProfile_name;
    static inline bool selectedPlayerProfile_unlockedRose = false;
    static inline bool selectedPlayerProfile_unlockedWolf = false;
    static inline bool selectedPlayerProfile_unlockedDoc = false;
    static inline bool selectedPlayerProfile_unlockedSeven = false;
    static inline std::string selectedPlayerProfile_currentChapter;
    static inline std::string selectedPlayerProfile_currentLevel;
    static inline int selectedPlayerProfile_currentMoney = 0;
    static inline int selectedPlayerProfile_currentTokens = 0;
    static inline std::string selectedPlayerProfile_saveDateTime;

    // The stored records; empty when the list is absent. A list that does not parse is reported, kept aside
    // and rebuilt from the readable records plus every profile whose save texts are in the store.
    static std::vector<PlayerProfile> GetPlayerProfileList();
    static void SetPlayerProfileList(const std::vector<PlayerProfile>& list, bool doSave);
    static PlayerProfile CreatePlayerProfile(std::string_view name, std::string_view customProfileID,
                                             bool doSave);
    static bool SelectPlayerProfile(std::string_view profileID);
    static bool DeletePlayerProfile(std::string_view profileID, bool doSave);
    static void CachePlayerProfileData(const PlayerProfile& profile);
    static bool UpdateSelectedPlayerProfileData(bool doSave);

    // The first step of SaveControl::instance on desktop: the last used profile, else "Default".
    static void SelectPlayerProfileWhenNoneSelected();
    // Run by every Save while a profile is selected: refreshes the summary and writes it to the list
    // without flushing.
    static void RefreshSelectedProfileSummary(SaveControl& save);

    // "d MMM yyyy HH:mm" in the current locale.
    static std::string ProfileDateText(std::chrono::system_clock::time_point time);

private:
    static void ClearCachedProfileData();
    static std::vector<std::string> StoredProfileIDs();
};

}  // namespace game
