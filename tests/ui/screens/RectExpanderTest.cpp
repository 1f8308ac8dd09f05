// The rectangle expander: a frame grows to enclose the rectangles below it, deeper ones come back as direct
// children, and nothing below moves.
#include "ui/screens/RectExpander.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"

namespace {

class RectExpanderTest : public testing_support::WorldFixture {};

TEST_F(RectExpanderTest, TheFrameEnclosesItsContentAndTheContentStaysPut) {
    struct Case {
        const char* what;
        engine::Vec2 placed;  // the frame's place in its root
        bool laidOutBeforeCreation;
    } cases[] = {{"laid out before its creation", {0, 0}, true},
                 {"laid out only after its creation, away from the origin", {300, 200}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* root = engine::SceneObject::Create("Root");
        root->AddComponent<engine::RectTransform>()->SetSizeDelta({1000, 1000});
        auto* frameObject = engine::SceneObject::Create("Frame", root);
        frameObject->SetActive(false);
        auto* frame = frameObject->AddComponent<engine::RectTransform>();
        frame->SetSizeDelta({10, 10});
        frame->SetAnchoredPosition(c.placed);
        auto* a = engine::SceneObject::Create("A", frameObject)->AddComponent<engine::RectTransform>();
        a->SetAnchoredPosition({-40, 0});
        a->SetSizeDelta({20, 20});
        auto* b = engine::SceneObject::Create("B", a->gameObject())->AddComponent<engine::RectTransform>();
        b->SetAnchoredPosition({100, 30});
        b->SetSizeDelta({20, 40});
        frameObject->AddComponent<game::RectExpander>()->minSize = {10, 10};
        if (c.laidOutBeforeCreation) {
            root->GetComponent<engine::RectTransform>()->SyncHierarchy();
            b->SyncHierarchy();
        }
        frameObject->SetActive(true);
        Step();
        // A spans x -50..-30, B (at -40 + 100 = 60) x 50..70 and y 10..50: the box is x -50..70, y -10..50
        // around the frame's place.
        EXPECT_NEAR(frame->rect().width, 120, 0.01f);
        EXPECT_NEAR(frame->rect().height, 60, 0.01f);
        EXPECT_NEAR(frame->transform().position().x, c.placed.x + 10, 0.01f);
        EXPECT_NEAR(frame->transform().position().y, c.placed.y + 20, 0.01f);
        EXPECT_EQ(b->transform().parent(), &frame->transform()) << "a deeper rectangle is now a direct child";
        // Where they were placed: A 40 left of the frame's place, B 100 right of A and 30 up.
        EXPECT_NEAR(a->transform().position().x, c.placed.x - 40, 0.01f);
        EXPECT_NEAR(b->transform().position().x, c.placed.x + 60, 0.01f);
        EXPECT_NEAR(b->transform().position().y, c.placed.y + 30, 0.01f);
        engine::Destroy(root);
        Step();
    }
}

}  // namespace
