// PickupHealthHeart: the health booster pickup: heals its collector, cures burns, poison, bleeding and
// drains, and cuts a curse short.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "items/Pickup.h"

namespace engine {
class Renderer;
}

namespace game {

class TriggerPersistentEffectFX;

class PickupHealthHeart : public Pickup {
public:
    engine::Ref<TriggerPersistentEffectFX> hpRecoverFXTrigger;  // played on the collector; may be missing
    int healAmount = 15;
    int healAmountNormal = 15;
    int healAmountEasy = 20;
    int extendsCurseByTurns = 3;                     // the curse's remaining turns after collection
    engine::Ref<engine::Renderer> evidenceRenderer;  // its bounds give the height
    engine::Vec3 rotationOffset{0, 0, 0};
    engine::Vec3 rotationSpeed{0, 0, 0};
    float height = 0.4f;

    void Awake() override;
    float PickupHeight() override { return height; }
    void PickedUp(CharacterStateControl* collector) override;
    using Pickup::Spawn;
    void Spawn(FieldElement* tile, engine::Vec3 fromPosition, float delay, bool doFX) override;

protected:
    engine::Routine SpawnFromPositionRoutine(engine::Vec3 fromPosition, float delay, bool doFX) override;
};

}  // namespace game
