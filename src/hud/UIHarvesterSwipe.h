// UIHarvesterSwipe: the hint that the dragged path has just become long enough for the harvester to collect
// pickups, shown over the path's last tile.
#pragma once

#include "engine/core/SceneSingleton.h"
#include "hud/UITileSwipe.h"

namespace game {

class UIHarvesterSwipe : public UITileSwipe, public engine::SceneSingleton<UIHarvesterSwipe> {
public:
    static UIHarvesterSwipe* instance() { return engine::SceneSingleton<UIHarvesterSwipe>::instance(); }
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
};

}  // namespace game
