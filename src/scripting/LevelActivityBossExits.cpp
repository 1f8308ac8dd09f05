// The bosses' story exits: the conversations around the despawn and the objective that follows it.
#include "scripting/LevelActivityBossExits.h"

#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "enemies/BossPattern.h"
#include "enemies/JackalThugBossStateControl.h"
#include "enemies/ZeroChapter1Control.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "scripting/MissionObjectiveKillEnemies.h"
#include "scripting/StoryBlocks.h"

namespace game {

// Runs the boss departures as routines built on the shared story blocks. Two of them play an exit
// talk around their boss and then bring in the next objective. The third finds its boss through
// spawn notices or a search of the turn list, reports itself due once when that boss waits for its
// despawn, and then runs it.
engine::Routine LevelActivityZeroKilled::StartActivity() {
    engine::Ref<LevelActivityZeroKilled> self(this);
    const std::string before = conversationFileName, after = conversationPostBeamOut;
    engine::Ref<EnemyStateControl> boss(zeroChapter1Control.get());
    co_await story::BossExitTalk(boss, before, after, "LevelActivityZeroKilled");
    // The activity may be gone after the talk, so its members are read only through self from
    // here; the two names were copied before the wait for the same reason.
    if (!self) co_return;
    if (story::StoryLevel* level = story::CurrentStoryLevel()) level->CloseFirstEnemyWave();
    co_await story::NewPrimaryStep(self->newPrimaryObjective);
}

void LevelActivitySpikeKilled::Init(JackalThugBossStateControl* boss) {
    spikeControl = boss;
}

engine::Routine LevelActivitySpikeKilled::StartActivity() {
    engine::Ref<LevelActivitySpikeKilled> self(this);
    const std::string before = conversationFileName, after = conversationPostBeamOut;
    engine::Ref<EnemyStateControl> boss(spikeControl.get());
    co_await story::BossExitTalk(boss, before, after, "LevelActivitySpikeKilled");
    co_await engine::WaitSeconds{0.5f};
    if (!self || !self->newPrimaryObjective) co_return;
    // With its own reference to the objective, the rest of the routine no longer needs the
    // activity to exist.
    engine::Ref<MissionObjectiveKillEnemies> objective = self->newPrimaryObjective;
    objective->targetKillCount = story::EnemyCount();
    story::StopAllWaveSpawning();
    LevelSession* session = LevelSession::instance();
    story::StoryLevel* storyLevel = story::CurrentStoryLevel();
    if (engine::SceneObject* level = storyLevel ? storyLevel->LevelDefinitionObject() : nullptr)
        objective->gameObject()->transform().SetParent(level, true);
    if (session && session->InARDemoLevel()) objective->rewardTokens = 0;
    story::Banner(objective.get());
    co_await story::BannerWait();
    // The boss fight's objective stays in force until the banner has closed.
    if (objective) story::ObjectiveSwap(objective.get());
}

void LevelActivityBossDespawn::CharacterInstantiated(CharacterStateControl* character) {
    // The first fitting boss is kept; others of the same kind are ignored while the reference
    // holds.
    if (boss || !character || character->characterType != bossType) return;
    if (auto* enemy = dynamic_cast<EnemyStateControl*>(character);
        enemy && dynamic_cast<DespawningBoss*>(enemy))
        boss = enemy;
}

DespawningBoss* LevelActivityBossDespawn::Boss() {
    // Covers a boss whose spawn notice never reached this activity. The list goes through the same
    // filter as the notices, and once boss is set the remaining calls return at their first test.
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
    // Set here as well for a start that did not come through the check, so a later check cannot
    // report it due again.
    hasBeenRun = true;
    // Called only to fill boss; the result is not needed.
    Boss();
    co_await story::BossDespawn(boss, "LevelActivityBossDespawn");
}

VQZ_COMPONENT(LevelActivityZeroKilled, game::LevelActivity) {
    VQZ_FIELDS(r, conversationFileName, conversationPostBeamOut, newPrimaryObjective, zeroChapter1Control);
}
VQZ_COMPONENT(LevelActivitySpikeKilled, game::LevelActivity) {
    VQZ_FIELDS(r, conversationFileName, conversationPostBeamOut, newPrimaryObjective, spikeControl);
}
VQZ_COMPONENT(LevelActivityBossDespawn, game::LevelActivity) {
    VQZ_FIELDS(r, bossType, boss);
}

}  // namespace game
