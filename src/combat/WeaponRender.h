// WeaponRender: the visible object of a weapon; the weapon switches its power look.
#pragma once

#include "engine/core/Component.h"

namespace game {

class WeaponRender : public engine::Component {
public:
    bool powerDisplayOn = false;

    // Called before the weapon's visible object is destroyed.
    virtual void CleanupPreDestruction() {}
    virtual void SetPowerDisplay(bool on) { powerDisplayOn = on; }
};

}  // namespace game
