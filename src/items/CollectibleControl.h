// CollectibleControl: the level scene's tile-collectible controller: fills the board with collectibles,
// refills it after each turn and takes collectibles back.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class Collectible;

class CollectibleControl : public engine::Component, public engine::SceneSingleton<CollectibleControl> {
public:
    using Callback = std::function<void()>;

    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    virtual void Init();
    virtual void SpawnCollectibles(Callback onFilled);
    virtual void RespawnCollectibles(Callback respawnCompletedCallback);
    virtual void DespawnCollectible(Collectible* collectible);
    virtual void ResetCollectiblesInstant();

    bool initialised() const { return isInitialised; }
    int respawnCount() const { return respawns; }
    int resetInstantCount() const { return resetsInstant; }

private:
    bool isInitialised = false;
    int respawns = 0;
    int resetsInstant = 0;
};

}  // namespace game
