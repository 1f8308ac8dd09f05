// The summary's health bar: the fill reaches its share of the background in 0.2 s, and a flash fades to a
// colour and back in 0.4 s, or once when the colour is the background's own.
#include "hud/UIMissionCompleteHealthBar.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"

using game::UIMissionCompleteHealthBar;

namespace {

// Assembles a bar from a background and a foreground image, then measures how long its two
// animations take in engine time. SetHealth starts the width change and FlashBackground the colour
// change; each has its own flag, which the tests poll until it clears.
class UIMissionCompleteHealthBarTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::SceneObject* root = engine::SceneObject::Create("Bar");
        // The root stays inactive until both images and the black background colour are set. The
        // flash test expects originalBGColor to hold that black.
        root->SetActive(false);
        bar = root->AddComponent<UIMissionCompleteHealthBar>();
        engine::SceneObject* back = engine::SceneObject::Create("Back", root);
        back->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 20});
        bar->background = back->AddComponent<engine::Image>();
        bar->background->SetColor(engine::Color::black());
        engine::SceneObject* fill = engine::SceneObject::Create("Fill", root);
        // The fill's height, 16, differs from the background's 20, so the test can tell that only
        // the width is changed: half of 200 gives 100, and 16 stays.
        fill->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 16});
        bar->foreground = fill->AddComponent<engine::Image>();
        root->SetActive(true);
    }
    float FillWidth() {
        return bar->foreground->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta().x;
    }
    UIMissionCompleteHealthBar* bar = nullptr;
};

TEST_F(UIMissionCompleteHealthBarTest, TheFillReachesItsShareInAFifthOfASecond) {
    bar->SetHealth(0.5f, engine::Color::green());
    EXPECT_EQ(bar->foreground->color(), engine::Color::green()) << "the colour at once";
    const double start = engine::Time::time();
    // The limit of 64 steps makes an animation that never ends fail the test and not hang it.
    ASSERT_TRUE(StepUntil([&] { return !bar->isLerping; }, 64));
    EXPECT_NEAR(engine::Time::time() - start, 0.2, 0.03);
    EXPECT_FLOAT_EQ(FillWidth(), 100.0f);
    EXPECT_FLOAT_EQ(bar->foreground->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta().y, 16.0f);
}

TEST_F(UIMissionCompleteHealthBarTest, AFlashGoesThereAndBackOrOnceToItsOwnColour) {
    EXPECT_EQ(bar->originalBGColor, engine::Color::black());
    bar->FlashBackground(engine::Color::red());
    const double start = engine::Time::time();
    // A look partway through. The flash ends on black, where it began, so the final colour alone
    // would not show that red was ever mixed in.
    Step(8);
    EXPECT_GT(bar->background->color().r, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return !bar->isLerpingBGCol; }, 64));
    EXPECT_NEAR(engine::Time::time() - start, 0.4, 0.04);
    EXPECT_EQ(bar->background->color(), engine::Color::black());

    // Black to black shows no change of colour, so the time is the evidence: 0.2 s is one fade,
    // where there and back takes 0.4 s.
    bar->FlashBackground(engine::Color::black());
    const double again = engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return !bar->isLerpingBGCol; }, 64));
    EXPECT_NEAR(engine::Time::time() - again, 0.2, 0.03) << "one fade only";
}

}  // namespace
