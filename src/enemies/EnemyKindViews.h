// EnemyKindViews: what the enemy kinds ask of their own avatars beyond the common view: the hammer's mortar
// and turns, the lieutenant's eye piece, the flamer's turn to open ground, the zozezis' toxic look, turn and
// hunt, the sniper's stance and watch, the blade's dash, the jackals' heads and the turret's head. The
// avatars implement them; the rules find them with a cast of the character's view and skip the step when the
// avatar has none (rules tests, odd content).
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace game {

class CharacterStateControl;
class MortarStatic;

// Named animation states the kinds cross-fade to (transition as a share of the state's length); a state the
// avatar's controller lacks is skipped.
class EnemyAnimationView {
public:
    virtual ~EnemyAnimationView() = default;
    virtual void CrossFadeState(const char* state, float transition) = 0;
    // Played from its start on the base layer, without a blend.
    virtual void PlayStateFromStart(const char* state) = 0;
};

// Cross-fades the character's avatar when it has named states.
template <typename Logic>
void CrossFadeAvatar(Logic* logic, const char* state, float transition);

class GhostHammerView {
public:
    virtual ~GhostHammerView() = default;
    virtual MortarStatic* HammerMortar() = 0;
    virtual engine::Routine TurnInPlace(engine::Vec3 direction) = 0;
    virtual engine::Routine TurnInPlaceMortar(engine::Vec3 position) = 0;
    virtual engine::Routine SetupMortar() = 0;
    virtual void SetRotatesWhenMoving(bool on) = 0;
};

class GhostLieutenantView {
public:
    virtual ~GhostLieutenantView() = default;
    virtual void SetupEyePiece() = 0;
};

class GhostFlamerView {
public:
    virtual ~GhostFlamerView() = default;
    // Turns toward the longest free line and calls `finished` once done.
    virtual void RotateTowardsEmptyGrid(std::function<void()> finished) = 0;
};

class ZozeziView {
public:
    virtual ~ZozeziView() = default;
    // Switches the toxic look off.
    virtual void Decontaminate() = 0;
};

class ZozeziRangedView {
public:
    virtual ~ZozeziRangedView() = default;
    // Turns toward the longest free line and calls `finished` once done.
    virtual void RotateTowardsEmptyGrid(std::function<void()> finished) = 0;
    // The light presentation of the hunt's start: caption and body flash.
    virtual void ShowHuntingFXLightWeight() = 0;
};

class GhostSniperView {
public:
    virtual ~GhostSniperView() = default;
    virtual engine::Routine SniperMode(float snipeRange) = 0;
    virtual engine::Routine NormalMode() = 0;
    // Keeps the sniper turned toward the nearest hostile in range until stopped; returns at once.
    virtual void FacePlayer(float sniperRange) = 0;
    virtual void StopFacePlayer() = 0;
};

class ZealotBladeView {
public:
    virtual ~ZealotBladeView() = default;
    virtual void SpecialBegin() = 0;
    virtual void SpecialRun() = 0;
    virtual void SpecialAttackFXOff() = 0;
};

class GangsterView {
public:
    virtual ~GangsterView() = default;
    // Shows head gear `headType` and hides the rest (any other value hides all).
    virtual void SetHeadType(int headType) = 0;
};

class TurretView {
public:
    virtual ~TurretView() = default;
    // The head's aim, kept by the avatar and applied to the head every frame.
    virtual engine::Quat TurretAim() const = 0;
    virtual void SetTurretAim(engine::Quat aim) = 0;
    // Degrees between the head's aim and the direction from the turret's tile to the target's tile.
    virtual float GetAngleToTarget(CharacterStateControl* target) const = 0;
    virtual void LineOfSightOff() = 0;
};

// The view of the character's avatar as one of the kinds above, or none.
template <typename View, typename Logic>
View* KindView(Logic* logic) {
    return logic && logic->characterModelRef ? dynamic_cast<View*>(logic->characterModelRef.get()) : nullptr;
}

template <typename Logic>
void CrossFadeAvatar(Logic* logic, const char* state, float transition) {
    if (EnemyAnimationView* view = KindView<EnemyAnimationView>(logic))
        view->CrossFadeState(state, transition);
}

}  // namespace game
