// MapMasterControl: loading the chapter group, and the names it gives map activities in the save.
#include "campaign/MapMasterControl.h"

#include <algorithm>

#include "campaign/MapActivity.h"
#include "campaign/graph/MapActivityLevel.h"
#include "campaign/graph/MapChapterGroup.h"
#include "campaign/hub/MapScreens.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "level/SessionSettings.h"
#include "save/MapActivityNames.h"
#include "ui/SceneChange.h"

namespace game {

// Puts the current chapter's group into the map scene and supplies the names under which the save
// files its activities. Awake turns the session's chapter into a template path, instantiates that
// template under the map screen and publishes its sequence and chapter. The name lookup goes
// through that published sequence, so it yields no name until Awake has set it. ChapterLevelNames
// reads the same templates without instantiating them. An empty path stands for a chapter without
// a group, and both callers test for it before loading.
std::string MapMasterControl::ChapterResourceName(Chapter chapter) {
    switch (chapter) {
        case Chapter::Chapter1:
            return "Prefabs/ChapterGroups/Chapter1Group";
        case Chapter::Chapter2:
            return "Prefabs/ChapterGroups/Chapter2Group";
        case Chapter::Chapter3:
            return "Prefabs/ChapterGroups/Chapter3Group";
        case Chapter::Chapter4:
            return "Prefabs/ChapterGroups/Chapter4Group";
        case Chapter::Demo:
            return "Prefabs/ChapterGroups/DemoChapterGroup";
        case Chapter::DemoEp3Preview:
            return "Prefabs/ChapterGroups/DemoChapter3Group";
        case Chapter::AR:
            return "Prefabs/ChapterGroups/ARChapterGroup";
        case Chapter::iOSRetailDemo:
            return "Prefabs/ChapterGroups/iOSRetailDemoChapterGroup";
        case Chapter::DemoEp4Preview:
            return "Prefabs/ChapterGroups/DemoChapter4Group";
        default:
            engine::Log::Error(
                "Unhandled Chapter enum when when finding resource for chapter group! This will be fatal!");
            return {};
    }
}

std::vector<std::string> MapMasterControl::ChapterLevelNames(Chapter chapter) {
    std::vector<std::string> names;
    const std::string path = ChapterResourceName(chapter);
    engine::SceneObject* group = path.empty() ? nullptr : engine::TemplateLoader::Load(path);
    if (!group) return names;
    for (MapActivityLevel* mission : group->GetComponentsInChildren<MapActivityLevel>(true)) {
        // Missions without a level name are passed over, and a repeated level keeps its first
        // place: levels A, B, A give A, B.
        std::string name = MapActivityLevel::LevelNameOf(mission->levelResource);
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    }
    return names;
}

void MapMasterControl::Awake() {
    SessionSettings* settings = SessionSettings::instance();
    // Without session settings the chapter counts as UNDEFINED. In that case a group already
    // placed in the scene is used as it is; with a defined chapter, that group is replaced by the
    // loaded one.
    const Chapter chapter = settings ? settings->currentChapter : Chapter::UNDEFINED;
    MapChapterGroup* group = GetComponentInChildren<MapChapterGroup>(true);
    if (chapter != Chapter::UNDEFINED) {
        if (group) engine::Destroy(group->gameObject());
        // Cleared because the old group is on its way out; from here on the pointer may only name
        // the new instance.
        group = nullptr;
        const std::string path = ChapterResourceName(chapter);
        engine::SceneObject* tpl = path.empty() ? nullptr : engine::TemplateLoader::Load(path);
        // The group component has to sit on the template's root object. Testing it here, before
        // anything is instantiated, is what lets the lookup on the copy further down find it.
        if (!tpl || !tpl->GetComponent<MapChapterGroup>()) {
            // A map with no chapter offers nothing and cannot be left; the title can go on.
            engine::Log::Error("MapMasterControl: no chapter group for {} at '{}'; back to the title",
                               engine::EnumName(chapter), path);
            ReturnToTitle();
            return;
        }
        UITransitionMap* screen = uiTransitionMap.get();
        engine::SceneObject* parent = screen ? screen->gameObject() : gameObject();
        engine::SceneObject* made = engine::Instantiate(tpl, parent);
        made->transform().SetLocalPosition(engine::Vec3{});
        group = made->GetComponent<MapChapterGroup>();
    }
    if (!group) {
        engine::Log::Error("MapMasterControl: the map holds no chapter group; back to the title");
        ReturnToTitle();
        return;
    }
    // Sequence and chapter are set before the screen is activated, so whatever the activation runs
    // can already read them. The early returns above skip all of this and leave the screen
    // inactive.
    chapterSequence = group->GetComponentInChildren<MapMissionSequence>(true);
    currChapter = group->chapter;
    // The group has the last word on the chapter: a scene opened with an UNDEFINED session chapter
    // writes its own group's chapter back to the session.
    if (settings) settings->currentChapter = group->chapter;
    if (UITransitionMap* screen = uiTransitionMap.get()) screen->Activate();
}

void MapMasterControl::ReturnToTitle() {
    SceneChange::Request(kTitleScene, false);
}

namespace {

// The name pairs the sequence's area with the activity's object name, so equal object names in
// different areas stay apart. The activity is dereferenced unchecked and must not be null.
std::optional<MapActivityName> NameOnTheMap(const MapActivity* activity) {
    MapMasterControl* map = MapMasterControl::instance();
    MapMissionSequence* sequence = map != nullptr ? map->chapterSequence.get() : nullptr;
    if (sequence == nullptr) return std::nullopt;
    return MapActivityName{sequence->mapAreaName, activity->gameObject()->name};
}

// The comma expression makes the call the initializer of a namespace-scope constant, so the lookup
// is installed during static initialization. Only the function's address is handed over; no map
// has to exist yet.
[[maybe_unused]] const bool installed = (MapActivityNames::Install(&NameOnTheMap), true);

}  // namespace

VQZ_COMPONENT(MapMasterControl, engine::Component) {
    VQZ_FIELDS(r, debugLaunchOptions, debugDeletePlayerPrefsOnAwake, debugDeleteMapActivityDataOnAwake,
               debugAllowForceVictory, debugUnlockAllShopLocations, debugAllPlayersKnown,
               debugSetNitrumUnlocked, debugSetMeltdownAvailable, debugSetCustomMapLevel,
               debugSetChapterStoryComplete, uiTransitionMap, debugThisChapter, debugExistingChapter,
               worldMapCamera, currChapter, chapterSequence);
}

}  // namespace game
