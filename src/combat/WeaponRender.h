// WeaponRender: the visible object of a weapon; the weapon switches its power look.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class Weapon;

class WeaponRender : public engine::Component {
public:
    bool powerDisplayOn = false;
    Weapon* weapon() const { return ownerWeapon.get(); }

    // Called once by the weapon that created the visual.
    virtual void Init(Weapon* a_weapon);

    // Called before the weapon's visible object is destroyed.
    virtual void CleanupPreDestruction() {}
    virtual void SetPowerDisplay(bool on) { powerDisplayOn = on; }
    // The wielder died: without a loose body the visible weapon is simply switched off.
    virtual void CharacterKilled(engine::Vec3 /*positionOfKiller*/) { gameObject()->SetActive(false); }

private:
    engine::Ref<Weapon> ownerWeapon;
};

}  // namespace game
