// Character: the avatar (presentation half) of a board character, standing on its tile: the view the rules
// see as CharacterView. It shows what its logic half decides and reports back only through the routines it
// returns, `rootMotionComplete` and `characterKilledEvents`.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "avatars/MovementSpline.h"
#include "avatars/SFXHelper.h"
#include "board/Enumerations.h"
#include "characters/CharacterView.h"
#include "engine/content/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Collider;
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class CharacterStateControl;
class FieldElement;
class IKControl;
class Ragdoll;
class SpecialPower;
class TriggerStandard;
class UICharacterInfoText;
class UIHealthBar;

namespace character_avatar_detail {
VQZ_ENUM(RootMotionState, Off = 0, Guided = 1, Free = 2)
}

class Character : public CharacterView {
public:
    using RootMotionState = character_avatar_detail::RootMotionState;
    static constexpr float maxTimeAllowedForTileMove = 1.5f;
    static constexpr float kDamagedTimeAllowedForTileMove = 3.0f;
    static constexpr float kYieldTillIdleMaxSeconds = 4.0f;
    static constexpr float kLowHealthFraction = 0.3f;
    static constexpr float kRemovalDelaySeconds = 4.0f;
    static constexpr float kRemovalShrinkSpeed = 5.0f;
    static constexpr float kSpawnWalkInDistance = 0.6f;

    // The eight look directions (axes first, then diagonals) and the four axes, in snapping order.
    static const std::array<engine::Vec3, 8> movementLookDirections;
    static const std::array<engine::Vec3, 4> movementLookDirectionsRightAngles;

    // ---- Template ----
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Collider> m_Collider;
    engine::Ref<engine::SceneObject> uiHealthBarPosition;
    engine::Ref<SFXHelper> sfxHelper;
    engine::Ref<engine::SceneObject> scaleNode;
    engine::Ref<engine::SceneObject> weaponAttachmentPoint;
    std::string ragDollResource;
    engine::Ref<engine::SceneObject> ragDollTransformRoot;
    engine::Ref<engine::SceneObject> preferredAttackPosition;
    engine::Ref<TriggerStandard> damageFX;
    engine::Ref<TriggerStandard> specialPowerActivateFX;
    float movementTimePerUnit = 0.5f;
    bool useRootMotion = false;
    engine::Ref<engine::ParticleSystem> coldFX;
    bool noLaserSkeleton = false;
    float skeletonScale = 1.0f;

    // ---- Set-up and run time ----
    std::unique_ptr<MovementSpline> movementSpline;  // only with an animation controller
    engine::Ref<IKControl> ikControl;                // on the animator's object, if any
    engine::Ref<Ragdoll> ragDoll;  // made from ragDollResource when the skeleton root is set
    engine::Ref<UIHealthBar> uiHealthBar;
    engine::Ref<UICharacterInfoText> uiCharacterInfoText;
    engine::Vec3 scaleNodeDefaultScale = engine::Vec3::one();
    float rotationSpeed = 0.0f;
    RootMotionState rootMotionState = RootMotionState::Off;
    engine::Vec3 rootMotionDestination;
    bool rootMotionComplete = true;
    std::vector<std::string> deathStates;
    bool hasIdleState = false;
    bool hasInAirState = false;
    bool isInAir = false;
    int turnBeginsCounter = 0;
    bool playSpawnSFXOnly = true;
    float previousLeftFootstep = -1.0f;
    float previousRightFootstep = 1.0f;
    bool hasFootstepParams = false;
    bool hasAlreadyPlayedSpawnAnims = false;
    bool useCustomSpawnDirection = false;
    engine::Vec3 customSpawnDirection;
    float moveToTileTimer = maxTimeAllowedForTileMove;
    bool hasVictoryAnim = false;
    bool hasVictoryBrutalAnim = false;
    bool previousVictoryWasBrutal = false;
    CharacterType lastVictoryCharacterType = CharacterType::Undefined;

    Character();
    ~Character() override;

    virtual int ROTATION_SPEED_MIN() const { return 7; }
    virtual int ROTATION_SPEED_MAX() const { return 10; }

    // Binds the avatar to its logic; called once after the avatar is created.
    void Init(CharacterStateControl* controlRef) override;
    void LateUpdate() override;
    void OnAnimatorMove() override;

