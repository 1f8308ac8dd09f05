// DisplaySettings: the confirmed window (WindowSettings, kept with the device settings) and the stored
// settings the game puts in force when it starts (before its first frame).
#pragma once

#include "save/WindowSettings.h"

namespace game {

class DisplaySettings : public WindowSettings {
public:
    // The stored volumes, sound switches, frame rate and anti-aliasing, put in force at once.
    static void ApplyStoredAtStart();
};

}  // namespace game
