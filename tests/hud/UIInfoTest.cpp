// UIInfo: an avatar without a bar anchor gets no bar and no text; with one, both hang under the widget
// parent, follow the anchor, take the avatar's name, and go when the avatar goes.
#include "hud/UIInfo.h"

#include "avatars/AvatarTestSupport.h"
#include "avatars/Enemy.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "hud/UICharacterInfoText.h"
#include "hud/UIHealthBar.h"

using avatar_test::AvatarFixture;

class UIInfoTest : public AvatarFixture {
protected:
    void SetUp() override {
        AvatarFixture::SetUp();
        engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
        eye->tag = "MainCamera";
        eye->AddComponent<engine::Camera>();
        eye->transform().SetPosition({0, 5, -10});
        info = engine::SceneObject::Create("Info")->AddComponent<game::UIInfo>();
        Step();
    }
    game::UIInfo* info = nullptr;
};

TEST_F(UIInfoTest, WithoutAnAnchorNothingIsMadeAndWithOneTheWidgetsFollowItFromTheHud) {
    game::Enemy* bare = MakeAvatar<game::Enemy>(nullptr, "Bare", 10);
    EXPECT_EQ(info->CreateHealthBar(bare), nullptr);
    EXPECT_EQ(info->CreateTextInfo(bare), nullptr);
    bare->Init(bare->characterStateControl.get());
    EXPECT_EQ(info->widgetsMade(), 0);
    EXPECT_EQ(info->transform().childCount(), 0);

    game::Enemy* avatar = MakeAvatar<game::Enemy>(nullptr, "Brute", 10);
    avatar->uiHealthBarPosition = engine::SceneObject::Create("Anchor", avatar->gameObject());
    avatar->uiHealthBarPosition->transform().localPosition = {0, 1.5f, 0};
    avatar->Init(avatar->characterStateControl.get());
    ASSERT_TRUE(avatar->uiHealthBar && avatar->uiCharacterInfoText);
    EXPECT_EQ(info->widgetsMade(), 2);
    game::UIHealthBar* bar = avatar->uiHealthBar.get();
    EXPECT_TRUE(bar->transform().IsChildOf(&info->transform()));
    EXPECT_EQ(bar->gameObject()->name, avatar->gameObject()->name + "_HealthBar");
    EXPECT_EQ(bar->owner(), avatar->characterStateControl.get());

    avatar->transform().SetPosition({3, 0, 2});
    Step();
    const engine::Vec3 anchorAt = avatar->uiHealthBarPosition->transform().position();
    EXPECT_NEAR(bar->transform().position().x, anchorAt.x, 1e-4f);
    EXPECT_NEAR(bar->transform().position().y, anchorAt.y, 1e-4f);

    engine::Ref<game::UIHealthBar> kept(bar);
    engine::Ref<game::UICharacterInfoText> text(avatar->uiCharacterInfoText.get());
    engine::Destroy(avatar->gameObject());
    Step();
    EXPECT_FALSE(kept) << "the bar goes with its avatar";
    EXPECT_FALSE(text);
}

TEST_F(UIInfoTest, AnObjectiveLabelShowsAfterItsDelayForThreeSecondsAndASecondCallTakesASecondLabel) {
    engine::SceneObject* crate = engine::SceneObject::Create("Crate");
    crate->transform().SetPosition({1, 0, 3});
    info->ShowPrimaryObjectiveUI(crate, 0.0f, {0, 1, 0}, "");
    EXPECT_EQ(info->primaryObjectiveLabelsShown(), 0);
    Step();
    EXPECT_EQ(info->primaryObjectiveLabelsShown(), 1) << "on the next frame";
    info->ShowPrimaryObjectiveUI(crate, 0.0f, {0, 1, 0}, "Break it");
    Step();
    EXPECT_EQ(info->primaryObjectiveLabelsShown(), 2);
    EXPECT_EQ(info->primaryObjectiveLabelsMade(), 2);
    Step(3 * 64 - 8);
    EXPECT_EQ(info->primaryObjectiveLabelsShown(), 2) << "both up for 3 s";
    Step(7);
    EXPECT_EQ(info->primaryObjectiveLabelsShown(), 1) << "the first went after 3 s";
    Step(2);
    EXPECT_EQ(info->primaryObjectiveLabelsShown(), 0);
    info->ShowPrimaryObjectiveUI(crate, 0.5f, {0, 1, 0}, "");
    Step(40);
    EXPECT_EQ(info->primaryObjectiveLabelsShown(), 1);
    EXPECT_EQ(info->primaryObjectiveLabelsMade(), 2) << "idle labels are reused";
    info->DeactivatePrimaryObjectiveUI();
    EXPECT_EQ(info->primaryObjectiveLabelsShown(), 0);
}
