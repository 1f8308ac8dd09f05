// The canvas pass keeps what it found in a canvas's tree between passes: every change of the tree's shape
// still reaches the drawing order, and field writes still reach the rectangles.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/ui/UiTestKit.h"

using namespace engine;

namespace {

class UiCanvasUpdate : public ui_test::UiFixture {
protected:
    // The graphics of the last pass in drawing order, by object name, one string per layer.
    static std::vector<std::string> Drawn() {
        CanvasUpdate::Run();
        std::vector<std::string> out;
        for (const CanvasUpdate::Layer& layer : CanvasUpdate::Layers()) {
            std::string names;
            for (const Ref<Graphic>& g : layer.graphics)
                if (g) names += (names.empty() ? "" : " ") + g->gameObject()->name;
            out.push_back(names);
        }
        return out;
    }
    Image* MakeImage(SceneObject* parent, const std::string& name) {
        return MakeRect(parent, name, {0, 0}, {0, 0}, {}, {10, 10})->gameObject()->AddComponent<Image>();
    }
};

TEST_F(UiCanvasUpdate, TheDrawingOrderFollowsEveryChangeOfTheTreeBetweenPasses) {
    Canvas* canvas = MakeCanvas();
    SceneObject* root = canvas->gameObject();
    Image* a = MakeImage(root, "A");
    Image* b = MakeImage(root, "B");
    ASSERT_EQ(Drawn(), (std::vector<std::string>{"A B"}));
    SceneObject* panel = MakeRect(root, "Panel", {0, 0}, {1, 1}, {}, {})->gameObject();
    Canvas* other = MakeCanvas("Other");

    struct Step {
        std::string what;
        std::function<void()> change;
        std::vector<std::string> drawn;
    };
    const Step steps[] = {
        {"a graphic made", [&] { MakeImage(panel, "C"); }, {"A B C", ""}},
        {"reordered", [&] { b->transform().SetAsFirstSibling(); }, {"B A C", ""}},
        {"switched off", [&] { panel->SetActive(false); }, {"B A", ""}},
        {"switched on", [&] { panel->SetActive(true); }, {"B A C", ""}},
        {"disabled", [&] { a->SetEnabled(false); }, {"B C", ""}},
        {"enabled", [&] { a->SetEnabled(true); }, {"B A C", ""}},
        {"moved to another canvas", [&] { a->transform().SetParent(other->gameObject()); }, {"B C", "A"}},
        {"a sorting canvas added",
         [&] {
             Canvas* nested = panel->AddComponent<Canvas>();
             nested->overrideSorting = true;
             nested->sortingOrder = 5;
         },
         {"B", "A", "C"}},
        {"the sorting canvas's field written", [&] { panel->GetComponent<Canvas>()->overrideSorting = false; },
         {"B C", "A"}},
        {"a graphic component destroyed", [&] { Destroy(b); }, {"C", "A"}},
        {"an object destroyed", [&] { Destroy(panel); }, {"", "A"}},
    };
    for (const Step& s : steps) {
        s.change();
        EXPECT_EQ(Drawn(), s.drawn) << s.what;
    }
}

// Which canvases are roots, and which canvas a graphic belongs to, is kept between passes: switching a canvas
// off or on (even while its object is off) and moving a canvas out of another still reach both.
TEST_F(UiCanvasUpdate, ACanvasUnderAnotherBecomesARootWhenTheOneAboveStopsCounting) {
    Canvas* outer = MakeCanvas("Outer");
    MakeImage(outer->gameObject(), "A");
    Canvas* inner = MakeRect(outer->gameObject(), "Inner", {0, 0}, {1, 1}, {}, {})->gameObject()->AddComponent<Canvas>();
    Image* b = MakeImage(inner->gameObject(), "B");
    struct Step {
        std::string what;
        std::function<void()> change;
        std::vector<std::string> drawn;
        Canvas* root;  // of B's canvas
    };
    const Step steps[] = {
        {"nested", [] {}, {"A B"}, outer},
        {"the outer canvas switched off", [&] { outer->SetEnabled(false); }, {"B"}, inner},
        {"switched on again", [&] { outer->SetEnabled(true); }, {"A B"}, outer},
        {"the outer object switched off", [&] { outer->gameObject()->SetActive(false); }, {}, outer},
        {"the outer canvas switched off while its object is off", [&] { outer->SetEnabled(false); }, {}, inner},
        {"the outer object switched on", [&] { outer->gameObject()->SetActive(true); }, {"B"}, inner},
        {"the outer canvas on again", [&] { outer->SetEnabled(true); }, {"A B"}, outer},
        {"the inner canvas moved out", [&] { inner->transform().SetParent(static_cast<Transform*>(nullptr)); },
         {"A", "B"}, inner},
    };
    for (const Step& s : steps) {
        s.change();
        EXPECT_EQ(Drawn(), s.drawn) << s.what;
        EXPECT_EQ(b->canvas(), inner) << s.what;
        EXPECT_EQ(inner->rootCanvas(), s.root) << s.what;
        EXPECT_EQ(inner->isRootCanvas(), s.root == inner) << s.what;
    }
}

TEST_F(UiCanvasUpdate, RectanglesWrittenBetweenPassesMoveTheirChildren) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect(canvas->gameObject(), "Panel", {0, 0}, {0, 0}, {100, 50}, {200, 100});
    RectTransform* inner = MakeRect(panel->gameObject(), "Inner", {1, 1}, {1, 1}, {}, {10, 10});
    CanvasUpdate::Run();
    const Vec3 before = inner->transform().position();
    panel->SetSizeDelta({300, 100});
    CanvasUpdate::Run();
    EXPECT_FLOAT_EQ(inner->transform().position().x - before.x, 50) << "the upper-right anchor moved";
}

}  // namespace
