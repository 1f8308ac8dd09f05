// PickupCoin: a coin lying on a tile (small, medium or large by its pickup type); the worth of the three
// sizes is class-wide.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "items/Pickup.h"

namespace engine {
class Renderer;
}

namespace game {

class PickupCoin : public Pickup {
public:
    static inline int coinValueSmall = 1;
    static inline int coinValueMed = 5;
    static inline int coinValueLarge = 10;

    engine::Ref<engine::Renderer> coinRender;  // its bounds give the height
    engine::Vec3 rotationOffset{0, 0, 0};
    engine::Vec3 rotationSpeed{0, 0, 0};
    float height = 0.1f;

    // The worth of a coin pickup of that type; 0 for other types.
    static int ValueOf(PickupType type);

    void Awake() override;
    float PickupHeight() override { return height; }
    void PickedUp(CharacterStateControl* collector) override;
    using Pickup::Spawn;
    // A coin always arrives with its effects, whatever the caller asks.
    void Spawn(FieldElement* tile, engine::Vec3 fromPosition, float delay, bool doFX) override;
};

}  // namespace game
