// Tests of the drawn health bar: it shows only while the HUD's bar is shown and its fill follows health.
#include "avatars/HealthBarDisplay.h"

#include "AvatarTestSupport.h"
#include "avatars/Enemy.h"
#include "hud/UIHealthBar.h"

using avatar_test::AvatarFixture;

// Each test hangs the bar on an anchor before Init, changes the avatar and then steps a frame
// before it reads the display, because the display follows the avatar frame by frame.
class HealthBarDisplayTest : public AvatarFixture {};

TEST_F(HealthBarDisplayTest, ShowsWhileTheBarIsShownAndFillsByHealthLeftAligned) {
    game::Enemy* avatar = MakeAvatar<game::Enemy>(nullptr, "Hurt", 40);
    // The anchor is set before Init, after which the tests read uiHealthBar.
    avatar->uiHealthBarPosition = engine::SceneObject::Create("Anchor", avatar->gameObject());
    avatar->Init(avatar->characterStateControl.get());
    auto* display = avatar->uiHealthBar->GetComponent<game::HealthBarDisplay>();
    ASSERT_NE(display, nullptr);
    Step();
    EXPECT_FALSE(display->fill->activeSelf());

    avatar->HealthBarActivate();
    // 10 of 40 health is a quarter, so the fill is a quarter of the width. Its centre must then
    // sit at -0.375 of the width for its left end to reach -0.5.
    avatar->characterStateControl->SetHealth(10);
    Step();
    ASSERT_TRUE(display->fill->activeSelf());
    EXPECT_FLOAT_EQ(display->fill->transform().localScale().x, display->width * 0.25f);
    // The left ends of fill and back line up.
    EXPECT_FLOAT_EQ(
        display->fill->transform().localPosition().x - display->fill->transform().localScale().x / 2,
        -display->width / 2);

    avatar->DeactivateAndDisableUI();
    Step();
    EXPECT_FALSE(display->fill->activeSelf());
    avatar->HealthBarActivate();  // disabled for good
    Step();
    EXPECT_FALSE(display->fill->activeSelf());
}

TEST_F(HealthBarDisplayTest, TheMarksOfSwallowedLootShowBesideAShownBarOnly) {
    game::Enemy* avatar = MakeAvatar<game::Enemy>(nullptr, "Gobbler", 40);
    avatar->uiHealthBarPosition = engine::SceneObject::Create("Anchor", avatar->gameObject());
    avatar->Init(avatar->characterStateControl.get());
    auto* display = avatar->uiHealthBar->GetComponent<game::HealthBarDisplay>();
    // The gem is swallowed while the bar is hidden. The state has to be kept, since the mark must
    // appear once the bar does, without a second call.
    avatar->GobbledGem(true);
    Step();
    EXPECT_FALSE(display->gemMark->activeSelf()) << "no bar, no mark";
    avatar->HealthBarActivate();
    Step();
    EXPECT_TRUE(display->gemMark->activeSelf());
    EXPECT_FALSE(display->coinMark->activeSelf());
    // Both changes fall in the same frame, which shows that the two marks switch independently.
    avatar->GobbledJusticeCoin(true);
    avatar->GobbledGem(false);
    Step();
    EXPECT_FALSE(display->gemMark->activeSelf());
    EXPECT_TRUE(display->coinMark->activeSelf());
    EXPECT_GT(display->coinMark->transform().localPosition().x, display->width / 2) << "right of the bar";
}
