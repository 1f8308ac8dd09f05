// EnemyPathFinder: the move contract; the generation modes refine it.
#include "enemies/EnemyPathFinder.h"

#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "level/FieldElement.h"

namespace game {

std::vector<engine::Ref<FieldElement>> EnemyPathFinder::GenerateMove() {
    if (!characterStateControl) characterStateControl = GetComponent<CharacterStateControl>();
    std::vector<engine::Ref<FieldElement>> move;
    // Without a generation mode the enemy stays where it is.
    if (characterStateControl && characterStateControl->characterFieldElement)
        move.push_back(characterStateControl->characterFieldElement);
    return move;
}

VQZ_COMPONENT(EnemyPathFinder, engine::Component) {
    VQZ_FIELDS(r, characterStateControl);
}

}  // namespace game
