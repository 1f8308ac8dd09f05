// SpecialAbilityDoc: the chance of a fatal blow.
#include "powers/SpecialAbilityDoc.h"

#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Random.h"

namespace game {

// Decides by one random roll whether a blow kills outright. A missing or immune target and level 0
// return before the roll and draw no random number.
bool SpecialAbilityDoc::TestForInstantKill(CharacterStateControl* target) {
    static constexpr float kChance[] = {0.02f, 0.04f, 0.07f};
    if (!target || target->immuneToSuddenDeath || powerLevel <= 0) return false;
    return engine::Random::Value() <= ByLevel(kChance);
}

VQZ_COMPONENT(SpecialAbilityDoc, game::SpecialAbility) {}

}  // namespace game
