// UIInfo: an avatar without a bar anchor gets no bar and no text; with one, both hang under the widget
// parent, follow the anchor, take the avatar's name, and go when the avatar goes; objective labels come from
// a pool of label triggers.
#include "hud/UIInfo.h"

#include "avatars/AvatarTestSupport.h"
#include "avatars/Enemy.h"
#include "board/triggers/TriggerPool.h"
#include "board/triggers/TriggerStandard.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "hud/TriggerUILockToObject.h"
#include "hud/UICharacterInfoText.h"
#include "hud/UIHealthBar.h"

using avatar_test::AvatarFixture;

// Runs UIInfo in a live world with a tagged main camera, once for the widgets of an avatar and
// twice for the objective labels. Avatar widgets are asked for directly and through the avatar's
// own Init, and are then read back from the avatar's references. Labels are requested by
// ShowPrimaryObjectiveUI and appear only on a later frame, so the tests step the world between a
// request and its check. The counters for shown and made labels tell reuse from new instances.
// Localization is static state, so the text checks set it up themselves.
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

// Uses two avatars: one whose anchor is left unset, and one that gets its anchor before Init,
// because Init is the call that asks for the widgets.
TEST_F(UIInfoTest, WithoutAnAnchorNothingIsMadeAndWithOneTheWidgetsFollowItFromTheHud) {
    game::Enemy* bare = MakeAvatar<game::Enemy>(nullptr, "Bare", 10);
    EXPECT_EQ(info->CreateHealthBar(bare), nullptr);
    EXPECT_EQ(info->CreateTextInfo(bare), nullptr);
    // Init takes the same path as the two direct calls, so it too must leave the counter at 0 and
    // add no child under info.
    bare->Init(bare->characterStateControl.get());
    EXPECT_EQ(info->widgetsMade(), 0);
    EXPECT_EQ(info->transform().childCount(), 0);

    game::Enemy* avatar = MakeAvatar<game::Enemy>(nullptr, "Brute", 10);
    avatar->uiHealthBarPosition = engine::SceneObject::Create("Anchor", avatar->gameObject());
    avatar->uiHealthBarPosition->transform().SetLocalPosition({0, 1.5f, 0});
    avatar->Init(avatar->characterStateControl.get());
    ASSERT_TRUE(avatar->uiHealthBar && avatar->uiCharacterInfoText);
    EXPECT_EQ(info->widgetsMade(), 2);
    game::UIHealthBar* bar = avatar->uiHealthBar.get();
    EXPECT_TRUE(bar->transform().IsChildOf(&info->transform()));
    EXPECT_EQ(bar->gameObject()->name, avatar->gameObject()->name + "_HealthBar");
    EXPECT_EQ(bar->owner(), avatar->characterStateControl.get());

    // Only the avatar is moved. The anchor is its child and goes along, so the bar has to read the
    // anchor's world position each frame; the expected values come from the anchor, not from
    // constants.
    avatar->transform().SetPosition({3, 0, 2});
    Step();
    const engine::Vec3 anchorAt = avatar->uiHealthBarPosition->transform().position();
    EXPECT_NEAR(bar->transform().position().x, anchorAt.x, 1e-4f);
    EXPECT_NEAR(bar->transform().position().y, anchorAt.y, 1e-4f);

    // The references are taken before the destroy, since the avatar's own fields go with it. A Ref
    // turns false once its object is destroyed, which a raw pointer could not show.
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
    // A delay of 0 still waits for the next frame, so the count right after this call is 0.
    info->ShowPrimaryObjectiveUI(crate, 0.0f, {0, 1, 0}, "");
    EXPECT_EQ(info->primaryObjectiveLabelsShown(), 0);
    Step();
    EXPECT_EQ(info->primaryObjectiveLabelsShown(), 1) << "on the next frame";
    info->ShowPrimaryObjectiveUI(crate, 0.0f, {0, 1, 0}, "Break it");
    Step();
    EXPECT_EQ(info->primaryObjectiveLabelsShown(), 2);
    EXPECT_EQ(info->primaryObjectiveLabelsMade(), 2);
    // Counted at 64 frames a second, a label lives 192 frames. The first appears on frame 1 and
    // the second on frame 2; these 184 steps lead to frame 186, 7 more to frame 193, where the
    // first has gone, and 2 more to frame 195, past the end of the second at 194.
    Step(3 * 64 - 8);
    EXPECT_EQ(info->primaryObjectiveLabelsShown(), 2) << "both up for 3 s";
    Step(7);
    EXPECT_EQ(info->primaryObjectiveLabelsShown(), 1) << "the first went after 3 s";
    Step(2);
    EXPECT_EQ(info->primaryObjectiveLabelsShown(), 0);
    info->ShowPrimaryObjectiveUI(crate, 0.5f, {0, 1, 0}, "");
    // A delay of 0.5 s is 32 frames, so 40 steps pass it while the label is still well inside its
    // 3 s.
    Step(40);
    EXPECT_EQ(info->primaryObjectiveLabelsShown(), 1);
    EXPECT_EQ(info->primaryObjectiveLabelsMade(), 2) << "idle labels are reused";
    info->DeactivatePrimaryObjectiveUI();
    EXPECT_EQ(info->primaryObjectiveLabelsShown(), 0);
}

