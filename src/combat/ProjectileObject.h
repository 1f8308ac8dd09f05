// ProjectileObject: the plain dart or bullet: flies straight at a constant speed from the launch point to the
// target and lands one hit carrying the queued effects.
#pragma once

#include <vector>

#include "board/SpecialType.h"
#include "combat/Projectile.h"
#include "engine/core/Math.h"

namespace game {

class TriggerStandard;

class ProjectileObject : public Projectile {
public:
    float speed = 20.0f;  // scene units per second
    engine::Ref<TriggerStandard> activateFX;
    engine::Ref<TriggerStandard> impactFX;
    // Degrees about the three axes, applied after aiming (the model's forward axis points back at the
    // shooter).
    engine::Vec3 lookDirectionOffset;

    // The straight flight the dart kinds share: aimed, placed at the start, then stepped at `speed` each
    // frame (the first step at once) until it stands on the target point.
    static engine::Routine StraightFlight(engine::Ref<Projectile> projectile, engine::Vec3 startPosition,
                                          engine::Vec3 targetPoint, float speed, engine::Vec3 lookOffset,
                                          engine::Ref<TriggerStandard> activateFX);

protected:
    engine::Routine MoveToTarget(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                 engine::Ref<FieldElement> target, int damage,
                                 std::string damageUIPrefix) override;
    engine::Routine AtTargetRoutine(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                    engine::Ref<FieldElement> target, int damage,
                                    std::string damageUIPrefix) override;
};

// A dart some enemies fire at players: it drains the player's powers of the given schools (never the justice
// slot) before its plain hit.
class ProjectilePowerDrain : public ProjectileObject {
public:
    std::vector<SpecialType> typesToDrain;
    std::string drainText;

protected:
    engine::Routine AtTargetRoutine(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                    engine::Ref<FieldElement> target, int damage,
                                    std::string damageUIPrefix) override;
};

// One missile relaunched at a series of hot tiles: it counts the characters it hits until the next Fired().
class ProjectileHeatSeekerHitsAllHeat : public ProjectileObject {
public:
    int targetsHitThisAttack = 0;
    float currentSpeed = 0.0f;

    // Before a series of launches: the count starts again and the missile takes its full speed.
    void Fired();

protected:
    engine::Routine MoveToTarget(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                 engine::Ref<FieldElement> target, int damage,
                                 std::string damageUIPrefix) override;
    engine::Routine AtTargetRoutine(engine::Vec3 startPosition, engine::Ref<CharacterStateControl> source,
                                    engine::Ref<FieldElement> target, int damage,
                                    std::string damageUIPrefix) override;
};

// A blade that first flies to a waiting place and hovers there until its power launches it.
class ProjectileBladeStorm : public ProjectileObject {
public:
    bool inInitialPosition = false;

    // Out to `endPosition` (eased, 0.4 s), then settling 0.2 below it along its own down axis (0.75 s).
    void MoveToInitialPosition(engine::Vec3 startPosition, engine::Vec3 endPosition);

private:
    engine::Routine MoveToInitialPositionRoutine(engine::Vec3 start, engine::Vec3 end);
};

}  // namespace game
