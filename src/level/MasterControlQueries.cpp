// MasterControl: the queries over the turn list that behaviours, powers and objectives use.
#include <limits>

#include "avatars/Character.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "level/MasterControl.h"

namespace game {

// Filters by runtime type and keeps turn-list order. An entry whose object is gone yields null
// from the cast and is left out. The pointers returned own nothing, so use them before anything
// can destroy a character.
std::vector<PlayerStateControl*> MasterControl::GetActivePlayerControllers() const {
    std::vector<PlayerStateControl*> players;
    for (const auto& character : characterTurnList)
        if (auto* player = dynamic_cast<PlayerStateControl*>(character.get())) players.push_back(player);
    return players;
}

std::vector<EnemyStateControl*> MasterControl::GetActiveEnemyControllers() const {
    std::vector<EnemyStateControl*> enemies;
    for (const auto& character : characterTurnList)
        if (auto* enemy = dynamic_cast<EnemyStateControl*>(character.get())) enemies.push_back(enemy);
    return enemies;
}

// Returns null when the list holds no player with a model. The comparison is strict, so of two
// players at equal distance the one earlier in the turn list wins: distances 4, 2, 2 give the
// second player.
PlayerStateControl* MasterControl::GetNearestPlayerToPosition(engine::Vec3 position) const {
    PlayerStateControl* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (PlayerStateControl* player : GetActivePlayerControllers()) {
        // Without a model there is no position to measure from, so such a player cannot be the
        // nearest.
        if (!player->characterModelRef) continue;
        float distance = engine::Vec3::Distance(player->characterModelRef->transform().position(), position);
        if (distance < best) {
            best = distance;
            nearest = player;
        }
    }
    return nearest;
}

std::vector<MasterControl::OverWatchAction> MasterControl::CheckOverWatchActions(
    CharacterStateControl* targetCharacter) const {
    std::vector<OverWatchAction> actions;
    // A copy: a reaction check may change the list.
    std::vector<engine::Ref<CharacterStateControl>> characters = characterTurnList;
    // The target is skipped so that it does not react to itself. The others append to the same
    // vector, so the reactions come back in turn order.
    for (const auto& character : characters)
        if (character && character.get() != targetCharacter)
            character->CheckForOverwatchAgainstTarget(targetCharacter, actions);
    return actions;
}

}  // namespace game
