// PowerSelectionScreen: the loadout screen as the level's power-swap button reaches it. The screen lives
// with the map's shops above the level; it registers here while enabled, so the level's HUD can open it.
#pragma once

#include <functional>

namespace game {

class PlayerStateControl;

class PowerSelectionScreen {
public:
    virtual ~PowerSelectionScreen() = default;
    // Opens the loadout on the player's character; `closed` runs once when the player leaves it. False when
    // the screen cannot open now.
    virtual bool OpenForPlayer(PlayerStateControl* player, std::function<void()> closed) = 0;

    // The enabled screen, or none.
    static PowerSelectionScreen* Current() { return current; }

protected:
    static void Register(PowerSelectionScreen* screen) { current = screen; }
    static void Unregister(PowerSelectionScreen* screen) {
        if (current == screen) current = nullptr;
    }

private:
    static inline PowerSelectionScreen* current = nullptr;
};

}  // namespace game
