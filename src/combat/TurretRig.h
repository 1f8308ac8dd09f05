// TurretRig: what a turret's avatar offers its weapon: the laser sight, the gun and the flame effects and the
// shoot animation. Turret avatars implement it; the weapon finds it on the wielder's avatar.
#pragma once

namespace engine {
class Transform;
}

namespace game {

class TriggerStandard;

class TurretRig {
public:
    virtual ~TurretRig() = default;
    virtual TriggerStandard* TurretLaserFX() = 0;
    virtual TriggerStandard* TurretRightGunFX() { return nullptr; }
    virtual TriggerStandard* TurretFlameFX() { return nullptr; }
    virtual void PlayTurretShootAnimation() {}
};

}  // namespace game
