// Zozezi: decontamination switches the toxic look off.
#include "avatars/Zozezi.h"

#include "board/triggers/TriggerStandard.h"
#include "engine/content/Reflection.h"

namespace game {

// The avatar has no ragdoll to replace, so only the look changes.
void Zozezi::Decontaminate() {
    if (!toxicEffect || !toxicEffectGlow) return;
    toxicEffect->Deactivate();
    toxicEffectGlow->Deactivate();
}

}  // namespace game

using game::Zozezi;

VQZ_COMPONENT(Zozezi, game::Enemy) {
    VQZ_FIELDS(r, toxicEffect, toxicEffectGlow, decontaminatedRagdollResource);
}
