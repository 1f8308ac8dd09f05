// MortarBotStateControl: the mortar bot fires with a turn's delay: at the end of a turn it aims at a tile by
// the nearest hostile and shows the arc; at the start of its next turn it fires there, whoever stands there
// by then. It may raise a shield power when it first acts and again after every shot.
#pragma once

#include "characters/EnemyStateControl.h"

namespace game {

class MortarStaticBot;
class SFXHelper;
class SpecialPower;

class MortarBotStateControl : public EnemyStateControl {
public:
    static constexpr float kShieldPause = 0.33f;

    bool doesShieldAtTurnStart = false;
    engine::Ref<SpecialPower> shieldPower;
    engine::Ref<FieldElement> targetFieldElement;
    bool hasDoneSpawnShield = false;

    bool isSetupToFire() const { return setupToFire; }
    void setIsSetupToFire(bool on) { setupToFire = on; }

    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    void SetTarget();
    engine::Routine AimGun();
    engine::Routine ShootGun();
    engine::Routine Shield();

    int shotsFired() const { return shots; }
    int shieldsRaised() const { return shields; }

private:
    bool setupToFire = false;
    int shots = 0;
    int shields = 0;
    MortarStaticBot* Mortar();
    bool MayShield() const;
    void HideAim();
};

}  // namespace game
