// The focus highlight starts hidden; Focus shows it without touching the focus flag, Toggle flips both.
#include "ui/screens/UIHasFocusEffect.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "ui/screens/ScreenFixture.h"

namespace {

using UIHasFocusEffectTest = testing_support::ScreenFixture;

TEST_F(UIHasFocusEffectTest, FocusShowsTheHighlightAndToggleFlipsTheFlag) {
    engine::SceneObject* o = Part("Option");
    auto* highlight = o->AddComponent<engine::Image>();
    auto* focus = o->AddComponent<game::UIHasFocusEffect>();
    focus->image = highlight;
    o->SetActive(true);
    EXPECT_FALSE(highlight->enabled()) << "hidden when first enabled";
    focus->Focus(true);
    EXPECT_TRUE(highlight->enabled());
    EXPECT_FALSE(focus->hasFocus());
    focus->Toggle();
    EXPECT_TRUE(focus->hasFocus());
    EXPECT_TRUE(highlight->enabled());
    focus->Toggle();
    EXPECT_FALSE(highlight->enabled());
}

}  // namespace
