// FieldElementEffectorVoid: a void rift left on a tile by a power: it hurts whoever stands on it (and,
// when it opens or is struck again, the tiles around it) and closes after a number of rounds.
#pragma once

#include "board/FieldElementEffector.h"

namespace game {

class TriggerStandard;

class FieldElementEffectorVoid : public FieldElementEffector {
public:
    static constexpr float kTurnStartWaitSeconds = 1.0f;
    static constexpr const char* kImpactSound = "VoidRiftImpact";

    int damage = 50;
    int splashDamage = 20;
    engine::Ref<TriggerStandard> vfx;
    engine::Ref<TriggerStandard> placeInWorldFX;
    engine::Ref<TriggerStandard> damageFX;
    int duration = 3;
    int durationCounter = 0;

    // A new, uninitialised rift from the pool "PooledObjects"; none (logged) without its template.
    static FieldElementEffectorVoid* GetVoid();
    static const char* damageString() { return "VOID\n"; }

    void Init(FieldElement* tile) override;
    void RoundComplete() override;
    engine::Routine ObjectAddedToParent(engine::Ref<FieldElementObject> fieldElementObject) override;
    engine::Routine CharacterOnMeTurnBegins(engine::Ref<Character> character) override;
    void CleanupAndDestroy() override;
    engine::Routine DamageCharacterOnMe(bool doSplashDamage);

private:
    engine::Routine CleanupRoutine();
    bool cleaningUp = false;
};

}  // namespace game
