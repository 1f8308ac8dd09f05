// The scene's achievement registry; here its running counters, which every save stores.
#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"

namespace game {

// Never created on request: instance() is none outside scenes that hold a registry.
class ZQAchievements : public engine::Component, public engine::SceneSingleton<ZQAchievements> {
public:
    // Counter name ("kills", "justicePowers", "tiles", ...) to its running count.
    std::map<std::string, int> counts;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
};

}  // namespace game
