// The pulses over the caster's side of the board: heal all heals the caster and every unit it is not
// hostile to, the regen pulse heals them and sets them regenerating, the detox pulse cures poison on the
// caster's side, burns mutant enemies and disarms toxic ones.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Ref.h"
#include "powers/SpecialPower.h"

namespace game {

class TriggerStandard;

// The opening the three share: pay, 1 s, then the pulse with its sound and 0.75 s when there is one.
class SpecialPulsePower : public SpecialPower {
public:
    engine::Ref<TriggerStandard> pulseTrigger;

protected:
    engine::Routine PulseOpening();
    // The heal shown on a unit: health changed, the health flash, and (with `showText`) "+N HP".
    static void HealShown(CharacterStateControl* unit, int amount, bool showText);
    static void HealthFlashAt(CharacterStateControl* unit);
    // The caster first, then every other unit of the turn list the caster is not hostile to.
    std::vector<engine::Ref<CharacterStateControl>> OwnSide(bool withBarriers) const;
};

class SpecialHealAll : public SpecialPulsePower {
public:
    CharacterStat scaledByStat = CharacterStat::Vitality;
    float healScalar = 1.5f;

    int GetHealAmount() const;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    std::string GetRangeString() override;
    engine::Routine CharacterPowerActivated() override;
};

class SpecialRegenPulse : public SpecialPulsePower {
public:
    static constexpr int kRounds = 3;
    int turnCounter = 0;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetRangeString() override;
    std::string GetDurationString() override;
    bool ShouldShowPowerDisplay() override { return isActive; }
    engine::Routine CharacterPowerActivated() override;
    engine::Routine CharacterTurnBegins() override;
};

class SpecialDetoxPulse : public SpecialPulsePower {
public:
    int mutantDamage = 10;
    bool doMutantDamage = true;
    bool decontaminateToxicBots = true;
    bool decontaminateEliteJackals = true;

    bool IsFriendlyPoisoned() const;
    bool AreMutantsOnField() const;
    bool AreToxicBotsOnField() const;
    bool AreEliteJackalsOnField() const;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetRangeString() override;
    bool IsReady() override;
    engine::Routine CharacterPowerActivated() override;

private:
    bool AnyHostile(bool (*test)(const CharacterStateControl*)) const;
};

}  // namespace game
