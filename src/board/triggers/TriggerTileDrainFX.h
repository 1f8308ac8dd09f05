// TriggerTileDrainFX: the particles of a drain of power charge: one system per power school, or the one of
// every school at once.
#pragma once

#include "board/SpecialType.h"
#include "board/triggers/TriggerStandard.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class TriggerTileDrainFX : public TriggerStandard {
public:
    using TriggerStandard::Activate;

    // Each on its own child object; only the chosen one's object is active while the effect plays.
    engine::Ref<engine::ParticleSystem> healthFX, meleeFX, rangedFX, mindFX, allFX;

    // The drain of one school (no per-school particles for the justice power).
    void Activate(SpecialType collectibleType);
    // The drain of every school.
    void Activate() override;
    void SetPerType(SpecialType collectibleType);
};

}  // namespace game
