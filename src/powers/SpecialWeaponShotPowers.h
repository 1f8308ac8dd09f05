// SpecialWeaponShotPowers: two powers that fire the owner's own ranged weapon at a chosen enemy with the
// attack strength charged this turn and then use that strength up: the point-blank shot adds a bonus that
// scales with the owner's strength; the ricochet bounces the bullet on to the nearest other enemies. Neither
// is ready while its owner holds no ranged weapon, so it never takes a cost for a shot it cannot fire.
#pragma once

#include <vector>

#include "board/Enumerations.h"
#include "powers/SpecialPowerSelectUnit.h"

namespace game {

class WeaponRanged;

class SpecialPointBlankShotTargeted : public SpecialPowerSelectUnit {
public:
    float organicBonusScale = 2.0f, cyberBonusScale = 2.0f, mutantBonusScale = 1.5f,
          obstacleBonusScale = 2.0f;

    int GetDamageBonus(CharacterRace race) const;
    bool IsReady() override;
    void GetReadyStatus(ReadyStatusInfo& info) override;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    std::string GetDurationString() override;
    bool ShouldShowPowerDisplay() override { return isActive; }
    engine::Routine PowerAction() override;
};

class SpecialRicochetSimple : public SpecialPowerSelectUnit {
public:
    int numRicochets = 1;
    SpecialRicochetSimple() { powerRange = 1; }

    bool IsReady() override;
    void GetReadyStatus(ReadyStatusInfo& info) override;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetRangeString() override;
    engine::Routine PowerAction() override;

    // Destructible objects after every other character; otherwise the one whose model is nearer the
    // owner's first. −1, 0 or +1.
    int SortByDistanceAndIsDestructible(const CharacterStateControl* a, const CharacterStateControl* b) const;
    // The living hostiles other than the target, in the sort's order (ties keep turn-list order), at most
    // numRicochets of them.
    std::vector<engine::Ref<CharacterStateControl>> BounceTargets(CharacterStateControl* target) const;

private:
    // More than one hostile in the turn list, one of them in weapon range, and a ranged weapon to fire.
    bool HasShot() const;
};

// The owner's ranged weapon, or none.
WeaponRanged* RangedWeaponOf(const CharacterStateControl* owner);

}  // namespace game
