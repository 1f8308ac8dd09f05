// Story activities that say something at the right moment: each waits for a condition of the fight (a
// hunter on the prowl, a hero dead, a first jackal kill, Six on the
// board, a hero shocked, Malady fleeing) or is started by the level or a boss, then plays its conversations,
// in some cases around a screen flash, a door or a boss's departure. None changes the objectives.
#pragma once

#include <string>

#include "board/Enumerations.h"
#include "board/Gradient.h"
#include "engine/core/Ref.h"
#include "scripting/LevelActivity.h"

namespace game {

class EnemyMaladyStateControl;
class GhostGunnerStateControl;
class InitiateConfessorControl;

class LevelActivityLazbotHunting : public LevelActivity {
public:
    std::string conversationFile;
    bool wasActivated = false;

    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;
};

class LevelActivityReactorDeathConvo : public LevelActivity {
public:
    std::string sevenIsDeadConvo, docIsDeadConvo;
    bool shownSeven = false, shownDoc = false;

    void CheckForCharactersAlive(bool& sevenDead, bool& docDead) const;
    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;
};

class LevelActivityRoseFirstKill : public LevelActivity {
public:
    std::string conversationFileName;
    bool hasBeenRun = false;

    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;
};

class LevelActivitySixMemorialFallen : public LevelActivity {
public:
    CharacterType characterType = CharacterType::InitiateConfessor;
    std::string conversationFile;
    float delay = 0.0f;
    bool dontDeactivateBackground = false;
    bool hasBeenRun = false;

    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;
};

class LevelActivityZeroZerididBarriers : public LevelActivity {
public:
    std::string convoDoc, convoSeven;
    bool docHit = false, sevenHit = false;
    bool activateDoc = false, activateSeven = false;

    void CharacterDamaged(CharacterStateControl* character, engine::Component* damageSource) override;
    bool CheckMidLevelActivation() override { return activateDoc || activateSeven; }
    engine::Routine StartActivity() override;
};

// Runs once, at the end of the first turn in which Malady asks to leave: she is taken off the board then,
// and asking again would only take her away twice.
class LevelActivityMaladyKilledRunsAway : public LevelActivity {
public:
    engine::Ref<EnemyMaladyStateControl> maladyControl;
    std::string convoFilePre, convoFilePost;
    bool hasBeenRun = false;

    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;
};

class LevelActivityKurtzShowdownFail : public LevelActivity {
public:
    std::string failDialogue;
    Gradient flashGradient;

    engine::Routine StartActivity() override;
};

class LevelActivityMadDogFailed : public LevelActivity {
public:
    engine::Routine StartActivity() override;
};

class LevelActivitySixKilled : public LevelActivity {
public:
    bool lookupConvoFromLevelSpecialData = true;
    std::string convoFilePre, convoFilePost;
    engine::Ref<InitiateConfessorControl> sixControl;

    using LevelActivity::Init;
    void Init(InitiateConfessorControl* six);
    engine::Routine StartActivity() override;
};

class LevelActivityGhostGunnerBossDespawns : public LevelActivity {
public:
    engine::Ref<GhostGunnerStateControl> gunner;
    std::string conversation;

    engine::Routine StartActivity() override;
};

class LevelActivityTrainRoofSurvived : public LevelActivity {
public:
    std::string completedLevelConvo;

    engine::Routine StartActivity() override;
};

// The garden's fire is put out behind a fade between two conversations.
class LevelActivityReturnToGardenWrapUp : public LevelActivity {
public:
    static constexpr float kFadeSeconds = 1.0f, kFadePauseSeconds = 0.3f, kRevealSeconds = 1.0f;
    static constexpr float kWaitSeconds = 3.3f;

    std::string preCleanupConversation, postCleanupConversation;

    engine::Routine StartActivity() override;
    void SwitchLevelToBurntNotBurning();
};

class LevelActivityColonyBridgeStops : public LevelActivity {
public:
    std::string convoNameAlmostThere = "4.05.E";
    std::string convoNameComplete = "4.05.F";

    engine::Routine StartActivity() override;
};

class LevelActivityActivateColonyBridge : public LevelActivityOnTurn {
public:
    std::string bridgeActivatedConvo;

    engine::Routine StartActivity() override;
};

}  // namespace game
