// PlayerStateControl: the player's turn: the start, evaluate, movement and end phases, power requests, the
// end-turn and wait actions, and facing the nearest hostile after a move.
#include <limits>

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/triggers/TriggerActiveObject.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "characters/SelectionControl.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "powers/SpecialPower.h"
#include "save/ZQAchievements.h"
#include "ui/input/GamepadInputManager.h"

namespace game {

namespace {
// What the level queues between a player's actions; each finishes at once without a level.
engine::Routine LevelMidTurnConversations() {
    LevelSession* session = LevelSession::instance();
    return session ? session->MidTurnConversations() : engine::Routine{};
}

engine::Routine LevelEndPlayerActionActivities() {
    LevelSession* session = LevelSession::instance();
    return session ? session->EndPlayerActionActivities() : engine::Routine{};
}

bool LevelIsDecided() {
    LevelSession* session = LevelSession::instance();
    return session && session->LevelCompletedOrFailed();
}

// A null tile gives the origin. A tile without a locator falls back to its own transform, so
// callers get a usable position in either case.
engine::Vec3 LocatorPosition(FieldElement* tile) {
    if (!tile) return {};
    engine::Transform* locator = tile->GetLocator();
    return locator ? locator->position() : tile->transform().position();
}
}  // namespace

void PlayerStateControl::HandleWaitTurn() {
    // Only raises a flag. EvaluateTurnPhaseCoroutine reads it before its first frame and at the
    // end of each pass, then leaves without the wait itself setting turnEnded.
    delayedTurnTillLater = true;
}

void PlayerStateControl::DisableSelection() {
    if (selectionControlRef) selectionControlRef->SetActive(SelectionControl::ActiveState::Disabled);
}

void PlayerStateControl::SetDisablePlayerInput(bool disabled) {
    if (selectionControlRef) selectionControlRef->DisablePlayerInput(disabled);
}

void PlayerStateControl::EndTurnClicked() {
    turnButtonsWithdrawnEvents.Invoke(this);
    RequestEndTurn();
}

void PlayerStateControl::SpecialPowerCostPaid() {
    // Paying for a power counts as this turn's action, just as a received move or attack does, so
    // the wait offer is withdrawn with it.
    hasMadeActionThisTurn = true;
    waitWithdrawnEvents.Invoke(this);
}

engine::Routine PlayerStateControl::StartPhaseCoroutine() {
    // A hero's turn is played at normal speed.
    if (LevelSession* session = LevelSession::instance()) session->ResetEnemyTurnSpeedUp();
    // Cleared before the base phase runs, so an action recorded during that phase is not wiped
    // afterwards.
    hasMadeActionThisTurn = false;
    co_await CharacterStateControl::StartPhaseCoroutine();
}

engine::Routine PlayerStateControl::EndPhaseCoroutine() {
    DisableSelection();
    co_await CharacterStateControl::EndPhaseCoroutine();
}

engine::Routine PlayerStateControl::MovementPhaseCoroutine() {
    // The player may be destroyed while a coroutine is suspended. The Ref turns false then, and it
    // must be tested after every co_await before members are touched.
    engine::Ref<PlayerStateControl> self(this);
    turnButtonsWithdrawnEvents.Invoke(this);
    co_await CharacterStateControl::MovementPhaseCoroutine();
    if (!self) co_return;
    // A character that left or died during the move is neither placed nor turned. The cover check
    // below still runs for any model that remains.
    if (state != State::Exited && IsAlive() && characterModelRef) {
        characterModelRef->transform().SetPosition(LocatorPosition(characterFieldElement.get()));
        co_await Reorient();
        if (!self) co_return;
    }
    if (characterModelRef) characterModelRef->MovementEndCheckForCover();
}

// Settles the model after a move. An avatar is brought to idle, put on its tile and turned to the
// closest hostile; any other model only gets the final cross-fade. Both self and the model are
// tested after each wait, since either can disappear on its own.
engine::Routine PlayerStateControl::Reorient() {
    engine::Ref<PlayerStateControl> self(this);
    engine::Ref<CharacterView> model = characterModelRef;
    if (!model) co_return;
    if (model->IsPlayerAvatar()) {
        model->StopRootMotion();
        model->CrossFadeToIdle(0.05f);
        co_await model->YieldTillIdle();
        if (!self || !model) co_return;
        // Placed again because frames have passed since the caller set the position, and the
        // distances below are measured from here.
        model->transform().SetPosition(LocatorPosition(characterFieldElement.get()));

        CharacterStateControl* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        if (LevelSession* session = LevelSession::instance()) {
            for (const auto& other : session->characterTurnList) {
                // Skips empty entries, the player itself and inactive objects. The next test drops
                // characters that are not hostile and those without a model, whose position could
                // not be read.
                if (!other || other.get() == this || !other->gameObject()->activeSelf()) continue;
                if (!other->IsHostile(this) || !other->characterModelRef) continue;
                float distance = engine::Vec3::Distance(other->characterModelRef->transform().position(),
                                                        model->transform().position());
                // The strict comparison keeps the earlier entry of the turn list on a tie:
                // distances 4, 2, 2 choose the second character.
                if (distance < best) {
                    best = distance;
                    nearest = other.get();
                }
            }
        }
        // Without a hostile the model faces a fixed point. Nothing suspends between the search and
        // this read, so the plain nearest pointer cannot go stale in between; it must not be used
        // after the co_await below.
        engine::Vec3 target =
            nearest ? nearest->characterModelRef->transform().position() : engine::Vec3{-0.5f, 0.0f, -0.5f};
        co_await model->FacePosition(target);
        if (!self || !model) co_return;
    }
    model->CrossFadeToIdle(0.1f);
}

bool PlayerStateControl::ActivateSpecialPower(SpecialPower* power) {
    // The base class decides first. If it refuses, the selection stays armed and neither the level
    // nor the listeners hear of the power.
    if (!CharacterStateControl::ActivateSpecialPower(power)) return false;
    DisableSelection();
    if (LevelSession* session = LevelSession::instance()) session->SpecialPowerUsed(power, this);
    powerUsedEvents.Invoke(this, power);
    // Using a Justice power spends the swap token; other types leave it as it is.
    if (power && power->GetPowerType() == SpecialType::Justice) hasPowerSwapToken = false;
    return true;
}

void PlayerStateControl::ArmInput() {
    waitingForInputEvents.Invoke(this);
    engine::Ref<PlayerStateControl> self(this);
    // The callback can outlive the player, so it holds a Ref and does nothing once the player is
    // gone.
    endTurnOfferedEvents.Invoke(this, [self] {
        if (self) self->RequestEndTurn();
    });
    if (selectionControlRef) {
        selectionControlRef->SetActive(SelectionControl::ActiveState::ClickingAndDraging);
        selectionControlRef->GetSelection(
            [this](const std::vector<FieldElement*>& selection) { HandleSelectionAcquired(selection); },
            GetSelectionValidationDelegate());
    }
    ResetCharacterVision();
    // Leaving Inactive is what stops the evaluate loop from arming again on its next pass. The
    // loop then idles frame by frame until a move, attack, power or end request changes something.
    currInputState = EvaluateTurnInputState::WaitingForInput;
    // A turn trace for whoever reads the log, and the moment a driver of the real window may start to play.
    engine::Log::Info("{} waits for the player's move", LogName());
}

// Runs the turn as a loop with one pass per frame. Each pass lets the level play its queued
// activities, then handles exactly one case, tested in order of priority: end of turn, requested
// power, no actions left, arming, move, attack. The phase can finish with turnEnded set (the turn
// is over) or without it (a move or a wait).
engine::Routine PlayerStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<PlayerStateControl> self(this);
    bool finished = false;
    currTurnPhase = TurnPhase::EvaluateTurn;
    state = State::EvaluateTurn;
    currInputState = EvaluateTurnInputState::Inactive;
    if (IsAlive() && characterModelRef) {
        if (EnvironmentEffects* environment = EnvironmentEffects::instance()) {
            if (TriggerActiveObject* marker = environment->activeObjectFX.get()) {
                marker->transform().SetPosition(characterModelRef->transform().position());
                marker->Activate();
            }
        }
    }
    // With a gamepad the path is seeded at the character as the phase begins.
    if (GamepadInputManager* pad = GamepadInputManager::instance();
        pad && pad->gamePadInputEnabled && selectionControlRef)
        pad->TurnBegins(selectionControlRef.get());
    // A wait chosen earlier ends the phase before any input is armed.
    if (delayedTurnTillLater) co_return;
    co_await engine::NextFrame{};

