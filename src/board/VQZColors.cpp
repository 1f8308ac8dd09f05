// VQZColors: palette lookups.
#include "board/VQZColors.h"

#include "board/Utilities.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformFlags.h"

namespace game {

// Picks palette colours by enum value, by platform or by objective state, and turns some of them
// into hexadecimal text. The lookups are plain switches over public fields, so they hold no state
// of their own and return whatever the fields contain at the time of the call. The text getters
// either go through a lookup first or read a single field, then pass the colour to
// Utilities::ColorToHex. The reflection list at the end names the same fields, so it has to change
// together with the header.
engine::Color VQZColors::specialUIColorPerPlatform() const {
    return engine::PlatformFlags::isMobileRender() ? specialUITipColor : specialUITipColorDesktop;
}

// Shares the Melee, Ranged, Vitality and Will fields with GetSpecialPowerColor, so changing one of
// them recolours both the collectible and the power. Zeridid exists only here, as Justice exists
// only among the special powers.
engine::Color VQZColors::GetCollectibleColor(CollectibleType type) const {
    switch (type) {
        case CollectibleType::Health:
            return VitalityColor;
        case CollectibleType::Will:
            return WillColor;
        case CollectibleType::Melee:
            return MeleeColor;
        case CollectibleType::Ranged:
            return RangedColor;
        case CollectibleType::Zeridid:
            return ZerididColor;
    }
    // Reached only by a value outside the cases above. The switch has no default, which lets a
    // compiler warn when an enumerator is added without a colour; at run time the error is logged
    // and white is returned.
    engine::Log::Error("Unandled collectible type! Was a new enum added?");
    return engine::Color::white();
}

engine::Color VQZColors::GetSpecialPowerColorDark(SpecialType type) const {
    switch (type) {
        case SpecialType::Health:
            return VitalityColorDark;
        case SpecialType::Will:
            return WillColorDark;
        case SpecialType::Melee:
            return MeleeColorDark;
        case SpecialType::Ranged:
            return RangedColorDark;
        case SpecialType::Justice:
            return JusticeColorDark;
    }
    // Unlike the regular lookup, an unlisted type gets the Justice shade here and nothing is
    // logged.
    return JusticeColorDark;
}

engine::Color VQZColors::GetSpecialPowerColor(SpecialType type) const {
    switch (type) {
        case SpecialType::Health:
            return VitalityColor;
        case SpecialType::Will:
            return WillColor;
        case SpecialType::Melee:
            return MeleeColor;
        case SpecialType::Ranged:
            return RangedColor;
        case SpecialType::Justice:
            return JusticeColor;
    }
    engine::Log::Error("Unandled collectible type! Was a new enum added?");
    return engine::Color::white();
}

// Goes through the lookup, so an unlisted type still gives usable text: the error is logged and
// white is converted.
std::string VQZColors::GetCollectibleColorHex(CollectibleType type) const {
    return Utilities::ColorToHex(GetCollectibleColor(type));
}

std::string VQZColors::GetSpecialColorHex(SpecialType type) const {
    return Utilities::ColorToHex(GetSpecialPowerColor(type));
}

std::string VQZColors::GetCompleteColorHex() const {
    return Utilities::ColorToHex(completeColor);
}

std::string VQZColors::GetFailedColorHex() const {
    return Utilities::ColorToHex(failedColor);
}

// The fadedColor flag chooses between two separate fields; the dark shade is not calculated from
// the regular one, so both must be set for each gem.
engine::Color VQZColors::GetGemColor(GemColour gemType, bool fadedColor) const {
    switch (gemType) {
        case GemColour::White:
            return fadedColor ? gemColorWhiteDark : gemColorWhite;
        case GemColour::Red:
            return fadedColor ? gemColorRedDark : gemColorRed;
        case GemColour::Orange:
            return fadedColor ? gemColorOrangeDark : gemColorOrange;
        case GemColour::Yellow:
            return fadedColor ? gemColorYellowDark : gemColorYellow;
        case GemColour::Green:
            return fadedColor ? gemColorGreenDark : gemColorGreen;
        case GemColour::Blue:
            return fadedColor ? gemColorBlueDark : gemColorBlue;
        case GemColour::Purple:
            return fadedColor ? gemColorPurpleDark : gemColorPurple;
        case GemColour::Black:
            return fadedColor ? gemColorBlackDark : gemColorBlack;
        default:
            break;
    }
    // Clear and grey shards have no palette colour: a routine answer, the developer's line only.
    engine::Log::Info("Unhandled GemType when attempting to get GemColor! Returning Clear Color");
    // Callers get a clear colour here, not the white that the collectible and power lookups fall
    // back to.
    return engine::Color::clear();
}

}  // namespace game

using game::VQZColors;

VQZ_COMPONENT(VQZColors, engine::Component) {
    // Palette fields are split over two lists because of the macro's limit: 31 names here and 11
    // in the second make 42, above the 40 allowed. A new field needs its name in one of them, and
    // this list has room for nine more.
    VQZ_FIELDS(r, MeleeColor, RangedColor, VitalityColor, WillColor, ZerididColor, JusticeColor,
               MeleeColorDark, RangedColorDark, VitalityColorDark, WillColorDark, JusticeColorDark,
               specialUITipColor, specialUITipColorDesktop, completeColor, failedColor, gemColorWhite,
               gemColorWhiteDark, gemColorRed, gemColorRedDark, gemColorOrange, gemColorOrangeDark,
               gemColorYellow, gemColorYellowDark, gemColorGreen, gemColorGreenDark, gemColorBlue,
               gemColorBlueDark, gemColorPurple, gemColorPurpleDark, gemColorBlack, gemColorBlackDark);
    // The field list macro takes at most 40 names; the range-area fields follow in a second list.
    VQZ_FIELDS(r, visionColorBorderGradient, visionColorTileEdgeGradient, visionColorTileInteriorGradient,
               visionColorOccludedTile, visionColorActivateGradient, visionColorLockedBorderGradient,
               visionColorLockedTileEdgeGradient, visionColorLockedTileInteriorGradient,
               visionColorOpaqueFlashGradient, visionColorStatic, visionColorStaticLocked);
}
