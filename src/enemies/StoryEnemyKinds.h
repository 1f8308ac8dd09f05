// The story and tutorial enemy kinds the population strategies recognise and configure: the engine
// avatar, the malware spike and Kurtz (their own behaviours are the ordinary enemy's for now), and the
// gobblers.
#pragma once

#include <string>

#include "characters/EnemyStateControl.h"
#include "enemies/EnemyGobblerStateControl.h"

namespace game {

class EnemyEngineAvatarStateControl : public EnemyStateControl {
public:
    bool patrolMode = false;
    bool attackMode = false;
    // Out of attack mode.
    void SetPatrolMode() {
        patrolMode = true;
        attackMode = false;
    }
    // Into attack mode: the avatar turns to face the nearest foe.
    void SetAttackMode();

private:
    engine::Routine AlertRoutine();
};

class MalwareSpikeStateControl : public EnemyStateControl {};

class EnemyKurtzStateControl : public EnemyStateControl {};

}  // namespace game
