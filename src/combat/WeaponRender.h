// WeaponRender: the visible object of a weapon; the weapon switches its power look.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace game {

class WeaponRender : public engine::Component {
public:
    bool powerDisplayOn = false;

    // Called before the weapon's visible object is destroyed.
    virtual void CleanupPreDestruction() {}
    virtual void SetPowerDisplay(bool on) { powerDisplayOn = on; }
    // The wielder died: without a loose body the visible weapon is simply switched off.
    virtual void CharacterKilled(engine::Vec3 /*positionOfKiller*/) { gameObject()->SetActive(false); }
};

}  // namespace game
