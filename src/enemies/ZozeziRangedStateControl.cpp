// ZozeziRangedStateControl and ZozeziRangedAdvancedStateControl: the shot along the facing, the lost action,
// the end-of-turn turn, and the hunt.
#include "enemies/ZozeziRangedStateControl.h"

#include <cmath>

#include "board/FieldElement.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/PlayerStateControl.h"
#include "combat/Projectile.h"
#include "combat/Weapon.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "enemies/EnemyPathFinder.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "powers/SpecialPower.h"

namespace game {

using namespace enemy_kinds;

// Runs the turns of a gunner whose shot goes where its body faces; both kinds share
// AttackActionCoroutine and the hasAttacked flag, which the start phase clears. The basic turn
// settles its one attack first, then walks, and turns toward open ground once its actions are
// spent. The advanced kind uses that same turn until isHunting is set, which a player's projectile
// or power does. From then on it turns to a player in its row or column and fires, and plans a
// walk when no shot is open to it.
engine::Routine ZozeziRangedStateControl::StartPhaseCoroutine() {
    hasAttacked = false;
    co_await EnemyStateControl::StartPhaseCoroutine();
}

// The caller's prefix and rotation choice are overwritten, so rotateTowardsEnemyWhenHit alone
// decides whether a hit turns the body. That matters because turning the body also re-aims the
// gun. The base routine is returned rather than awaited, so these changes are made at the call
// itself.
engine::Routine ZozeziRangedStateControl::ReceiveDamage(engine::Component* damageSource,
                                                        engine::Vec3 positionOfEnemy, int damage,
                                                        DamageOptions options) {
    options.uiPrefex.clear();
    options.rotateTowardsDamageDealer = rotateTowardsEnemyWhenHit;
    return EnemyStateControl::ReceiveDamage(damageSource, positionOfEnemy, damage, std::move(options));
}

bool ZozeziRangedStateControl::EnemyOrNothingInFrontOfMe() {
    return TargetOrNothingAhead(this);
}

bool ZozeziRangedStateControl::PassMustEndTurn() const {
    return endTurnRequested || !IsAlive() || LevelIsOver();
}

engine::Routine ZozeziRangedStateControl::AttackActionCoroutine(engine::Ref<FieldElement>,
                                                                engine::Ref<CharacterView>) {
    engine::Ref<ZozeziRangedStateControl> self(this);
    // Put back after the impact delay, so State::Attack lasts only as long as the shot and the
    // turn loops can go on planning.
    const State kept = state;
    state = State::Attack;
    // The shot pays for itself here; callers must not take off a second action for it.
    --numActionsRemainThisTurn;
    // The gun is fixed to its front: the shot goes the way the body faces.
    if (CharacterView* model = characterModelRef.get()) model->AttackInit(nullptr);
    if (weapon) weapon->CharacterAttackInit(nullptr, 0, "");
    ++shots;
    co_await engine::WaitSeconds{weapon ? weapon->weaponImpactDelay : 0.3f};
    if (!self) co_return;
    state = kept;
}

engine::Routine ZozeziRangedStateControl::TurnTowardsOpenGround() {
    engine::Ref<ZozeziRangedStateControl> self(this);
    // Cleared before the view is asked to turn, because a callback fired during that call would
    // otherwise be overwritten and the loop would wait for nothing.
    rotateTowardsEmptyComplete = false;
    if (ZozeziRangedView* view = KindView<ZozeziRangedView>(this)) {
        // The callback holds a Ref because the avatar may report back after the zozezi is gone.
        // One that comes after the wait was given up merely sets the flag, which the next call
        // clears.
        view->RotateTowardsEmptyGrid([self] {
            if (self) self->HandleRotateTowardsEmptyGridComplete();
        });
    } else {
        rotateTowardsEmptyComplete = true;
    }
    float waited = 0.0f;
    while (!rotateTowardsEmptyComplete) {
        if (waited >= kAvatarCallbackWaitSeconds) {
            engine::Log::Warning("{}: the zozezi's turn toward open ground never finished; the turn goes on",
                                 LogName());
            break;
        }
        co_await engine::NextFrame{};
        if (!self) co_return;
        waited += static_cast<float>(engine::Time::deltaTime());
    }
}

// With two actions and an open line, the first pass fires (2 to 1) and loops, then plans a walk
// and returns so it can be carried out. When a later pass finds no actions left, it turns toward
// open ground and ends the turn.
engine::Routine ZozeziRangedStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<ZozeziRangedStateControl> self(this);
    state = State::EvaluateTurn;
    for (;;) {
        co_await engine::NextFrame{};
        if (!self) co_return;
        if (PassMustEndTurn()) {
            turnEnded = true;
            co_return;
        }
        if (!hasAttacked) {
            // Set before the test, so the attack is tried once whatever comes of it.
            hasAttacked = true;
            if (MayAttack(this) && EnemyOrNothingInFrontOfMe()) {
                co_await AttackActionCoroutine({}, {});
                if (!self) co_return;
            } else {
                // A blocked or refused shot costs the same action as a fired one, so holding fire
                // doesn't buy an extra step.
                --numActionsRemainThisTurn;
            }
            continue;
        }
        if (numActionsRemainThisTurn <= 0) {
            co_await TurnTowardsOpenGround();
            if (!self) co_return;
            turnEnded = true;
            co_return;
        }
        if (state == State::Attack) continue;
        CreateMovementPath();
        evaluatedMovement = true;
        // Zeroing the actions instead of ending the turn sends the next pass through
        // TurnTowardsOpenGround.
        if (movementPath.empty()) numActionsRemainThisTurn = 0;
        co_return;
    }
}

