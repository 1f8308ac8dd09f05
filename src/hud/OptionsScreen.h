// OptionsScreen: the in-level options screen as the level sees it: whether it is open. The options screen
// of the screens floor derives from it and adds the settings it changes.
#pragma once

#include "engine/core/Component.h"

namespace game {

class OptionsScreen : public engine::Component {
public:
    bool isActivated = false;

    void Activate() { isActivated = true; }
};

}  // namespace game
