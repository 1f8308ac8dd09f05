// IKControl: refines an avatar's pose after its animation: plants the feet while the character stands,
// keeps them put while the hips shift during a walk, leans the body into curves and into starts and
// stops, blends the stunned and sick poses and turns the head toward a hostile that moves or attacks.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game {

class Character;
class CharacterStateControl;

class IKControl : public engine::Component {
public:
    static constexpr float kStunBlendSpeed = 3.3333333f;
    static constexpr float kSideLeanSpeed = 10.0f;
    static constexpr float kFrontLeanDecayTracking = 0.5f;
    static constexpr float kFrontLeanDecay = 3.3333333f;

    // ---- Template ----
    float goalStrength = 0.0f;
    float characterScale = 1.0f;
    engine::Vec3 footPlantPositionLeft, footPlantRotationLeft{0, 0, 1};
    engine::Vec3 footPlantPositionRight, footPlantRotationRight{0, 0, 1};
    engine::Ref<engine::SceneObject> eyeHeight;
    engine::Ref<engine::SceneObject> leftFoot, rightFoot, weightRoot;
    bool doTrackWeightShift = false;
    bool debugLeanReset = false;
    bool disableWeightShift = false;
    engine::Vec3 leanLeftOffet, leanRightOffset, leanBackOffset, leanForwardOffset;
    engine::Vec3 leanLeftRotationOffset, leanRightRotationOffset, leanBackRotationOffset,
        leanForwardRotationOffset;
    float sideLean = 0.0f, frontLean = 0.0f;

    // ---- Run time ----
    float sideLeanCurrent = 0.0f;
    bool supportsStunned = false, supportsMovementSpeed = false, supportsWeightShift = false;
    bool isStunned = false, isSick = false;
    float lookAtWeight = 0.0f;
    engine::Vec3 lookAtPosition;
    engine::Vec3 lazyLeftFootPosition, lazyRightFootPosition;
    // The foot-plant matrix scales by 2 - characterScale, which undoes the model's own scale.
    float characterScaleForMatrix = 1.0f;

    void Awake() override;
    void LateUpdate() override;
    void OnAnimatorIK(int layer) override;

    void SetStunned(bool setIsStunned);
    void WeightShiftOn();
    void WeightShiftOff();
    void SetFrontWeight(float value);
    // Leans sideways toward where the body is heading compared with the weight path under it.
    void SetLeanWeight(engine::Vec3 weightPathCurrentPosition, engine::Vec3 fromTestPosition);
    void ShowSickAnimation();
    static bool ValidStateForLookAt(const CharacterStateControl* testCharacter);
    void UpdateLookWeight();
    // Fills the foot-plant fields from the current pose (a tool for setting up a template).
    void GetValuesFromPose();

    engine::Vec3 CalculateWeightOffset() const;
    engine::Vec3 CalculateWeightRotation() const;
    bool IsLeaning() const { return doTrackWeightShift || frontLean != 0.0f || sideLeanCurrent != 0.0f; }

    engine::Routine StunnedOn();
    engine::Routine StunnedOff();
    engine::Routine ShowSickAnimationRoutine();

private:
    engine::Animator* ControlledAnimator() const;
    void ApplyLean(float sign);
    void PlantFeet(engine::Animator& a);
    void LookAtHostiles(engine::Animator& a);

    engine::Ref<engine::Animator> anim;
    engine::Ref<Character> character;
};

}  // namespace game
