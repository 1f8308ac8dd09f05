// ZombieBombStateControl: the bomber's walk up to a hostile, its warning and its explosion.
#include "enemies/ZombieBombStateControl.h"

#include <limits>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "combat/Weapon.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "items/Collectible.h"

namespace game {

using namespace enemy_kinds;

namespace {
// The bomber's turn is driven by two flags, hasMovedAfterSpawn and didMoveThisTurn. An evaluation
// pass either plans a walk, raises the warning beside a hostile reached in this same turn, or,
// when the turn opened beside one, runs ExplodeMe, which hits the surrounding tiles and then the
// bomber itself. Outside those passes, the overwatch hook and the tile setter call
// UpdateWarningMode again, so pose and range display follow hostiles that come near or leave.
constexpr const char* kGonnaBlowSound = "MutantBomberGonnaBlow";
}

void ZombieBombStateControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    // Until a first walk has been planned, a hostile on a neighbouring tile sets off neither the
    // explosion nor the warning checks in the overwatch hook and the tile setter.
    hasMovedAfterSpawn = false;
}

void ZombieBombStateControl::TakeTurn(std::function<void()> turnCompletedCallback) {
    // Cleared before the base turn starts, so the evaluation passes can tell a hostile walked up
    // to this turn (warn) from one that was already adjacent (explode).
    didMoveThisTurn = false;
    EnemyStateControl::TakeTurn(std::move(turnCompletedCallback));
}

void ZombieBombStateControl::CreateMovementPath() {
    EnemyStateControl::CreateMovementPath();
    if (movementPath.empty()) {
        engine::Log::Warning("{}: zombiebomb with no path...", LogName());
        engine::Log::Warning("{}: zombie bomb - ending turn!", LogName());
        movementPath.clear();
        turnEnded = true;
        return;
    }
    // The path may end on an occupied tile; dropping that step makes the bomber halt one tile
    // short. A one-step path becomes empty here without turnEnded being set, and the evaluation
    // pass then spends an action for it.
    if (movementPath.back() && movementPath.back()->GetCharacterStateControl()) movementPath.pop_back();
}

void ZombieBombStateControl::CheckForOverwatchAgainstTarget(CharacterStateControl* targetCharacter,
                                                            std::vector<OverwatchAction>& actions) {
    EnemyStateControl::CheckForOverwatchAgainstTarget(targetCharacter, actions);
    // Adjacency is measured against every hostile, not just targetCharacter, so when one of two
    // neighbours steps away the warning stays on.
    if (hasMovedAfterSpawn) UpdateWarningMode(IsNextToHostile(), true);
}

void ZombieBombStateControl::SetCharacterFieldElement(FieldElement* fieldElement) {
    EnemyStateControl::SetCharacterFieldElement(fieldElement);
    // The base call comes first because IsNextToHostile measures from characterFieldElement and
    // has to see the new tile.
    if (hasMovedAfterSpawn) UpdateWarningMode(IsNextToHostile(), true);
}

bool ZombieBombStateControl::IsStunned() const {
    return persistentStateControl && persistentStateControl->HasEffect(PersistentEffectType::Stun);
}

// Uses the same distance-1 grid as the blast in ExplodeMe, so the tiles that arm the bomber are
// the tiles it can hit. Without a board or an own tile the answer is false.
bool ZombieBombStateControl::IsNextToHostile() {
    GameField* board = GameField::instance();
    if (!board || !characterFieldElement) return false;
    for (FieldElement* tile : board->GetCustomGridAsList(characterFieldElement.get(), 1))
        if (CharacterStateControl* other = tile->GetCharacterStateControl();
            other && other != this && IsHostile(other))
            return true;
    return false;
}

// Acts only when warningOn has to flip, so repeated calls with the same answer don't replay the
// growl or restart the pose. A stun outweighs adjacency: it drops a running warning and keeps a
// new one from starting.
void ZombieBombStateControl::UpdateWarningMode(bool nextToHostile, bool turnLOSOff) {
    CharacterVision* vision = characterVision.get();
    if (nextToHostile && !warningOn && !IsStunned()) {
        warningOn = true;
        CrossFadeAvatar(this, "AttackReady", 0.2f);
        if (vision) {
            // Set before Activate so the area comes up at the weapon's range; without a weapon the
            // view distance stays as it was.
            if (weapon) vision->SetCustomViewDistance(weapon->weaponRange);
            vision->ForceKeepActive(true);
            vision->Activate();
        }
        FaceNearestHostile();
        engine::Audio::PlaySound(kGonnaBlowSound);
    } else if (warningOn && (!nextToHostile || IsStunned())) {
        warningOn = false;
        CrossFadeAvatar(this, "Idle", 0.2f);
        if (vision) {
            // Letting go of the pin hides the area; within its own turn the bomber keeps it until the end.
            if (turnLOSOff)
                vision->ForceKeepActive(false);
            else
                vision->forceKeepActive = false;
        }
    }
}

// Searches the whole turn list by model position, not just the adjacent tiles. Squared distances
// keep the same order as real ones: a hostile 3 units off (9) beats one 4 units off (16). If no
// hostile has a model, the facing is left alone.
void ZombieBombStateControl::FaceNearestHostile() {
    const engine::Vec3 own = ModelPosition(this);
    CharacterStateControl* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (CharacterStateControl* c : TurnList()) {
        if (!c || c == this || !c->characterModelRef || !IsHostile(c)) continue;
        const float d = (ModelPosition(c) - own).sqrMagnitude();
        if (d < best) {
            best = d;
            nearest = c;
        }
    }
    if (!nearest) return;
    if (CharacterView* view = characterModelRef.get()) view->SetRotationSpeedMax();
    if (ZombieBombView* bomb = KindView<ZombieBombView>(this)) bomb->TurnToLookAt(ModelPosition(nearest));
}

