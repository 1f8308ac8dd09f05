// The ghost gunner's turn (sighting count, relocation, shot or about-turn), its floor exit and its despawn.
#include "enemies/GhostGunnerStateControl.h"

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "enemies/EnemyPathFinder.h"
#include "enemies/StoryEnemyViews.h"
#include "engine/content/Reflection.h"
#include "engine/core/Transform.h"
#include "scripting/LevelActivity.h"
#include "scripting/LevelActivityBossExits.h"

namespace game {

using namespace enemy_kinds;
using namespace boss_pattern;

// Gives the gunner one deed per turn: relocate, shoot the closest hostile in range, or turn about.
// A countdown of turns without a sighting, or a hostile close by, sets findNewPosition, and
// setting it here makes the first turn a relocation. Each deed uses up all actions, so the
// following evaluation ends the turn. The exit runs apart from this: reaching minimum health
// registers the level activity that Init linked to this boss, and Despawn removes the gunner from
// the board.
void GhostGunnerStateControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    if (auto* exit = dynamic_cast<LevelActivityBossDespawn*>(levelActivityOnMinimumHealth.get()))
        exit->boss = this;
    findNewPosition = true;
    turnsSinceFoundPlayer = maxTurnsBeforeMoveWithoutSeeingPlayer;
}

bool GhostGunnerStateControl::NextToHostile() {
    GameField* field = GameField::instance();
    if (!field || !characterFieldElement) return false;
    for (FieldElement* tile : field->GetCustomGridAsList(characterFieldElement.get(), 1)) {
        CharacterStateControl* c = tile->GetCharacterStateControl();
        // The comparison with this keeps the gunner from counting itself should the grid include
        // its own tile.
        if (c && c != this && IsHostile(c)) return true;
    }
    return false;
}

void GhostGunnerStateControl::CreateMovementPathLongest() {
    movementPath.clear();
    if (!enemyPathFinder) enemyPathFinder = GetComponent<EnemyPathFinder>();
    if (!enemyPathFinder) return;
    EnemyPathFinder::TilePath move = enemyPathFinder->GenerateMoveLongest();
    // The first tile is dropped below, so a path needs two tiles to hold a step: A, B, C becomes
    // B, C, and A alone leaves the path empty.
    if (move.size() < 2) return;
    movementPath.assign(move.begin() + 1, move.end());
}

engine::Routine GhostGunnerStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<GhostGunnerStateControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    // Skipped when a move is already due. Otherwise a hostile in range refills the countdown and a
    // turn without one lowers it: from 3 it goes to 2, 1, 0, and the third such turn orders the
    // move.
    if (!findNewPosition) {
        if (characterVision && characterVision->AnyHostileInRange()) {
            turnsSinceFoundPlayer = maxTurnsBeforeMoveWithoutSeeingPlayer;
        } else if (--turnsSinceFoundPlayer <= 0) {
            turnsSinceFoundPlayer = maxTurnsBeforeMoveWithoutSeeingPlayer;
            findNewPosition = true;
        }
    }
    // Comes after the countdown so that a hostile close by forces a move even when the gunner has
    // just seen someone.
    if (NextToHostile()) findNewPosition = true;
    if (findNewPosition) {
        // Cleared before the path is known, so a failed search does not repeat every turn; the
        // countdown or a close hostile must ask again.
        findNewPosition = false;
        numActionsRemainThisTurn = 0;
        taken += 'R';
        CreateMovementPathLongest();
        // With no path there is nothing to walk, so the turn ends at once.
        if (movementPath.empty()) turnEnded = true;
        co_return;
    }
    co_await engine::WaitSeconds{kBeforeActingWait};
    if (!self) co_return;
    CharacterStateControl* target = characterVision ? characterVision->ClosestHostileInRange() : nullptr;
    // A target that may not be attacked leads to the about-turn as well, just like having no
    // target.
    if (target && MayAttack(this)) {
        taken += 'A';
        co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
        if (!self) co_return;
        co_await engine::WaitSeconds{kAfterAttackWait};
    } else {
        taken += 'T';
        if (characterModelRef) {
            // Reversing the forward vector makes a half turn: (0, 0, 1) becomes (0, 0, -1), so the
            // next turn looks the other way.
            const engine::Vec3 about = characterModelRef->transform().forward() * -1.0f;
            if (auto* view = KindView<GhostGunnerView>(this))
                co_await view->TurnInPlace(about);
            else
                characterModelRef->transform().SetForward(about);
        }
        if (!self) co_return;
        co_await engine::WaitSeconds{kAfterTurnWait};
    }
    if (!self) co_return;
    numActionsRemainThisTurn = 0;
}

// Registers the exit activity only for the despawning type, with a minimum health above zero and
// an activity set. The hasRunActivities flag goes along to RegisterExitOnce and blocks later calls
// here once it is set.
void GhostGunnerStateControl::OnReachedMinimumHealth() {
    if (hasRunActivities || minimumHealth <= 0 || characterType != CharacterType::GhostGunner_Despawns ||
        !levelActivityOnMinimumHealth)
        return;
    RegisterExitOnce(this, levelActivityOnMinimumHealth.get(), hasRunActivities);
}

engine::Routine GhostGunnerStateControl::Despawn() {
    engine::Ref<GhostGunnerStateControl> self(this);
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    // The state changes and the tile is cleared before the avatar's last animation, so the board
    // no longer holds the gunner while it plays.
    state = State::Killed;
    if (characterFieldElement) characterFieldElement->RemoveObject();
    CrossFadeAvatar(this, "Special", 0.1f);
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    // Fired before the final despawn step, while the model is still there to place the effect.
    FireAtModel(this, teleportFXOut.get());
    DespawnTail(this, true);
    co_await engine::NextFrame{};
}

VQZ_COMPONENT(GhostGunnerStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, teleportFXOut, levelActivityOnMinimumHealth);
}

}  // namespace game
