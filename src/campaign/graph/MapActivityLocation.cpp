// MapActivityLocation: the location rule, registration at the location and the path lines.
#include "campaign/graph/MapActivityLocation.h"

#include "board/triggers/TriggerKinds.h"
#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/graph/MapLocation.h"
#include "campaign/hub/UITransitionMapIconPickerGamepad.h"
#include "engine/content/Reflection.h"

namespace game {

// Walks the activity graph through map locations. A completed activity clears its lines, marks its
// place visited and passes the evaluation on to its children; an open one claims its location if
// it can. Launching goes through the base first and then takes gamepad focus off the icon picker.
void MapActivityLocation::SetupMissionAsActiveLocation() {
    if (MapLocation* location = mapLocation.get()) location->SetMapActivity(this);
    SetLinesActive(true);
}

void MapActivityLocation::LaunchActivity() {
    MapActivity::LaunchActivity();
    if (UITransitionMapIconPickerGamepad* picker = UITransitionMapIconPickerGamepad::instance())
        picker->LoseGamepadFocus();
}

void MapActivityLocation::EvaluateStatus() {
    // Returning here also keeps the children of a locked activity from being evaluated through it.
    if (isLocked()) return;
    if (IsCompleted()) {
        SetLinesActive(false);
        if (MapLocation* location = mapLocation.get()) location->locationVisited = true;
        EvaluateChildren();
        return;
    }
    if (CheckIfCanActivate()) SetupMissionAsActiveLocation();
}

bool MapActivityLocation::CheckIfCanActivate() const {
    MapLocation* location = mapLocation.get();
    // An activity without a location can always activate; on an occupied one only a priority
    // mission can.
    return !location || !location->locationOccupied() || priorityMission;
}

void MapActivityLocation::SetLinesActive(bool on) {
    for (const auto& ref : mapLines) {
        MapLineTrigger* line = ref.get();
        // Lines already in the wanted state are left alone, so repeated evaluations do not trigger
        // them again.
        if (!line || line->isActivated == on) continue;
        if (on)
            line->Activate();
        else
            line->Deactivate();
    }
}

void MapActivityLocation::EnableLocationButtons() {
    MapMasterControl* map = MapMasterControl::instance();
    if (MapMissionSequence* sequence = map ? map->chapterSequence.get() : nullptr)
        sequence->SetLocationButtonsEnabled(true);
}

VQZ_COMPONENT(MapActivityLocation, game::MapActivity) {
    VQZ_FIELDS(r, mapLocation, mapLines);
}

}  // namespace game
