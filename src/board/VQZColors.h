// VQZColors: the game's one named colour palette (collectible colours, power schools, objectives, gems,
// tips and the weapon range area), also as hexadecimal text for rich-text colour tags.
#pragma once

#include <string>

#include "board/Enumerations.h"
#include "board/GemColour.h"
#include "board/Gradient.h"
#include "board/SpecialType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneSingleton.h"

namespace game {

// Holds the palette as public fields with built-in defaults and offers const lookups over them. An
// enabled palette registers itself as the scene's instance and gives that place up when disabled.
// The fields are also listed for reflection in the source file, so renaming one here means
// renaming it there.
class VQZColors : public engine::Component, public engine::SceneSingleton<VQZColors> {
public:
    static constexpr const char* kInstanceTemplate = "Prefabs/Utilities/VQZColorHelper";

    // Components are fractions of one: 0.9254902, 0.73333335 and 0.4 equal 236, 187 and 102
    // divided by 255. Alpha is not given and is left to the colour type's default.
    engine::Color MeleeColor{0.9254902f, 0.73333335f, 0.4f};
    engine::Color RangedColor{0.69411767f, 0.41960785f, 0.7254902f};
    engine::Color VitalityColor{0.8156863f, 0.45882353f, 0.49803922f};
    engine::Color WillColor{0.42745098f, 0.6392157f, 0.6039216f};
    engine::Color ZerididColor{0.19215687f, 0.19215687f, 0.19215687f};
    engine::Color JusticeColor = engine::Color::white();
    // The dark defaults repeat the regular ones number for number, so the dark and regular lookups
    // give the same colour for a school until one of its two fields is changed.
    engine::Color MeleeColorDark{0.9254902f, 0.73333335f, 0.4f};
    engine::Color RangedColorDark{0.69411767f, 0.41960785f, 0.7254902f};
    engine::Color VitalityColorDark{0.8156863f, 0.45882353f, 0.49803922f};
    engine::Color WillColorDark{0.42745098f, 0.6392157f, 0.6039216f};
    engine::Color JusticeColorDark = engine::Color::white();
    // Both tip colours start black, so the choice made by specialUIColorPerPlatform shows only
    // once they differ.
    engine::Color specialUITipColor = engine::Color::black();
    engine::Color specialUITipColorDesktop = engine::Color::black();
    engine::Color completeColor = engine::Color::green();
    engine::Color failedColor = engine::Color::red();
    // No defaults are written for the gem shades; they start as whatever a default-built colour
    // is. Each gem has a regular and a Dark field, chosen by the flag of GetGemColor.
    engine::Color gemColorWhite, gemColorWhiteDark, gemColorRed, gemColorRedDark, gemColorOrange,
        gemColorOrangeDark, gemColorYellow, gemColorYellowDark, gemColorGreen, gemColorGreenDark,
        gemColorBlue, gemColorBlueDark, gemColorPurple, gemColorPurpleDark, gemColorBlack, gemColorBlackDark;
    // The range-area gradients and colours have no lookup method in this class; they are plain
    // public fields.
    Gradient visionColorBorderGradient, visionColorTileEdgeGradient, visionColorTileInteriorGradient;
    engine::Color visionColorOccludedTile;
    Gradient visionColorActivateGradient, visionColorLockedBorderGradient, visionColorLockedTileEdgeGradient,
        visionColorLockedTileInteriorGradient, visionColorOpaqueFlashGradient;
    engine::Color visionColorStatic;
    engine::Color visionColorStaticLocked;

    // Each scene finds or creates its own palette; it is not kept across scene changes.
    void OnEnable() override { RegisterInstance(this); }
    // Must stay paired with the registration in OnEnable, or a disabled palette would remain the
    // scene's registered instance.
    void OnDisable() override { ClearInstance(this); }

    engine::Color specialUIColorPerPlatform() const;
    engine::Color GetCollectibleColor(CollectibleType type) const;
    engine::Color GetSpecialPowerColor(SpecialType type) const;
    // The school's dark shade, behind its charge fill.
    engine::Color GetSpecialPowerColorDark(SpecialType type) const;
    std::string GetCollectibleColorHex(CollectibleType type) const;
    std::string GetSpecialColorHex(SpecialType type) const;
    std::string GetCompleteColorHex() const;
    std::string GetFailedColorHex() const;
    engine::Color GetGemColor(GemColour gemType, bool fadedColor) const;
};

}  // namespace game
