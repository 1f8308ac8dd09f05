// Pickup: an item lying on a tile on top of its collectible (coins, shards, gems, justice coins, hearts).
#pragma once

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CharacterStateControl;
class FieldElement;

namespace pickup_detail {
VQZ_ENUM(PickupBehaviour, Always = 0, NoEnemiesInEasy = 1, NoEnemies = 2)
}

class Pickup : public engine::Component {
public:
    using PickupBehaviour = pickup_detail::PickupBehaviour;

    PickupBehaviour pickupBehaviour = PickupBehaviour::Always;
    bool isHidden = false;
    engine::Ref<FieldElement> fieldElement;

    bool isActive() const { return m_isActive; }

    // The pickup's height in world units, used to stack pickups on a tile.
    virtual float PickupHeight() = 0;
    // The collector may be none. The pickup leaves its tile's list only when it is destroyed.
    virtual void PickedUp(CharacterStateControl* collector);
    // Lays the pickup on the tile (stacked on the pickups already there).
    void Spawn(FieldElement* tile, float delay);
    void HidePickup() { isHidden = true; }
    void ShowPickup() { isHidden = false; }
    // Takes the pickup off its tile and returns it to the pool "PooledObjects" (or destroys it when the
    // pool did not make it).
    void DestroyMe();

private:
    bool m_isActive = false;
};

}  // namespace game
