// StoryEnemyViews: what the bosses' and story enemies' behaviours ask of their own avatars: the engine
// avatar's shots, Kurtz's syringe, idle turn and drawn-out death, Malady's console hack and chaos shield, the
// malware spike's pooled effects, Zero's energy beam, the servitor's laser eyes, the
// confessor's eye beam and the ghost gunner's turn on the spot. The avatars implement
// them; the rules find them with KindView and skip the step when the avatar has none.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class EngineAvatarView {
public:
    virtual ~EngineAvatarView() = default;
    // Fires the shot effect of the weapon level: the small one up to level 1, the large one above 3, else
    // the medium one.
    virtual void FireWeaponFX(int weaponLevel) = 0;
    // The beam is over: the shot effects go out.
    virtual void StopWeaponFX() {}
};

namespace kurtz_detail {
enum class KurtzSpecialFX { Curse = 0, ForceMutate = 1, Heal = 2 };
}

class KurtzView {
public:
    using KurtzSpecialFX = kurtz_detail::KurtzSpecialFX;
    virtual ~KurtzView() = default;
    // Starts the syringe gun's special animation with the effect of the kind; returns at once (the caller
    // waits its own time).
    virtual void ShowSpecialAnimation(engine::SceneObject* target, KurtzSpecialFX which) = 0;
    // Turns toward the nearest hostile (or the board's middle) when Kurtz has nothing else to do.
    virtual engine::Routine ShowNoAction() = 0;
    // The second stage of his death: the heart drops and the body is taken away.
    virtual void DeathComplete() = 0;
};

class MaladyView {
public:
    virtual ~MaladyView() = default;
    virtual void ActivateSpecialScreen() = 0;
    virtual void DeactivateSpecialScreen() = 0;
    // Turns toward the console screen before a power.
    virtual engine::Routine FaceScreenForSpecialPower() = 0;
    virtual void ChaosShieldFXActivate() = 0;
    virtual void ChaosShieldFXDeactivate() = 0;
};

class MalwareSpikeView {
public:
    virtual ~MalwareSpikeView() = default;
    // Shows or hides the parts seen only while the spike attacks.
    virtual void SetRenderGroupActive(bool active) = 0;
    virtual void Targeting() = 0;
    virtual void AttackAnimation() = 0;
    virtual void AttackFX() = 0;
    virtual void HitCharacter() = 0;
};

class ZeroView {
public:
    virtual ~ZeroView() = default;
    // The beam runs from Zero to the target while he charges.
    virtual void SetAbsorbEnergyTrue(engine::SceneObject* target) = 0;
    virtual void SetAbsorbEnergyFalse(bool cancelledByDamage) = 0;
};

class ServitorView {
public:
    virtual ~ServitorView() = default;
    virtual engine::Routine ActivateLaserEyes() = 0;
};

class MadDogView {
public:
    virtual ~MadDogView() = default;
    // Where the vomit weapon hangs; none without one in the template.
    virtual engine::SceneObject* VomitAttachmentPoint() const = 0;
};

class InitiateConfessorView {
public:
    virtual ~InitiateConfessorView() = default;
    // The power-up sound and the attack pose, then the eye beam drawn along the direction after the delay;
    // finishes once the beam has been shown.
    virtual engine::Routine ActivateBeamFX(engine::Vec3 lookDirection, float fxDelay) = 0;
};

class GhostGunnerView {
public:
    virtual ~GhostGunnerView() = default;
    // Turns on the spot until the avatar faces the direction.
    virtual engine::Routine TurnInPlace(engine::Vec3 direction) = 0;
};

}  // namespace game
