// SpecialAbility: the neutral passive ability.
#include "powers/SpecialAbility.h"

#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"

namespace game {

// Stores the owner and level of a passive ability and gives a neutral answer to each combat
// question, so a derived ability overrides just the one it changes. Init must run before an
// override that reads the owner.
void SpecialAbility::Init(CharacterStateControl* owner, int level) {
    characterStateControl = owner;
    powerLevel = level;
}

float SpecialAbility::CalculateAttackPercentBonus(CharacterView*) {
    return 0.0f;
}
CharacterStateControl* SpecialAbility::GetRicochetTarget(CharacterStateControl*) {
    return nullptr;
}
bool SpecialAbility::TestForInstantKill(CharacterStateControl*) {
    return false;
}
void SpecialAbility::CharacterInflictedDamage(CharacterStateControl*, int) {}

VQZ_COMPONENT(SpecialAbility, engine::Component) {
    VQZ_FIELDS(r, powerLevel);
}

}  // namespace game
