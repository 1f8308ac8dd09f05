// SpecialPower: the texts the power screens and shops show, and the formatters that build them from terms.
#include <string>

#include "board/VQZColors.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/loc/Localization.h"
#include "powers/SpecialPower.h"

namespace game {

// Placeholder that shows up on screen for a power that does not override its name; GetDescription
// does the same.
std::string SpecialPower::GetPowerName() {
    return "UNDEFINED!";
}
// Goes through the virtual GetPowerType, so a power that overrides the type gets the matching text
// without overriding this one.
std::string SpecialPower::GetPowerTypeText() {
    return GetPowerTypeText(GetPowerType());
}
std::string SpecialPower::GetDescription() {
    return "UNDEFINED!";
}
std::string SpecialPower::GetDamageString() {
    return engine::Localization::Get("Power/NotApplicable");
}
// Falls back on the virtual short text, so a power that overrides only GetDamageString shows that
// text in both places.
std::string SpecialPower::GetDetailedDamageString() {
    return GetDamageString();
}
std::string SpecialPower::GetRangeString() {
    return engine::Localization::Get("Power/NotApplicable");
}
std::string SpecialPower::GetDurationString() {
    return engine::Localization::Get("Power/InstantDuration");
}
// The three effectiveness getters return stored fields by default; a power that derives them, such
// as the strike, overrides the getters.
AttackEffectiveness SpecialPower::GetEffectivenessOrganic() {
    return effectivenessOrganic;
}
AttackEffectiveness SpecialPower::GetEffectivenessCyber() {
    return effectivenessCyber;
}
AttackEffectiveness SpecialPower::GetEffectivenessMutant() {
    return effectivenessMutant;
}
SpecialPower::SpecialType SpecialPower::GetPowerType() {
    return powerType;
}

// Each type has its own case and there is no default, so a value outside the five reaches the
// error log and the fixed text below.
std::string SpecialPower::GetPowerTypeText(SpecialType type) {
    switch (type) {
        case SpecialType::Health:
            return engine::Localization::Get("Power/HeartType");
        case SpecialType::Will:
            return engine::Localization::Get("Power/MindType");
        case SpecialType::Melee:
            return engine::Localization::Get("Power/HandType");
        case SpecialType::Ranged:
            return engine::Localization::Get("Power/EyeType");
        case SpecialType::Justice:
            return engine::Localization::Get("Power/JusticeType");
    }
    engine::Log::Error(
        "Unhandled special power type! Investigate this, did a new value get added to the enum?");
    return "UNKNOWN!";
}

std::string SpecialPower::CreateTileCostText() {
    return FormatTileCostText(GetPowerType(), powerCost, actionPointCost);
}

// Builds the coloured cost, then the action points. Cost 3 with 2 actions gives "3" and the type's
// word inside the colour tag, a space, then the plural term with 2 in place of <NUM>. A cost of
// zero or less drops the coloured part, and with no actions either the result is empty.
std::string SpecialPower::FormatTileCostText(SpecialType type, int cost, int actions) {
    std::string text;
    if (cost > 0) {
        VQZColors* colours = VQZColors::instance();
        // The fallback keeps the colour tag complete when there is no VQZColors instance.
        std::string hex = colours ? colours->GetSpecialColorHex(type) : "FFFFFFFF";
        text = "<color=#" + hex + ">" + std::to_string(cost) + " " + GetPowerTypeText(type) + "</color>";
    }
    if (actions <= 0) return text;
    text += " ";
    // A single action has a term of its own, with no number to fill in.
    if (actions == 1) return text + engine::Localization::Get("Power/TileCost1AP");
    return text + engine::ReplaceAll(engine::Localization::Get("Power/TileCostMultipleAP"), "<NUM>",
                                     std::to_string(actions));
}

std::string SpecialPower::FormatRangeString(int range) {
    // Seven is the last range written as a number: 7 gives "7" and the radius term, 8 gives the
    // unlimited term.
    if (range > 7) return engine::Localization::Get("Power/UnlimitedRange");
    return std::to_string(range) + " " + engine::Localization::Get("Power/NumTileRadiusRange");
}

std::string SpecialPower::FormatDamageString(int damage) {
    return std::to_string(damage) + " " + engine::Localization::Get("Power/NumHPDamage");
}

// Only exactly 1 takes the singular term, so 0 turns uses the plural. The number is always put in
// front of the term.
std::string SpecialPower::FormatDurationString(int turns) {
    if (turns == 1) return "1 " + engine::Localization::Get("Power/NumTurnDurationSingular");
    return std::to_string(turns) + " " + engine::Localization::Get("Power/NumTurnDuration");
}

// Unlike the turn version, the number replaces "#" inside the term, so each translation decides
// where it stands.
std::string SpecialPower::FormatRoundDurationString(int rounds) {
    if (rounds == 1) return engine::Localization::Get("Power/Duration/OneRound");
    return engine::ReplaceAll(engine::Localization::Get("Power/Duration/NumRounds"), "#",
                              std::to_string(rounds));
}

// Both parts are always written, even for a splash of 0. Damage 30 and splash 10 give "30", the
// target term, " / ", "10" and the splash term.
std::string SpecialPower::FormatDamageAndSplashString(int damage, int splash) {
    return std::to_string(damage) + " " + engine::Localization::Get("Power/TargetDamage") + " / " +
           std::to_string(splash) + " " + engine::Localization::Get("Power/SplashDamage");
}

}  // namespace game
