// Story activities that mark a turn of a level's story with a conversation and then make a new primary
// objective the level's goal, announced by the new-primary banner: the gobblers' nest broken, the canal ward
// fallen (Six leaves), Doc meeting Seven's reinforcements, the evidence
// found, the engine lobby's doors opened, the malware destroyed, the jackal boss come and gone, the exposed
// power core, the wolf outnumbered, Kurtz beaten on the train; and the weakened core, which sends Rose and Wolf
// away and brings Doc back hurt; the justice power's lesson, with four zozezis and, the first time, a charged
// justice power.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Ref.h"
#include "scripting/LevelActivity.h"

namespace game {

class LevelControlManageEnemies;
class LevelControlManageEnemiesJusticePillars;
class LevelControlManageEnemiesWaves;
class MissionObjective;
class MissionObjectiveKillEnemies;
class MissionObjectiveKillEnemiesTimed;
class MissionObjectivePowerCorePrimary;
class PlayerStateControl;

class LevelActivityBeatersDestroyed : public LevelActivity {
public:
    engine::Ref<MissionObjectiveKillEnemies> newPrimaryObjective;
    std::string killRoachesDialogueName;
    engine::Ref<LevelControlManageEnemies> levelControlManageEnemies;
    std::vector<CharacterType> alsoIncludeTheseEnemyTypes;

    engine::Routine StartActivity() override;
};

class LevelActivityCanalWardDestroyed : public LevelActivity {
public:
    engine::Ref<MissionObjectiveKillEnemies> newPrimaryObjective;
    std::string killRemainingEnemiesDialogue, sixLeavesPreDialogue, sixLeavesPostDialogue;
    engine::Ref<LevelControlManageEnemies> levelControlManageEnemies;

    engine::Routine StartActivity() override;
};

class LevelActivityDocMeetsSevenReinforcements : public LevelActivity {
public:
    std::string conversationResource;
    engine::Ref<MissionObjectiveKillEnemies> newPrimary;
    engine::Ref<LevelControlManageEnemiesWaves> levelControlManageEnemies;

    engine::Routine StartActivity() override;
};

class LevelActivityDestroyExposedPowerCore : public LevelActivity {
public:
    engine::Ref<MissionObjective> newPrimary;

    engine::Routine StartActivity() override;
};

class LevelActivityEngineLobbyDoors : public LevelActivity {
public:
    std::string killRemainingEnemiesDialogue;
    engine::Ref<MissionObjectiveKillEnemies> newPrimaryObjective;
    engine::Ref<LevelControlManageEnemies> levelControlManageEnemies;

    engine::Routine StartActivity() override;
};

class LevelActivityEvidenceCollected : public LevelActivity {
public:
    engine::Ref<MissionObjectiveKillEnemies> newPrimaryObjective;

    engine::Routine StartActivity() override;
};

class LevelActivityJailbreakWolfOutnumbered : public LevelActivity {
public:
    engine::Ref<MissionObjective> newPrimaryObjective;
    std::string conversationFile;

    engine::Routine StartActivity() override;
};

class LevelActivityKurtzKilledTrain : public LevelActivity {
public:
    // The controls' markers: the first after this long, each next one a little later, so the eye follows.
    static constexpr float kFirstMarkerDelay = 2.5f;
    static constexpr float kMarkerStagger = 0.2f;

    engine::Ref<MissionObjectiveKillEnemiesTimed> newPrimary;
    std::string conversation;
    std::string newMusic;

    engine::Routine StartActivity() override;
};

class LevelActivityPowerCoreWeakened : public LevelActivity {
public:
    static constexpr const char* kMusicClip = "PuzzleSeven";
    // The returning Doc's arrival is awaited this long at most: an avatar that never finishes it must not
    // hold the level.
    static constexpr float kMaxArrivalSeconds = 10.0f;

    std::string exitNowDialogueName;
    engine::Ref<MissionObjectivePowerCorePrimary> missionObjectivePowerCorePrimary;

    engine::Routine StartActivity() override;
    // Half of the maximum, halves to the even number.
    static int ReturningHealth(int maxHealth);
    // Doc back on a free tile with half her health; none when she cannot be made or placed.
    engine::Routine RespawnDoc();
    engine::Ref<PlayerStateControl> respawnedDoc;
};

class LevelActivityJusticePowerTutorial : public LevelActivity {
public:
    static constexpr int kZozeziCount = 4;
    static constexpr int kJusticeSlot = 4;
    static constexpr const char* kNoConversation = "Conversation Level Activity does not have a conversation file.";

    std::string conversationFile, conversationFileSubsequent;
    std::string optionalConversationBackground;
    float delay = 0.0f;
    bool dontDeactivateBackground = false;
    int setJusticeCoinsTo = 10;
    engine::Ref<MissionObjective> newPrimaryObjective;
    bool hasDoneThisBefore = false;

    engine::Routine StartActivity() override;
    // Once the enemy is on the board and a hero's turn has come, that hero is given the coins.
    engine::Routine WaitTillSpawnThenResume(engine::Ref<CharacterStateControl> enemy);
};

class LevelActivityMalwareDestroyed : public LevelActivity {
public:
    engine::Ref<MissionObjectiveKillEnemies> newPrimaryObjective;
    std::string dialogueToPlay;
    engine::Ref<LevelControlManageEnemiesJusticePillars> levelControlManageEnemies;

    engine::Routine StartActivity() override;
};

class LevelActivitySpikeBossSpawned : public LevelActivity {
public:
    engine::Ref<MissionObjective> newPrimary;
    std::string conversationFileName;
    bool hasBeenRun = false;

    bool CheckMidLevelActivation() override;
    engine::Routine StartActivity() override;
};

class LevelActivitySpikeBossKilled : public LevelActivity {
public:
    engine::Ref<MissionObjectiveKillEnemies> newPrimaryObjective;
    std::string dialogueToPlay;
    engine::Ref<LevelControlManageEnemiesWaves> levelControlManageEnemies;

    engine::Routine StartActivity() override;
};

}  // namespace game
