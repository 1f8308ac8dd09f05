// FieldElementEffectorElectrocute: an electrified tile, switched on and off by its creator; while on it
// shocks whoever steps onto it or begins a turn on it.
#pragma once

#include "board/FieldElementEffector.h"

namespace game {

class TriggerStandard;

class FieldElementEffectorElectrocute : public FieldElementEffector {
public:
    static constexpr float kTurnStartWaitSeconds = 1.0f;

    int damageApplied = 30;
    bool isActive = false;
    engine::Ref<TriggerStandard> triggerFX;
    engine::Ref<TriggerStandard> damageFX;

    void Activate();
    void Deactivate();
    engine::Routine ObjectAddedToParent(engine::Ref<FieldElementObject> fieldElementObject) override;
    engine::Routine CharacterOnMeTurnBegins(engine::Ref<Character> character) override;

private:
    engine::Routine DamageCharacterOnMe();
};

}  // namespace game
