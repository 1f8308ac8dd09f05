// LevelControlManageEnemies: one pass over the entries per call, at most one spawn per entry after set-up.
#include "level/LevelControlManageEnemies.h"

#include <cmath>

#include "avatars/Character.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "level/TurnLoop.h"

namespace game {

namespace {
// The right-angle board direction closest to looking from `from` towards `to`.
engine::Vec3 RightAngleDirection(engine::Vec3 from, engine::Vec3 to) {
    // The larger of the x and z differences wins, ties go to x, and height is ignored. From (3, 0,
    // -5) to the origin the difference is (-3, 0, 5), which gives (0, 0, 1). Equal points give +x.
    engine::Vec3 d = to - from;
    if (std::abs(d.x) >= std::abs(d.z)) return engine::Vec3{d.x >= 0 ? 1.0f : -1.0f, 0, 0};
    return engine::Vec3{0, 0, d.z >= 0 ? 1.0f : -1.0f};
}
}  // namespace

void LevelControlManageEnemies::Init() {
    // Starts each entry with a full wait, so the delay also applies before its first spawn after
    // the initial pass.
    for (auto& entry : levelEnemyTypes) entry.turnLimitCounter = entry.turnsToWaitBeforeRespawn;
}

void LevelControlManageEnemies::StopAllEnemiesSpawning() {
    for (auto& entry : levelEnemyTypes) entry.totalToSpawn = 0;
}

void LevelControlManageEnemies::StopEnemySpawning(CharacterType characterType) {
    for (auto& entry : levelEnemyTypes)
        if (characterType == CharacterType::Undefined || entry.enemyType == characterType)
            entry.totalToSpawn = 0;
}

void LevelControlManageEnemies::PopulateEnemies(bool) {
    if (!isInitialSpawn) engine::Random::Shuffle(levelEnemyTypes);
    for (size_t i = 0; i < levelEnemyTypes.size(); ++i) {
        // TrySpawn returns true only in the initial pass with spawnInitialEnemiesInBlock set, so
        // otherwise this makes a single attempt per entry.
        while (levelEnemyTypes[i].totalToSpawn > 0 && TrySpawn(levelEnemyTypes[i])) {
        }
    }
    // Cleared after the whole pass, because TrySpawn reads it for every entry.
    isInitialSpawn = false;
}

bool LevelControlManageEnemies::TrySpawn(LevelEnemyTypes& entry) {
    if (engine::Random::Value() > entry.chanceToSpawn) return false;
    TurnLoop* loop = TurnLoop::instance();
    if (loop && loop->roundCount < entry.activateWhen) return false;
    int count = 0;
    if (loop)
        for (const auto& c : loop->characterTurnList)
            if (c && c->characterType == entry.enemyType) ++count;
    // The wait runs down only while the kind is below its cap and the chance and round checks have
    // passed. With turnsToWaitBeforeRespawn at 2, two such attempts count 2 to 1 to 0 and fail;
    // the third refills the counter and goes on.
    if (!isInitialSpawn && count < entry.totalInLevelAtOnce && entry.useSpawnLimitCounter) {
        if (entry.turnLimitCounter > 0) {
            --entry.turnLimitCounter;
            return false;
        }
        entry.turnLimitCounter = entry.turnsToWaitBeforeRespawn;
    }
    if (count >= entry.totalInLevelAtOnce) return false;
    GameField* field = GameField::instance();
    FieldElement* tile = field ? field->FindFieldElementForEnemy(entry.enemyType, entry.spawnAtTag) : nullptr;
    // No free tile leaves totalToSpawn untouched, so the entry tries again in a later pass.
    if (!tile) return false;
    --entry.totalToSpawn;
    if (EnemyStateControl* enemy = entry.enemyTemplate.empty()
                                       ? InstantiateEnemy(entry.enemyType)
                                       : InstantiateEnemyFrom(entry.enemyTemplate, entry.enemyType)) {
        enemy->preSpawned = isInitialSpawn && entry.preSpawned;
        enemy->Init(tile);
        // Enemies standing there from the start are turned towards the board's origin, along one
        // axis.
        if (enemy->preSpawned && enemy->characterModelRef) {
            engine::Vec3 locator =
                tile->GetLocator() ? tile->GetLocator()->position() : tile->transform().position();
            enemy->characterModelRef->SetLookDirection(RightAngleDirection(locator, engine::Vec3{}));
        }
    }
    ++totalNumEnemiesSpawned;
    if (limitTotalEnemies && totalNumEnemiesSpawned >= limitEnemyCount) {
        // Zeroes the remaining entries too, so the rest of the running pass spawns nothing.
        StopAllEnemiesSpawning();
        return false;
    }
    return isInitialSpawn && spawnInitialEnemiesInBlock;
}

VQZ_COMPONENT(LevelControlManageEnemies, game::ManageEnemies) {
    // isInitialSpawn and totalNumEnemiesSpawned are not listed: they are running state and begin
    // at their defaults.
    VQZ_FIELDS(r, levelEnemyTypes, limitTotalEnemies, limitEnemyCount, spawnInitialEnemiesInBlock);
}

}  // namespace game
