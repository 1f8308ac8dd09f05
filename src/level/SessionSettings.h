// SessionSettings: what survives scene changes for one run but is never saved (chapter, scene hand-overs,
// replay and AR launch flags, demo switches, input mode), plus caches of level and power display data so
// map, replay and shop screens need not load those templates again.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/CachedLevelInformation.h"
#include "board/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "level/CachedSpecialPowerInformation.h"

namespace game {

class SessionSettings : public engine::Component, public engine::SceneSingleton<SessionSettings> {
public:
    static constexpr const char* kInstanceTemplate = "Prefabs/Utilities/SessionSettings";
    static constexpr const char* kLevelFolder = "Prefabs/LevelData/";
    // Width-to-height ratio from which a display counts as a notch display.
    static inline float iPhoneX_AspectRatio = 2.0f;

#ifdef VQZ_DEVELOPER_BUILD
    // Developer cheats; nothing reads them in a player's build, which does not have them.
    bool cheatUnlockAll = false;
    bool cheatUnlockRefinery = false;
#endif
    Chapter currentChapter = Chapter::UNDEFINED;
    std::string sceneToLoadAfterMovie;
    bool showSkipInMovie = false;
    bool isReplayLevel = false;
    std::string aSyncLevelLoad;
    bool playerProfileIsSelected = false;
    bool launchInARMode = false;
    bool wonLastMission = false;
    bool appleiPhoneXDisplay = false;
    engine::Time::WallClock lastAutosaveDateTime = engine::Time::WallClock::min();
    InputMode inputMode = InputMode::MOUSE_TOUCH;
    std::optional<std::vector<CachedSpecialPowerInformation>> rosePowers, wolfPowers, docPowers, sevenPowers;
    bool demoBuild = false;
    std::string demoBuildStartScene = "Start";
    bool playedPrologueAfterSplash = false;
    // The start-up scene's intro has played in this run (it plays once, not after every level).
    bool bootIntroShown = false;

    static SessionSettings* instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Whether the installed AR session can run here (the desktop one cannot).
    bool isARSupported() const;
    void ResetAll();
    std::string GetAsyncLevelAndClear();

    // The level's display data, or none when its template cannot be loaded. One record per level template:
    // a lookup by path finds the record a lookup by name made, and the other way round.
    static const CachedLevelInformation* GetCachedLevelInformation(std::string_view levelName,
                                                                   bool appendPathToName);
    static int CachedLevelInformationCount();

    // Builds each character's list once.
    void BuildCachedPowerInfo();
    static std::optional<CachedSpecialPowerInformation> CreatePowerInfo(const std::string& resourceName);
    const CachedSpecialPowerInformation* GetPower(PlayerType player, std::string_view resourceName) const;

    // The cached names and descriptions read again in the current language, in place: screens may hold the
    // records.
    void RefreshCachedTexts();

    // The notch-display decision for a screen size; a zero height never counts.
    static bool IsNotchDisplay(int width, int height);

private:
    engine::LanguageListener languageChange;

    struct LevelCacheEntry {
        std::unique_ptr<CachedLevelInformation> info;
        std::vector<std::string> lookups;  // the names and paths this record was asked for
    };
    static std::vector<LevelCacheEntry>& LevelCache();
};

}  // namespace game
