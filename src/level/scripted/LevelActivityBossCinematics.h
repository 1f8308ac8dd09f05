// Short cinematics around bosses and arrivals: Malady's first flight (mutants walk in, Malady and the claw
// bots leave, the grid goes and the party collapses), the servitor walking to its post, Zero and Malady
// boarding a shuttle that lifts off, and Rose and a servitor walking in at the engine before the grid shows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "scripting/LevelActivity.h"

namespace engine {
class Animator;
}

namespace game {

class DecorativeCharacter;
class EnemyMaladyStateControl;
class LevelControlManageEnemiesWaves;
class TriggerStandard;
class WayPointPath;

class LevelActivityMaladyBossBattle1 : public LevelActivity {
public:
    std::string conversationAfterMutants;
    std::string conversationAfterMaladyFlees;
    engine::Ref<LevelControlManageEnemiesWaves> levelControlManageEnemies;
    int maladyMinHealth = 5;
    std::vector<engine::Ref<DecorativeCharacter>> decorativeMutants;
    std::vector<engine::Ref<engine::SceneObject>> mutantWalkTo;

    void Init() override;
    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;

    engine::Ref<EnemyMaladyStateControl> malady;
    bool hasAlreadyDoneThis = false;
};

class LevelActivityLockoutServitor : public LevelActivity {
public:
    std::string convoPre;
    std::string convoPost;
    engine::Ref<DecorativeCharacter> servitorDecorative;
    engine::Ref<engine::SceneObject> servitorDestination;
    engine::Ref<TriggerStandard> activateServtiorLightTrigger;

    void Start() override;
    // Once: a check that answered true after every turn would stage the servitor's walk again each turn.
    bool CheckMidLevelActivation() override { return !hasRun; }
    engine::Routine StartActivity() override;

    bool hasRun = false;
};

class LevelActivityShuttleTakesOffWithZero : public LevelActivity {
public:
    static constexpr float kLiftOffDelay = 1.75f;

    engine::Ref<DecorativeCharacter> zero, malady;
    engine::Ref<engine::SceneObject> zeroDestination, maladyDestination;
    engine::Ref<engine::Animator> shuttleAnimator;
    engine::Ref<TriggerStandard> shuttleLiftOffFX;

    engine::Routine StartActivity() override;
};

class LevelActivityEngineEntryIntro : public LevelActivity {
public:
    std::string introConvo = "4.05.A";
    std::string afterGridSpawnConvo = "4.05.B";
    engine::Ref<DecorativeCharacter> decorativeRose, decorativeServitor;
    engine::Ref<WayPointPath> rosePath, servitorPath;

    engine::Routine StartActivity() override;
};

}  // namespace game
