// ZeroBossControl and ZeroBossFinalLevelControl: Zero in his reactor fight, walking to a recharge tile beside
// a pole, absorbing its energy until his next turn and then spending the charge on a knock-back blast or a
// berserk charge, with a ground pound on a timer; and Zero in the final level, with the ground pound, a
// stunning blow and a seven-fold strike on timers.
#pragma once

#include <string>

#include "enemies/BossPattern.h"

namespace game {

class ReactorPoleStateControl;
class SpecialBeserkCharge;
class SpecialKnockbackBlast;
class SpecialSevenFoldStrike;
class SpecialStunningBlow;
class SpecialZeroGroundPound;

namespace zero_detail {
VQZ_ENUM(ChargeStatus, None = 0, Charged = 1, Charging = 2, Unplugged = 3)
}

class ZeroBossControl : public EnemyStateControl {
public:
    using ChargeStatus = zero_detail::ChargeStatus;
    using ArrowDirection = game_field_arrow_detail::ArrowDirection;
    static constexpr int kUnplugDamage = 40;
    static constexpr float kChargeHealShare = 0.1f;
    static constexpr float kHealTextDelay = 1.5f;

    std::string knockbackBlastPath;
    std::string beserkChargePath;
    int damageReceivedWhileCharging = 0;
    engine::Ref<ReactorPoleStateControl> chargingFromReactor;
    int initialTurnsBeforePound = 0;
    int subsequentTurnsBeforePound = 2;
    int turnsBeforePound = 0;
    engine::Ref<SpecialKnockbackBlast> knockbackBlast;
    engine::Ref<SpecialBeserkCharge> beserkCharge;
    engine::Ref<SpecialZeroGroundPound> specialZeroGroundPound;
    bool immuneToToxicEnvironment = false;

    ChargeStatus chargeStatus() const { return m_chargeStatus; }
    void setChargeStatus(ChargeStatus status) { m_chargeStatus = status; }

    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine StartPhaseCoroutine() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    engine::Routine EndPhaseCoroutine() override;
    using CharacterStateControl::ReceiveDamage;
    engine::Routine ReceiveDamage(engine::Component* damageSource, engine::Vec3 positionOfEnemy, int damage,
                                  DamageOptions options) override;
    void CreateMovementPath() override;

    bool ShouldBeginCharge();
    ReactorPoleStateControl* FindReactorPole() const;
    engine::Routine DoSpecialPowers();
    engine::Routine KnockbackBlast();
    engine::Routine BeserkCharge(ArrowDirection direction);
    engine::Routine ChargeZero();
    engine::Routine UpdateChargingPower();
    engine::Routine ChargeComplete();
    void ChargingUnplugged();
    void ChargePowerUsed() { m_chargeStatus = ChargeStatus::Unplugged; }
    // The health the last completed charge gave back.
    int lastChargeHeal() const { return chargeHeal; }

private:
    engine::Routine FaceNearestPlayer();
    engine::Routine ShowHealText(int amount);
    ChargeStatus m_chargeStatus = ChargeStatus::None;
    int chargeHeal = 0;
};

class ZeroBossFinalLevelControl : public EnemyStateControl {
public:
    using ArrowDirection = game_field_arrow_detail::ArrowDirection;

    std::string knockbackBlastPath;
    std::string beserkChargePath;
    int initialTurnsBeforePound = 0, subsequentTurnsBeforePound = 2, turnsBeforePound = 0;
    int initialTurnsBeforeStun = 0, subsequentTurnsBeforeStun = 3, turnsBeforeStun = 0;
    int initialTurnsBeforeStrike = 0, subsequentTurnsBeforeStrike = 3, turnsBeforeStrike = 0;
    engine::Ref<SpecialKnockbackBlast> knockbackBlast;
    engine::Ref<SpecialBeserkCharge> beserkCharge;
    engine::Ref<SpecialZeroGroundPound> specialZeroGroundPound;
    engine::Ref<SpecialStunningBlow> specialStunningBlow;
    engine::Ref<SpecialSevenFoldStrike> specialSevenFoldStrike;

    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine StartPhaseCoroutine() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    engine::Routine DoSpecialPowers();
    PlayerStateControl* FindRandomPlayer() const;
    // The strikes made so far (the seven-fold strike never comes while one hostile stands).
    int strikesMade() const { return strikes; }

private:
    int strikes = 0;
};

// Zero's shared set-up of the knock-back blast (range 10, hostiles and friends alike when asked) and the
// berserk charge (its direction given by the boss).
void SetUpZeroPowers(EnemyStateControl* zero, const std::string& blastPath, const std::string& chargePath,
                     bool setBlastDistance, engine::Ref<SpecialKnockbackBlast>& blast,
                     engine::Ref<SpecialBeserkCharge>& charge);

}  // namespace game
