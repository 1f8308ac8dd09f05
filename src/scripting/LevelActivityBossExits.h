// The story exits of the bosses. Zero's and Spike's are queued by the boss at its health floor: a
// conversation, the boss's Despawn, a conversation after its beam-out, then the level's new primary
// objective. The general one takes its boss off the board with its Despawn: it is either queued the same way
// or watches the level for a boss of its kind that waits at its floor (a boss reported killed there, or one
// that asked to leave) and runs at the end of that turn.
#pragma once

#include <string>

#include "board/Enumerations.h"
#include "engine/core/Ref.h"
#include "scripting/LevelActivity.h"

namespace game {

class DespawningBoss;
class EnemyStateControl;
class JackalThugBossStateControl;
class MissionObjective;
class MissionObjectiveKillEnemies;
class ZeroChapter1Control;

// Empty conversation names are skipped: the boss's own template carries this exit without a story.
class LevelActivityZeroKilled : public LevelActivity {
public:
    std::string conversationFileName;
    std::string conversationPostBeamOut;
    engine::Ref<MissionObjective> newPrimaryObjective;
    engine::Ref<ZeroChapter1Control> zeroChapter1Control;
    engine::Routine StartActivity() override;
};

class LevelActivitySpikeKilled : public LevelActivity {
public:
    std::string conversationFileName;
    std::string conversationPostBeamOut;
    engine::Ref<MissionObjectiveKillEnemies> newPrimaryObjective;
    engine::Ref<JackalThugBossStateControl> spikeControl;
    void Init(JackalThugBossStateControl* boss);
    using LevelActivity::Init;
    engine::Routine StartActivity() override;
};

class LevelActivityBossDespawn : public LevelActivity {
public:
    // The kind of boss watched for when no boss has handed itself over.
    CharacterType bossType = CharacterType::Undefined;
    engine::Ref<EnemyStateControl> boss;
    bool hasBeenRun = false;

    void CharacterInstantiated(CharacterStateControl* character) override;
    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;

private:
    DespawningBoss* Boss();
};

}  // namespace game
