// MasterControl: the turn and round loop: giving turns, the work after each turn and round, the level status,
// the delayed turn and the turn-order comparisons.
#include <memory>

#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "dialogue/DialogueController2.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "hud/UISpecialInfo.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionRoundCounter.h"
#include "hud/UITurnListPortraits.h"
#include "items/CollectibleStaticMeshControl.h"
#include "level/EnvironmentControl.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "level/SessionSettings.h"
#include "scene/CameraControl.h"
#include "scene/iPhoneX_CameraAdjuster.h"
#include "scripting/LevelActivity.h"
#include "scripting/MissionObjective.h"
#include "scripting/TutorialControl.h"

namespace game {

namespace {
constexpr float kTurnBeginMessageSeconds = 3.0f;
constexpr float kTurnDelayedMessageSeconds = 2.0f;

bool IsPlayer(const CharacterStateControl* c) {
    return dynamic_cast<const PlayerStateControl*>(c) != nullptr;
}

// Asks the activities in the list whether they are due before the caller starts one, and returns a
// separate list. Starting an activity can therefore change the level's own list without disturbing
// the caller's loop.
std::vector<engine::Ref<LevelActivity>> DueActivities(const std::vector<engine::Ref<LevelActivity>>& list) {
    std::vector<engine::Ref<LevelActivity>> due;
    for (const auto& activity : list)
        if (activity && activity->CheckMidLevelActivation()) due.push_back(activity);
    return due;
}

// Runs on the waiting turn's owner; the routine it waits for belongs to the turn loop.
engine::Routine AwaitRoutine(engine::RoutineHandle handle) {
    co_await handle;
}

// Runs on the waiting turn's owner and keeps nothing of the turn loop across its waits.
engine::Routine RunEndPlayerActionActivities(std::vector<engine::Ref<LevelActivity>> activities) {
    for (const auto& activity : activities) {
        if (!activity) continue;
        engine::RoutineHandle run = activity->StartRoutine(activity->StartActivity(), "StartActivity");
        // Tested again because starting the activity may have destroyed it. One that does not
        // yield runs alongside the next.
        if (activity && activity->yieldToActivity) {
            engine::WaitUntil done{[run] { return !run.IsRunning(); }};
            co_await done;
        }
    }
    // Looked up afresh, since the waits may have outlasted the turn loop.
    if (MasterControl* loop = MasterControl::instance()) loop->endPlayerActionActivities.clear();
}
}  // namespace

engine::RoutineHandle MasterControl::StartActivity(LevelActivity* activity) {
    // Run on the activity's own object, so a destroyed activity takes its routine with it.
    return activity->StartRoutine(activity->StartActivity(), "StartActivity");
}

// Starts the activities of the queue named by the member pointer, in order, waiting for those that
// yield. The queue is not emptied here: callers clear the one-time queues afterwards, while
// roundCompleteActivities_neverClear is kept for later rounds.
engine::Routine MasterControl::RunActivityQueue(
    std::vector<engine::Ref<LevelActivity>> MasterControl::*queue) {
    // By index: activities registered while the queue runs join this same pass.
    for (size_t i = 0; i < (this->*queue).size(); ++i) {
        // Holds its own reference, because an activity that joins the queue during the wait may
        // move the vector's storage.
        engine::Ref<LevelActivity> activity = (this->*queue)[i];
        if (!activity) continue;
        engine::RoutineHandle handle = StartActivity(activity.get());
        if (activity && activity->yieldToActivity) {
            engine::WaitUntil done{[handle] { return !handle.IsRunning(); }};
            co_await done;
        }
    }
}

// Picks the next character and hands it the turn. Activities due before the turn run first, since
// they may change the list. A new round then re-sorts it and makes the announcements; otherwise
// the stored next character moves up. The routine ends once TakeTurn is called, and the completion
// callback carries the loop on.
engine::Routine MasterControl::StartNextTurn(bool isNewRound) {
    if (LevelControl* level = currLevelControl.get()) {
        for (const auto& activity : DueActivities(level->midLevelActivitiesPreTurn)) {
            if (!activity) continue;
            engine::RoutineHandle handle = StartActivity(activity.get());
            if (activity && activity->yieldToActivity) {
                engine::WaitUntil done{[handle] { return !handle.IsRunning(); }};
                co_await done;
            }
        }
    }

    // Must follow the activities, which may have destroyed characters, and precede the reading of
    // m_nextCharacter, which it may have to replace.
    PruneDestroyedEntries();
    if (!isNewRound) {
        SetCurrCharacter(m_nextCharacter.get());
    } else {
        if (TutorialControl* tutorial = TutorialControl::instance()) tutorial->TurnBegins();
        // The phases still stand at End from the finished round. Without this reset
        // IsRoundComplete would count characters that have yet to act as done.
        for (const auto& character : characterTurnList)
            if (character) character->currTurnPhase = CharacterStateControl::TurnPhase::WaitingForTurn;

        TutorialControl* tutorial = TutorialControl::instance();
        bool biasPlayers =
            tutorial && tutorial->customTurnOrder == TutorialControl::CustomTurnOrder::FirstTurnBiasPlayers &&
            roundCount == 1;
        // Also makes the first entry current. The player-first order applies in round 1 and only
        // if the tutorial asks for it; otherwise agility decides.
        ResetTurnOrder(biasPlayers ? &MasterControl::SortBasedOnPlayerControl
                                   : &MasterControl::SortBasedOnAgility);
        if (uiTransitionGame) uiTransitionGame->RoundComplete();

        // A level without a primary objective has no status to announce, so it gets no banner.
        bool announce = false;
        if (MissionObjective* primary = currLevelControl ? currLevelControl->GetPrimaryObjective() : nullptr)
            announce = roundCount >= 2 && !primary->CheckIsCompleted();
        if (announce) {
            // Decides whether the banner holds up the loop: a round opened by a player goes on at
            // once, while one opened by another character waits until the banner reports that it
            // has closed.
            bool nextIsPlayer = !characterTurnList.empty() && IsPlayer(characterTurnList.front().get());
            if (EnvironmentControl* environment = EnvironmentControl::instance())
                if (environment->collectibleStaticMesh)
                    environment->collectibleStaticMesh->RoundComplete(nextIsPlayer);
            // Shared between this routine and the banner's callback, so the flag stays valid
            // whichever of the two lasts longer.
            auto closed = std::make_shared<bool>(false);
            if (UITransitionRoundCounter* banner = UITransitionRoundCounter::instance()) {
                std::string status = currLevelControl->GetPrimaryObjectiveStatusUpdate();
                if (nextIsPlayer)
                    banner->Activate(roundCount, status, nullptr);
                else
                    banner->Activate(roundCount, status, [closed] { *closed = true; });
            } else {
                *closed = true;
            }
            // Nothing of the level is held while the banner shows: it may go meanwhile.
            while (!nextIsPlayer && !*closed) co_await engine::NextFrame{};
        }

        if (!startTurnMessage.empty()) {
            if (UISpecialInfo* info = UISpecialInfo::instance())
                info->ActivateThenHide(startTurnMessage, kTurnBeginMessageSeconds,
                                       UISpecialInfo::Position::Bottom);
            // Cleared so the message appears at the start of one round and not again in the next.
            startTurnMessage.clear();
        }
        GameField* board = currLevelControl && currLevelControl->gameFieldRef
                               ? currLevelControl->gameFieldRef.get()
                               : GameField::instance();
        if (board) board->GameRoundComplete();
    }

    // Read after the sorting and the waits. With nobody current, no turn is given and the loop
    // stops here.
    CharacterStateControl* character = m_currCharacter.get();
    if (!character) co_return;
    if (LevelControl* level = currLevelControl.get()) level->MissionObjectivesCharacterTurnBegins(character);
    turnStartedEvents.Invoke(character);
    // The objectives and event handlers just called may have destroyed the character, and the
    // local pointer would not show it. The reference does, so it is tested here and again after
    // the camera step.
    if (!m_currCharacter) co_return;
    // On a notch-shaped screen the camera tilts while the active player stands under the home bar.
    if (character->isSpawned)
        if (CameraControl* rig = CameraControl::instance(); rig && rig->iPhoneXCameraAdjuster) {
            SessionSettings* settings = SessionSettings::instance();
            rig->iPhoneXCameraAdjuster->AdjustCameraForiPhoneXIfNeeded(
                character, settings && settings->appleiPhoneXDisplay);
        }
    if (!m_currCharacter) co_return;
    // Set before TakeTurn, because a turn may finish inside that call and its completion would be
    // ignored while the flag is false.
    turnInProgress = true;
    // Lets the callback find out whether this object still exists when the turn ends.
    engine::Ref<MasterControl> self(this);
    character->TakeTurn([self] {
        if (self) self->HandleCharacterTurnCompleted();
    });
}

// Called when a character reports its turn done. The flag admits one completion for each turn
// started, and the follow-up work runs as a routine of its own because it has to wait for dialogue
// and activities.
void MasterControl::HandleCharacterTurnCompleted() {
    if (!turnInProgress) {
        // A second report of one turn would run two loops side by side.
        engine::Log::Warning("MasterControl: a turn completion arrived while no turn was running; ignored");
        return;
    }
    turnInProgress = false;
    StartRoutine(HandleCharacterTurnCompletedRoutine(), "HandleCharacterTurnCompletedRoutine");
}

// True once the living entries have reached End. Destroyed entries do not hold the round open, and
// an empty list counts as complete.
bool MasterControl::IsRoundComplete() const {
    for (const auto& character : characterTurnList)
        if (character && character->currTurnPhase != CharacterStateControl::TurnPhase::End) return false;
    return true;
}

// Does the work between two turns: death dialogue, objectives, queued activities, end of round,
// level status, new arrivals. The order matters, since the status is judged after objectives and
// activities have had their effect, and the level is repopulated only if play goes on. A failed or
// completed level ends the loop here, with no next turn started.
engine::Routine MasterControl::HandleCharacterTurnCompletedRoutine() {
    if (uiTransitionGame) uiTransitionGame->CharacterTurnComplete();
    turnCompletedEvents.Invoke(m_currCharacter.get());

    // Remembers that the UI was hidden for death dialogue, so that it is shown again further down
    // only in that case.
    bool hidUI = false;
    if (!deathDialoguesToPlay.empty()) {
        hidUI = true;
        DeactivateGameUI();
        DialogueController2* dialogue =
            dialogueController ? dialogueController.get() : DialogueController2::instance();
        if (dialogue) {
            engine::RoutineHandle handle =
                dialogue->StartRoutine(dialogue->LoadDialogueList(deathDialoguesToPlay), "LoadDialogueList");
            engine::WaitUntil done{[handle] { return !handle.IsRunning(); }};
            co_await done;
        } else {
            engine::Log::Error(
                "MasterControl: no conversation player in the scene; death conversations skipped");
        }
    }
    // Emptied even when there was no conversation player, so old lines do not come up after a
    // later turn.
    deathDialoguesToPlay.clear();

    if (LevelControl* level = currLevelControl.get()) {
        level->MissionObjectivesTurnComplete();
        // Due activities join those already registered for this turn: mid-turn conversations
        // first, then mid-level ones. One queue run then covers them together.
        if (level->midTurnConversations)
            for (const auto& activity : DueActivities(*level->midTurnConversations))
                turnCompleteActivities.push_back(activity);
        for (const auto& activity : DueActivities(level->midLevelActivities))
            turnCompleteActivities.push_back(activity);
    }
    co_await RunActivityQueue(&MasterControl::turnCompleteActivities);
    turnCompleteActivities.clear();

    // Kept in a variable because the activities below may change the list. Repopulating and
    // starting the next turn must agree on whether this was the end of a round.
    bool roundComplete = IsRoundComplete();
    if (roundComplete) {
        if (currLevelControl) currLevelControl->RoundEnded();
        // RoundEnded still sees the number of the finished round, and the objectives see the new
        // one. After round 1 the count becomes 2, which is also the first value that lets
        // StartNextTurn show the round banner.
        ++roundCount;
        if (currLevelControl) currLevelControl->MissionObjectivesRoundComplete();
        co_await RunActivityQueue(&MasterControl::roundCompleteActivities);
        roundCompleteActivities.clear();
        co_await RunActivityQueue(&MasterControl::roundCompleteActivities_neverClear);
    }

    using LevelStatus = LevelControl::LevelStatus;
    // Without a level there is nothing to win or lose, so play goes on.
    LevelStatus status = currLevelControl ? currLevelControl->CheckLevelStatus() : LevelStatus::Playing;
    if (status == LevelStatus::LevelFailed) {
        // An accepted offer turns the failure into a completion, which then takes the same path as
        // a victory.
        co_await SkipLevelOfferRoutine();
        if (skipLevelAccepted()) status = LevelStatus::LevelCompleted;
    }
    if (DebugNextTurnIsVictory()) status = LevelStatus::LevelCompleted;
    if (status == LevelStatus::LevelFailed) {
        HandleLevelConditionFailed();
        co_return;
    }
    if (status == LevelStatus::LevelCompleted) {
        co_await VictorySequence();
        co_return;
    }

    if (hidUI) ActivateGameUI();
    // Measured before repopulating, so that growth of the list shows whether characters arrived.
    // After an ordinary turn the loop does not wait for them to spawn.
    size_t before = characterTurnList.size();
    if (currLevelControl) currLevelControl->RepopulateLevel(roundComplete);
    if (roundComplete && characterTurnList.size() > before) co_await SpawnNewcomers();
    // Started as a separate routine instead of awaited, so this one can finish and the routines of
    // successive turns do not nest.
    StartRoutine(StartNextTurn(roundComplete), "StartNextTurn");
}

// Spawns arrivals one at a time, then repopulates again, until a pass adds nobody. If six entries
// are spawned and repopulating brings the list to seven, the loop runs once more; a second pass
// that stays at seven ends it.
engine::Routine MasterControl::SpawnNewcomers() {
    size_t before = 0;
    do {
        // Goes by index and rereads the size, as the list may change while a character is
        // spawning.
        for (size_t i = 0; i < characterTurnList.size(); ++i) {
            engine::Ref<CharacterStateControl> character = characterTurnList[i];
            if (!character || character->isSpawned) continue;
            character->SpawnInit();
            while (character && !character->isSpawned) co_await engine::NextFrame{};
        }
        before = characterTurnList.size();
        if (currLevelControl) currLevelControl->RepopulateLevel(true);
    } while (characterTurnList.size() > before);
}

// Puts off the current player's turn by moving the player to the end of the list. It does nothing
// unless that player is still waiting for input, so a turn already being acted out cannot be
// delayed.
engine::Routine MasterControl::HandleTurnDelayedRoutine() {
    engine::Ref<PlayerStateControl> player(dynamic_cast<PlayerStateControl*>(m_currCharacter.get()));
    if (!player || player->currInputState != PlayerStateControl::EvaluateTurnInputState::WaitingForInput)
        co_return;

    // Moved without recomputing next: whoever followed the player still acts next.
    int index = IndexInTurnList(player.get());
    // With A, B, C and A current, the list becomes B, C, A while next stays B. Going through
    // SetCurrCharacter would give the same next here, but for B current in A, B, C it would turn
    // next from C into A.
    if (index >= 0) {
        characterTurnList.erase(characterTurnList.begin() + index);
        characterTurnList.emplace_back(player.get());
    }
    if (uiTransitionGame && uiTransitionGame->uiTurnListPortraits)
        uiTransitionGame->uiTurnListPortraits->InitializeAndSync();

    co_await engine::WaitSeconds{0.33};
    if (UISpecialInfo* info = UISpecialInfo::instance())
        info->ActivateThenHide(engine::Localization::Get("UI/TurnDelayed"), kTurnDelayedMessageSeconds,
                               UISpecialInfo::Position::Bottom);
    co_await engine::WaitSeconds{1.0};
    // The player may have been destroyed during the waits, hence the second test.
    if (player) player->HandleWaitTurn();
    co_await engine::NextFrame{};
}

engine::Routine MasterControl::HandleMidTurnConversations() {
    LevelControl* level = currLevelControl.get();
    if (!level || !level->midTurnConversations || level->midTurnConversations->empty()) co_return;
    for (const auto& activity : DueActivities(*level->midTurnConversations)) {
        if (!activity) continue;
        engine::RoutineHandle handle = StartActivity(activity.get());
        if (activity && activity->yieldToActivity) {
            engine::WaitUntil done{[handle] { return !handle.IsRunning(); }};
            co_await done;
        }
    }
}

// Not a coroutine itself: the conversations are started on this object at the moment of the call,
// and the caller receives a small routine that waits for them. With nothing to play it returns an
// empty routine.
engine::Routine MasterControl::MidTurnConversations() {
    LevelControl* level = currLevelControl.get();
    if (!level || !level->midTurnConversations || level->midTurnConversations->empty()) return {};
    return AwaitRoutine(StartRoutine(HandleMidTurnConversations(), "HandleMidTurnConversations"));
}

// Passes the list by value, so the routine works on its own copy while the member may change.
engine::Routine MasterControl::EndPlayerActionActivities() {
    if (endPlayerActionActivities.empty()) return {};
    return RunEndPlayerActionActivities(endPlayerActionActivities);
}

// Starts the spawning of characters still unspawned, without waiting for it to finish as
// SpawnNewcomers does. It loops over a copy because spawning may alter the turn list.
void MasterControl::ForceAllNewEnemiesSpawn() {
    std::vector<engine::Ref<CharacterStateControl>> characters = characterTurnList;
    for (const auto& character : characters) {
        if (!character || character->isSpawned) continue;
        engine::Log::Info("MasterControl - player's turn, forcing an unspawned enemy to spawn! {}",
                          engine::EnumName(character->characterType));
        character->SpawnInit();
    }
}

// Unspawned characters come first, then higher modAGL, then players before others. For two spawned
// characters with 7 and 5 the result is -1, so the one with 7 acts earlier; at 5 and 5 a player
// goes ahead of an enemy.
int MasterControl::SortBasedOnAgility(CharacterStateControl* c1, CharacterStateControl* c2) {
    if (c1->isSpawned != c2->isSpawned) return c1->isSpawned ? 1 : -1;
    if (c1->modAGL != c2->modAGL) return c1->modAGL > c2->modAGL ? -1 : 1;
    bool p1 = IsPlayer(c1), p2 = IsPlayer(c2);
    if (p1 == p2) return 0;
    return p1 ? -1 : 1;
}

// Two players, or two non-players, compare as 0, so agility plays no part in this order.
int MasterControl::SortBasedOnPlayerControl(CharacterStateControl* c1, CharacterStateControl* c2) {
    bool p1 = IsPlayer(c1), p2 = IsPlayer(c2);
    if (p1 == p2) return 0;
    return p1 ? -1 : 1;
}

// Swapping the sign puts non-players first and leaves ties at 0.
int MasterControl::SortBasedOnPlayerControlNegative(CharacterStateControl* c1, CharacterStateControl* c2) {
    return -SortBasedOnPlayerControl(c1, c2);
}

}  // namespace game
