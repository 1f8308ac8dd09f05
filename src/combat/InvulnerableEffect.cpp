// InvulnerableEffect: the invulnerability shield's texts and its fitting to a small carrier.
#include "combat/InvulnerableEffect.h"

#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// Supplies the texts of a damage-cancelling shield and adjusts its particles to one kind of
// carrier. The rest of its behaviour comes from ShieldEffect.
std::string InvulnerableEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/Invulnerability");
}

std::string InvulnerableEffect::GetEffectText() {
    return engine::Localization::Get("Effect/Text/DamageImmunity");
}

void InvulnerableEffect::FitToCarrier(CharacterStateControl* character) {
    // Other carriers, and a null one, keep the sizes and positions set on the template.
    if (!character || character->characterType != CharacterType::MortarBot2) return;
    // The values are absolute rather than scaled from the current ones, so fitting the same shield
    // twice gives the same result.
    for (engine::ParticleSystem* p : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        p->startSize = {0.7f, 0.7f};
        p->transform().SetLocalPosition(engine::Vec3(0, 0.06f, 0));
    }
}

}  // namespace game

using game::InvulnerableEffect;

VQZ_COMPONENT(InvulnerableEffect, game::ShieldEffect) {}
