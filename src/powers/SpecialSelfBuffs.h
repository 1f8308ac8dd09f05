// Self buffs: powers that act on their own owner as soon as they are used (focus, strength, shields,
// reflection, a heal, a rally) and the two that stay armed for a while (barrier, iron shirt).
#pragma once

#include <string>

#include "board/Enumerations.h"
#include "board/PersistentEffectType.h"
#include "engine/core/Ref.h"
#include "powers/SpecialPower.h"

namespace game {

class TriggerStandard;

// Steps several self powers share.
namespace self_power_steps {
// Hides the owner's range area after 0.1 s (no reset).
void VisionOff(CharacterStateControl* owner);
// The owner's power effect (with sound and animation when asked).
void PowerFX(CharacterStateControl* owner, bool playAnimation);
// The shield going up around the owner, large unless asked small.
void ShieldUp(CharacterStateControl* owner, bool small = false);
// The power's name in capitals in the banner over its owner.
void NameBanner(SpecialPower& power, CharacterStateControl* owner);
// A health flash from the level's pool on the owner, after the delay.
void HealthFlash(CharacterStateControl* owner, float delay = 0.0f);
// Adds a status effect to the owner with its feedback shown; the result is not looked at.
void AddEffect(CharacterStateControl* owner, PersistentEffectType type, int rounds);
}  // namespace self_power_steps

class SpecialAccuracyBoost : public SpecialPower {
public:
    int durationRounds = 3;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDurationString() override;
    engine::Routine CharacterPowerActivated() override;
};

class SpecialBarrier : public SpecialPower {
public:
    static constexpr int numberOfRounds = 1;
    int roundsCounter = 0;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDurationString() override;
    engine::Routine CharacterPowerActivated() override;
    engine::Routine CharacterTurnBegins() override;
};

class SpecialDodge : public SpecialPower {
public:
    PlayerType character = PlayerType::Rose;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDurationString() override;
    // Not while the owner is already invulnerable.
    bool IsReady() override;
    engine::Routine CharacterPowerActivated() override;
};

class SpecialReflect : public SpecialPower {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDurationString() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    // Not while the owner already reflects.
    bool IsReady() override;
    engine::Routine CharacterPowerActivated() override;
};

class SpecialReflectiveBarrier : public SpecialPower {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDurationString() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    engine::Routine CharacterPowerActivated() override;
};

class SpecialStrengthBoost : public SpecialPower {
public:
    int strengthenDuration = 3;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDurationString() override;
    std::string GetDamageString() override;
    engine::Routine CharacterPowerActivated() override;
};

class SpecialHealMyself : public SpecialPower {
public:
    PlayerType character = PlayerType::Rose;
    std::string sfxDoEffect;
    float sfxDoEffectDelay = 0.0f;

    // The owner's vitality, less what would go past its maximum; 0 without an owner.
    int GetHealAmount() const;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    std::string GetRangeString() override;
    // Not at full health.
    bool IsReady() override;
    void GetReadyStatus(ReadyStatusInfo& info) override;
    engine::Routine CharacterPowerActivated() override;
};

class SpecialRally : public SpecialPower {
public:
    std::string GetPowerName() override;
    std::string GetDescription() override;
    engine::Routine CharacterPowerActivated() override;
};

class SpecialIronShirt : public SpecialPower {
public:
    static constexpr int numberOfRounds = 3;
    engine::Ref<TriggerStandard> triggerActivate;
    int roundsCounter = 0;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDurationString() override;
    bool ShouldShowPowerDisplay() override;
    engine::Routine CharacterPowerActivated() override;
    // Halves every hit while armed.
    float GetDamageMultiplier(engine::Component* damageDealer, int damage, bool& hideDamageUI) override;
    engine::Routine CharacterTurnEnds() override;
    bool IsArmed() const { return isActive; }
};

}  // namespace game
