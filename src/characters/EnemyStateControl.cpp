// EnemyStateControl: set-up on the spawn tile, hostility and the health floor.
#include "characters/EnemyStateControl.h"

#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "level/FieldElement.h"

namespace game {

void EnemyStateControl::Init(FieldElement* spawnFieldElement) {
    CharacterStateControl::Init(spawnFieldElement);
    // The move generator beside the enemy is taken here once the path finder exists.
    if (spawnFieldElement) spawnFieldElement->turnsSinceLastSpawn = 0;
}

bool EnemyStateControl::IsHostile(CharacterStateControl* other) {
    if (!other) return false;
    if (flippedHostileLogic) return other != this && dynamic_cast<EnemyStateControl*>(other) != nullptr;
    // Wards and pot plants with rules of their own join this test with their classes.
    return dynamic_cast<PlayerStateControl*>(other) != nullptr;
}

void EnemyStateControl::ModifyHealth(int amount, bool displayDamageFX) {
    CharacterStateControl::ModifyHealth(amount, displayDamageFX);
    if (currHealth < minimumHealth) {
        SetHealth(minimumHealth);
        OnReachedMinimumHealth();
    }
}

VQZ_COMPONENT(EnemyStateControl, game::CharacterStateControl) {
    VQZ_FIELDS(r, useUpAllTurnsWithMovement, spawnHeartOnDeath, minimumHealth);
}

}  // namespace game
