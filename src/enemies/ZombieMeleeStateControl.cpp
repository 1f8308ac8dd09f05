// ZombieMeleeStateControl and ZombieRangedStateControl: the melee zombie's zeridid trail.
#include "enemies/ZombieMeleeStateControl.h"

#include "board/FieldElement.h"
#include "enemies/EnemyPathFinder.h"
#include "engine/content/Reflection.h"
#include "items/Collectible.h"

namespace game {

// Plans the melee zombie's walk from its path finder and marks tiles for zeridid before any step
// is taken; the ranged zombie only gets registered.
void ZombieMeleeStateControl::CreateMovementPath() {
    movementPath.clear();
    if (!enemyPathFinder) enemyPathFinder = GetComponent<EnemyPathFinder>();
    if (!enemyPathFinder) return;
    std::vector<engine::Ref<FieldElement>> move = enemyPathFinder->GenerateMove();
    // The first entry is the start tile, so a shorter list holds no step: the path stays empty and
    // nothing is marked.
    if (move.size() < 2) return;
    for (size_t i = 0; i < move.size(); ++i) {
        FieldElement* tile = move[i].get();
        if (tile && (i == 0 || tile->GetCollectible()))
            tile->ForceCollectibleSpawnType(CollectibleType::Zeridid, FieldElement::ForceCollectible::Once);
    }
    // Drops the start tile, so a list of four tiles gives three steps.
    movementPath.assign(move.begin() + 1, move.end());
}

VQZ_COMPONENT(ZombieMeleeStateControl, game::EnemyStateControl) {}
VQZ_COMPONENT(ZombieRangedStateControl, game::EnemyStateControl) {}

}  // namespace game
