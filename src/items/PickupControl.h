// PickupControl: the pickup controller on the level object; here the level's shard pools.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "items/GemInfo.h"
#include "items/PickupType.h"

namespace game {

class Pickup;

class PickupControl : public engine::Component, public engine::SceneSingleton<PickupControl> {
public:
    using PickupType = game::PickupType;

    std::vector<engine::Ref<Pickup>> activePickups;
    // The shards the level can give on its first play, and what is left of them now.
    std::vector<GemSpawn> defaultShardBucket;
    std::vector<GemSpawn> currentShardBucket;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
};

}  // namespace game
