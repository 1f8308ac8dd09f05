// MapActivitySideMission: its portrait, completion and launch.
#include "campaign/graph/MapActivitySideMission.h"

#include "campaign/hub/UITransitionMapMissionSummary.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "save/SaveControl.h"

namespace game {

// Ties one map location to one level: the portrait follows playerType, completion is read from the
// save under the level's name, and a launch hands the level to the briefing screen. LevelName
// links the map to the save, so the debug operations write their result under that same name.
// Cancelling the briefing leads back to the map with the location buttons enabled.
ActivityIconType MapActivitySideMission::activityIconType() const {
    switch (playerType) {
        case PlayerType::Rose:
            return ActivityIconType::MissionRose;
        case PlayerType::Wolf:
            return ActivityIconType::MissionWolf;
        case PlayerType::Doc:
            return ActivityIconType::MissionDoc;
        case PlayerType::Seven:
            return ActivityIconType::MissionSeven;
        default:
            return ActivityIconType::MissionGeneric;
    }
}

// The save knows the level by its template's name without the clone suffix, not by the resource
// path. An empty path or a failed load gives an empty name, which IsCompleted reads as not
// complete.
std::string MapActivitySideMission::LevelName() const {
    engine::SceneObject* tpl = levelResource.empty() ? nullptr : engine::TemplateLoader::Load(levelResource);
    return tpl ? engine::WithoutCloneSuffix(tpl->name) : std::string();
}

bool MapActivitySideMission::IsCompleted() {
    SaveControl* save = SaveControl::instance();
    const std::string name = LevelName();
    return save && !name.empty() && save->GetLevelComplete(name);
}

void MapActivitySideMission::LaunchActivity() {
    MapActivityLocation::LaunchActivity();
    UITransitionMapMissionSummary* summary = UITransitionMapMissionSummary::instance();
    // With no briefing there is no cancel callback to wait for, so the cancel step runs here and
    // the location buttons are enabled again.
    if (!summary) {
        engine::Log::Error("{}: the map has no mission briefing screen", gameObject()->name);
        LevelLaunchCancelled();
        return;
    }
    engine::Ref<MapActivitySideMission> self(this);
    summary->Activate(
        levelResource,
        [self] {
            if (MapActivitySideMission* mission = self.get()) mission->LevelLaunchCancelled();
        },
        nullptr, false);
}

void MapActivitySideMission::LevelLaunchCancelled() {
    EnableLocationButtons();
}

void MapActivitySideMission::DebugSetAllAsComplete() {
    if (SaveControl* save = SaveControl::instance()) save->SetLevelComplete(LevelName(), false, true, false);
    MapActivity::DebugSetAllAsComplete();
}

// The level record must be written besides the base call, because IsCompleted reads that record
// and not a key.
void MapActivitySideMission::DebugSetComplete() {
    MapActivity::DebugSetComplete();
    if (SaveControl* save = SaveControl::instance()) save->SetLevelComplete(LevelName(), true, true, false);
}

void MapActivitySideMission::DebugSetIncomplete() {
    MapActivity::DebugSetIncomplete();
    if (SaveControl* save = SaveControl::instance()) save->SetLevelComplete(LevelName(), true, false, true);
}

VQZ_COMPONENT(MapActivitySideMission, game::MapActivityLocation) {
    VQZ_FIELDS(r, levelResource, playerType);
}

}  // namespace game
