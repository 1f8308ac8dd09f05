// CharacterHudListeners: subscribes the in-level HUD to what the rules raise: a character's banners, the gem
// that revives it, its turn (the HUD root and the turn marker) and, for a player, the end-turn and wait
// buttons; and the hints of the path being dragged. The level calls it once for every character it places
// and once for the path display. Each handler looks its HUD piece up when the event comes, so a piece that
// appears later still shows it, and a level without the piece shows nothing.
#pragma once

namespace game {

class CharacterStateControl;
class PickupControl;
class PlayerPathControlNodes;

class CharacterHudListeners {
public:
    static void ListenTo(CharacterStateControl& character);
    static void ListenToPathHints(PlayerPathControlNodes& pathNodes);
    // The primary-objective markers the pickup spawner asks for over its pickups.
    static void ListenToPickups(PickupControl& pickups);
};

}  // namespace game
