// MortarStatic: the indirect-fire emplacements of the ghost hammer (set up on the ground) and the mortar bot
// (built in): aim at a tile, showing a marker on it and the shell's arc from the muzzle, then shoot there in
// a later turn so the player sees the threatened tile.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Animator;
class LineRenderer;
}  // namespace engine

namespace game {

class CharacterStateControl;
class FieldElement;
class ProjectileMortar;
class TriggerStandard;

class MortarEmplacement : public engine::Component {
public:
    static constexpr int trajectoryPoints = 20;
    static constexpr float trajectoryHeight = 3.0f;
    static constexpr float markerLift = 0.05f;

    int targetDamage = 0;
    engine::Ref<ProjectileMortar> mortar;
    engine::Ref<TriggerStandard> shootFX;
    engine::Ref<engine::SceneObject> muzzlePosition;
    engine::Ref<engine::LineRenderer> trajectoryLineRenderer;
    engine::Ref<TriggerStandard> trajectoryLineFX;
    engine::Ref<TriggerStandard> targetIndicator;
    engine::Ref<CharacterStateControl> characterStateControl;
    engine::Vec3 targetPosition;

    virtual void Init(CharacterStateControl* firingCharacter) { characterStateControl = firingCharacter; }
    void AimGun(FieldElement* target);
    virtual void ShootProjectile(FieldElement* target);
    void DeactivateTrajectory();
    // Called while the carrier moves, so the arc keeps starting at the muzzle.
    virtual void UpdateStartPos();

protected:
    engine::Vec3 MuzzleAt() const;
    void DrawTrajectory();
};

class MortarStatic : public MortarEmplacement {
public:
    engine::Ref<engine::Animator> animator;
    void Init(CharacterStateControl* firingCharacter) override;
    void ShootProjectile(FieldElement* target) override;
    void ExtendStand();
    void MoveBegins();
    void MoveEnds();
};

class MortarStaticBot : public MortarEmplacement {
public:
    // The bot shows its aim again when it recovers from a stun that hid it.
    void ActivateTrajectory();
    void UpdateStartPos() override;
};

}  // namespace game
