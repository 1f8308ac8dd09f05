// MasterControl: the level scene's controller: starts the level, keeps the turn list with the current,
// previous and next characters, runs the turn and round loop and the activities queued for the ends of
// turns and rounds, and owns pause and the in-level options hooks.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/CharacterStateControl.h"
#include "engine/content/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "hud/HudLevel.h"
#include "level/ActiveMarkerFollower.h"
#include "level/TurnLoop.h"
#include "scripting/TutorialStage.h"

namespace game {

class DialogueController2;
class EnemyStateControl;
class LevelActivity;
class OptionsScreen;
class PickupControl;
class PlayerPathControlNodes;
class PlayerStateControl;
class UITransitionGame;
class UITransitionGameBeginsTokens;
class UITransitionGameCompleteTokens;
class UITransitionGameFailed;

namespace master_control_detail {
VQZ_ENUM(QuitReason, LevelCompleted = 0, LevelFailed = 1, UserRequested = 2)
VQZ_ENUM(LevelEndType, Success = 0, Fail = 1, Quit = 2, Restart = 3)
}  // namespace master_control_detail

class MasterControl : public TurnLoop,
                      public engine::SceneSingleton<MasterControl>,
                      public HudLevel,
                      public TutorialStage {
public:
    using QuitReason = master_control_detail::QuitReason;
    using LevelEndType = master_control_detail::LevelEndType;
    // One overwatch reaction: a routine run against the character that moved.
    using OverWatchAction = CharacterStateControl::OverwatchAction;
    // Negative: c1 first; positive: c2 first; 0: equal.
    using Comparison = int (*)(CharacterStateControl* c1, CharacterStateControl* c2);
    using Callbacks = engine::Event<>;

    static constexpr const char* kDefaultLevelResource = "Prefabs/LevelData/Level0";

    // ---- Configured in the scene ----
    int COINS_WORTH = 10;
    bool debugFastStart = false;
    bool debugDisableDelayTurn = false;
#ifdef VQZ_DEVELOPER_BUILD
    // The end of the next turn counts as a victory; set by the options screen's cheat button. A developer
    // build's cheat only: a player's build has neither the flag nor the button.
    bool debugNextTurnIsVictory = false;
#endif

    // ---- Scene objects, found at scene start ----
    engine::Ref<UITransitionGame> uiTransitionGame;
    engine::Ref<UITransitionGameBeginsTokens> uiTransitionGameBegins;
    engine::Ref<UITransitionGameCompleteTokens> uiTransitionGameComplete;
    engine::Ref<UITransitionGameFailed> uiTransitionGameFail;
    engine::Ref<OptionsScreen> uiTransitionOptions;
    engine::Ref<DialogueController2> dialogueController;

    // ---- Turn list state ----
    engine::Ref<CharacterStateControl> m_currCharacter;
    engine::Ref<CharacterStateControl> m_prevCharacter;
    engine::Ref<CharacterStateControl> m_nextCharacter;
    // Conversations queued by deaths of player characters, played after the turn.
    std::vector<std::string> deathDialoguesToPlay;
    // Shown when the next round starts, then cleared.
    std::string startTurnMessage;

    // ---- Loop state and queues ----
    bool isPaused = false;
    Callbacks optionsOpenedEvents;
    Callbacks optionsClosedEvents;
    std::vector<engine::Ref<LevelActivity>> turnCompleteActivities;
    std::vector<engine::Ref<LevelActivity>> endPlayerActionActivities;
    // Game-clock seconds when the mission start card completed.
    float levelStartTime = 0.0f;

    static MasterControl* instance() {
        return engine::SceneSingleton<MasterControl>::instance();
    }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // ---- Level session ----
    engine::Routine InitGame();
    void HandleGameBeginsUIComplete();
    // Clears the saved level when it is `path`, with a warning, so a level that cannot load is not resumed.
    void ForgetSavedLevel(const std::string& path);
    // Whether a saved level path names a template inside the level folder.
    static bool IsLevelResource(std::string_view path);
    void HandleSpawnGridComplete();
    void ReinitializeLevel();

    // ---- Turn loop ----
    engine::Routine StartNextTurn(bool isNewRound);
    void HandleCharacterTurnCompleted();
    engine::Routine HandleCharacterTurnCompletedRoutine();
    engine::Routine HandleTurnDelayedRoutine();
    engine::Routine HandleMidTurnConversations();
    // What a player's turn waits for between its actions: the queued mid-turn conversations, then the
    // activities queued for the end of a player action (MasterControlTurnLoop.cpp).
    engine::Routine MidTurnConversations() override;
    engine::Routine EndPlayerActionActivities() override;
    void SetTurnBeginMessage(const std::string& message) {
        startTurnMessage = message;
    }
    void ForceAllNewEnemiesSpawn();
    static int SortBasedOnAgility(CharacterStateControl* c1, CharacterStateControl* c2);
    static int SortBasedOnPlayerControl(CharacterStateControl* c1, CharacterStateControl* c2);
    static int SortBasedOnPlayerControlNegative(CharacterStateControl* c1, CharacterStateControl* c2);
    // True from the first turn given until the level ends; false while starting or after the end.
    bool turnLoopRunning() const {
        return loopRunning;
    }
    bool levelEnded() const {
        return ended;
    }

    // ---- Activity queues (duplicates are allowed) ----
    void RegisterTurnCompleteActivity(LevelActivity* activity) override;
    void RegisterRoundCompleteActivity(LevelActivity* activity) override;
    void RegisterRoundCompleteActivity_NeverClear(LevelActivity* activity) override;
    void RegisterPlayerActionEndActivity(LevelActivity* activity) override;

    // ---- Pause and options ----
    void Pause();
    void UnPause();
    void OptionsOpened();
    void OptionsClosed();

    // ---- Turn list ----
    CharacterStateControl* currCharacter() const {
        return m_currCharacter.get();
    }
    void SetCurrCharacter(CharacterStateControl* character);
    CharacterStateControl* nextCharacter() const {
        return m_nextCharacter.get();
    }
    CharacterStateControl* prevCharacter() const {
        return m_prevCharacter.get();
    }
    int characterTurnIndex() const {
        return IndexInTurnList(m_currCharacter.get());
    }
    int nextCharacterTurnIndex() const {
        return IndexInTurnList(m_nextCharacter.get());
    }
    int prevCharacterTurnIndex() const {
        return IndexInTurnList(m_prevCharacter.get());
    }
    void AddCharacterToTurnList(CharacterStateControl* character) override;
    void RemoveCharacterFromTurnList(CharacterStateControl* character);
    void CharacterKilled(CharacterStateControl* character, bool informLevelControl) override;
    void CharacterExited(CharacterStateControl* character) override;
    void InitOrClearTurnList();
    bool IsFinalEntryInTurnList(CharacterStateControl* character) const;
    void ResetTurnOrder(Comparison comparison);
    int IndexInTurnList(const CharacterStateControl* character) const;

    // ---- Queries ----
    std::vector<PlayerStateControl*> GetActivePlayerControllers() const;
    std::vector<EnemyStateControl*> GetActiveEnemyControllers() const;
    PlayerStateControl* GetNearestPlayerToPosition(engine::Vec3 position) const;
    std::vector<OverWatchAction> CheckOverWatchActions(CharacterStateControl* targetCharacter) const override;

    // ---- Level end ----
    void HandleLevelConditionFailed();
    void HandleLevelConditionMet();
    engine::Routine HandlePreVictoryActivitiesRoutine();
    void HandlePostLevelActivities();
    engine::Routine HandlePostLevelActivitiesRoutine();
    void HandlePostLevelFailActivities();
    engine::Routine HandlePostLevelFailActivitiesRoutine();
    engine::Routine TestForLowerDifficultyThenQuit();
    // On Easy, from the third counted failure of a never-won level: offers to skip it; the answer is in
    // skipLevelAccepted() afterwards.
    engine::Routine SkipLevelOfferRoutine();
    bool skipLevelAccepted() const {
        return skipAccepted;
    }
    void QuitGame(QuitReason reason);
    void QuitGame_LevelCompleted() {
        QuitGame(QuitReason::LevelCompleted);
    }
    void QuitGame_LevelFailed() {
        QuitGame(QuitReason::LevelFailed);
    }
    void QuitGame_UserRequested() {
        QuitGame(QuitReason::UserRequested);
    }
    void SaveLevelCompleted(bool doSave);
    void GivePickupsCollected();
    void SavePlayerStats(bool doSave);
    void SetPlayersFought(bool victorious);
    bool HasSingleShotGemsEquipped() const;
    void DestroySingleUseGems(bool doSave);
    void AnalyticsLevelStartEvent();
    void AnalyticsLevelEndEvent(LevelEndType levelEndType);
    // The cheat of a developer build; always false in a player's build.
    bool DebugNextTurnIsVictory() const;

    // ---- What the HUD shows of the level and asks of it (MasterControlHud.cpp) ----
    std::string LevelDisplayName() const override;
    std::string ObjectiveLine() const override;
    bool GameUIDisabled() const override;
    bool IsDarkVictory() const override;
    bool TurnMayBeDelayed(CharacterStateControl* character) const override;
    bool LevelCompletedOrFailed() override;
    int BankVictoryRewards() override;
    void OpenOptions() override {
        OptionsOpened();
    }
    engine::Event<>* OptionsOpenedEvents() override {
        return &optionsOpenedEvents;
    }
    engine::Event<>* OptionsClosedEvents() override {
        return &optionsClosedEvents;
    }
    void DelayTurn() override;
    void PauseGame() override {
        Pause();
    }
    void UnPauseGame() override {
        UnPause();
    }
    CharacterStateControl* CurrentCharacter() const override {
        return currCharacter();
    }
    CharacterStateControl* CurrentTurnCharacter() const override {
        return currCharacter();
    }
    HudLevelFacts LevelFacts() const override;
    std::vector<MissionObjective*> OrderedObjectives() override;
    MissionObjective* FailedCardObjective() override;
    std::vector<MissionObjective*> MissionObjectives() override;
    bool LevelStillPlaying() const override;

    // ---- What the tutorial director asks of the level (MasterControlTutorialStage.cpp) ----
    bool ShowTutorialText(TextBox box, const std::string& text, const std::string& title,
                          Closed closed) override;
    void HideTutorialTexts() override;
    void DisableTutorialHud() override;
    void EnableTutorialHud(bool open) override;
    void EnablePanelAndTurnList() override;
    void BlockEnemyStatusPanel(bool blocked) override;
    void HideOptionsButton() override;
    void RestoreOptionsButton() override;
    void ShowAttackScoreCallout(bool shown) override;
    void ShowPowerButton(int slot, CharacterStateControl* character) override;
    void FirePowerButtonEffect(int slot) override;
    void ReleasePowerButtons() override;
    void TintBoard(engine::Color colour, bool everything,
                   const std::vector<engine::SceneObject*>& lit) override;
    void ResetBoardTint() override;
    bool CharacterInLowerHalfOfView(CharacterStateControl* character) const override;
    void ReleaseManualPlayerInfo() override;
    void ReleaseManualCollectibleGrid() override;
    CharacterStateControl* TutorialEnemy(int index) const override;
    bool TutorialEnemiesAllSpawned() const override;

private:
    void FindSceneObjects();
    void DeactivateGameUI();
    void ActivateGameUI();
    bool IsRoundComplete() const;
    // Drops entries whose objects were destroyed without leaving the list, so they never get a turn.
    void PruneDestroyedEntries();
    // Starts the activity on its own object; the returned handle tells whether it still runs.
    static engine::RoutineHandle StartActivity(LevelActivity* activity);
    engine::Routine RunActivityQueue(std::vector<engine::Ref<LevelActivity>> MasterControl::*queue);
    engine::Routine SpawnNewcomers();
    engine::Routine ShowExitPointsAfterDelay();
    engine::Routine VictorySequence();
    void SetPlayersSelectionPaused(bool paused);

    bool turnListCreated = false;
    // A turn was handed to a character and its completion has not come back yet.
    bool turnInProgress = false;
    bool loopRunning = false;
    bool ended = false;
    bool skipAccepted = false;
    // The path display whose hints the HUD already follows.
    engine::Ref<PlayerPathControlNodes> pathHintsFollowed;
    engine::Ref<PickupControl> pickupsFollowed;
    ActiveMarkerFollower activeMarkerFollower;
    // Gems of the level's list already credited to the save, so that a second banking credits none twice.
    size_t gemsCredited = 0;
};

}  // namespace game
