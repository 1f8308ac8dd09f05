// The least story exits of the bosses: each takes its boss off the board with its Despawn. Zero's and Spike's
// are queued by the boss at its health floor; the general one is either queued the same way or watches the
// level for a boss of its kind that waits at its floor (a boss reported killed there, or one that asked to
// leave) and runs at the end of that turn.
#pragma once

#include "board/Enumerations.h"
#include "engine/core/Ref.h"
#include "scripting/LevelActivity.h"

namespace game {

class DespawningBoss;
class EnemyStateControl;
class JackalThugBossStateControl;
class ZeroChapter1Control;

class LevelActivityZeroKilled : public LevelActivity {
public:
    engine::Ref<ZeroChapter1Control> zeroChapter1Control;
    engine::Routine StartActivity() override;
};

class LevelActivitySpikeKilled : public LevelActivity {
public:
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
