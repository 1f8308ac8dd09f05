// PickupEvidence: a data shard lying on a tile; it only counts for the level's objectives.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "items/Pickup.h"

namespace engine {
class Renderer;
}

namespace game {

class PickupEvidence : public Pickup {
public:
    engine::Ref<engine::Renderer> evidenceRenderer;  // its bounds give the height
    engine::Vec3 rotationOffset{0, 0, 0};
    engine::Vec3 rotationSpeed{0, 0, 0};
    float height = 0.25f;

    void Awake() override;
    float PickupHeight() override { return height; }
    using Pickup::Spawn;
    void Spawn(FieldElement* tile, engine::Vec3 fromPosition, float delay, bool doFX) override;
};

}  // namespace game