engine::Routine ZombieBombStateControl::ExplodeMe() {
    engine::Ref<ZombieBombStateControl> self(this);
    if (CharacterVision* vision = characterVision.get()) vision->ForceKeepActive(false);
    FaceNearestHostile();
    CrossFadeAvatar(this, "Attack", 0.1f);
    engine::Audio::PlaySound(kGonnaBlowSound);

    // The blast goes off as the avatar's attack animation ends; one that never plays it or never leaves it
    // is given up on with a warning, so the turn goes on.
    if (ZombieBombView* view = KindView<ZombieBombView>(this)) {
        // One deadline covers both loops, reaching the "Attack" state and leaving it, so together
        // they last about 5 seconds at most. Unscaled time keeps it running even if game time is
        // slowed or stopped.
        const double giveUpAt = engine::Time::unscaledTime() + kAttackStateWaitSeconds;
        bool gaveUp = false;
        while (!view->BaseLayerStateIs("Attack")) {
            if (engine::Time::unscaledTime() >= giveUpAt) {
                gaveUp = true;
                break;
            }
            co_await engine::NextFrame{};
            if (!self) co_return;
            // Fetched again after each frame because the avatar may have gone meanwhile; a missing
            // view ends the wait without the warning.
            view = KindView<ZombieBombView>(this);
            if (!view) break;
        }
        while (!gaveUp && view && view->BaseLayerStateIs("Attack") && !view->BaseLayerInTransition()) {
            if (engine::Time::unscaledTime() >= giveUpAt) {
                gaveUp = true;
                break;
            }
            co_await engine::NextFrame{};
            if (!self) co_return;
            view = KindView<ZombieBombView>(this);
        }
        if (gaveUp)
            engine::Log::Warning(
                "{}: the bomber's avatar held its \"Attack\" state past {} s; it explodes now.", LogName(),
                kAttackStateWaitSeconds);
    }

    if (TriggerStandard* fx = explosionFX.get()) {
        CharacterView* model = characterModelRef.get();
        fx->transform().SetPosition(model ? model->preferredAttackTransform().position()
                                          : ModelPosition(this));
        fx->Activate();
    }
    const engine::Vec3 from = ModelPosition(this);
    DamageOptions blast;
    blast.useArmour = true;
    GameField* board = GameField::instance();
    if (board && characterFieldElement) {
        for (FieldElement* tile : board->GetCustomGridAsList(characterFieldElement.get(), 1)) {
            if (Collectible* collectible = tile->GetCollectible()) {
                collectible->Spawn(CollectibleType::Zeridid, 0.0f);
                continue;
            }
            // Held as a Ref because the damage may destroy the victim, which is why it is tested
            // again before IsAlive.
            engine::Ref<CharacterStateControl> victim = tile->GetCharacterStateControl();
            if (!victim || victim.get() == this) continue;
            victim->StartRoutine(victim->ReceiveDamage(this, from, damage, blast));
            if (victim && !victim->IsAlive())
                tile->ForceCollectibleSpawnType(CollectibleType::Zeridid,
                                                FieldElement::ForceCollectible::Once);
        }
    }
    if (FieldElement* own = characterFieldElement.get())
        own->ForceCollectibleSpawnType(CollectibleType::Zeridid, FieldElement::ForceCollectible::Once);
    DamageOptions own;
    own.rotateTowardsDamageDealer = false;
    own.showUIInfo = false;
    // One point more than the health left, so 30 health takes 31 damage. It comes after the
    // neighbours' damage and after the own tile has been marked for zeridid.
    StartRoutine(ReceiveDamage(this, from, currHealth + 1, own), "SelfDestruct");
    if (CharacterView* model = characterModelRef.get()) model->gameObject()->SetActive(false);
}

// One pass makes one decision. Take two actions: the first pass plans a walk and sets both flags;
// a later pass that finds a hostile adjacent with an action left warns and zeroes the actions; the
// next one sees 0 and ends the turn. In the following turn didMoveThisTurn is false again, so the
// same neighbour leads to ExplodeMe.
engine::Routine ZombieBombStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<ZombieBombStateControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver()) {
        turnEnded = true;
        co_return;
    }
    const bool nextToHostile = IsNextToHostile();
    if (numActionsRemainThisTurn > 0) {
        if (nextToHostile && hasMovedAfterSpawn) {
            if (didMoveThisTurn) {
                UpdateWarningMode(true, false);
            } else {
                co_await ExplodeMe();
                if (!self) co_return;
            }
            // Warning and exploding both use up whatever actions are left, so the bomber can't
            // walk on afterwards.
            numActionsRemainThisTurn = 0;
            co_return;
        }
        // Reached with no hostile adjacent, or before the first move whoever is adjacent; either
        // way the warning is down before a walk is planned.
        UpdateWarningMode(false, false);
        CreateMovementPath();
        didMoveThisTurn = true;
        hasMovedAfterSpawn = true;
        // With no step to carry out, an action is spent here so that repeated passes run out
        // instead of planning for ever.
        if (movementPath.empty()) --numActionsRemainThisTurn;
        co_return;
    }
    // A walk that used the last action skips the branch above, so its warning is raised here.
    UpdateWarningMode(nextToHostile, false);
    turnEnded = true;
}

VQZ_COMPONENT(ZombieBombStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, explosionFX, damage);
}

}  // namespace game
