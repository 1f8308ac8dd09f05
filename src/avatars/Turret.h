// Turret, TurretFlamer and TurretLaserElement: the turret's avatar never walks; it holds its head at the aim
// its logic stores, shows a line of sight during its own turn, spawns with its own short animation and
// explodes when destroyed; the flame turret adds a flame jet; a laser element draws one beam and sweeps it
// from a tilted start into line.
#pragma once

#include "avatars/Enemy.h"
#include "board/triggers/Target.h"
#include "board/triggers/TriggerStandard.h"
#include "combat/TurretRig.h"
#include "enemies/EnemyKindViews.h"

namespace engine {
class LineRenderer;
}

namespace game {

class Turret : public Enemy, public TurretView, public TurretRig {
public:
    engine::Ref<engine::SceneObject> turretRotationNode;
    engine::Ref<engine::SceneObject> disabledTillSpawnBegins;
    engine::Ref<TriggerStandard> fxGunsRight;
    engine::Ref<TriggerStandard> laserFX;
    engine::Ref<TriggerStandard> explosionTrigger;
    engine::Ref<TriggerStandard> lineOfSightIndicator;
    engine::Quat turretRotationQuaternion;

    void Init(CharacterStateControl* controlRef) override;
    void LateUpdate() override;
    engine::Routine TurnBegins() override;
    engine::Routine TurnComplete() override;
    engine::Routine Damaged(engine::Vec3 damageDealerPosition, bool rotateTowardsDamageDealer) override;
    void Spawn(Callback callback) override;
    engine::Routine SpawnRoutine(Callback callback) override;
    engine::Routine MovementBegin(std::vector<engine::Ref<FieldElement>> path) override { co_return; }
    void Killed(engine::Vec3 positionOfKiller, SpecialDeathType specialDeathType) override;
    void AnimatorResetBools() override {}
    void SpawnAfterDelay(float delay);
    void AnimShoot();
    void AnimIdle();

    // TurretView.
    engine::Quat TurretAim() const override { return turretRotationQuaternion; }
    void SetTurretAim(engine::Quat aim) override { turretRotationQuaternion = aim; }
    float GetAngleToTarget(CharacterStateControl* target) const override;
    void LineOfSightOff() override;

    // TurretRig.
    TriggerStandard* TurretLaserFX() override { return laserFX.get(); }
    TriggerStandard* TurretRightGunFX() override { return fxGunsRight.get(); }
    void PlayTurretShootAnimation() override { AnimShoot(); }

private:
    engine::Routine SpawnAfterDelayRoutine(float delay);
};

class TurretFlamer : public Turret {
public:
    engine::Ref<TriggerStandard> flameFX;
    TriggerStandard* TurretFlameFX() override { return flameFX.get(); }
};

class TurretLaserElement : public Target {
public:
    static constexpr float kReach = 10.0f;

    engine::Ref<engine::LineRenderer> laserRender;
    float time = 2.0f;
    float initialDelay = 0.2f;
    engine::Quat startRotation;

    void Awake() override;
    void Activate() override;
    void UpdateLine(float reach);

private:
    engine::Routine Sweep();
};

class TurretLasers : public TriggerStandard {};

}  // namespace game
