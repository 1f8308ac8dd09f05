// The area status powers: the blinding flash blinds and hurts every hostile unit, the psychic scream hurts
// and stuns the hostile units within 3 tiles, the mind storm's bolts strike every hostile unit in turn.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Ref.h"
#include "powers/SpecialPower.h"

namespace game {

class TriggerPool;
class TriggerStandard;

// What the three share: the damage by race and the candidates (hostile to the caster, not barriers).
class SpecialAreaStatusPower : public SpecialPower {
public:
    CharacterStat scaledByStat = CharacterStat::Strength;
    float damageScaleOrganic = 1.0f, damageScaleCyber = 1.0f, damageScaleMutant = 1.0f,
          damageScaleObstacle = 0.0f;

    int GetDamage(CharacterRace race) const;
    std::string GetDetailedDamageString() override;
    // The units of the turn list, in turn order, that regard the caster as hostile, barriers left out.
    std::vector<CharacterStateControl*> Candidates() const;
};

class SpecialBlindingFlash : public SpecialAreaStatusPower {
public:
    engine::Ref<TriggerStandard> activateFX;
    int blindDuration = 1;

    SpecialBlindingFlash();
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetRangeString() override;
    engine::Routine CharacterPowerActivated() override;
};

class SpecialPsychicScream : public SpecialAreaStatusPower {
public:
    static constexpr int kRange = 3;
    static constexpr int kStunRounds = 2;
    engine::Ref<TriggerStandard> activateFX;
    bool doesStun = true;

    SpecialPsychicScream();
    void SetDoesStun(bool value) { doesStun = value; }
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetRangeString() override;
    engine::Routine CharacterPowerActivated() override;
};

class SpecialMindStorm : public SpecialAreaStatusPower {
public:
    engine::Ref<TriggerPool> electricalFX;

    SpecialMindStorm();
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetRangeString() override;
    std::string GetDurationString() override;
    // Also needs a hostile unit that is not immune to powers.
    bool IsReady() override;
    void GetReadyStatus(ReadyStatusInfo& info) override;
    engine::Routine CharacterPowerActivated() override;

private:
    bool HasTarget() const;
};

}  // namespace game
