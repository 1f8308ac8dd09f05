// SelectionControl: a player character's path selection; here the pause the turn loop applies to it.
#pragma once

#include "engine/core/Component.h"

namespace game {

class SelectionControl : public engine::Component {
public:
    void Pause() { paused = true; }
    void UnPause() { paused = false; }
    bool isPaused() const { return paused; }

private:
    bool paused = false;
};

}  // namespace game