    // Where attackers, projectiles and effects aim: the preferred attack node, else the avatar itself.
    engine::Transform& preferredAttackTransform() override;
    engine::SceneObject* WeaponAttachmentPoint() const override { return weaponAttachmentPoint.get(); }

    // ---- Turn and spawn presentation. Resumable operations run on the caller and finish when done. ----
    engine::Routine TurnBegins() override;
    engine::Routine TurnComplete() override;
    // Waits for the avatar to settle in "Idle" after an attack, damage or turn-start animation (at most 4 s).
    engine::Routine YieldTillIdle() override;
    // Faces a character that starts the level already on the board.
    void SetupPreSpawn() override;
    // Plays the arrival on the avatar and calls back once it is done; returns at once.
    void Spawn(Callback callback) override;
    virtual engine::Routine SpawnRoutine(Callback callback);
    void SpawnComplete() override {}
    engine::Routine ForceSpawn(Callback callback);
    engine::Routine DeSpawnRoutine(Callback callback) override;
    engine::Routine DeSpawnRoutineRunOffScreen(engine::Vec3 offScreenPosition, Callback callback) override;
    void SetupCustomSpawnDirection(engine::Vec3 direction) override;
    engine::Routine CustomAnimTransition(std::string requiredInitialState, std::string stateToTransitionTo,
                                         float blendTime);
    void CheckForColdFX();

    // ---- Movement and facing ----
    // Starts the move to the first tile of the path; `rootMotionComplete` is set again on arrival.
    void MoveToTile(std::vector<engine::Ref<FieldElement>> movementPath) override;
    bool MoveToTileComplete() const override { return rootMotionComplete; }
    void StopMoveToTile() override;
    virtual engine::Routine MoveToTileRoutine(std::vector<engine::Ref<FieldElement>> movementPath);
    engine::Routine MovementBegin(std::vector<engine::Ref<FieldElement>> path) override;
    engine::Routine MovementEnd() override;
    // Turns in place toward the position; finishes when facing it.
    engine::Routine FacePosition(engine::Vec3 position) override;
    void ForceIdleAnimationState() override;
    void SetRootMotion(RootMotionState state) { rootMotionState = state; }
    void StopRootMotion() override { rootMotionState = RootMotionState::Off; }
    void CrossFadeToIdle(float transitionSeconds) override;
    // A step slowed by a damage reaction may take longer before it is snapped onto its tile.
    void IncreaseTimeAllowedForMovement() { moveToTileTimer = kDamagedTimeAllowedForTileMove; }
    void ChargeAttackInitiated();
    void SetRotationSpeedMax() override { rotationSpeed = static_cast<float>(ROTATION_SPEED_MAX()); }
    // The nearest of the eight board directions; ties go to the earlier table entry.
    static engine::Vec3 CreateDirectionVector(engine::Vec3 forwardDirection);
    static engine::Vec3 CreateDirectionVector(engine::Vec3 position, engine::Vec3 destination);
    // The normalised direction, replaced by the closest of the four axis directions.
    static engine::Vec3 CreateDirectionVectorRightAngles(engine::Vec3 forwardDirection);
    static engine::Vec3 CreateDirectionVectorRightAngles(engine::Vec3 position, engine::Vec3 destination);
    static void CreateGridDirection(engine::Vec3 forwardDirection, int& colDirection, int& rowDirection);
    static void CreateGridDirection(engine::Vec3 position, engine::Vec3 destination, int& colDirection,
                                    int& rowDirection);

    // ---- Combat presentation and death ----
    void AttackInit(CharacterView* attackThisCharacter) override {}
    engine::Routine AttackExecuted(CharacterView* attackThisCharacter) override;
    virtual engine::Routine ShowWasAttackedSpecialFX(Character* attackedByThis);
    engine::Routine Damaged(engine::Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) override;
    void Killed(engine::Vec3 positionOfKiller, SpecialDeathType specialDeathType) override;
    virtual engine::Routine KilledRemoveFromBoard();
    virtual void ReviveFromKilled();
    // Replaces the ragdoll by one made from another template (only with a skeleton root).
    void SetNewRagDoll(const std::string& newRagDollResourcePath);
    engine::Routine Victory(bool brutal, CharacterView* characterKilled) override;
    virtual void AnimatorResetBools();
    // Switches the low-health effect to match the character's health.
    void CheckDamageFX() override;
    void SetDamageFX(bool on) override;
    void Stunned(bool isStunned) override;
    bool isStunnedPose() const { return stunnedPose; }
    void DangleInAir() override;
    void DangleInAirCancel() override;
    virtual void SpecialCaseUpdatePosition() {}
    void ShowSpecialPowerFX(bool showVFX, bool playAnimation) override;
    void SpecialPowerActivated(SpecialPower* specialPower) override;
    void PlaySpecialPowerAnim();
    void ShowShieldHitFX(const std::string& optionalUIInfo) override;
    void ShowShieldActivateFX(const std::string& optionalUIInfo, bool smallSizeFX) override;

