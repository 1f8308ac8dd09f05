// The rectangle expander: a frame grows to enclose the rectangles below it, deeper ones come back as direct
// children, and nothing below moves.
#include "ui/screens/RectExpander.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"

namespace {

class RectExpanderTest : public testing_support::WorldFixture {};

TEST_F(RectExpanderTest, TheFrameEnclosesItsContentAndTheContentStaysPut) {
    auto* root = engine::SceneObject::Create("Root");
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({1000, 1000});
    auto* frameObject = engine::SceneObject::Create("Frame", root);
    frameObject->SetActive(false);
    auto* frame = frameObject->AddComponent<engine::RectTransform>();
    frame->SetSizeDelta({10, 10});
    auto* a = engine::SceneObject::Create("A", frameObject)->AddComponent<engine::RectTransform>();
    a->SetAnchoredPosition({-40, 0});
    a->SetSizeDelta({20, 20});
    auto* b = engine::SceneObject::Create("B", a->gameObject())->AddComponent<engine::RectTransform>();
    b->SetAnchoredPosition({100, 30});
    b->SetSizeDelta({20, 40});
    frameObject->AddComponent<game::RectExpander>()->minSize = {10, 10};
    root->GetComponent<engine::RectTransform>()->SyncHierarchy();
    b->SyncHierarchy();
    const engine::Vec3 aBefore = a->transform().position(), bBefore = b->transform().position();
    frameObject->SetActive(true);
    Step();
    // A spans x -50..-30, B (at -40 + 100 = 60) x 50..70 and y 10..50: the box is x -50..70, y -10..50.
    EXPECT_NEAR(frame->rect().width, 120, 0.01f);
    EXPECT_NEAR(frame->rect().height, 60, 0.01f);
    EXPECT_NEAR(frame->transform().position().x, 10, 0.01f);
    EXPECT_NEAR(frame->transform().position().y, 20, 0.01f);
    EXPECT_EQ(b->transform().parent(), &frame->transform()) << "a deeper rectangle is now a direct child";
    EXPECT_NEAR(a->transform().position().x, aBefore.x, 0.01f);
    EXPECT_NEAR(b->transform().position().x, bBefore.x, 0.01f);
    EXPECT_NEAR(b->transform().position().y, bBefore.y, 0.01f);
}

}  // namespace
