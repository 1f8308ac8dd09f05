// LevelControl: the definition of one level, a component on the level's template. It builds the board and
// places the party and the first enemies, decides after every turn whether the level is playing, won or
// failed, fans game events out to the population strategy, objectives and activities, and runs the
// level's scripted activity lists at mission start and end.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/Enumerations.h"
#include "board/LevelFailReason.h"
#include "board/MissionType.h"
#include "board/PersistentEffectType.h"
#include "board/PickupType.h"
#include "board/PlayerResourcePath.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "save/CharacterInfo.h"
#include "save/GemInfo.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class CharacterStateControl;
class CollectibleControl;
class GameField;
class LevelActivity;
class LevelSpecificPowersForPlayer;
class ManageEnemies;
class MissionObjective;
class PlayerStateControl;
class SpecialPower;
class TriggerPool;
class TurnLoop;

namespace level_control_detail {
VQZ_ENUM(LevelStatus, Playing = 0, LevelCompleted = 1, LevelFailed = 2)
}

class LevelControl : public engine::Component {
public:
    using MissionType = game::MissionType;
    using LevelStatus = level_control_detail::LevelStatus;
    // A power the map's new-powers step announces for some characters.
    struct PowerUnlock {
        std::vector<PlayerType> player;
        std::string power;
    };
    using ActivityList = std::vector<engine::Ref<LevelActivity>>;

    static constexpr const char* levelRenderFloatingAR = "Prefabs/LevelRender/ArenaCube-AR";
    static constexpr const char* kFirstGemConversation = "Comic/Ch1/0.00.A";

    std::string comment;
    std::string levelNameKey;
    std::string levelName;
    std::string replayPrefix;
    MissionType missionType = MissionType::Story;
    std::string musicTrackName;
    std::string enemyPreview = "Unknown";
    bool enemyPreviewOrganic = false, enemyPreviewCyber = false, enemyPreviewMutant = false,
         enemyPreviewObstacle = false, enemyPreviewFreezingCold = false, enemyPreviewSniper = false;
    MissionObjectiveType objectiveType = MissionObjectiveType::UNDEFINED;
    bool canChangeCharacters = false;
    int justiceCoinAllocation = 3;
    bool doNotSpawnJusticeCoinsDuringStory = false;
    ActivityList preLevelActivities;
    ActivityList postLevelActivities;
    ActivityList postLevelFailActivities;
    ActivityList midLevelActivities;
    ActivityList midLevelActivitiesPreTurn;
    ActivityList preVictoryLevelActivities;
    ActivityList newRoundLevelActivities_neverCleared;
    ActivityList newRoundLevelActivities;
    // Created on first use; played and cleared by the turn loop.
    std::optional<ActivityList> midTurnConversations;
    std::string customPostLevelSuccessScene;
    int spawnPointCooldown = 0;
    std::string levelTextResource;
    bool allPlayersMustSurvive = false;
    std::vector<engine::Ref<MissionObjective>> missionObjectives;
    int teleportDeployCost = 100;
    engine::Ref<ManageEnemies> levelControlManageEnemies;
    engine::Ref<GameField> gameFieldRef;
    engine::Ref<TurnLoop> masterControlRef;
    engine::Ref<CollectibleControl> collectibleSpawner;
    std::string levelRenderResource, levelRenderResourceHI, levelRenderResourceAR;
    std::vector<engine::Ref<PlayerStateControl>> players;  // roster order
    std::vector<std::string> levelDeathDialogueRose, levelDeathDialogueWolf, levelDeathDialogueDoc,
        levelDeathDialogueSeven;
    bool secondWindEnabled = true;
    std::vector<PlayerType> allowedCharacters;
    std::vector<PlayerType> unknownCharacters;
    int partyMaxSize = 0;
    PlayerType mandatoryCharacter = PlayerType::Undefined;
    bool prespawnPlayerCharacters = false;
    int coinsPickedUpThisLevel = 0;
    std::vector<GemInfo> gemsPickedUpThisLevel;
    std::string specialPowerResourcePath;
    std::string tutorialName;
    bool manualSpawnCollectibleGrid = false;
    bool manualActivatePlayerInfo = false, manualActivateTurnInfo = false, disableGameUI = false;
    bool neverAllowCritical = false;
    bool neverAllowLiveHelp = false;
    bool disableOptionsButton = false;
    std::string preLaunchTipKey, preLaunchConversation, preLaunchConversationMusic;
    bool dontSaveCompleted = false;
    std::vector<engine::Ref<engine::SceneObject>> exitPointRunToPositions;
    engine::Ref<TriggerPool> enemySpawnedFXPool;
    bool debugSetDefaultGemBucketOnLoad = false;
    bool isARDemoLevel = false;
    bool alwaysShowSickFidget = false;
    bool isDarkVictory = false, isQuestionableVictory = false;
    bool supportARReplay = false;
    int turnCount = 0;  // RepopulateLevel calls: turns taken
    // Why the level failed, for the level-failed tips; UNDEFINED while it has not.
    LevelFailReason levelFailedReason = LevelFailReason::UNDEFINED;

