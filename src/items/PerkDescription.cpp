// Perk: the three texts the talent screen shows for a node: its name, what its line does, and what buying it
// changes for the character (or what it already gave).
#include <string>

#include "board/PlayerTypeText.h"
#include "characters/CharacterStateControl.h"
#include "engine/content/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/loc/Localization.h"
#include "items/Perk.h"
#include "save/CharacterInfo.h"

namespace game {

namespace {

using PerkType = Perk::PerkType;

// Only a prefix is added: nothing is put after the value to end the highlight.
std::string Hi(const std::string& value) {
    return std::string(Perk::perkHighlightColorString) + value;
}
std::string Hi(int value) {
    return Hi(std::to_string(value));
}
// The sign lies inside the highlight. It is always written, so this suits gains only: a value of
// -2 would read "+-2".
std::string Plus(int value) {
    return Hi("+" + std::to_string(value));
}
std::string Tr(const std::string& term) {
    return engine::Localization::Get(term);
}
// Looks the term up first and fills the marker afterwards, so each translation can place the value
// where its sentence needs it.
std::string Tr(const std::string& term, std::string_view marker, const std::string& value) {
    return engine::ReplaceAll(Tr(term), marker, value);
}

// The three values of a special line for levels 1, 2 and beyond (bought) or 0, 1 and beyond (not bought).
std::string Pick3(int level, int first, const char* a, const char* b, const char* c) {
    // Only first and first + 1 are tested, so every other level gives c, a level below first
    // included: with first 1, level 2 gives b, while levels 3 and 0 both give c. Callers that want
    // no text outside the range must test the level themselves.
    if (level == first) return a;
    if (level == first + 1) return b;
    return c;
}

// One row per stat boost. The stat is a pointer to member, so BoostDetails can read the right
// number from any CharacterInfo without a switch of its own. The owner is the character whose text
// gets the extra bonus sentence named by ownerPart.
struct Boost {
    const char* stem;
    const char* ownerPart;
    PlayerType owner;
    int CharacterInfo::*stat;
};

// Finds the row for a stat boost and gives null for other types, which callers use as the test for
// "is this a stat boost". The switch picks rows by index, so a row that is moved or inserted needs
// its case changed too, or a perk would show another stat's text. The table is static, so the
// pointer stays valid after the return.
const Boost* BoostOf(PerkType type) {
    static const Boost kBoosts[] = {
        {"Perk/MuscularEnhancement", "RoseOnly", PlayerType::Rose, &CharacterInfo::str},
        {"Perk/LightningReflexes", "WolfOnly", PlayerType::Wolf, &CharacterInfo::agi},
        {"Perk/PhysicalEndurance", "DocOnly", PlayerType::Doc, &CharacterInfo::vit},
        {"Perk/PsychicResiliance", "SevenOnly", PlayerType::Seven, &CharacterInfo::wil},
    };
    switch (type) {
        case PerkType::BoostStrength:
            return &kBoosts[0];
        case PerkType::BoostAgility:
            return &kBoosts[1];
        case PerkType::BoostVitality:
            return &kBoosts[2];
        case PerkType::BoostWill:
            return &kBoosts[3];
        default:
            return nullptr;
    }
}

// One row per channel perk: the start of its localisation keys and the tile affinity whose value
// its text shows.
struct Channel {
    const char* stem;
    int CharacterInfo::*affinity;
};

// Works as BoostOf does: null means the type is no channel perk, and the row order must match the
// indices in the switch.
const Channel* ChannelOf(PerkType type) {
    static const Channel kChannels[] = {
        {"Perk/ChannelVitality", &CharacterInfo::heartTileAffinity},
        {"Perk/ChannelWill", &CharacterInfo::willTileAffinity},
        {"Perk/ChannelAgility", &CharacterInfo::rangedTileAffinity},
        {"Perk/ChannelStrength", &CharacterInfo::meleeTileAffinity},
    };
    switch (type) {
        case PerkType::ChannelVitality:
            return &kChannels[0];
        case PerkType::ChannelWill:
            return &kChannels[1];
        case PerkType::ChannelAgility:
            return &kChannels[2];
        case PerkType::ChannelStrength:
            return &kChannels[3];
        default:
            return nullptr;
    }
}

// The three values are ready-made texts for levels 1, 2 and 3. They are only displayed, so a
// change to the effect elsewhere must be repeated here by hand.
struct Special {
    const char* stem;
    const char* values[3];
};

// Null for types that are not one of the four character specials; the indices below are tied to
// the row order.
const Special* SpecialOf(PerkType type) {
    static const Special kSpecials[] = {
        {"Perk/Flanking", {"+10%", "+25%", "+50%"}},
        {"Perk/TrickShot", {"10%", "20%", "30%"}},
        {"Perk/FatalBlow", {"2%", "4%", "7%"}},
        {"Perk/LifeExchange", {"10%", "20%", "30%"}},
    };
    switch (type) {
        case PerkType::SpecialRose:
            return &kSpecials[0];
        case PerkType::SpecialWolf:
            return &kSpecials[1];
        case PerkType::SpecialDoc:
            return &kSpecials[2];
        case PerkType::SpecialSeven:
            return &kSpecials[3];
        default:
            return nullptr;
    }
}

// Builds the text from up to three terms: the stat, the owner's bonus and a closing part. For a
// bought node the stat is shown as it stands, with the boost taken as already in it; otherwise the
// text shows the stat now and after buying. The bonus always comes from StatToBonus, applied to
// the same number the text shows as the result.
std::string BoostDetails(const Boost& b, bool purchased, const CharacterInfo& info) {
    const std::string stem = b.stem;
    const int s = info.*b.stat;
    const bool owner = info.playerType == b.owner;
    std::string partA;
    if (purchased) {
        partA = Tr(stem + "/PartA/Purchased", "<NUM>", Hi(s));
        if (owner)
            partA += " " + Tr(stem + "/" + b.ownerPart + "/Purchased", "<BONUS>",
                              Plus(CharacterStateControl::StatToBonus(s)));
    } else {
        // The old value stays plain and the new one is highlighted. With a stat of 12, "<OLD>"
        // becomes 12 and "<NEW>" becomes 12 plus perkStatBoostAmount.
        partA = engine::ReplaceAll(Tr(stem + "/PartA/NotPurchased", "<OLD>", std::to_string(s)), "<NEW>",
                                   Hi(s + Perk::perkStatBoostAmount));
        if (owner)
            partA += " " + Tr(stem + "/" + b.ownerPart + "/NotPurchased", "<BONUS>",
                              Plus(CharacterStateControl::StatToBonus(s + Perk::perkStatBoostAmount)));
    }
    return partA + "\n\n" + Tr(stem + "/PartB");
}

// Tries the three table families first, then the perks with wording of their own. The level means
// different things by state: for a bought node it is the level reached, for an unbought one the
// level held before buying, so the unbought texts look one level ahead. An empty result means
// there is no text for that type or level.
std::string Details(PerkType type, bool purchased, int level, const CharacterInfo& info) {
    const std::string col = Perk::perkHighlightColorString;
    if (const Boost* b = BoostOf(type)) return BoostDetails(*b, purchased, info);
    if (const Channel* c = ChannelOf(type)) {
        const std::string stem = c->stem;
        // The affinity is read from the character, not worked out from the level. An unbought node
        // promises one more: at affinity 2 it shows +3.
        const int affinity = info.*c->affinity;
        if (purchased) return Tr(stem + "/Purchased", "<BONUS>", Plus(affinity));
        return Tr(stem + (level < 1 ? "/NotPurchased/Base" : "/NotPurchased/Improved"), "<BONUS>",
                  Plus(affinity + 1));
    }
    if (const Special* sp = SpecialOf(type)) {
        const std::string stem = sp->stem;
        // Shifts the table by one for unbought nodes, so they show what buying gives. For Flanking
        // at level 1, a bought node shows +10%, while an unbought one matches first + 1 and shows
        // +25%.
        const int first = purchased ? 1 : 0;
        return Tr(stem + (purchased ? "/Purchased" : "/NotPurchased"), "<BONUS>",
                  Hi(Pick3(level, first, sp->values[0], sp->values[1], sp->values[2])));
    }
    switch (type) {
        case PerkType::HP:
            if (purchased) return Tr("Perk/HPBoost/Purchased", "<NUM>", Hi(info.maxHealth));
            return engine::ReplaceAll(
                Tr("Perk/HPBoost/NotPurchased", "<OLD>", std::to_string(info.maxHealth)), "<NEW>",
                Hi(info.maxHealth + Perk::HPGainedPerPerk()));
        case PerkType::Regen:
            return Tr(purchased ? "Perk/GridHealing/Purchased" : "Perk/GridHealing/NotPurchased", "<NUM>",
                      Hi(purchased ? level : level + 1));
        case PerkType::OverchargeBoost:
            if (purchased) {
                const char* term = level == 1   ? "Perk/OverchargeBoost/Purchased/1"
                                   : level == 2 ? "Perk/OverchargeBoost/Purchased/2"
                                                : "Perk/OverchargeBoost/Purchased/3";
                return Tr(term, "<COL>", col);
            }
            // The level becomes part of the key here, so it is limited to the three levels that
            // lead to a next one; the bought branch instead uses its third text for every level
            // other than 1 and 2.
            if (level < 0 || level > 2) return {};
            return Tr("Perk/OverchargeBoost/NotPurchased/" + std::to_string(level), "<COL>", col);
        case PerkType::PowerMastery:
            return Tr(purchased ? "Perk/PowerMastery/Purchased" : "Perk/PowerMastery/NotPurchased", "<NUM>",
                      Plus(purchased ? level : level + 1));
        // Both forms are 10 minus the level in question: at level 2 a bought node shows 8 and an
        // unbought one 7, the value at level 3.
        case PerkType::SwiftJustice:
            return Tr(purchased ? "Perk/SwiftJustice/Purchased" : "Perk/SwiftJustice/NotPurchased", "<NUM>",
                      Hi(purchased ? 10 - level : 9 - level));
        case PerkType::ZerididResistance:
            if (purchased) {
                // Levels 1 to 3 show a remaining penalty and level 4 has the separate immunity
                // text. The range test is needed because Pick3 would give "-1" for any other
                // level.
                if (level >= 1 && level <= 3)
                    return Tr("Perk/ZerididResistance/Purchased/TakeDamage", "<NUM>",
                              Hi(Pick3(level, 1, "-3", "-2", "-1")));
                if (level == 4) return Tr("Perk/ZerididResistance/Purchased/Immune", "<COL>", col);
                return {};
            }
            // Shows the step from the present value to the next: level 0 reads -5 to -3, level 1
            // -3 to -2, level 2 -2 to -1. From level 3 the next step is immunity.
            if (level >= 0 && level <= 2)
                return engine::ReplaceAll(Tr("Perk/ZerididResistance/NotPurchased/TakeDamage", "<OLD>",
                                             Hi(Pick3(level, 0, "-5", "-3", "-2"))),
                                          "<NEW>", Pick3(level, 0, "-3", "-2", "-1"));
            if (level == 3) return Tr("Perk/ZerididResistance/NotPurchased/Immune", "<COL>", col);
            return {};
        case PerkType::Harvester:
            if (purchased)
                return Tr("Perk/Harvester/Purchased", "<NUM>", Hi(Pick3(level, 1, "10", "9", "8")));
            // The first purchase has a wording of its own, as there is no earlier value to improve
            // on. Levels 1 and 2 lead to 9 and 8, the same values a bought node shows at levels 2
            // and 3.
            if (level == 0) return Tr("Perk/Harvester/NotPurchased/Base", "<NUM>", Hi("10"));
            if (level == 1 || level == 2)
                return Tr("Perk/Harvester/NotPurchased/Improve", "<NUM>", Hi(level == 1 ? "9" : "8"));
            return {};
        default:
            return {};
    }
}

// An empty key tells GetPerkDescription that the type has no texts. A new perk type therefore
// needs an entry here as well as in Details, or its details are never asked for.
std::string DescriptionTerm(PerkType type) {
    if (const Boost* b = BoostOf(type)) return std::string(b->stem) + "/Desc";
    if (const Channel* c = ChannelOf(type)) return std::string(c->stem) + "/Desc";
    if (const Special* s = SpecialOf(type)) return std::string(s->stem) + "/Desc";
    switch (type) {
        case PerkType::HP:
            return "Perk/HPBoost/Desc";
        case PerkType::Regen:
            return "Perk/GridHealing/Desc";
        case PerkType::OverchargeBoost:
            return "Perk/OverchargeBoost/Desc";
        case PerkType::PowerMastery:
            return "Perk/PowerMastery/Desc";
        case PerkType::SwiftJustice:
            return "Perk/SwiftJustice/Desc";
        case PerkType::ZerididResistance:
            return "Perk/ZerididResistance/Desc";
        case PerkType::Harvester:
            return "Perk/Harvester/Desc";
        default:
            return {};
    }
}

std::string WithPlayer(std::string text, PlayerType player) {
    // The possessive first: "<PLAYERS>" begins with "<PLAYER".
    text = engine::ReplaceAll(std::move(text), "<PLAYERS>", PlayerTypeText::GetPlayerNamePossessive(player));
    return engine::ReplaceAll(std::move(text), "<PLAYER>", PlayerTypeText::GetPlayerName(player));
}

}  // namespace

// Overwrites all three outputs, so nothing of a previously shown node remains. A type without a
// description key still gets its title, with the other two left empty.
void Perk::GetPerkDescription(const Perk& perk, const CharacterInfo& characterInfo, std::string& title,
                              std::string& description, std::string& details) {
    title = GetPerkLocalisedName(perk.perkType, perk.perkLevel, true);
    description.clear();
    details.clear();
    const std::string term = DescriptionTerm(perk.perkType);
    if (term.empty()) return;
    description = Tr(term);
    // Only the health and stat boost descriptions have a number filled in here, and it is the
    // fixed gain per node, whatever the character's present values.
    if (perk.perkType == PerkType::HP)
        description = engine::ReplaceAll(description, "<NUM>", std::to_string(HPGainedPerPerk()));
    else if (BoostOf(perk.perkType))
        description = engine::ReplaceAll(description, "<NUM>", std::to_string(perkStatBoostAmount));
    // The details use the level GetPerkLevel finds for this character, while the title above uses
    // the level stored in the node.
    details = Details(perk.perkType, perk.purchased, GetPerkLevel(perk, characterInfo), characterInfo);
    // The names go in last, once every part has been joined, so the player markers work in each
    // term the details were built from.
    description = WithPlayer(std::move(description), characterInfo.playerType);
    details = WithPlayer(std::move(details), characterInfo.playerType);
}

// Writes a log line for every perk type and an error for each one whose two names differ. Only
// level 1 is compared, and nothing is changed.
void Perk::DebugComparePerkNamestoLocalized() {
    for (PerkType type : engine::EnumValues<PerkType>()) {
        engine::Log::Info("testing {}", engine::EnumName(type));
        const std::string base = GetPerkName(type, 1, false);
        const std::string localized = GetPerkLocalisedName(type, 1, false);
        if (base != localized)
            engine::Log::Error("!!! mismatch in perk name/localized name:\nbase {}\nloc {}", base, localized);
    }
}

}  // namespace game
