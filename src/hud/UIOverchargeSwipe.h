// UIOverchargeSwipe: the hint that the dragged path's attack bonus has just reached overcharge, shown over
// the path's last tile.
#pragma once

#include "engine/core/SceneSingleton.h"
#include "hud/UITileSwipe.h"

namespace game {

class UIOverchargeSwipe : public UITileSwipe, public engine::SceneSingleton<UIOverchargeSwipe> {
public:
    static UIOverchargeSwipe* instance() { return engine::SceneSingleton<UIOverchargeSwipe>::instance(); }
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
};

}  // namespace game
