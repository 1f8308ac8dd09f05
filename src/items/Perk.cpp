// Perk: the lines' table of save names, terms, categories and costs, and a purchase's effect on the record.
#include "items/Perk.h"

#include <algorithm>
#include <array>

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "items/PerkControl.h"
#include "save/CharacterDefaults.h"
#include "save/CharacterInfo.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "ui/UILineRenderer.h"
#include "ui/screens/UIButtonSimpleAnim.h"

namespace game {

namespace {

// Ties each talent line to its save name, translation term, category and costs, and carries out a
// purchase on the character's stored record. LineOf serves names, category and costs from one
// static table, while LevelField maps the same type to the counter in CharacterInfo that holds the
// level reached. GetPurchaseCost joins the two by using the counter as an index into the costs.
// ApplyPerkEffects loads the record, adds the bonus, raises the counter and writes the record
// back. PerkControl saves and matches the names built here, so the table's texts are part of the
// save format.
struct Line {
    // Stored untranslated. Changing it, even just the spelling, would leave earlier purchases
    // unmatched.
    const char* saveName;
    const char* term;
    PerkCategory category;
    // Indexed by the level already held, so entry 0 is the price of the first level. It must not
    // be empty, because GetPurchaseCost clamps to the last entry.
    std::vector<int> costs;
};

const Line* LineOf(Perk::PerkType type) {
    using PC = PerkCategory;
    // Rows stand in the order of the enum's values, because the type is the index: Harvester is 14
    // and finds the fifteenth row. The array is static, so the returned pointers stay valid.
    static const std::array<Line, 19> lines = {{
        {"HP BOOST", "Perk/HPBoost/Name", PC::Health, {3, 4, 4, 5, 5}},
        {"GRID HEALING", "Perk/GridHealing/Name", PC::Health, {3, 4, 4, 5, 5}},
        {"MUSCULAR ENHANCEMENT", "Perk/MuscularEnhancement/Name", PC::Stats, {4, 5, 5, 6}},
        {"LIGHTNING REFLEXES", "Perk/LightningReflexes/Name", PC::Stats, {4, 5, 5, 6}},
        {"PHYSICAL ENDURANCE", "Perk/PhysicalEndurance/Name", PC::Stats, {4, 5, 5, 6}},
        {"PSYCHIC RESILIANCE", "Perk/PsychicResiliance/Name", PC::Stats, {4, 5, 5, 6}},
        {"CHANNEL VITALITY", "Perk/ChannelVitality/Name", PC::Combat, {4, 4, 5, 5, 5}},
        {"CHANNEL WILL", "Perk/ChannelWill/Name", PC::Combat, {4, 4, 5, 5, 5}},
        {"CHANNEL AGILITY", "Perk/ChannelAgility/Name", PC::Combat, {4, 4, 5, 5, 5}},
        {"CHANNEL STRENGTH", "Perk/ChannelStrength/Name", PC::Combat, {4, 4, 5, 5, 5}},
        {"OVERCHARGE BOOST", "Perk/OverchargeBoost/Name", PC::Grid, {4, 5, 6}},
        {"POWER MASTERY", "Perk/PowerMastery/Name", PC::Grid, {3, 4, 5}},
        {"SWIFT JUSTICE", "Perk/SwiftJustice/Name", PC::Grid, {4, 5, 6}},
        {"ZERIDID RESISTANCE", "Perk/ZerididResistance/Name", PC::Health, {3, 4, 5, 6}},
        {"HARVESTER", "Perk/Harvester/Name", PC::Grid, {3, 4, 5}},
        {"FLANKING", "Perk/Flanking/Name", PC::Combat, {8, 8, 8}},
        {"TRICK SHOT", "Perk/TrickShot/Name", PC::Combat, {8, 8, 8}},
        {"FATAL BLOW", "Perk/FatalBlow/Name", PC::Combat, {8, 8, 8}},
        {"LIFE EXCHANGE", "Perk/LifeExchange/Name", PC::Combat, {8, 8, 8}},
    }};
    const int i = static_cast<int>(type);
    // A value outside 0 to 18 gives null, which callers have to test for.
    return i >= 0 && i < static_cast<int>(lines.size()) ? &lines[static_cast<size_t>(i)] : nullptr;
}

// The record's level field of the line, or none for a type outside the table.
int* LevelField(Perk::PerkType type, CharacterInfo& info) {
    using T = Perk::PerkType;
    switch (type) {
        case T::HP:
            return &info.hpBoostLevel;
        case T::Regen:
            return &info.regenLevel;
        case T::BoostStrength:
            return &info.strengthBoostLevel;
        case T::BoostAgility:
            return &info.agilityBoostLevel;
        case T::BoostVitality:
            return &info.vitalityBoostLevel;
        case T::BoostWill:
            return &info.willBoostLevel;
        case T::ChannelVitality:
            return &info.vitalityAffinityLevel;
        case T::ChannelWill:
            return &info.willAffinityLevel;
        case T::ChannelAgility:
            return &info.agilityAffinityLevel;
        case T::ChannelStrength:
            return &info.strengthAffinityLevel;
        case T::OverchargeBoost:
            return &info.overchargeLevel;
        case T::PowerMastery:
            return &info.powerMasteryLevel;
        case T::SwiftJustice:
            return &info.swiftJusticeLevel;
        case T::ZerididResistance:
            return &info.zerididResistanceLevel;
        case T::Harvester:
            return &info.harverstorLevel;
        // One counter serves all four specials, so a level bought in one counts for the others on
        // the same record.
        case T::SpecialRose:
        case T::SpecialWolf:
        case T::SpecialDoc:
        case T::SpecialSeven:
            return &info.specialAbilityLevel;
        default:
            return nullptr;
    }
}

}  // namespace

const std::string& Perk::PerkName() {
    // Built on first use and then kept, so a later change to perkType or perkLevel does not show
    // in the name.
    if (perkName.empty()) perkName = GetPerkName(perkType, perkLevel, false);
    return perkName;
}

std::string Perk::FormatPerkLevel(int level) {
    static const char* numerals[] = {"I", "II", "III", "IV", "V"};
    // Levels 1 to 5 become numerals and others plain digits: 4 gives "IV", 6 gives "6". The result
    // ends the saved name, so its form matters to the save as well.
    return level >= 1 && level <= 5 ? numerals[level - 1] : std::to_string(level);
}

std::string Perk::GetPerkName(PerkType type, int level, bool nameOnly) {
    const Line* line = LineOf(type);
    if (!line) {
        engine::Log::Error("Unhandled PerkType when attempting to retrieve perk name!");
        return {};
    }
    // HP at level 2 gives "HP BOOST II", or "HP BOOST" with nameOnly.
    return nameOnly ? std::string(line->saveName)
                    : std::string(line->saveName) + " " + FormatPerkLevel(level);
}

std::string Perk::GetPerkLocalisedName(PerkType type, int level, bool nameOnly) {
    const Line* line = LineOf(type);
    if (!line) {
        engine::Log::Error("Unhandled PerkType when attempting to retrieve perk name!");
        return {};
    }
    // The translated name is for display; saving goes through GetPerkName, so purchases still
    // match in another language.
    const std::string name = engine::Localization::Get(line->term);
    return nameOnly ? name : name + " " + FormatPerkLevel(level);
}

PerkCategory Perk::GetCategory(PerkType type) {
    const Line* line = LineOf(type);
    // An unknown type falls back to Stats without an error being logged, unlike the name lookups.
    return line ? line->category : PerkCategory::Stats;
}

int Perk::GetPerkLevel(const Perk& perk, const CharacterInfo& info) {
    // Reads the record's counter, not the node's own perkLevel. The cast lets a const record use
    // LevelField, which hands out a writable pointer; nothing is written through it here.
    int* field = LevelField(perk.perkType, const_cast<CharacterInfo&>(info));
    return field ? *field : 0;
}

int Perk::HPGainedPerPerk() {
    SaveControl* save = SaveControl::instance();
    const bool easy = save && save->GetDifficulty() == SaveControl::Difficulty::Easy;
    // Gives 10, or 30 on Easy. ApplyPerkEffects adds the result to maxHealth at the moment of
    // purchase, so the difficulty at that moment decides the gain.
    return 10 + (easy ? HPGainedPerPerkEasyBonus : 0);
}

int Perk::GetPurchaseCost(const CharacterInfo& info) const {
    const Line* line = LineOf(perkType);
    if (!line) {
        engine::Log::Error("Fell back to default perk-cost for perk: {}", static_cast<int>(perkType));
        return defaultPerkTokenCost;
    }
    const int last = static_cast<int>(line->costs.size()) - 1;
    // With costs 3, 4, 4, 5, 5, level 0 pays 3 and level 1 pays 4; level 7 is clamped to index 4
    // and pays 5.
    return line->costs[static_cast<size_t>(std::clamp(GetPerkLevel(*this, info), 0, last))];
}

// Each call adds one bonus and one level, so call it once per purchase. It gives up before adding
// anything when the character is undefined, or when there is no save or no record to load.
void Perk::ApplyPerkEffects(PlayerType character, bool doSave) const {
    if (character == PlayerType::Undefined) return;
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    // Has to come before the load, so that default stats are in place by then.
    CharacterDefaults::SetupDefaultCharacterStatsIfNecessary(*save);
    std::optional<CharacterInfo> loaded = CharacterKeys::LoadPlayerStats(*save, character);
    if (!loaded) return;
    CharacterInfo& info = *loaded;
    using T = PerkType;
    // A type without a case, such as Regen, has no stat to raise here; its purchase shows in the
    // counter raised below.
    switch (perkType) {
        case T::HP:
            info.maxHealth += HPGainedPerPerk();
            break;
        case T::BoostStrength:
            info.str += perkStatBoostAmount;
            break;
        case T::BoostAgility:
            info.agi += perkStatBoostAmount;
            break;
        case T::BoostVitality:
            info.vit += perkStatBoostAmount;
            break;
        case T::BoostWill:
            info.wil += perkStatBoostAmount;
            break;
        case T::ChannelVitality:
            info.heartTileAffinity += channelStatBoostAmount;
            break;
        case T::ChannelWill:
            info.willTileAffinity += channelStatBoostAmount;
            break;
        case T::ChannelAgility:
            info.rangedTileAffinity += channelStatBoostAmount;
            break;
        case T::ChannelStrength:
            info.meleeTileAffinity += channelStatBoostAmount;
            break;
        case T::Harvester:
            // Tested before the counter goes up, so harvesting is switched on with the first
            // level. After the increment the counter would be 1 and this would not run.
            if (info.harverstorLevel == 0) CharacterKeys::SetPlayerHarvestEnabled(*save, character, true);
            break;
        default:
            break;
    }
    if (int* level = LevelField(perkType, info)) ++*level;
    // info is a loaded copy, so the changes above reach the stored record through this call.
    CharacterKeys::SavePlayerStats(*save, info, doSave);
}

PerkControl* Perk::perkControl() const {
    return m_control.get();
}

void Perk::SetGameobjectNameFromType() {
    gameObject()->name = GetPerkName(perkType, perkLevel, false);
}

}  // namespace game

using game::Perk;

VQZ_COMPONENT(Perk, engine::Component) {
    // locked and purchased are not listed, since PerkControl sets them from the save, and perkName
    // is built on first use.
    VQZ_FIELDS(r, perkType, perkLevel, dependencies, dependantConnections, independentConnection,
               iconHarvestor, iconHitPoints, iconPowerMastery, iconRegen, iconStatsGeneric, iconTileChannel,
               iconJustice, iconSpecial, imageIcon, imageBackground, imageBackgroundSelected, colorLocked,
               colorHP, colorRegen, colorBoostStrength, colorBoostAgility, colorBoostVitality, colorBoostWill,
               colorChannelVitality, colorChannelWill, colorChannelAgility, colorChannelStrength,
               colorOverchargeBoost, colorPowerMastery, colorSwiftJustice, colorZerididResistance,
               colorHarvester, colorSpecial, buttonSimpleAnim);
}
