// Enemy: attack start, damage reaction and the walk of hostile avatars.
#include "avatars/Enemy.h"

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

using engine::Vec3;

// Clears the animator's bools before fading to the attack, stops the movement sound that
// MovementBegin started, and turns at full speed toward the target. A null target keeps the
// present facing.
void Enemy::AttackInit(CharacterView* attackThisCharacter) {
    AnimatorResetBools();
    CrossFadeIfExists(AttackStateName().c_str(), 0.01f);
    if (sfxHelper) {
        SFX(eSFX::ATTACK);
        StopSFX(eSFX::MOVE_BEGIN);
    }
    SetRotationSpeedMax();
    if (attackThisCharacter) {
        Vec3 d = attackThisCharacter->transform().position() - transform().position();
        // Height is dropped so that the figure turns on the ground plane without tilting. A target
        // straight above or below leaves a zero vector, which has no direction to normalise.
        d.y = 0.0f;
        if (d.sqrMagnitude() > 0.0f) SetLookDirection(d.normalized());
    }
}

// Scans outward from the start tile along each axis until a wall or a missing tile. Characters
// that are not hostile do not stop the scan and their tiles count as free. With 2 free tiles one
// way and 4 another, the second wins, but a hostile met on the way returns its direction at once,
// whatever the counts.
Vec3 Enemy::DirectionForLongestGridLine(FieldElement* start) const {
    GameField* board = GameField::instance();
    CharacterStateControl* own = characterStateControl.get();
    if (!board || !start) return movementLookDirectionsRightAngles[0];
    // Starting below zero lets a direction with no free tile still be taken, since 0 is greater
    // than -1.
    int best = -1;
    Vec3 bestDirection = movementLookDirectionsRightAngles[0];
    for (const Vec3& d : movementLookDirectionsRightAngles) {
        // World x maps to columns and z to rows. Each direction must be a whole unit step: a
        // fraction would be cut to 0 and the scan would not leave its tile.
        const int dc = static_cast<int>(d.x), dr = static_cast<int>(d.z);
        int count = 0;
        for (int col = start->FieldElementCol() + dc, row = start->FieldElementRow() + dr;;
             col += dc, row += dr) {
            FieldElement* tile = board->GetElement(col, row);
            if (!tile || tile->terrain == FieldElement::TerrainType::Wall) break;
            CharacterView* on = CharacterView::On(tile);
            if (on && own && on->CharacterLogic() && own->IsHostile(on->CharacterLogic())) return d;
            ++count;
        }
        if (count > best) {
            best = count;
            bestDirection = d;
        }
    }
    return bestDirection;
}

// Without a character or tile it falls back to the first direction. The wait gives the turn time
// to show; if the avatar is destroyed meanwhile, `finished` is not called.
engine::Routine Enemy::FaceLongestFreeLine(std::function<void()> finished) {
    engine::Ref<Enemy> self(this);
    CharacterStateControl* logic = characterStateControl.get();
    SetLookDirection(DirectionForLongestGridLine(logic ? logic->characterFieldElement.get() : nullptr));
    SetRotationSpeedMax();
    co_await engine::WaitSeconds{0.5f};
    if (!self) co_return;
    if (finished) finished();
}

void Enemy::PlayStateFromStart(const char* state) {
    if (engine::Animator* a = ControlledAnimator(); a && a->HasState(0, state)) a->Play(state, 0, 0.0f);
}

engine::Routine Enemy::Damaged(Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) {
    if (rotateTowardsDamageDealer) {
        Vec3 d = damageDealerPosition - transform().position();
        d.y = 0.0f;
        if (d.sqrMagnitude() > 0.0f)
            SetRotationFromLookDirection(CreateDirectionVector(d.normalized()), true);
    }
    const char* reaction = "Damage";
    CharacterStateControl* logic = characterStateControl.get();
    // A hit during a walk uses the moving reaction and extends the time allowed for the movement,
    // so the interruption does not use up the walk's limit.
    if (logic && logic->state == CharacterStateControl::State::Movement) {
        reaction = "DamageMove";
        IncreaseTimeAllowedForMovement();
    }
    // Starting at time 0 makes a second hit restart the reaction instead of being lost in the one
    // already playing.
    if (engine::Animator* a = ControlledAnimator(); a && a->HasState(0, reaction)) a->Play(reaction, 0, 0.0f);
    SFX(eSFX::TAKE_DAMAGE);
    co_await Character::Damaged(damageDealerPosition, rotateTowardsDamageDealer);
}

// Only sets the walk going: flag, sound, facing and, with root motion, the guiding spline. It
// finishes without waiting for the avatar to arrive.
engine::Routine Enemy::MovementBegin(std::vector<engine::Ref<FieldElement>> path) {
    if (engine::Animator* a = ControlledAnimator(); a && a->HasParameter("Walk")) a->SetBool("Walk", true);
    SetRotationSpeedMax();
    SFX(eSFX::MOVE_BEGIN);
    if (!path.empty() && path.front())
        SetLookDirection(CreateDirectionVector(transform().position(), PositionOfTile(path.front().get())));
    if (useRootMotion) {
        rootMotionState = RootMotionState::Guided;
        // The path is built from where the avatar stands now, so it does not jump when guidance
        // begins.
        if (movementSpline) movementSpline->BuildPath(path, transform().position());
    }
    co_return;
}

engine::Routine Enemy::MovementEnd() {
    engine::Ref<Enemy> self(this);
    // Lets a running blend finish before the bools are cleared. The avatar and its animator are
    // tested again each frame because either may go away during the wait.
    while (self && ControlledAnimator() && ControlledAnimator()->IsInTransition(0))
        co_await engine::NextFrame{};
    if (!self) co_return;
    AnimatorResetBools();
    StopSFX(eSFX::MOVE_BEGIN);
    SFX(eSFX::MOVE_END);
}

}  // namespace game

using game::Enemy;

VQZ_COMPONENT(Enemy, game::Character) {}
