// MapMasterControl: the map scene's root. At creation it loads the chapter group of the current chapter
// under the map screen and becomes the scene's access point to it and to its mission sequence.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "campaign/MapMissionSequence.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class Camera;
}

namespace game {

class UITransitionMap;

namespace map_master_detail {
VQZ_ENUM(DebugLaunchOptions, None = 0, PretendSuccess = 1, PretendFailed = 2)
}

class MapMasterControl : public engine::Component, public engine::SceneSingleton<MapMasterControl> {
public:
    using DebugLaunchOptions = map_master_detail::DebugLaunchOptions;
    static constexpr const char* kTitleScene = "Start";

    // Developer settings of the template; nothing in the game reads them.
    DebugLaunchOptions debugLaunchOptions = DebugLaunchOptions::None;
    bool debugDeletePlayerPrefsOnAwake = false;
    bool debugDeleteMapActivityDataOnAwake = false;
    bool debugAllowForceVictory = false;
    bool debugUnlockAllShopLocations = false;
    bool debugAllPlayersKnown = false;
    bool debugSetNitrumUnlocked = false;
    bool debugSetMeltdownAvailable = false;
    std::string debugSetCustomMapLevel;
    std::vector<Chapter> debugSetChapterStoryComplete;
    // The map screen; the chapter group goes under it.
    engine::Ref<UITransitionMap> uiTransitionMap;
    Chapter debugThisChapter = Chapter::UNDEFINED;
    bool debugExistingChapter = false;
    engine::Ref<engine::Camera> worldMapCamera;
    Chapter currChapter = Chapter::UNDEFINED;
    engine::Ref<MapMissionSequence> chapterSequence;

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    Chapter CurrentChapter() const { return currChapter; }
    // The template path of a chapter's group; empty, with an error, for a chapter that has none.
    static std::string ChapterResourceName(Chapter chapter);
    // The names of the levels a chapter's group offers as missions, in the group's order, each once; empty
    // for a chapter without a group.
    static std::vector<std::string> ChapterLevelNames(Chapter chapter);
    void SetupCurrentChapter() {}

private:
    void ReturnToTitle();
};

}  // namespace game
