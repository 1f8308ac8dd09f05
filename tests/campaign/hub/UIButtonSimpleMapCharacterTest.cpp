// The mission-party button of a map location: each mission icon shows its party picture, and the button of
// any other activity hides.
#include "campaign/hub/UIButtonSimpleMapCharacter.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

using UIButtonSimpleMapCharacterTest = testing_support::WorldFixture;

// Runs SetupFromActivityType over two tables of activity types: those that must show a certain
// party picture and those that must switch the button's object off. Pictures are compared by
// pointer, so the outcome depends on which sprite field was chosen and not on what the sprite
// holds.
TEST_F(UIButtonSimpleMapCharacterTest, MissionIconsPickTheirPartyPictureAndOtherActivitiesHide) {
    using T = ActivityIconType;
    auto make = [] {
        auto* button = engine::SceneObject::Create("Button")->AddComponent<UIButtonSimpleMapCharacter>();
        button->iconImage = button->gameObject()->AddComponent<engine::Image>();
        // Each field gets a sprite of its own; if two shared one, a wrong choice between them
        // would go unnoticed.
        for (auto* sprite : {&button->spriteGeneric, &button->spriteRoseWolfDocSeven, &button->spriteServitor,
                             &button->spriteWolfDoc})
            *sprite = std::make_shared<engine::Sprite>();
        return button;
    };
    struct Case {
        T type;
        // A pointer to member lets the table name the expected field before there is a button to
        // read it from.
        std::shared_ptr<engine::Sprite> UIButtonSimpleMapCharacter::*sprite;
    };
    const Case shown[] = {{T::MissionGeneric, &UIButtonSimpleMapCharacter::spriteGeneric},
                          {T::MissionGroup, &UIButtonSimpleMapCharacter::spriteRoseWolfDocSeven},
                          {T::MissionServitor, &UIButtonSimpleMapCharacter::spriteServitor},
                          {T::MissionWolfDoc, &UIButtonSimpleMapCharacter::spriteWolfDoc}};
    for (const Case& c : shown) {
        // A new button for each case, so neither a picture nor a hidden state carries over from
        // the one before.
        UIButtonSimpleMapCharacter* button = make();
        button->SetupFromActivityType(c.type);
        EXPECT_TRUE(button->gameObject()->activeSelf()) << engine::EnumName(c.type);
        EXPECT_EQ(button->iconImage->sprite(), button->*c.sprite) << engine::EnumName(c.type);
    }
    for (T type : {T::None, T::Level, T::TalentTerminal, T::BroadcastTower, T::JusticeStation, T::Armoury,
                   T::Refinery}) {
        UIButtonSimpleMapCharacter* button = make();
        button->SetupFromActivityType(type);
        EXPECT_FALSE(button->gameObject()->activeSelf()) << engine::EnumName(type);
    }
}

}  // namespace
