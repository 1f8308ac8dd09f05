// WeaponRender: the visible weapon in a character's hand: plays the attack and impact looks in step with the
// weapon's impact delay, shows the power look, offers the muzzle shots start from and flies out of the hand
// when the wielder dies. It decides nothing about damage.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class CharacterStateControl;
class TriggerStandard;
class Weapon;

class WeaponRender : public engine::Component {
public:
    // How long a loose visual tumbles before it shrinks, and how fast it shrinks (per second of frame time).
    static constexpr float flyOutSeconds = 3.0f;
    static constexpr float shrinkRate = 5.0f;

    engine::Ref<engine::Rigidbody> m_RigidBody;
    engine::Ref<engine::Collider> m_Collider;
    engine::Ref<engine::SceneObject> optionalMuzzlePosition;
    bool powerDisplayOn = false;

    Weapon* weapon() const { return ownerWeapon.get(); }
    // Where shots start: the muzzle anchor when the template names one, else the visual itself.
    engine::SceneObject* weaponMuzzle() const {
        return optionalMuzzlePosition ? optionalMuzzlePosition.get() : gameObject();
    }

    // Called once by the weapon that created the visual: a loose body stays still and out of the way
    // until the wielder dies.
    virtual void Init(Weapon* a_weapon);
    virtual void WeaponActivate(CharacterStateControl* /*targetCharacter*/) {}
    void PowerDisplayOn() { SetPowerDisplay(true); }
    void PowerDisplayOff() { SetPowerDisplay(false); }
    // The wielder died: without a loose body the visual is switched off, with one it flies out of the hand.
    virtual void CharacterKilled(engine::Vec3 positionOfKiller);
    // Called before the weapon's visible object is destroyed.
    virtual void CleanupPreDestruction() {}

    void SetPowerDisplay(bool on);
    // The wielder came back: whatever the visual was doing stops and its body is still again.
    void ReviveFromPlayerKilled();

protected:
    // The kind's power look; the base has none.
    virtual void ShowPowerDisplay(bool /*on*/) {}
    engine::Routine FlyOutOfHandAndDisable(engine::Vec3 positionOfKiller);
    // The wielder's avatar, or none.
    engine::SceneObject* WielderModel() const;
    float ImpactDelay() const;
    // Plays an impact trigger on the target after the wait: detached from the visual, at the target's
    // preferred attack anchor. The trigger comes back under the visual when it completes.
    engine::Routine PlayImpact(engine::Ref<TriggerStandard> impact, engine::Ref<CharacterStateControl> target,
                               float wait);
    // Hangs the trigger back under the visual whenever it completes.
    void ReturnImpactOnCompletion(TriggerStandard* impact);

private:
    engine::Ref<Weapon> ownerWeapon;
};

}  // namespace game
