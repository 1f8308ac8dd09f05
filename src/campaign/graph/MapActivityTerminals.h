// The map's terminals: locations that open a shop screen (justice terminal, talent terminal, weapon shop)
// whenever the graph reaches them; never complete, no children. MapActivityIcon and MapShip mark scene
// objects and do nothing.
#pragma once

#include "campaign/graph/MapActivityLocation.h"

namespace game {

class MapActivityTerminal : public MapActivityLocation {
public:
    int numberOfChildrenTypes() const override { return 0; }
    bool IsCompleted() override { return false; }
    void LaunchActivity() override;

protected:
    // Opens the terminal's screen with the action to run when it closes; false when the map has none.
    virtual bool OpenScreen() { return false; }
    void ScreenClosed() { EnableLocationButtons(); }
};

class MapActivityJusticeStation : public MapActivityTerminal {
public:
    ActivityIconType activityIconType() const override { return ActivityIconType::JusticeStation; }
    void JusticeStationClosed() { ScreenClosed(); }

protected:
    // The justice terminal, which runs JusticeStationClosed when the player leaves it for the map.
    bool OpenScreen() override;
};

class MapActivityTalentTerminal : public MapActivityTerminal {
public:
    ActivityIconType activityIconType() const override { return ActivityIconType::TalentTerminal; }
    void TalentTerminalClosed() { ScreenClosed(); }

protected:
    // The talent terminal, which runs TalentTerminalClosed when the player leaves it for the map.
    bool OpenScreen() override;
};

class MapActivityArmoury : public MapActivityTerminal {
public:
    ActivityIconType activityIconType() const override { return ActivityIconType::Armoury; }
    void ArmouryClosed() { ScreenClosed(); }
};

class MapActivityIcon : public engine::Component {};
class MapShip : public engine::Component {};

}  // namespace game
