// PowerCommon: the small pieces powers of every kind share: their texts, an effect fired at a place, the
// owner's tile selection, and the level's turn list as references.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class CharacterStateControl;
class SelectionControl;
class TriggerStandard;

// The term in the player's language (names, descriptions and figures of the power screens).
std::string PowerTerm(const char* name);
// Moves the effect to the place and starts it; nothing without an effect.
void FireEffectAt(TriggerStandard* fx, engine::Vec3 position);
// The selection control of a player-controlled owner, none for anyone else.
SelectionControl* SelectionOf(CharacterStateControl* owner);
// The level's turn list as it stands, empty entries included (none without a level).
std::vector<engine::Ref<CharacterStateControl>> TurnListRefs();

// References to the items of a list of plain pointers, in its order.
template <class T>
std::vector<engine::Ref<T>> Refs(const std::vector<T*>& items) {
    return {items.begin(), items.end()};
}

}  // namespace game