TEST_F(UIInfoTest, TheLabelsComeFromThePoolShowTheirTextAndAnotherKindOfTriggerShowsNothing) {
    // The label's own text shows only while its term is unknown, whatever an earlier test loaded.
    engine::Localization::Clear();
    engine::SceneObject* crate = engine::SceneObject::Create("Crate");
    info->ShowPrimaryObjectiveUI(crate, 0.0f, {0, 1, 0}, "Break it");
    Step();
    game::TriggerPool* pool = info->primaryObjectiveUIPool.get();
    ASSERT_TRUE(pool) << "made from the label template";
    // One request must leave exactly one trigger in the pool, which makes entry 0 the label on
    // show.
    ASSERT_EQ(pool->triggerList.size(), 1u);
    auto* label = dynamic_cast<game::TriggerPrimaryObjective*>(pool->triggerList[0].get());
    ASSERT_TRUE(label && label->textComponent);
    EXPECT_TRUE(label->isActivated);
    EXPECT_EQ(label->textComponent->text, "Break it");
    info->DeactivatePrimaryObjectiveUI();
    Step(3);
    // An empty text asks for the default. The checks from here on read the same label pointer, so
    // they rely on the pool handing out this entry again.
    info->ShowPrimaryObjectiveUI(crate, 0.0f, {0, 1, 0}, "");
    Step();
    EXPECT_EQ(label->textComponent->text, "PRIMARY\nOBJECTIVE") << "the label's own text";
    info->DeactivatePrimaryObjectiveUI();
    Step(3);
    // With the term in the table, the same empty text now gives the translation in place of the
    // label's own text.
    ASSERT_TRUE(engine::Localization::LoadTable(
        "Term,English,German,French\nUI/PrimaryObjectiveLabel,Objective,Ziel,Objectif\n", "test"));
    engine::Localization::SetLanguage("German");
    info->ShowPrimaryObjectiveUI(crate, 0.0f, {0, 1, 0}, "");
    Step();
    EXPECT_EQ(label->textComponent->text, "Ziel") << "in the player's language";
    // The language outlives this test's world, so it is put back before the test goes on.
    engine::Localization::SetLanguage("English");
    info->DeactivatePrimaryObjectiveUI();

    // A scene whose pool hands out plain triggers gets no label.
    auto* plain = engine::SceneObject::Create("Plain")->AddComponent<game::TriggerStandard>();
    engine::SceneObject* holder = engine::SceneObject::Create("OtherPool");
    // The pool is filled in on an inactive object, so its count and its template are in place
    // before it becomes active.
    holder->SetActive(false);
    auto* other = holder->AddComponent<game::TriggerPool>();
    // Starting with no instances means that the one entry found at the end was made by the request
    // itself, although no label came of it.
    other->initialInstanceCount = 0;
    other->Init(plain);
    holder->SetActive(true);
    info->primaryObjectiveUIPool = other;
    info->ShowPrimaryObjectiveUI(crate, 0.0f, {0, 1, 0}, "Break it");
    Step(2);
    EXPECT_EQ(info->primaryObjectiveLabelsShown(), 0);
    EXPECT_EQ(other->triggerList.size(), 1u) << "the pool was asked";
}
