// EnemyStateControl: set-up, the default enemy turn, hostility and its flip, the health floor, death and the
// power drain.
#include "characters/EnemyStateControl.h"
#include "enemies/PotPlantStateControl.h"
#include "enemies/PsychicWardStateControl.h"

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/triggers/TriggerPersistentEffectFX.h"
#include "board/triggers/TriggerTileDrainFX.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "enemies/EnemyPathFinder.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "items/PickupControl.h"
#include "powers/SpecialPower.h"

namespace game {

// Runs an enemy's turn and the rules that set enemies apart: whom they attack, how low their
// health may fall, what they drop and how they drain a player's power. A turn is a series of
// EvaluateTurnPhaseCoroutine passes, each making one decision, until turnEnded is set.
// StartPhaseCoroutine clears evaluatedMovement, so the first pass plans a path and later ones
// attack, walk again or finish. Flipped hostility spans turns: a routine waits while a
// turnCompleteEvents handler counts down.
void EnemyStateControl::Init(FieldElement* spawnFieldElement) {
    CharacterStateControl::Init(spawnFieldElement);
    enemyPathFinder = GetComponent<EnemyPathFinder>();
    if (spawnFieldElement) spawnFieldElement->turnsSinceLastSpawn = 0;
}

engine::Routine EnemyStateControl::StartPhaseCoroutine() {
    // Cleared before the base phase runs, or the new turn would skip planning its movement.
    evaluatedMovement = false;
    co_await CharacterStateControl::StartPhaseCoroutine();
}

bool EnemyStateControl::LevelIsOver() const {
    LevelSession* session = LevelSession::instance();
    return session && session->LevelCompletedOrFailed();
}

engine::Routine EnemyStateControl::EvaluateTurnPhaseCoroutine() {
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    // These conditions are read after the frame's wait, so an enemy that died or a level that
    // ended in the meantime stops the turn here.
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    // Movement is planned before any attack, once per turn. The pass returns without ending the
    // turn even if the path came out empty, which leaves the attack to the next pass.
    if (!evaluatedMovement) {
        evaluatedMovement = true;
        CreateMovementPath();
        co_return;
    }
    CharacterStateControl* target = characterVision ? characterVision->ClosestHostileInRange() : nullptr;
    // An enemy without a persistentStateControl has nothing that could forbid the attack.
    const bool mayAttack = !persistentStateControl || persistentStateControl->CanAttack();
    if (target && mayAttack) {
        const int actionsBefore = numActionsRemainThisTurn;
        co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
        // An attack that could not start (no weapon) used no action; passing again would try it forever.
        if (numActionsRemainThisTurn == actionsBefore) turnEnded = true;
        co_return;
    }
    // Reached when there is no target or attacking is forbidden. A new path leaves turnEnded
    // unset, so the next pass can attack from the new place or plan again; an empty path ends the
    // turn.
    if (useUpAllTurnsWithMovement) {
        CreateMovementPath();
        if (!movementPath.empty()) {
            co_await engine::WaitSeconds{kWalkAgainDelay};
            co_return;
        }
        turnEnded = true;
        co_return;
    }
    numActionsRemainThisTurn = 0;
    turnEnded = true;
}

void EnemyStateControl::CreateMovementPath() {
    movementPath.clear();
    if (!enemyPathFinder) enemyPathFinder = GetComponent<EnemyPathFinder>();
    if (!enemyPathFinder) return;
    std::vector<engine::Ref<FieldElement>> move = enemyPathFinder->GenerateMove();
    // The first tile of the generated move is dropped: a move of 4 tiles gives a path of 3. A move
    // of one tile or none leaves the path empty, which callers read as no movement.
    if (move.size() < 2) return;
    movementPath.assign(move.begin() + 1, move.end());
}

bool EnemyStateControl::IsHostile(CharacterStateControl* other) {
    // While flipped, an enemy is hostile to other enemies but not to itself, and the ward, plant
    // and player rules below are not consulted.
    if (!other) return false;
    // Asked per figure per frame (who a figure looks at): the engine's cast remembers each class's answer.
    if (flippedHostileLogic) return other != this && engine::ComponentCast<EnemyStateControl>(other) != nullptr;
    // Wards and plants answer by their own flags, and that answer is final; the player test is for
    // the rest.
    if (auto* ward = engine::ComponentCast<PsychicWardStateControl>(other)) return !ward->enemyOwned;
    if (auto* plant = engine::ComponentCast<PotPlantStateControl>(other)) return plant->enemiesTryToAttack;
    return engine::ComponentCast<PlayerStateControl>(other) != nullptr;
}

void EnemyStateControl::ModifyHealth(int amount, bool displayDamageFX) {
    CharacterStateControl::ModifyHealth(amount, displayDamageFX);
    // The floor is applied after the base change: if that leaves 2 with a minimum of 5, health
    // goes back to 5 and the hook runs. Landing exactly on 5 does not call it.
    if (currHealth < minimumHealth) {
        SetHealth(minimumHealth);
        OnReachedMinimumHealth();
    }
}

void EnemyStateControl::KillCharacter(const KillOptions& options) {
    // The kill drops need the dead enemy still standing on its tile, so they come before the death; the heart
    // lands on the tile the death has just emptied.
    engine::Ref<FieldElement> tile = characterFieldElement;
    if (PickupControl* pickups = PickupControl::instance(); pickups && tile)
        pickups->SpawnPickupsEnemyKilled(tile.get());
    CharacterStateControl::KillCharacter(options);
    if (!spawnHeartOnDeath || !tile) return;
    if (PickupControl* pickups = PickupControl::instance())
        pickups->SpawnPickup(PickupControl::PickupType::HealthHeart, tile.get());
}

void EnemyStateControl::JusticeCoinCollected() {
    CharacterStateControl::JusticeCoinCollected();
    if (persistentStateControl)
        persistentStateControl->AddEffectToCharacter(PersistentEffectType::Gobbled_Justice, -1, false);
}

// ---------------------------------------------------------------------------------------------------
// Flipped hostility.

void EnemyStateControl::FlipHostileLogic(int resetInTurns) {
    // Set before the routine starts; a count of zero or less makes ResetHostileLogic clear it
    // again.
    flippedHostileLogic = true;
    StartRoutine(ResetHostileLogic(resetInTurns), "ResetHostileLogic");
}

void EnemyStateControl::CountFlippedTurn(CharacterStateControl*) {
    // With 2 turns the counter goes 2, 1, 0 and the flag is set on the second. The test for a
    // positive count keeps later turns from taking it below zero.
    if (flipTurnsLeft > 0 && --flipTurnsLeft == 0) flipCountdownDone = true;
}

engine::Routine EnemyStateControl::ResetHostileLogic(int numberOfTurns) {
    if (numberOfTurns <= 0) {
        flippedHostileLogic = false;
        co_return;
    }
    // A later flip takes over the countdown of an earlier one.
    const int generation = ++flipGeneration;
    // The earlier handler must go first, or two handlers would each take a turn off the new
    // countdown.
    if (flipHandler) turnCompleteEvents.Remove(flipHandler);
    engine::Ref<TriggerPersistentEffectFX> effect;
    if (EnvironmentEffects* environment = EnvironmentEffects::instance()) {
        effect = environment->GetFlippedHostileFX();
        if (effect) effect->Activate(characterModelRef ? characterModelRef->gameObject() : gameObject());
    }
    flipTurnsLeft = numberOfTurns;
    flipCountdownDone = false;
    flipHandler = turnCompleteEvents.Add(this, &EnemyStateControl::CountFlippedTurn);
    // Wakes when the countdown is done or when a later flip has raised flipGeneration, so an
    // overtaken routine does not wait forever.
    engine::WaitUntil done{[this, generation] { return flipCountdownDone || generation != flipGeneration; }};
    co_await done;
    // An overtaken routine leaves flippedHostileLogic and flipHandler alone, because both now
    // belong to the later flip.
    if (generation != flipGeneration) {
        if (effect) effect->Deactivate();
        co_return;
    }
    if (effect) effect->Deactivate();
    turnCompleteEvents.Remove(flipHandler);
    flipHandler = 0;
    flippedHostileLogic = false;
}

// ---------------------------------------------------------------------------------------------------
// Power drain.

std::string EnemyStateControl::DrainedPowerText(SpecialType drainPower) {
    // Justice has no text, and neither has a value outside the cases; the empty string tells
    // DrainTargetPowerCharge to show nothing.
    switch (drainPower) {
        case SpecialType::Health:
            return engine::Localization::Get("Combat/HeartPowerDrained");
        case SpecialType::Will:
            return engine::Localization::Get("Combat/MindPowerDrained");
        case SpecialType::Melee:
            return engine::Localization::Get("Combat/HandPowerDrained");
        case SpecialType::Ranged:
            return engine::Localization::Get("Combat/EyePowerDrained");
        case SpecialType::Justice:
            return "";
    }
    return "";
}

engine::Routine EnemyStateControl::DrainTargetPowerCharge(engine::Ref<PlayerStateControl> targetPlayer,
                                                          SpecialType drainPower) {
    if (!targetPlayer) co_return;
    // A reflection or shield stops the drain before any charge is touched.
    if (targetPlayer->persistentStateControl && targetPlayer->persistentStateControl->HasReflectOrShield())
        co_return;
    SpecialPower* power = nullptr;
    // Takes the first power of the wanted type and skips empty slots.
    for (const auto& slot : targetPlayer->specialPowers()) {
        if (slot && slot->GetPowerType() == drainPower) {
            power = slot.get();
            break;
        }
    }
    // A missing or uncharged power ends the routine here, with no effect, text or wait.
    if (!power || power->percentReadyToActivate() <= 0.0f) co_return;
    power->Drain();
    CharacterView* avatar = targetPlayer->characterModelRef.get();
    if (EnvironmentEffects* environment = EnvironmentEffects::instance()) {
        if (TriggerTileDrainFX* fx = environment->GetTileDrainFX()) {
            if (avatar) fx->transform().SetPosition(avatar->preferredAttackTransform().position());
            fx->Activate(drainPower);
        }
    }
    const std::string text = DrainedPowerText(drainPower);
    if (avatar && !text.empty()) avatar->DisplayUIInfo(text, false);
    // Holds whoever awaits the drain while the effect and text are on show.
    co_await engine::WaitSeconds{kDrainDisplaySeconds};
}

VQZ_COMPONENT(EnemyStateControl, game::CharacterStateControl) {
    VQZ_FIELDS(r, useUpAllTurnsWithMovement, spawnHeartOnDeath, minimumHealth);
}

}  // namespace game
