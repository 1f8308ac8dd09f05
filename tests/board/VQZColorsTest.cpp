// Tests of the named colour palette and its hex texts.
#include "board/VQZColors.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "support/WorldFixture.h"

using game::VQZColors;

namespace {
// Checks that the VQZColors palette turns game enums into colours and into hex texts of eight
// digits with alpha last. Two tests add the component to a plain object to see its built-in
// defaults, and the last one goes through instance(), which builds the shared palette from a
// template. Values without a colour give a fallback and a message: white for collectibles and
// specials, clear for gems.
class VQZColorsTest : public testing_support::WorldFixture {};
}  // namespace

TEST_F(VQZColorsTest, DefaultsGiveTheDocumentedHexTexts) {
    auto* palette = engine::SceneObject::Create("Palette")->AddComponent<VQZColors>();
    EXPECT_EQ(palette->GetCollectibleColorHex(game::CollectibleType::Melee), "ECBB66FF");
    EXPECT_EQ(palette->GetCollectibleColorHex(game::CollectibleType::Ranged), "B16BB9FF");
    EXPECT_EQ(palette->GetCollectibleColorHex(game::CollectibleType::Health), "D0757FFF");
    EXPECT_EQ(palette->GetCollectibleColorHex(game::CollectibleType::Will), "6DA39AFF");
    EXPECT_EQ(palette->GetCollectibleColorHex(game::CollectibleType::Zeridid), "313131FF");
    EXPECT_EQ(palette->GetSpecialColorHex(game::SpecialType::Justice), "FFFFFFFF");
    EXPECT_EQ(palette->GetSpecialPowerColor(game::SpecialType::Melee), palette->MeleeColor);
    // Unless it is set, the dark shade is the same as the normal one.
    EXPECT_EQ(palette->MeleeColorDark, palette->MeleeColor);

    engine::LogCapture log;
    // The cast makes a value that no case handles. Both lookups log the same text, which is why it
    // is counted twice below.
    EXPECT_EQ(palette->GetCollectibleColor(static_cast<game::CollectibleType>(9)), engine::Color::white());
    EXPECT_EQ(palette->GetSpecialPowerColor(static_cast<game::SpecialType>(9)), engine::Color::white());
    EXPECT_EQ(log.CountText("Unandled collectible type! Was a new enum added?"), 2);
}

TEST_F(VQZColorsTest, GemColoursAndTheirFadedShades) {
    auto* palette = engine::SceneObject::Create("Palette")->AddComponent<VQZColors>();
    // A colour of its own lets the check tell the faded shade from the plain one; equal shades
    // would pass even if the flag were ignored.
    palette->gemColorPurpleDark = engine::Color(0.1f, 0.2f, 0.3f, 1);
    EXPECT_EQ(palette->GetGemColor(game::GemColour::Purple, true), palette->gemColorPurpleDark);
    engine::LogCapture log;
    // These three are real members of GemColour yet have no gem colour, so each gives clear and
    // one message.
    for (game::GemColour c : {game::GemColour::Grey, game::GemColour::Clear, game::GemColour::Unknown})
        EXPECT_EQ(palette->GetGemColor(c, false), engine::Color::clear());
    EXPECT_EQ(log.CountText("Unhandled GemType when attempting to get GemColor! Returning Clear Color"), 3);
}

TEST_F(VQZColorsTest, InstanceIsCreatedOnceFromItsTemplate) {
    engine::LogCapture log(false);
    VQZColors* first = VQZColors::instance();
    ASSERT_TRUE(first);
    // The first call creates the palette and later calls must return that same object; a second
    // one in the world would make the count below 2.
    EXPECT_EQ(VQZColors::instance(), first);
    EXPECT_EQ(world().FindObjectsOfType<VQZColors>().size(), 1u);
    EXPECT_EQ(first->GetCompleteColorHex().size(), 8u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    {
        // The override lasts until the closing brace. The same palette then answers differently,
        // so the platform must be asked on each call and not remembered from creation.
        engine::PlatformFlagsOverride mobile(true, true);
        EXPECT_EQ(first->specialUIColorPerPlatform(), first->specialUITipColor);
    }
    EXPECT_EQ(first->specialUIColorPerPlatform(), first->specialUITipColorDesktop);
}
