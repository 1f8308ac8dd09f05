// The hopping shots: the heat seeker flies to every hot tile in turn, losing strength with each unit it
// hits; the magic bullet spins the slot machine for its damage and then strikes every hostile unit once,
// each bullet starting where the last one hit.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Ref.h"
#include "powers/SpecialPower.h"

namespace game {

class ProjectileHeatSeekerHitsAllHeat;

class SpecialHeatSeeker : public SpecialPower {
public:
    static constexpr int kMinimumHopDamage = 5;
    static constexpr int kLossPerHit = 2;

    engine::Ref<ProjectileHeatSeekerHitsAllHeat> projectileHeatSeeker;
    CharacterStat scaledByStat = CharacterStat::Agility;
    float damageScale = 1.0f;

    int GetBaseDamage() const;
    // Burning tiles and tiles of hot units (a flaming barrel, an armed burning soul, the Fire effect),
    // column by column.
    std::vector<FieldElement*> GetHotFieldElements() const;
    int GetNumHotFieldElements() const { return static_cast<int>(GetHotFieldElements().size()); }
    static CharacterStateControl* GetFirstCharacterInFieldElements(const std::vector<FieldElement*>& tiles);
    // Units before item tiles (a collectible or a barrier), each kind nearer to the owner first.
    void SortInHopOrder(std::vector<FieldElement*>& tiles) const;
    // The damage of the next hop after `hits` units hit.
    int HopDamage(int hits) const;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    std::string GetRangeString() override;
    bool IsReady() override;
    void GetReadyStatus(ReadyStatusInfo& info) override;
    engine::Routine CharacterPowerActivated() override;

private:
    int baseDamage = 0;
};

class SpecialMagicBullet : public SpecialPower {
public:
    bool IsValidTarget(CharacterStateControl* unit) const;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetRangeString() override;
    std::string GetDurationString() override;
    bool IsReady() override;
    void GetReadyStatus(ReadyStatusInfo& info) override;
    engine::Routine CharacterPowerActivated() override;
    engine::Routine MagicBullet(std::vector<engine::Ref<CharacterStateControl>> enemyCharacters,
                                std::vector<engine::Ref<CharacterStateControl>> friendlyCharacters);
    // The damage of every bullet of the last use.
    int LastBulletDamage() const { return bulletDamage; }

private:
    bool AnyValidTarget() const;
    int bulletDamage = 0;
};

}  // namespace game
