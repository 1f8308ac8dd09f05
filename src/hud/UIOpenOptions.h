// UIOpenOptions: the in-level options button; a level may switch it off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class UIOpenOptions : public engine::Component, public engine::SceneSingleton<UIOpenOptions> {
public:
    // The button ignores presses while set.
    bool disable = false;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
};

}  // namespace game