    // ---- Health bar and floating text ----
    void HealthBarActivate() override;
    void HealthBarDeactivate() override;
    // Hides the health bar for good and switches the information text off.
    void DeactivateAndDisableUI() override;
    engine::Routine DeactivateAndDisableUIRoutine();
    // Floating text over the avatar (health changes, effect names).
    void DisplayUIInfo(const std::string& info, bool fixInPlace) override;
    // A message held over the avatar (a running count) until taken down; a second show replaces its text.
    void ShowSpecialCaseMessage(const std::string& text) override;
    void HideSpecialCaseMessage() override;
    bool isShowingSpecialCaseMessage() const { return specialCaseMessageShown; }
    void GobbledGem(bool turnOn) override;
    void GobbledJusticeCoin(bool turnOn) override;
    // Switches every drawable part off and takes the character's markers and effects away at once.
    void HideInstant();

    // ---- Sounds ----
    void SFX(eSFX id);
    void StopSFX(eSFX id);
    void SuppressAllSFX();
    void FootstepFromCurve();
    void Footstep() {}
    // Sounds named by animation events.
    void AnimatorSoundTrigger(std::string fxName);

    void CleanUpPreDestruction() override;
    void OnDestroy() override;

    // ---- What the tile asks of the avatar standing on it ----
    engine::Ref<Character> AsCharacter() override { return this; }
    CharacterStateControl* CharacterLogic() const override { return characterStateControl.get(); }
    bool IsSpawnedCharacter() const override;
    bool IsLivingCharacter() const override;

protected:
    // Player avatars show their turn-start animation every turn, others only on their first.
    virtual bool PlaysTurnBeginsEveryTurn() const;
    // Where the character's tile holds its standing object; the avatar's own position without a tile.
    engine::Vec3 CurrentTilePosition() const;
    static engine::Vec3 PositionOfTile(const FieldElement* tile);
    // The state the logic half's weapon names for its attack ("Attack" without a weapon).
    std::string AttackStateName() const;
    // Plays the turn-in-place animation toward the direction until the body faces it within the cone
    // (root motion Free turns the body); snaps when the animation cannot turn it.
    engine::Routine TurnInPlaceToward(engine::Vec3 targetDirection, float cone, bool holdOnTile);
    // The animator with a controller, or none.
    engine::Animator* ControlledAnimator() const;
    // Base layer in the state and not blending.
    bool BaseLayerSettledIn(const char* state) const;
    bool BaseLayerInState(const char* state) const;
    void CrossFadeIfExists(const char* state, float transition);
    // The step under way is done: the avatar stops being driven and reports arrival.
    void RootMotionStepDone();
    void SetNodeScale(engine::Vec3 scale);

private:
    bool specialCaseMessageShown = false;
    void CreateUIElements();
    void CreateRagDoll(const std::string& resourcePath);
    void FollowHealthOf(CharacterStateControl* controlRef);
    engine::Routine FacePositionAnimated(engine::Vec3 target);

    // The logic whose health changes the health bar follows, and the handler that follows them.
    engine::Ref<CharacterStateControl> healthSource;
    engine::HandlerId healthChangedHandler = 0;
    bool stunnedPose = false;
    // The turn towards the look direction once it has come to rest: a frame whose turn changed nothing, and
    // what it turned with. While the pose (own or a parent's), the direction and the step stay as they were,
    // the same turn would change nothing again.
    struct TurnAtRest {
        uint64_t pose = 0;
        engine::Vec3 look;
        float fraction = 0.0f;
    } turnAtRest;
};

}  // namespace game
