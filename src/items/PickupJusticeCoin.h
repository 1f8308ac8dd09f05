// PickupJusticeCoin: the justice coin pickup: it charges its collector's justice power, except that the
// helper machines (Servitor, Prime) hand it on to the nearest other player character.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "items/Pickup.h"

namespace engine {
class Renderer;
}

namespace game {

class PickupJusticeCoin : public Pickup {
public:
    static constexpr float kPassSeconds = 0.6f;
    static constexpr float kPassArcHeight = 2.0f;

    engine::Ref<engine::Renderer> evidenceRenderer;  // its bounds give the height
    engine::Vec3 rotationOffset{0, 0, 0};
    engine::Vec3 rotationSpeed{0, 0, 0};
    float height = 0.25f;

    void Awake() override;
    float PickupHeight() override { return height; }
    bool IsJusticeToken() const override { return true; }
    void PickedUp(CharacterStateControl* collector) override;
    using Pickup::Spawn;
    void Spawn(FieldElement* tile, engine::Vec3 fromPosition, float delay, bool doFX) override;

private:
    void CreditTo(CharacterStateControl* collector);
    engine::Routine PassToPlayerRoutine(engine::Ref<CharacterStateControl> target);
};

}  // namespace game
