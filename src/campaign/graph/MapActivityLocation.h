// MapActivityLocation: an activity the player starts by a click at a map location. An evaluation registers
// it there (the location then shows its icon) unless it is locked, complete, or the place is taken.
#pragma once

#include <vector>

#include "campaign/MapActivity.h"
#include "campaign/graph/ActivityIconType.h"
#include "engine/core/Ref.h"

namespace game {

class MapLineTrigger;
class MapLocation;

class MapActivityLocation : public MapActivity {
public:
    using ActivityIconType = game::ActivityIconType;

    engine::Ref<MapLocation> mapLocation;
    // The path lines leading to the location: on while the activity is offered, off once it is complete.
    std::vector<engine::Ref<MapLineTrigger>> mapLines;

    virtual ActivityIconType activityIconType() const = 0;
    // Registers the activity at its location and switches its lines on.
    virtual void SetupMissionAsActiveLocation();

    void LaunchActivity() override;
    void EvaluateStatus() override;
    // The location is free, or this activity may take it anyway.
    bool CheckIfCanActivate() const;

protected:
    void SetLinesActive(bool on);
    // Lets the player click the map again (a screen the activity opened has closed).
    static void EnableLocationButtons();
};

}  // namespace game
