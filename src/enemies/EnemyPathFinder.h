// EnemyPathFinder: an enemy's move generator; it builds the enemy's next move over the board.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CharacterStateControl;
class FieldElement;

class EnemyPathFinder : public engine::Component {
public:
    // The enemy the generator moves; taken from the same object when not set.
    engine::Ref<CharacterStateControl> characterStateControl;

    // The next move, starting with the enemy's own tile; fewer than two tiles means no move.
    virtual std::vector<engine::Ref<FieldElement>> GenerateMove();
};

}  // namespace game
