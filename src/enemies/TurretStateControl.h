// TurretStateControl and TurretFlamerStateControl: a turret is an enemy fixed to its tile with a head that
// fires only at characters inside a narrow cone around its aim, and turns by a step when nothing is there
// (locked back to its start aim, or sweeping to and fro); the flame turret burns everyone in its cone. The
// tile commands set its health, its start aim and its sweep.
#pragma once

#include "characters/EnemyStateControl.h"
#include "engine/core/Math.h"

namespace game {

class TurretStateControl : public EnemyStateControl {
public:
    static constexpr float rotationSpeed = 90.0f;  // degrees per second of game time

    // Degrees about the vertical axis.
    float startRotation = 0.0f;
    engine::Quat startQuaternion;
    float rotationPerTurn = 45.0f;
    bool isRotationLocked = false;
    float turretFieldOfView = 45.0f;
    bool attacksAnything = false;
    // Sweeps to and fro over half a turn.
    bool locked180 = false;
    float accumulatedRotation = 0.0f;

    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    engine::Routine AttackActionCoroutine(engine::Ref<FieldElement> attackThisElement,
                                          engine::Ref<CharacterView> attackThisCharacter) override;
    bool IsHostile(CharacterStateControl* other) override;
    void SetAttacksAnything() { attacksAnything = true; }
    // The start aim from `startRotation` and the sweep's start; the tile's commands call it once they have
    // set them.
    void ResetToStartAim();
    static float CalculateDegreesToDirection(engine::Vec3 direction);
    engine::Routine TurnTurrentCoroutine();

    // The head's aim: the avatar keeps it; without an avatar the logic does.
    engine::Quat CurrentAim() const;
    void SetAim(engine::Quat aim);
    // The heading about the vertical axis an aim of (-90, heading, 0) stands for, in degrees.
    static float HeadingOfAim(engine::Quat aim);
    // Degrees between an aim and the direction from one tile to another; 0 when either has no length.
    static float AngleToTarget(engine::Quat aim, const FieldElement* from, const FieldElement* to);
    float GetAngleToTarget(CharacterStateControl* target) const;
    int turnsTurned() const { return turns; }

protected:
    // The hostiles in range inside the cone, in range order.
    std::vector<CharacterStateControl*> HostilesInCone();
    std::vector<CharacterStateControl*> CharactersInCone(bool hostileOnly);
    // Turns the head toward the target frame by frame; returns the heading it turned through.
    engine::Routine TurnHeadToward(engine::Ref<CharacterStateControl> target, float* turnedDegrees);
    // Tells the active powers and the effects that an attack on the target begins; the caller checks that
    // the turret and the target are still there afterwards.
    engine::Routine TellAttackBegins(engine::Ref<CharacterStateControl> target);
    // Plays the attack on the avatar, tells the active powers and the effects it has landed, and lets it
    // settle for the seconds given; cut short when the turret or the target goes.
    engine::Routine TellAttackLanded(engine::Ref<CharacterStateControl> target, float settleSeconds);

private:
    engine::Quat aimWithoutAvatar;
    int turns = 0;
};

class TurretFlamerStateControl : public TurretStateControl {
public:
    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine AttackActionCoroutine(engine::Ref<FieldElement> attackThisElement,
                                          engine::Ref<CharacterView> attackThisCharacter) override;
};

}  // namespace game
