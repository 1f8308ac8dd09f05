// The story and tutorial enemy kinds the population strategies recognise and configure: the engine
// avatar, the malware spike, Kurtz and the gobblers. Their own behaviours are the ordinary enemy's for now.
#pragma once

#include <string>

#include "characters/EnemyStateControl.h"

namespace game {

class EnemyEngineAvatarStateControl : public EnemyStateControl {
public:
    bool patrolMode = false;
    // Out of attack mode.
    void SetPatrolMode() { patrolMode = true; }
};

class MalwareSpikeStateControl : public EnemyStateControl {};

class EnemyKurtzStateControl : public EnemyStateControl {};

class EnemyGobblerStateControl : public EnemyStateControl {
public:
    bool onlyInterestedInPlants = false;
};

class EnemyGobblerTutorialStateControl : public EnemyGobblerStateControl {
public:
    std::string initialPathName;
    std::string targetTagName;
    bool forceExplosiveDeath = false;
};

}  // namespace game
