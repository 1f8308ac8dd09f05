// One collectible: its colour text and sound, and selection that plays once per change.
#include <gtest/gtest.h>

#include "board/VQZColors.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "items/Collectible.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

class CollectibleTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Terms stay loaded between tests, so the folder is read only if a known term is absent.
        if (!engine::Localization::HasTerm("TileType/Heart"))
            engine::Localization::LoadFolder(engine::Assets::ContentRoot() / "Localization");
    }
};

TEST_F(CollectibleTest, ColourTextsAndSoundsPerType) {
    // The shown name and the sound name differ from the type's own name in several rows: Will
    // reads "Mind" but plays "BrainCollected". The table therefore spells out both.
    struct Case {
        CollectibleType type;
        const char* name;
        const char* sound;
    };
    const Case cases[] = {{CollectibleType::Health, "Heart", "HealthCollected"},
                          {CollectibleType::Will, "Mind", "BrainCollected"},
                          {CollectibleType::Melee, "Hand", "MeleeCollected"},
                          {CollectibleType::Ranged, "Eye", "RangeCollected"},
                          {CollectibleType::Zeridid, "Zeridid", "ZerididCollected"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The hex code comes from the same palette that the text uses, so changing a colour does
        // not break this test.
        const std::string hex = VQZColors::instance()->GetCollectibleColorHex(k.type);
        EXPECT_EQ(Collectible::GetCollectibleTypeText(k.type), "<color=#" + hex + ">" + k.name + "</color>");
        EXPECT_STREQ(Collectible::CollectSoundGroup(k.type), k.sound);
    }
    engine::LogCapture log;
    // The value 7 is none of the types. The text falls back to a plain word without a colour tag,
    // and the sound to an empty name instead of a null pointer.
    EXPECT_EQ(Collectible::GetCollectibleTypeText(static_cast<CollectibleType>(7)), "UNKNOWN!");
    EXPECT_TRUE(
        log.Contains("Unhandled collectible type! Investigate this, did a new value get added to the enum?"));
    EXPECT_STREQ(Collectible::CollectSoundGroup(static_cast<CollectibleType>(7)), "");
}

TEST_F(CollectibleTest, SelectingTwiceChangesNothingTheSecondTime) {
    auto* collectible = engine::SceneObject::Create("C")->AddComponent<Collectible>();
    collectible->SetSelected(true);
    EXPECT_TRUE(collectible->isSelected);
    // This repeats the current state. The flag must stay as it is, and the call with false that
    // follows must still take effect.
    collectible->SetSelected(true);
    collectible->SetSelected(false);
    EXPECT_FALSE(collectible->isSelected);
}

}  // namespace
