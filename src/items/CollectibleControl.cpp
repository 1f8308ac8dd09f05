// CollectibleControl: the controller's set-up and the board hand-overs the level and the characters make.
#include "items/CollectibleControl.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "items/Collectible.h"

namespace game {

void CollectibleControl::Init() {
    isInitialised = true;
}

void CollectibleControl::SpawnCollectibles(Callback onFilled) {
    if (onFilled) onFilled();
}

void CollectibleControl::RespawnCollectibles(Callback respawnCompletedCallback) {
    ++respawns;
    if (respawnCompletedCallback) respawnCompletedCallback();
}

void CollectibleControl::DespawnCollectible(Collectible* collectible) {
    if (collectible) collectible->gameObject()->SetActive(false);
}

void CollectibleControl::ResetCollectiblesInstant() {
    ++resetsInstant;
}

VQZ_COMPONENT(CollectibleControl, engine::Component) {}

}  // namespace game
