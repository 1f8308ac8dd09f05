// The bosses' least exits: each runs its boss's Despawn once.
#include "scripting/LevelActivityBossExits.h"

#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "enemies/BossPattern.h"
#include "enemies/JackalThugBossStateControl.h"
#include "enemies/ZeroChapter1Control.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"

namespace game {

namespace {
engine::Routine DespawnBoss(engine::Ref<EnemyStateControl> boss, const char* activity) {
    auto* leaving = dynamic_cast<DespawningBoss*>(boss.get());
    if (!leaving) {
        engine::Log::Warning("{}: no boss to take off the board", activity);
        co_return;
    }
    co_await leaving->Despawn();
}
}  // namespace

engine::Routine LevelActivityZeroKilled::StartActivity() {
    co_await DespawnBoss(engine::Ref<EnemyStateControl>(zeroChapter1Control.get()),
                         "LevelActivityZeroKilled");
}

void LevelActivitySpikeKilled::Init(JackalThugBossStateControl* boss) {
    spikeControl = boss;
}

engine::Routine LevelActivitySpikeKilled::StartActivity() {
    co_await DespawnBoss(engine::Ref<EnemyStateControl>(spikeControl.get()), "LevelActivitySpikeKilled");
}

void LevelActivityBossDespawn::CharacterInstantiated(CharacterStateControl* character) {
    if (boss || !character || character->characterType != bossType) return;
    if (auto* enemy = dynamic_cast<EnemyStateControl*>(character);
        enemy && dynamic_cast<DespawningBoss*>(enemy))
        boss = enemy;
}

DespawningBoss* LevelActivityBossDespawn::Boss() {
    if (!boss)
        if (LevelSession* session = LevelSession::instance())
            for (const auto& c : session->characterTurnList) CharacterInstantiated(c.get());
    return dynamic_cast<DespawningBoss*>(boss.get());
}

bool LevelActivityBossDespawn::CheckMidLevelActivation() {
    if (hasBeenRun) return false;
    DespawningBoss* watched = Boss();
    if (!watched || !watched->WaitsForDespawn()) return false;
    hasBeenRun = true;
    return true;
}

engine::Routine LevelActivityBossDespawn::StartActivity() {
    hasBeenRun = true;
    Boss();
    co_await DespawnBoss(boss, "LevelActivityBossDespawn");
}

VQZ_COMPONENT(LevelActivityZeroKilled, game::LevelActivity) {
    VQZ_FIELDS(r, zeroChapter1Control);
}
VQZ_COMPONENT(LevelActivitySpikeKilled, game::LevelActivity) {
    VQZ_FIELDS(r, spikeControl);
}
VQZ_COMPONENT(LevelActivityBossDespawn, game::LevelActivity) {
    VQZ_FIELDS(r, bossType, boss);
}

}  // namespace game
