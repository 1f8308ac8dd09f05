// SpecialAbility: the neutral passive ability.
#include "powers/SpecialAbility.h"

#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"

namespace game {

void SpecialAbility::Init(CharacterStateControl* owner, int level) {
    ownerCharacter = owner;
    abilityLevel = level;
}

float SpecialAbility::CalculateAttackPercentBonus(CharacterView*) {
    return 0.0f;
}
bool SpecialAbility::TestForInstantKill(CharacterStateControl*) {
    return false;
}
void SpecialAbility::CharacterInflictedDamage(CharacterStateControl*, int) {}

VQZ_COMPONENT(SpecialAbility, engine::Component) {}

}  // namespace game
