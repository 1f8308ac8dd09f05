// Zozezi: the machine zombie's avatar; it can be cleaned of its toxic glow.
#pragma once

#include <string>

#include "avatars/Enemy.h"

namespace game {

class Zozezi : public Enemy {
public:
    engine::Ref<TriggerStandard> toxicEffect;
    engine::Ref<TriggerStandard> toxicEffectGlow;
    std::string decontaminatedRagdollResource = "Prefabs/Enemies/EnemyZozeziRagdoll";

    // Leaves the toxic look as it is unless both of its effects are present.
    void Decontaminate();
};

}  // namespace game
