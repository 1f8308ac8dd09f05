// The map's terminals: launch and registration.
#include "campaign/graph/MapActivityTerminals.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "shops/powers/UIJusticeTerminal.h"
#include "shops/talents/UITalentTerminal.h"

namespace game {

// Launches the map's shop terminals and opens their screens. The base launch runs first, then
// OpenScreen looks for the scene's screen and hands it a callback that ends in ScreenClosed, which
// enables the location buttons again. When there is no screen, as with a terminal type that keeps
// the base OpenScreen, a warning is logged and ScreenClosed runs at once, so both paths give the
// buttons back.
void MapActivityTerminal::LaunchActivity() {
    MapActivityLocation::LaunchActivity();
    // The shop screens come with the shops; until a scene holds one, the map stays usable.
    if (!OpenScreen()) {
        engine::Log::Warning("{}: this map has no screen for the terminal", gameObject()->name);
        ScreenClosed();
    }
}

bool MapActivityJusticeStation::OpenScreen() {
    UIJusticeTerminal* terminal = UIJusticeTerminal::instance();
    if (!terminal) return false;
    // The callback keeps a Ref instead of `this` and tests it when the screen closes, so a station
    // that is gone by then is skipped rather than called through a dangling pointer.
    engine::Ref<MapActivityJusticeStation> self(this);
    terminal->Activate([self] {
        if (MapActivityJusticeStation* station = self.get()) station->JusticeStationClosed();
    });
    return true;
}

bool MapActivityTalentTerminal::OpenScreen() {
    UITalentTerminal* terminal = UITalentTerminal::instance();
    if (!terminal) return false;
    engine::Ref<MapActivityTalentTerminal> self(this);
    terminal->Activate([self] {
        if (MapActivityTalentTerminal* station = self.get()) station->TalentTerminalClosed();
    });
    return true;
}

VQZ_COMPONENT(MapActivityTerminal, game::MapActivityLocation) {}
VQZ_COMPONENT(MapActivityJusticeStation, game::MapActivityTerminal) {}
VQZ_COMPONENT(MapActivityTalentTerminal, game::MapActivityTerminal) {}
VQZ_COMPONENT(MapActivityArmoury, game::MapActivityTerminal) {}
VQZ_COMPONENT(MapActivityIcon, engine::Component) {}
VQZ_COMPONENT(MapShip, engine::Component) {}

}  // namespace game
