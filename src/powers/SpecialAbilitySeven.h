// SpecialAbilitySeven: Seven's projectiles may drain the health they take: with the level's chance the
// whole damage comes back to Seven once its leech beam has shown (never from a destructible object).
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "powers/SpecialAbility.h"

namespace game {

class SpecialAbilitySeven : public SpecialAbility {
public:
    static constexpr float kLeechSeconds = 0.75f;

    // The level's chance: 0.1, 0.2, 0.3; starts the drain without waiting for it.
    void CharacterInflictedDamage(CharacterStateControl* target, int damageAmount) override;
    // The beam from the target, then the health.
    engine::Routine ShowSpecialFX(engine::Ref<CharacterStateControl> target, int damageAmount);
};

}  // namespace game
