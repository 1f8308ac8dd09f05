// Character: the avatar (presentation half) of a board character, standing on its tile. It shows what its
// logic half decides and reports back only through the routines it returns, `rootMotionComplete` and
// `characterKilledEvents`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "level/Enumerations.h"
#include "level/FieldElementObject.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class CharacterStateControl;
class FieldElement;
class UIHealthBar;

namespace character_avatar_detail {
VQZ_ENUM(RootMotionState, Off = 0, Guided = 1, Free = 2)
}

class Character : public FieldElementObject {
public:
    using RootMotionState = character_avatar_detail::RootMotionState;
    using Callback = std::function<void()>;
    static constexpr float maxTimeAllowedForTileMove = 1.5f;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SceneObject> preferredAttackPosition;
    engine::Ref<CharacterStateControl> characterStateControl;
    engine::Ref<UIHealthBar> uiHealthBar;
    float movementTimePerUnit = 0.5f;
    RootMotionState rootMotionState = RootMotionState::Off;
    engine::Vec3 rootMotionDestination;
    bool rootMotionComplete = true;
    bool useRootMotion = false;
    engine::Event<> characterKilledEvents;

    // Binds the avatar to its logic; called once after the avatar is created.
    virtual void Init(CharacterStateControl* controlRef);

    // Where attackers, projectiles and effects aim: the preferred attack node, else the avatar itself.
    engine::Transform& preferredAttackTransform();

    // ---- Turn and spawn presentation. Resumable operations run on the caller and finish when done. ----
    virtual engine::Routine TurnBegins();
    virtual engine::Routine TurnComplete();
    virtual engine::Routine YieldTillIdle();
    // An avatar that is visible from the level's start only completes its spawn later.
    virtual void SetupPreSpawn() {}
    // Plays the arrival on the avatar and calls back once it is done; returns at once.
    virtual void Spawn(Callback callback);
    virtual engine::Routine SpawnRoutine(Callback callback);
    virtual void SpawnComplete() {}
    engine::Routine ForceSpawn(Callback callback);
    virtual engine::Routine DeSpawnRoutine(Callback callback);
    virtual engine::Routine DeSpawnRoutineRunOffScreen(engine::Vec3 offScreenPosition, Callback callback);
    void SetupCustomSpawnDirection(engine::Vec3 direction);

    // ---- Movement and facing ----
    // Starts the move to the first tile of the path; `rootMotionComplete` is set again on arrival.
    virtual void MoveToTile(std::vector<engine::Ref<FieldElement>> movementPath);
    virtual engine::Routine MovementBegin(std::vector<engine::Ref<FieldElement>> path);
    virtual engine::Routine MovementEnd();
    // Turns in place toward the position; finishes when facing it.
    engine::Routine FacePosition(engine::Vec3 position);
    virtual void ForceIdleAnimationState() {}
    // The normalised direction, replaced by the closest of the four axis directions.
    static engine::Vec3 CreateDirectionVectorRightAngles(engine::Vec3 position, engine::Vec3 destination);

    // ---- Combat presentation and death ----
    virtual void AttackInit(Character* attackThisCharacter) {}
    virtual engine::Routine ShowWasAttackedSpecialFX(Character* attackedByThis);
    virtual engine::Routine Damaged(engine::Vec3 damageDealerPosition, bool rotateTowardsDamageDealer);
    virtual void Killed(engine::Vec3 positionOfKiller, SpecialDeathType specialDeathType);
    virtual engine::Routine KilledRemoveFromBoard();
    virtual void ReviveFromKilled();
    virtual engine::Routine Victory(bool brutal, Character* characterKilled);
    virtual void AnimatorResetBools() {}
    // Switches the damage effect to match the character's health.
    virtual void CheckDamageFX() {}
    virtual void SetDamageFX(bool on) {}
    virtual void Stunned(bool isStunned) {}
    virtual void DangleInAir() {}
    virtual void DangleInAirCancel() {}
    virtual void SpecialCaseUpdatePosition() {}

    // ---- Health bar and floating text ----
    void HealthBarActivate();
    void HealthBarDeactivate();
    // Hides the health bar for good and switches the information text off.
    void DeactivateAndDisableUI();
    // Floating text over the avatar (health changes, effect names).
    virtual void DisplayUIInfo(const std::string& info, bool fixInPlace) {}

    void CleanUpPreDestruction() override;
};

}  // namespace game
