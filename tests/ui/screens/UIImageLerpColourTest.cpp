// The colour blend: half-way after half its time, the target from its time on, frozen while paused, a
// blend of no time on the next frame, and back to the colour of creation.
#include "ui/screens/UIImageLerpColour.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "ui/screens/ScreenFixture.h"

namespace {

class UIImageLerpColourTest : public testing_support::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        engine::SceneObject* o = Part("Circle");
        image = o->AddComponent<engine::Image>();
        image->SetColor(engine::Color::black());
        lerp = o->AddComponent<game::UIImageLerpColour>();
        o->SetActive(true);
    }
    engine::Image* image = nullptr;
    game::UIImageLerpColour* lerp = nullptr;
};

TEST_F(UIImageLerpColourTest, HalfWayAfterAQuarterSecondOfAHalfSecondBlend) {
    lerp->LerpColour(engine::Color::red(), 0.5f);
    Step(16);
    EXPECT_NEAR(image->color().r, 0.5f, 1e-5f);
    Step(16);
    EXPECT_EQ(image->color(), engine::Color::red());
    EXPECT_FALSE(lerp->isLerping());
    lerp->Reset(0.5f);
    Step(32);
    EXPECT_EQ(image->color(), engine::Color::black());
}

TEST_F(UIImageLerpColourTest, ABlendStandsStillWhilePausedAndOneOfNoTimeShowsOnTheNextFrame) {
    engine::Time::SetTimeScale(0.0f);
    lerp->LerpColour(engine::Color::red(), 0.5f);
    Step(64);
    EXPECT_EQ(image->color(), engine::Color::black());
    lerp->LerpColour(engine::Color::green(), 0.0f);
    Step();
    EXPECT_EQ(image->color(), engine::Color::green()) << "no NaN from 0 / 0";
}

}  // namespace
