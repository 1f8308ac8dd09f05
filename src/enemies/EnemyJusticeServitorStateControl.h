// EnemyJusticeServitorStateControl: the armoured servitor of the justice halls. Unpowered weapons do it half
// damage; on a turn timer it pulses out a pacification that hurts and drains the powers of every player next
// to it (or, with nobody there, keeps watch when it may); once its ranged timer has run out its eyes of
// justice burn and blind a hostile on its row or column whenever nobody hostile stands next to it.
#pragma once

#include "characters/EnemyStateControl.h"

namespace game {

class SpecialOverwatch;
class TriggerStandard;

class EnemyJusticeServitorStateControl : public EnemyStateControl {
public:
    static constexpr float kCaptionWait = 1.0f;

    engine::Ref<TriggerStandard> powerPulseTrigger;
    std::string overwatchPowerPath;
    int drainTurns = 4;
    int powerDrainRange = 1;
    int powerDrainDamage = 15;
    int rangedAttackTurns = 2;
    int blindDuration = 1;
    int rangedDamage = 5;
    float overwatchRange = 4.0f;
    bool canOverwatch = false;
    float damageReductionScalar = 0.5f;
    engine::Ref<SpecialOverwatch> specialPowerOverwatch;
    int drainTimer = 0;
    bool didSpecialPower = false;
    int rangedAttackTimer = 2;

    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine StartPhaseCoroutine() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    void CheckForOverwatchAgainstTarget(CharacterStateControl* targetCharacter,
                                        std::vector<OverwatchAction>& actions) override;
    using EnemyStateControl::ReceiveDamage;
    engine::Routine ReceiveDamage(engine::Component* damageSource, engine::Vec3 positionOfEnemy, int damage,
                                  DamageOptions options) override;

    engine::Routine DoSpecialPowers();
    engine::Routine PowerDrain();
    engine::Routine DoRangedAttack(engine::Ref<CharacterStateControl> rangedTarget);
    // The hostile the eyes would burn now: none while a hostile stands next to the servitor, else the first
    // of the turn list on its row or column.
    CharacterStateControl* RangedTarget();
    // What a hit of `damage` from the source does to the servitor: halved and rounded up for a weapon (or
    // a weapon's laser) without a power armed on it, whole otherwise.
    int ArmouredDamage(const engine::Component* damageSource, int damage) const;
    bool ArmourHolds(const engine::Component* damageSource) const;

    // What the power choice did, in order ("PacificationPulse", "Overwatch", "EyesOfJustice"): a test reads.
    const std::vector<const char*>& powersUsed() const { return used; }

private:
    std::vector<const char*> used;
};

}  // namespace game
