// SpecialAbilityRose: the backstab test and its bonus.
#include "powers/SpecialAbilityRose.h"

#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"

namespace game {

// Raises an attack made from behind by a share that depends on the level. The attack query clears
// the backstab flag, tests level, target and position, and on success shows the banner, sets the
// flag and returns the share.
float SpecialAbilityRose::CalculateBonus() const {
    static constexpr float kBonus[] = {0.1f, 0.25f, 0.5f};
    return ByLevel(kBonus);
}

float SpecialAbilityRose::CalculateAttackPercentBonus(CharacterView* target) {
    didBackstabAttack = false;
    if (powerLevel <= 0 || !target) return 0.0f;
    if (dynamic_cast<DestructibleBarrierStateControl*>(target->characterStateControl.get())) return 0.0f;
    CharacterStateControl* rose = characterStateControl.get();
    CharacterView* model = rose ? rose->characterModelRef.get() : nullptr;
    if (!model) return 0.0f;
    engine::Vec3 direction = (target->transform().position() - model->transform().position()).normalized();
    // With unit vectors the dot is the cosine between them: 1 straight behind, 0 from the side, -1
    // face to face. The limit 0.2 accepts roughly 78 degrees either way.
    if (engine::Vec3::Dot(direction, target->transform().forward()) <= kBehindDot) return 0.0f;
    rose->ShowBanner(engine::Localization::Get("Combat/Flanking"));
    didBackstabAttack = true;
    return CalculateBonus();
}

VQZ_COMPONENT(SpecialAbilityRose, game::SpecialAbility) {}

}  // namespace game
