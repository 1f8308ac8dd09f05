// Zozezi: the machine zombie's avatar; it can be cleaned of its toxic glow, and then falls apart into a
// clean ragdoll.
#pragma once

#include <string>

#include "avatars/Enemy.h"
#include "enemies/EnemyKindViews.h"

namespace game {

class Zozezi : public Enemy, public ZozeziView {
public:
    engine::Ref<TriggerStandard> toxicEffect;
    engine::Ref<TriggerStandard> toxicEffectGlow;
    std::string decontaminatedRagdollResource = "Prefabs/Enemies/EnemyZozeziRagdoll";

    // Leaves the toxic look as it is unless both of its effects are present; the ragdoll is replaced
    // either way.
    void Decontaminate() override;
};

}  // namespace game