// ---------------------------------------------------------------------------------------------------

bool ZozeziRangedAdvancedStateControl::StartsTheHunt(engine::Component* damageSource) {
    // A power is traced to its owner and a projectile to its shooter. A dynamic_cast of null gives
    // null, so a missing source, owner or shooter simply counts as no player.
    if (auto* power = dynamic_cast<SpecialPower*>(damageSource))
        return dynamic_cast<PlayerStateControl*>(power->GetCharacterStateControl()) != nullptr;
    if (auto* shot = dynamic_cast<Projectile*>(damageSource))
        return dynamic_cast<PlayerStateControl*>(shot->sourceCharacter.get()) != nullptr;
    return false;
}

engine::Routine ZozeziRangedAdvancedStateControl::ReceiveDamage(engine::Component* damageSource,
                                                                engine::Vec3 positionOfEnemy, int damage,
                                                                DamageOptions options) {
    // The hunt starts before the damage is applied, and its effect is shown only on the hit that
    // starts it; later hits find isHunting already set.
    if (!isHunting && StartsTheHunt(damageSource)) {
        SetHuntingTrue();
        if (ZozeziRangedView* view = KindView<ZozeziRangedView>(this)) view->ShowHuntingFXLightWeight();
    }
    return ZozeziRangedStateControl::ReceiveDamage(damageSource, positionOfEnemy, damage, std::move(options));
}

void ZozeziRangedAdvancedStateControl::SetHuntingTrue() {
    isHunting = true;
    if (characterVision) characterVision->disableVisuals = false;
}

// Distance and anything standing between are ignored: row 2, column 5 and row 7, column 5 are
// lined up. A missing character or tile gives false.
bool ZozeziRangedAdvancedStateControl::IsOrthogonalTo(const CharacterStateControl* other) const {
    const FieldElement* own = characterFieldElement.get();
    const FieldElement* theirs = other ? other->characterFieldElement.get() : nullptr;
    if (!own || !theirs) return false;
    return own->FieldElementCol() == theirs->FieldElementCol() ||
           own->FieldElementRow() == theirs->FieldElementRow();
}

CharacterStateControl* ZozeziRangedAdvancedStateControl::FindOrthoPlayer() {
    for (CharacterStateControl* c : TurnList())
        if (dynamic_cast<PlayerStateControl*>(c) && c->IsAlive() && IsOrthogonalTo(c)) return c;
    return nullptr;
}

// isHunting is read once on entry, so a hit taken while the basic pass is running changes the
// behaviour only from the next pass.
engine::Routine ZozeziRangedAdvancedStateControl::EvaluateTurnPhaseCoroutine() {
    if (!isHunting) {
        co_await ZozeziRangedStateControl::EvaluateTurnPhaseCoroutine();
        co_return;
    }
    engine::Ref<ZozeziRangedAdvancedStateControl> self(this);
    state = State::EvaluateTurn;
    for (;;) {
        if (PassMustEndTurn()) {
            turnEnded = true;
            co_return;
        }
        if (numActionsRemainThisTurn <= 0) {
            hasAttacked = false;
            turnEnded = true;
            co_return;
        }
        // With canShootTwice and two actions, a lined-up player can be shot in two passes; without
        // it, the second pass falls through to the walk.
        if (CharacterStateControl* player = FindOrthoPlayer(); player && (!hasAttacked || canShootTwice)) {
            engine::Vec3 to = ModelPosition(player) - ModelPosition(this);
            // Dropping the height keeps the body upright as it turns. A zero vector has no
            // direction, so the facing is then left unchanged.
            to.y = 0.0f;
            if (CharacterView* model = characterModelRef.get(); model && to.sqrMagnitude() > 0.0f)
                model->SetLookDirection(to.normalized());
            co_await engine::WaitSeconds{0.25f};
            if (!self) co_return;
            // The gun is fixed to the body: whatever the turn reached in that time, the shot goes at the
            // player it turned to.
            if (CharacterView* model = characterModelRef.get(); model && to.sqrMagnitude() > 0.0f)
                model->transform().SetRotation(engine::Quat::LookRotation(to.normalized()));
            hasAttacked = true;
            co_await AttackActionCoroutine({}, {});
            // One shot per pass: the next pass looks for a lined-up player afresh. No member is
            // touched after the await, so self needs no check here.
            co_return;
        }
        // This loop has no wait at its top, so the branch must yield a frame itself or it would
        // spin.
        if (state == State::Attack) {
            co_await engine::NextFrame{};
            if (!self) co_return;
            continue;
        }
        CreateMovementPath();
        evaluatedMovement = true;
        // Unlike in the basic turn, having no path ends the turn at once and keeps the present
        // facing.
        if (movementPath.empty()) {
            turnEnded = true;
            co_return;
        }
        co_return;
    }
}

}  // namespace game

using game::ZozeziRangedAdvancedStateControl;
using game::ZozeziRangedStateControl;

VQZ_COMPONENT(ZozeziRangedStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, rotateTowardsEnemyWhenHit);
}

VQZ_COMPONENT(ZozeziRangedAdvancedStateControl, game::ZozeziRangedStateControl) {
    VQZ_FIELDS(r, isHunting, canShootTwice);
}
