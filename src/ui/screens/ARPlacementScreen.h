// ARPlacementScreen: the AR board placement as the level's options reach it. The placement screen lives with
// the AR cameras above this floor; it registers here while enabled, so the options can start a placement and
// wait for it without knowing the screen.
#pragma once

namespace game {

class ARPlacementScreen {
public:
    virtual ~ARPlacementScreen() = default;
    // Begins placing the board; with `quitOnCancel` false a cancelled placement returns to the level.
    virtual void StartPlacement(bool quitOnCancel) = 0;
    // Set from the start of a placement until the board stands (or the player cancelled).
    virtual bool isPlacementInProgress() const = 0;

    // The enabled screen, or none.
    static ARPlacementScreen* Current() { return current; }

protected:
    static void Register(ARPlacementScreen* screen) { current = screen; }
    static void Unregister(ARPlacementScreen* screen) {
        if (current == screen) current = nullptr;
    }

private:
    static inline ARPlacementScreen* current = nullptr;
};

}  // namespace game