    // ---- Slots ----
    virtual void Init();
    virtual void SetupLevel();
    // True when SetupLevel could not read the level's board text: the level cannot be played.
    bool BoardLoadFailed() const { return boardLoadFailed; }
    virtual LevelStatus CheckLevelStatus();
    virtual bool isCompletedOrFailed();
    // Whether the level is won or lost, asked without logging or recording a failure reason: for what
    // asks every frame.
    bool IsDecided();
    virtual void RepopulateLevel(bool isEndOfRound);
    virtual std::optional<std::string> GetGameOverDialogue(PlayerType player);

    // ---- Objectives ----
    // The status and, when failed, why (and the failed primary objective, if that was it).
    LevelStatus EvaluateLevelStatus(LevelFailReason& reason, MissionObjective** failedObjective);
    std::vector<MissionObjective*> GetOrderedMissionArray();
    MissionObjective* GetPrimaryObjective() const;
    std::string GetPrimaryObjectiveStatusUpdate() const;
    bool CheckPrimaryObjectiveComplete() const;
    bool CheckPrimaryObjectiveFailed() const;
    void SwapPrimaryObjective(MissionObjective* newPrimary);
    void SaveCompleteMissions();
    void MissionObjectivesTurnComplete();
    void MissionObjectivesRoundComplete();
    void MissionObjectivesCharacterTurnBegins(CharacterStateControl* character);
    void RoundEnded();

    // ---- Event notifications ----
    void CharacterKilled(CharacterStateControl* character);
    void CharacterRevived(CharacterStateControl* character);
    void PlayerExited(CharacterStateControl* character);
    void PlayerKilledCharacter(PlayerStateControl* player, CharacterStateControl* victim);
    void CharacterDamaged(CharacterStateControl* character, engine::Component* damageSource);
    void CharacterInstantiated(CharacterStateControl* character);
    void EffectAdded(CharacterStateControl* target, PersistentEffectType effectType);
    void PickedUpItem(PickupType pickupType);
    void CollectedTile(CollectibleType collectibleType);
    void SpecialPowerUsed(SpecialPower* power, PlayerStateControl* player);
    void SpecialPowerCostPaid(SpecialPower* power, PlayerStateControl* player);
    void SpecialPowerUsedOnTarget(SpecialPower* power, CharacterStateControl* target);
    void AvoidedCold(PlayerStateControl* player);
    void EvadedSniper(PlayerStateControl* player);
    void GemPickedUp(const GemInfo& gem);

    // The character's turn waits for this.
    engine::Routine CharacterTurnBegins(engine::Ref<CharacterStateControl> character);

    // ---- Conversations ----
    void ShowMidTurnConversation(const std::string& conversationFile, float delay);
    void ShowEndTurnConversation(const std::string& conversationFile);

    // ---- Mission start and end ----
    engine::Routine ActivateAndWaitForPreMissionActivities();
    engine::Routine ActivateAndWaitForPostMissionActivities();
    engine::Routine ActivateAndWaitForPostMissionFailActivities();
    engine::Routine ActivateAndWaitForPreVictoryActivities();

    // ---- Party and lookups ----
    static PlayerStateControl* InstantiatePlayer(PlayerType playerType, bool useARPlayers);
    static PlayerStateControl* InstantiatePlayerByRef(const engine::SceneObject* refPlayer);
    static std::optional<std::string> PlayerResourcePath(PlayerType playerType) {
        return game::PlayerResourcePath(playerType);
    }
    static std::optional<std::string> PlayerResourcePathAR(PlayerType playerType) {
        return game::PlayerResourcePathAR(playerType);
    }
    std::vector<CharacterInfo> GetCharacterInfo();
    engine::Transform* GetNearestExitRunToPoint(engine::Vec3 referencePoint) const;
    LevelSpecificPowersForPlayer* GetLevelSpecificPowersForPlayer(PlayerType p) const;
    std::string levelNameDisplayText() const;
    bool allowExplosiveDeathForOrganics() const { return true; }
    // Copies the facts the board and the rules read of this level into the board's context; again after a
    // script changed one of them.
    void HandDownBoardContext();

private:
    bool boardLoadFailed = false;
    void CreatePlayerArray();
    void SetupGemCrates();
    void CountCoins(PickupType pickupType);
    engine::Routine RunActivities(ActivityList activities);
    std::vector<MissionObjective*> LiveObjectives() const;
};

}  // namespace game
