// Zozezi: decontamination switches the toxic look off and swaps the ragdoll.
#include "avatars/Zozezi.h"

#include "board/triggers/TriggerStandard.h"
#include "engine/content/Reflection.h"

namespace game {

void Zozezi::Decontaminate() {
    if (toxicEffect && toxicEffectGlow) {
        toxicEffect->Deactivate();
        toxicEffectGlow->Deactivate();
    }
    SetNewRagDoll(decontaminatedRagdollResource);
}

}  // namespace game

using game::Zozezi;

VQZ_COMPONENT(Zozezi, game::Enemy) {
    VQZ_FIELDS(r, toxicEffect, toxicEffectGlow, decontaminatedRagdollResource);
}
