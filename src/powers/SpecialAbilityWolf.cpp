// SpecialAbilityWolf: the ricochet chance and the choice of the second target.
#include "powers/SpecialAbilityWolf.h"

#include <vector>

#include "characters/CharacterStateControl.h"
#include "characters/LevelSession.h"
#include "engine/content/Reflection.h"
#include "engine/core/Random.h"

namespace game {

// Rolls the level's chance for a ricochet and then draws the second target from the turn list. The
// roll comes first, so a failed one never builds the list; no session or no fitting unit gives
// null.
CharacterStateControl* SpecialAbilityWolf::GetRicochetTarget(CharacterStateControl* currentTarget) {
    static constexpr float kChance[] = {0.1f, 0.2f, 0.3f};
    CharacterStateControl* wolf = characterStateControl.get();
    if (powerLevel <= 0 || !wolf) return nullptr;
    if (engine::Random::Value() > ByLevel(kChance)) return nullptr;
    std::vector<CharacterStateControl*> others;
    if (LevelSession* session = LevelSession::instance())
        for (const auto& character : session->characterTurnList)
            if (character && character.get() != currentTarget && character->isSpawned &&
                character->IsAlive() && wolf->IsHostile(character.get()))
                others.push_back(character.get());
    if (others.empty()) return nullptr;
    // Each listed unit has an equal chance. The size is passed as the upper bound, so the index
    // relies on Range excluding it.
    return others[engine::Random::Range(0, static_cast<int>(others.size()))];
}

VQZ_COMPONENT(SpecialAbilityWolf, game::SpecialAbility) {}

}  // namespace game
