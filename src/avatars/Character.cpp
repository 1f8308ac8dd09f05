// Character: binding of an avatar to its logic.
#include "avatars/Character.h"

#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"

namespace game {

void Character::Init(CharacterStateControl* controlRef) {
    characterStateControl = controlRef;
}

}  // namespace game

using game::Character;

VQZ_COMPONENT(Character, game::FieldElementObject) {}
