// PickupEvilGem: a gem lying on a tile, such as one a defeated enemy drops. A player character collects it;
// an enemy that walks over it swallows it into its gobbled-gem effect.
#pragma once

#include "engine/core/Ref.h"
#include "items/Pickup.h"
#include "save/GemInfo.h"

namespace engine {
class Renderer;
}

namespace game {

class PickupEvilGem : public Pickup {
public:
    GemInfo gemInfo;
    // Tinted in the gem's colour when it is laid down.
    engine::Ref<engine::Renderer> gemRenderer;
    float height = 0.2f;

    float PickupHeight() override { return height; }
    void PickedUp(CharacterStateControl* collector) override;
    using Pickup::Spawn;
    void Spawn(FieldElement* tile, engine::Vec3 fromPosition, float delay, bool doFX) override;
};

}  // namespace game
