// Story activities that change how a boss fight runs: Malady's flight on the bridge into a hunt for her
// decoys, her last stand at the escape pods where she can no longer flee, Kurtz's fall with a test subject
// beamed in before he leaves, and Zero's dose of drugs once his health drops below a fraction.
#pragma once

#include <string>

#include "engine/content/Enum.h"
#include "engine/core/Ref.h"
#include "scripting/LevelActivity.h"

namespace game {

class EnemyKurtzStateControl;
class EnemyMaladyDecoyStateControl;
class EnemyMaladyStateControl;
class MissionObjectiveTriggerFromActivity;
class TriggerStandard;

namespace malady_bridge_detail {
VQZ_ENUM(ActivityPhase, WaitForMalady = 0, WaitForDecoys = 1, Complete = 2)
}

class LevelActivityMaladyBossBridge : public LevelActivity {
public:
    using ActivityPhase = malady_bridge_detail::ActivityPhase;

    std::string conversationAfterAlert;
    int maladyMinHealth = 5;
    int numDecoys = 4;
    // The decoy template of our content (the same one Malady raises herself).
    std::string decoyResourcePath = "Prefabs/EnemyControl/EnemyMaladyDecoyStateControl";
    engine::Ref<MissionObjectiveTriggerFromActivity> missionObjectiveTriggerFromActivity;

    ActivityPhase activityPhase = ActivityPhase::WaitForMalady;
    bool decoysDeployed = false;
    engine::Ref<EnemyMaladyStateControl> malady;

    void Init() override;
    bool CheckMidLevelActivation() override;
    void CharacterKilled(CharacterStateControl* character) override;
    engine::Routine StartActivity() override;
    bool CheckAllDecoysDestroyed() const;
    EnemyMaladyDecoyStateControl* InstantiateDecoy();

private:
    void Complete();
};

class LevelActivityMaladyBossEscapePods : public LevelActivity {
public:
    engine::Ref<EnemyMaladyStateControl> maladyControl;

    // Acts only through its hook.
    engine::Routine StartActivity() override { co_return; }
    void CharacterInstantiated(CharacterStateControl* character) override;
};

class LevelActivityKurtzKilledRunsAway : public LevelActivity {
public:
    std::string convoFilePreFalldown;
    std::string convoFileInitial;
    std::string convoFileAfterTestSubject;
    engine::Ref<TriggerStandard> mutantTeleportFX;
    engine::Ref<EnemyKurtzStateControl> kurtzControl;

    // At the level's set-up, placed in a level's lists: takes over the exit of the level's Kurtz, so that
    // his fall at his floor runs this sequence instead of the exit his template brings.
    void Init() override;
    void Init(EnemyKurtzStateControl* a_kurtzControl);
    engine::Routine StartActivity() override;

private:
    // The Kurtz handed over, else the first on the turn list.
    EnemyKurtzStateControl* FindKurtz();
};

class LevelActivityZeroTakesDrugs : public LevelActivity {
public:
    static constexpr int kHeal = 50;
    static constexpr int kAgility = 30;

    float hpThreshold = 0.0f;
    std::string takesMedsConvo;
    bool wasActivated = false;

    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;
};

}  // namespace game
