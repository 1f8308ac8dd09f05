// Pickup: placing, collecting and returning pickups.
#include "items/Pickup.h"

#include "engine/content/Reflection.h"
#include "engine/core/World.h"
#include "engine/pool/SpawnPool.h"
#include "level/FieldElement.h"

namespace game {

void Pickup::Spawn(FieldElement* tile, float delay) {
    fieldElement = tile;
    if (tile) tile->PlacePickup(this);
    m_isActive = true;
}

void Pickup::PickedUp(CharacterStateControl* collector) {
    m_isActive = false;
    // Without a collection effect to wait for, the pickup goes back at once.
    if (gameObject()->activeInHierarchy()) DestroyMe();
}

void Pickup::DestroyMe() {
    StopAllRoutines();
    m_isActive = false;
    if (FieldElement* tile = fieldElement.get()) tile->RemovePickup(this);
    fieldElement.Reset();
    engine::PoolManager::DespawnOrDestroy(gameObject(), "PooledObjects");
}

}  // namespace game

using game::Pickup;

VQZ_COMPONENT(Pickup, engine::Component) {
    VQZ_FIELDS(r, pickupBehaviour);
}
