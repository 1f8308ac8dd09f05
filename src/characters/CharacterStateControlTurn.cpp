// CharacterStateControl: the turn: taking a turn and reporting its end, spawning on the first turn, the
// start, evaluate and end phases, power requests, leaving by an exit and bonus action points that expire.
#include <memory>
#include <optional>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/Weapon.h"
#include "combat/WeaponRanged.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "items/CollectibleControl.h"
#include "powers/SpecialPower.h"
#include "powers/SpecialPowerControl.h"
#include "scripting/TutorialControl.h"

namespace game {

namespace {
// The level's part of the turn start; finishes at once without a level.
engine::Routine LevelTurnBegins(CharacterStateControl* character) {
    LevelSession* session = LevelSession::instance();
    return session ? session->CharacterTurnBegins(character) : engine::Routine{};
}

// Without a level nothing can be decided, so a turn taken outside one is not cut short.
bool LevelIsDecided() {
    LevelSession* session = LevelSession::instance();
    return session && session->LevelCompletedOrFailed();
}
}  // namespace

// Starts the turn and returns at once; Update calls the callback when the turn is over. A call
// made while a turn is still running is ignored, and its callback is dropped with it.
void CharacterStateControl::TakeTurn(std::function<void()> turnCompletedCallback) {
    if (takeTurnStarted) return;
    currTurnCompletedCallback = std::move(turnCompletedCallback);
    takeTurnStarted = true;
    // A turn cut short by a kill can still run its end phase after Update has reported it, which
    // sets this flag again. Clearing it here keeps that leftover from ending the new turn at once.
    takeTurnFinished = false;
    StartRoutine(TakeTurnCoroutine(), "TakeTurnCoroutine");
}

// Polls the flags that TakeTurn and EndPhaseCoroutine set and reports the finished turn once. A
// killed character counts as finished even when its turn routine has not reached the end phase, so
// whoever waits for the callback is not held up.
void CharacterStateControl::Update() {
    if (!takeTurnStarted) return;
    if (state == State::Killed) takeTurnFinished = true;
    if (!takeTurnFinished) return;
    // Both flags go down before the callback runs, because TakeTurn refuses to start while
    // takeTurnStarted is set.
    takeTurnStarted = false;
    takeTurnFinished = false;
    // The callback may start the next turn, which may store a new one: move it out first.
    std::function<void()> callback = std::move(currTurnCompletedCallback);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    currTurnCompletedCallback = nullptr;
    if (callback) callback();
}

// Runs the whole turn in order: reset the round's values, wait for the avatar, spawn on the first
// turn, start phase, then evaluation and movement in turns until the turn ends or is delayed, and
// last the end phase.
engine::Routine CharacterStateControl::TakeTurnCoroutine() {
    if (!persistentAttackStrength) ResetRoundTileScores(true, false);
    roundJusticeCoins = 0;
    movementDistance = 0;
    chargeAttackInProgress = false;
    // Cleared before the spawn and CanMove checks below, since both may ask for the end of this
    // very turn.
    endTurnRequested = false;
    numActionsRemainThisTurn = numActionsAllowedPerTurn;
    // A power requested in an earlier turn but not yet used must not fire in this one.
    activateRequestedSpecialPower.Reset();

    if (characterModelRef) co_await characterModelRef->YieldTillIdle();
    turnStartingEvents.Invoke(this);

    // The first turn is spent on arriving. SpawnInit may finish much later through the view's
    // callback, so the routine waits frame by frame until SpawnComplete sets isSpawned.
    if (!isSpawned) {
        if (preSpawned)
            SpawnComplete();
        else
            SpawnInit();
        if (characterFieldElement) characterFieldElement->ShowFloorHasItem(true);
        while (!isSpawned) co_await engine::NextFrame{};
        // Asks for the end instead of returning, so the start and end phases and their events
        // still run on the turn of arrival.
        RequestEndTurn();
    }

    if (characterFieldElement) co_await characterFieldElement->CharacterTurnBegins();

    // A character without persistent effects can move. One that is held by an effect skips the
    // avatar's turn start, pauses for a second and then asks for the end of its turn.
    if (!persistentStateControl || persistentStateControl->CanMove()) {
        if (characterModelRef) co_await characterModelRef->TurnBegins();
    } else {
        co_await engine::WaitSeconds{1.0f};
        RequestEndTurn();
    }

    co_await LevelTurnBegins(this);
    co_await StartPhaseCoroutine();

    // Still true from the previous turn, as evaluation sets it to leave the loop; without this
    // reset the loop would not be entered.
    turnEnded = false;
    // A character that died or left the board during its turn takes no further action.
    while (!turnEnded && !delayedTurnTillLater && !HasLeftBoard()) {
        // An evaluation that picks no path must leave it empty, or the path of the previous pass
        // would be walked again.
        movementPath.clear();
        co_await EvaluateTurnPhaseCoroutine();
        // Live help, when a player's short moves made it due, shows before the move is walked.
        if (TutorialControl* tutorial = TutorialControl::instance())
            co_await tutorial->TestForLiveHelpYield();
        // Points that evaluation left behind are dropped here, so the walk starts counting from
        // zero.
        roundMeleePoints = roundRangedPoints = roundHeartPoints = roundWillPoints = roundZerididPoints = 0;
        // Evaluation may have ended or delayed the turn after a path was chosen, so all three
        // conditions are tested again before walking.
        if (!turnEnded && !movementPath.empty() && !delayedTurnTillLater) co_await MovementPhaseCoroutine();
        RespawnCollectibles(0, nullptr);
    }

    // Runs for a delayed turn as well, which skips the turn-end reactions of effects and powers
    // there.
    co_await EndPhaseCoroutine();

    // Has to follow the end phase, which has just set the phase to End and the state to
    // TurnComplete. A delayed character goes back to waiting so that it can be resumed.
    if (delayedTurnTillLater) {
        currTurnPhase = TurnPhase::WaitingForTurn;
        state = State::WaitingForTurn;
    }
}

// Opens a fresh turn or resumes a delayed one. The flag tells the two apart: it is still set from
// the earlier attempt, and clearing it lets TakeTurnCoroutine enter its loop.
engine::Routine CharacterStateControl::StartPhaseCoroutine() {
    if (delayedTurnTillLater) previouslyDelayedTurnTillLater = true;
    currTurnPhase = TurnPhase::Start;
    // A turn that is already due to end, or a character kept out of the turn list, is not
    // announced. Others than players also pause for a quarter of a second.
    if (!endTurnRequested && !excludeFromTurnList) {
        turnShownEvents.Invoke(this);
        if (!dynamic_cast<PlayerStateControl*>(this)) co_await engine::WaitSeconds{0.25f};
    }
    // Takes back the range bonuses picked up earlier. It comes before the event, so a listener
    // that extends the reach does not have its change wiped.
    if (characterVision) characterVision->ResetViewDistance();
    turnBeginsEvents.Invoke(this);

    if (delayedTurnTillLater) {
        // A resumed turn: effects, powers and weapon already reacted when it first began.
        delayedTurnTillLater = false;
        EvaluatePowerDisplay();
        co_return;
    }

    if (persistentStateControl) co_await persistentStateControl->TargetTurnBegins(this);
    for (const auto& power : ActiveSpecialPowers())
        if (power) co_await power->CharacterTurnBegins();
    if (weapon) weapon->CharacterTurnBegins();

    // The reactions are collected first and then run one after another, each finishing before the
    // next starts.
    std::vector<OverwatchAction> reactions;
    if (LevelSession* session = LevelSession::instance()) reactions = session->CheckOverWatchActions(this);
    for (const auto& action : reactions)
        if (action) co_await action(this);
    if (isInRevival) co_await GemReviveCharacterTurnBegins();

    // A delay set while the effects, powers or reactions above were running is dropped, so a fresh
    // turn goes on to evaluation.
    delayedTurnTillLater = false;
    EvaluatePowerDisplay();
}

// Takes no action: it waits one frame, ends the turn if that was requested, the character is dead
// or the level is decided, and otherwise ends it after one more second. Both ways out set
// turnEnded, so the body runs at most once. If the turn is already delayed, it returns without
// touching turnEnded.
engine::Routine CharacterStateControl::EvaluateTurnPhaseCoroutine() {
    currTurnPhase = TurnPhase::EvaluateTurn;
    state = State::EvaluateTurn;
    while (!delayedTurnTillLater) {
        co_await engine::NextFrame{};
        if (endTurnRequested || !IsAlive() || LevelIsDecided()) {
            turnEnded = true;
            co_return;
        }
        co_await engine::WaitSeconds{1.0f};
        turnEnded = true;
        co_return;
    }
}

engine::Routine CharacterStateControl::EndPhaseCoroutine() {
    currTurnPhase = TurnPhase::End;
    // A character that has left the board keeps the state that says so, such as Exited.
    if (!HasLeftBoard()) state = State::TurnComplete;
    if (characterVision) characterVision->Deactivate(0.1f, false);
    turnButtonsWithdrawnEvents.Invoke(this);
    if (GameField* board = GameField::instance()) board->ShowAllFieldElementsSelected(false);

    // A delayed turn is not over yet, so the effects and powers hear of its end when the resumed
    // turn finishes.
    if (!delayedTurnTillLater) {
        if (persistentStateControl) {
            persistentStateControl->CharacterTurnEnd();
            co_await persistentStateControl->TargetTurnEnds(this);
        }
        for (const auto& power : ActiveSpecialPowers())
            if (power) co_await power->CharacterTurnEnds();
    }
    if (characterModelRef) co_await characterModelRef->TurnComplete();
    if (weapon) weapon->CharacterTurnEnds();
    if (characterFieldElement) characterFieldElement->CharacterTurnEnd();

    co_await engine::WaitSeconds{endPhaseDelayTime()};
    // RemoveBonusActionPointAtEndTurnRoutine counts turns by this event. The flag set next lets
    // Update report the turn, so it comes after the waits and the avatar's closing routine.
    turnCompleteEvents.Invoke(this);
    takeTurnFinished = true;
    previouslyDelayedTurnTillLater = false;
}

// Records the request without running the power. It is accepted during evaluation alone, and for a
// power the character's own control holds; a later request replaces an earlier one.
bool CharacterStateControl::ActivateSpecialPower(SpecialPower* power) {
    if (state != State::EvaluateTurn || !specialPowerControl || !power) return false;
    if (!specialPowerControl->HasPower(power)) return false;
    activateRequestedSpecialPower = power;
    return true;
}

// Without a controller there is nothing to refill, but the callback is still called so that its
// caller can go on.
void CharacterStateControl::RespawnCollectibles(float delay, std::function<void()> callback) {
    CollectibleControl* collectibles = CollectibleControl::instance();
    if (!collectibles) {
        if (callback) callback();
        return;
    }
    if (delay == 0.0f) {
        collectibles->RespawnCollectibles(std::move(callback));
        return;
    }
    // The refill waits on the controller, so it still happens when this character is removed meanwhile.
    auto later = [](engine::Ref<CollectibleControl> control, float wait,
                    std::function<void()> done) -> engine::Routine {
        // The lambda gets everything as parameters, which the coroutine keeps for itself. Captures
        // would belong to the lambda object, which is gone when this function returns, before the
        // wait is over.
        co_await engine::WaitSeconds{wait};
        if (control) control->RespawnCollectibles(std::move(done));
    };
    collectibles->StartRoutine(later(collectibles, delay, std::move(callback)), "RespawnCollectiblesDelayed");
}

// ---------------------------------------------------------------------------------------------------
// Spawning and overwatch.

void CharacterStateControl::SpawnInit() {
    // With an avatar the arrival ends later, in the callback. Without one it completes in this
    // call, so the waiting loop in TakeTurnCoroutine ends either way.
    state = State::Spawn;
    if (!characterModelRef) {
        SpawnComplete();
        return;
    }
    characterModelRef->gameObject()->SetActive(true);
    // The callback may come after this character has been removed, so it holds a Ref and tests it
    // instead of using a plain this.
    engine::Ref<CharacterStateControl> self(this);
    characterModelRef->Spawn([self] {
        if (self) self->SpawnComplete();
    });
}

void CharacterStateControl::SpawnComplete() {
    if (characterModelRef) {
        characterModelRef->HealthBarActivate();
        characterModelRef->SpawnComplete();
    }
    if (weapon) weapon->CharacterSpawnComplete();
    // Set last: this is what releases TakeTurnCoroutine, and by then the avatar and the weapon
    // have been told.
    isSpawned = true;
}

// Gathers the reactions without running them. A power that does not react returns an empty action,
// which is left out.
void CharacterStateControl::CheckForOverwatchAgainstTarget(CharacterStateControl* targetCharacter,
                                                           std::vector<OverwatchAction>& actions) {
    for (const auto& power : ActiveSpecialPowers()) {
        if (OverwatchAction action = power->CheckForOverwatchAction(targetCharacter))
            actions.push_back(action);
    }
}

// ---------------------------------------------------------------------------------------------------
// Leaving the level.

void CharacterStateControl::ExitLevelBeamOut() {
    // The state changes first, so whatever the calls below trigger already finds the character
    // gone from the level.
    state = State::Exited;
    if (characterFieldElement) characterFieldElement->RemoveObject();
    if (characterModelRef && characterModelRef->gameObject()->activeInHierarchy())
        characterModelRef->StartRoutine(characterModelRef->DeSpawnRoutine(nullptr), "DeSpawn");
    if (LevelSession* session = LevelSession::instance()) session->CharacterExited(this);
    // With no actions left, ResetCharacterVision does not switch the vision on again.
    numActionsRemainThisTurn = 0;
    if (characterModelRef) {
        characterModelRef->SetDamageFX(false);
        characterModelRef->DeactivateAndDisableUI();
    }
    if (persistentStateControl) persistentStateControl->TargetKilled(this);
}

// Picks a point to run to: the level's nearest run point if it has one, otherwise a point 10 units
// beyond the board's edge at the exit tile. The rest matches ExitLevelBeamOut with a different
// departure.
void CharacterStateControl::ExitLevelMoveOffScreen(FieldElement* exitPoint) {
    state = State::Exited;
    engine::Vec3 runTo;
    LevelSession* session = LevelSession::instance();
    std::optional<engine::Vec3> runPoint =
        session && characterModelRef
            ? session->NearestExitRunToPoint(characterModelRef->transform().position())
            : std::nullopt;
    if (runPoint) {
        runTo = *runPoint;
    } else if (exitPoint) {
        // Read before RemoveObject below clears the character's tile, since the object standing on
        // the exit may be this character.
        FieldElementObject* standing = exitPoint->GetObject();
        runTo = standing ? standing->transform().position() : exitPoint->transform().position();
        GameField* board = GameField::instance();
        // Without a board the last column and row become -1, so just the tests for column 0 and
        // row 0 can match a tile with ordinary indices.
        int lastCol = board ? board->GameFieldCols() - 1 : -1;
        int lastRow = board ? board->GameFieldRows() - 1 : -1;
        // Columns are tested before rows, so a corner tile is left along x. An exit in column 0 at
        // x = 3 gives a target of x = -7. A tile inside the board matches no side and the target
        // stays where it is.
        if (exitPoint->FieldElementCol() == 0)
            runTo.x -= 10;
        else if (exitPoint->FieldElementCol() == lastCol)
            runTo.x += 10;
        else if (exitPoint->FieldElementRow() == 0)
            runTo.z -= 10;
        else if (exitPoint->FieldElementRow() == lastRow)
            runTo.z += 10;
        else
            engine::Log::Warning("unhandled exitpoint direction");
    }
    if (characterFieldElement) characterFieldElement->RemoveObject();
    if (characterModelRef && characterModelRef->gameObject()->activeInHierarchy())
        characterModelRef->StartRoutine(characterModelRef->DeSpawnRoutineRunOffScreen(runTo, nullptr),
                                        "DeSpawnRunOffScreen");
    if (LevelSession* current = LevelSession::instance()) current->CharacterExited(this);
    numActionsRemainThisTurn = 0;
    if (characterModelRef) {
        characterModelRef->SetDamageFX(false);
        characterModelRef->DeactivateAndDisableUI();
    }
    if (persistentStateControl) persistentStateControl->TargetKilled(this);
}

// ---------------------------------------------------------------------------------------------------
// Bonus action points, range display, revival.

void CharacterStateControl::RemoveBonusActionPointAtEndTurn(int numberOfTurns) {
    StartRoutine(RemoveBonusActionPointAtEndTurnRoutine(numberOfTurns), "RemoveBonusActionPointAtEndTurn");
}

// Counts this character's completed turns and then takes the point back. With 2, the second
// completed turn brings the counter to 0 and the point goes when the routine next resumes; zero or
// less removes it at once.
engine::Routine CharacterStateControl::RemoveBonusActionPointAtEndTurnRoutine(int numberOfTurns) {
    if (numberOfTurns <= 0) {
        RemoveBonusActionPoint();
        co_return;
    }
    // Shared with the handler, which may outlive this routine when the component goes first.
    auto remaining = std::make_shared<int>(numberOfTurns);
    // The handler stays subscribed until the routine resumes, so it stops at zero instead of
    // counting below it.
    auto handler = turnCompleteEvents.Add([remaining](CharacterStateControl*) {
        if (*remaining > 0) --*remaining;
    });
    while (*remaining > 0) co_await engine::NextFrame{};
    turnCompleteEvents.Remove(handler);
    RemoveBonusActionPoint();
}

// Switches the vision on again for a character that can still use it: actions left, no effect that
// forbids attacking, a ranged weapon in hand, and the vision not active already.
void CharacterStateControl::ResetCharacterVision() {
    if (!characterVision || numActionsRemainThisTurn <= 0) return;
    if (persistentStateControl && !persistentStateControl->CanAttack()) return;
    if (!dynamic_cast<WeaponRanged*>(weapon.get()) || characterVision->isActive()) return;
    characterVision->Activate();
}

engine::Routine CharacterStateControl::GemReviveCharacterTurnBegins() {
    // Cleared first, so the revival is handled in one turn start and not repeated in the next.
    isInRevival = false;
    if (characterModelRef) characterModelRef->HealthBarActivate();
    co_await engine::NextFrame{};
}

}  // namespace game
