// The scene's achievement registry; here its running counters, which every save stores.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"

namespace game {

// Never created on request: instance() is none outside scenes that hold a registry.
class ZQAchievements : public engine::Component, public engine::SceneSingleton<ZQAchievements> {
public:
    // Counter name ("kills", "justicePowers", "tiles", ...) to its running count.
    std::map<std::string, int> counts;
    // Achievements reported in this scene, in order; the platform's achievement service is not yet wired.
    std::vector<std::string> activated;

    // Reports an achievement by its id; nothing outside a scene with a registry.
    static void ActivateByID(const std::string& id) {
        if (ZQAchievements* registry = instance()) registry->activated.push_back(id);
    }

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
};

}  // namespace game