    // This test also covers the two frame waits, before the loop and at its end, which have no
    // check of their own.
    while (self) {
        co_await LevelMidTurnConversations();
        if (!self) co_return;
        co_await LevelEndPlayerActionActivities();
        if (!self) co_return;

        if (endTurnRequested || !IsAlive() || LevelIsDecided()) {
            // Tested first, so a dead player or a decided level overrides a power or move that
            // arrived in the same frame.
            DisableSelection();
            turnEnded = true;
            finished = true;
        } else if (activateRequestedSpecialPower) {
            turnButtonsWithdrawnEvents.Invoke(this);
            DisableSelection();
            // Back to Inactive, so that the next pass arms the input again, or ends the turn if
            // the power left no actions.
            currInputState = EvaluateTurnInputState::Inactive;
            // A local Ref, because the power may be gone once its activation finishes; the
            // achievement call below tests it again.
            engine::Ref<SpecialPower> power = activateRequestedSpecialPower;
            co_await power->CharacterPowerActivated();
            if (!self) co_return;
            if (ZQAchievements* achievements = ZQAchievements::instance(); achievements && power)
                achievements->SpecialPowerUsed(power.get(), power->GetPowerType() == SpecialType::Justice);
            // Cleared only after the activation has run. Left set, the same power would be
            // activated again on the next pass.
            activateRequestedSpecialPower.Reset();
        } else if (currInputState == EvaluateTurnInputState::Inactive && numActionsRemainThisTurn <= 0) {
            // Reached only when no input is pending. With one action left an attack is followed by
            // this branch; with two, by ArmInput again.
            DisableSelection();
            turnEnded = true;
            finished = true;
        } else if (currInputState == EvaluateTurnInputState::Inactive) {
            ArmInput();
        } else if (currInputState == EvaluateTurnInputState::MovementReceived) {
            DisableSelection();
            currInputState = EvaluateTurnInputState::Inactive;
            hasMadeActionThisTurn = true;
            // A move ends this phase but not the turn: turnEnded stays untouched, unlike in the
            // two ending branches.
            finished = true;
        } else if (currInputState == EvaluateTurnInputState::AttackReceived) {
            hasMadeActionThisTurn = true;
            co_await AttackActionCoroutine(attackThisFieldElement, attackThisCharacter);
            if (!self) co_return;
            DisableSelection();
            // An attack keeps the loop running, and the next pass decides from the remaining
            // actions whether to arm or to end.
            currInputState = EvaluateTurnInputState::Inactive;
        }

        EvaluatePowerDisplay();
        if (finished || delayedTurnTillLater) co_return;
        co_await engine::NextFrame{};
    }
}

}  // namespace game
