// MortarStatic: aiming, the arc drawn from the muzzle, the shot and the stand's animations.
#include "combat/MortarStatic.h"

#include "board/FieldElement.h"
#include "board/Utilities.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "combat/ProjectileKinds.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/render/LineRenderer.h"

namespace game {

// Aims an indirect-fire weapon at a tile, shows where the shell will land and fires it later.
// AimGun stores targetPosition, which the marker and the arc share; UpdateStartPos redraws the arc
// from the moved muzzle to that same point. ShootProjectile does not read the stored point: it
// fires at the tile it is handed, so the caller must pass the tile that was aimed at. Init has to
// run before the shot, because the shell is given the firing character stored there. The derived
// classes add the stand's animations and the bot's handling of its marker.
engine::Vec3 MortarEmplacement::MuzzleAt() const {
    return muzzlePosition ? muzzlePosition->transform().position() : transform().position();
}

void MortarEmplacement::DrawTrajectory() {
    if (!trajectoryLineRenderer) return;
    const engine::Vec3 start = MuzzleAt();
    std::vector<engine::Vec3> points;
    points.reserve(trajectoryPoints);
    // With 20 points the fractions run 0, 0.05, 0.10 and so on up to 0.95; 1.0 itself is not
    // sampled.
    for (int i = 0; i < trajectoryPoints; ++i)
        points.push_back(Utilities::SampleParabola(start, targetPosition, trajectoryHeight,
                                                   static_cast<float>(i) / trajectoryPoints));
    trajectoryLineRenderer->SetPositions(std::move(points));
}

void MortarEmplacement::AimGun(FieldElement* target) {
    if (!target) return;
    engine::Transform* ground = target->GetLocator();
    // The tile's locator gives the ground point when there is one, otherwise the tile's own
    // position serves; the lift of 0.05 raises the marker above it.
    targetPosition =
        (ground ? ground->position() : target->transform().position()) + engine::Vec3{0, markerLift, 0};
    if (targetIndicator) {
        targetIndicator->transform().SetPosition(targetPosition);
        targetIndicator->Activate();
    }
    // Must follow the assignment of targetPosition, which the arc reads as its end.
    DrawTrajectory();
    if (trajectoryLineFX) trajectoryLineFX->Activate();
}

void MortarEmplacement::UpdateStartPos() {
    // A hidden arc is not recomputed while the carrier moves.
    if (trajectoryLineFX && trajectoryLineFX->isActivated) DrawTrajectory();
}

void MortarEmplacement::ShootProjectile(FieldElement* target) {
    if (shootFX) shootFX->Activate();
    // The muzzle is read at the moment of firing, so the shell starts where the weapon is now, not
    // where it was when aimed. Without a shell or a tile only the firing visual plays.
    if (mortar && target)
        mortar->Activate(MuzzleAt(), characterStateControl.get(), target, targetDamage, "", 0.0f,
                         Projectile::totalReflectionsAllowed);
}

void MortarEmplacement::DeactivateTrajectory() {
    if (targetIndicator) targetIndicator->Deactivate();
    if (trajectoryLineFX) trajectoryLineFX->Deactivate();
}

void MortarStatic::Init(CharacterStateControl* firingCharacter) {
    MortarEmplacement::Init(firingCharacter);
    // An animator already set on the template wins; the lookup only fills an empty field.
    if (!animator) animator = GetComponent<engine::Animator>();
}

void MortarStatic::ShootProjectile(FieldElement* target) {
    if (animator) animator->Play("MortarStaticShoot", 0, 0.0f);
    MortarEmplacement::ShootProjectile(target);
}

void MortarStatic::ExtendStand() {
    if (animator) animator->Play("MortarStaticExtend");
}
void MortarStatic::MoveBegins() {
    if (animator) animator->CrossFade("MortarStaticMove", 0.05f);
}
void MortarStatic::MoveEnds() {
    if (animator) animator->CrossFade("MortarStaticMoveComplete", 0.05f);
}

// Shows the marker and the line again without aiming anew, so targetPosition is still the one from
// the last AimGun.
void MortarStaticBot::ActivateTrajectory() {
    if (targetIndicator) targetIndicator->Activate();
    if (trajectoryLineFX) trajectoryLineFX->Activate();
}

void MortarStaticBot::UpdateStartPos() {
    MortarEmplacement::UpdateStartPos();
    // Runs even when the arc is hidden, so the marker is put back on the stored target at each
    // call while the carrier moves.
    if (targetIndicator) targetIndicator->transform().SetPosition(targetPosition);
}

VQZ_COMPONENT(MortarEmplacement, engine::Component) {
    // targetPosition is left out because AimGun computes it during play.
    VQZ_FIELDS(r, targetDamage, mortar, shootFX, muzzlePosition, trajectoryLineRenderer, trajectoryLineFX,
               targetIndicator, characterStateControl);
}
VQZ_COMPONENT(MortarStatic, game::MortarEmplacement) {
    VQZ_FIELDS(r, animator);
}
VQZ_COMPONENT(MortarStaticBot, game::MortarEmplacement) {}

}  // namespace game
