// Perk: one node of a character's talent tree: its line and level, what a purchase costs and what it adds
// to the character's stored record, its save name and texts, and its place in the tree (dependencies,
// lock and purchase state).
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

struct CharacterInfo;
class PerkControl;

namespace perk_detail {
VQZ_ENUM(PerkType, HP = 0, Regen = 1, BoostStrength = 2, BoostAgility = 3, BoostVitality = 4, BoostWill = 5,
         ChannelVitality = 6, ChannelWill = 7, ChannelAgility = 8, ChannelStrength = 9, OverchargeBoost = 10,
         PowerMastery = 11, SwiftJustice = 12, ZerididResistance = 13, Harvester = 14, SpecialRose = 15,
         SpecialWolf = 16, SpecialDoc = 17, SpecialSeven = 18)
}

class Perk : public engine::Component {
public:
    using PerkType = perk_detail::PerkType;

    static constexpr const char* perkHighlightColorString = "<color=#FFD95FFF>";
    static constexpr int perkStatBoostAmount = 3;
    static constexpr int channelStatBoostAmount = 1;
    static constexpr int HPGainedPerPerkEasyBonus = 20;
    static constexpr int kNoPerkCost = 1000000;

    PerkType perkType = PerkType::HP;
    int perkLevel = 1;
    bool locked = true;
    bool purchased = false;
    std::vector<engine::Ref<Perk>> dependencies;  // one of which must be bought first

    const std::string& PerkName();
    static std::string GetPerkName(PerkType perkType, int perkLevel, bool nameOnly);
    static std::string GetPerkLocalisedName(PerkType perkType, int perkLevel, bool nameOnly);
    static std::string FormatPerkLevel(int level);
    static PerkCategory GetCategory(PerkType perkType);
    static int GetPerkLevel(const Perk& perk, const CharacterInfo& info);
    static int HPGainedPerPerk();
    // The line's cost at the character's level, clamped to the table's last entry.
    int GetPurchaseCost(const CharacterInfo& info) const;
    // One purchase of the line on the stored record of the character.
    void ApplyPerkEffects(PlayerType character, bool save) const;
    void SetGameobjectNameFromType();

    virtual void Init(PerkControl* control);
    PerkControl* perkControl() const;

private:
    int defaultPerkTokenCost = 4;
    std::string perkName;
    engine::Ref<PerkControl> m_control;
};

}  // namespace game
