// The canvas pass keeps what it found in a canvas's tree between passes: every change of the tree's shape
// still reaches the drawing order, and field writes still reach the rectangles.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/ui/UiTestKit.h"

using namespace engine;

namespace engine {
// Prints a failed comparison of world positions readably.
inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
}  // namespace engine

namespace {

// Runs canvas passes over small trees and compares the layers, roots and transforms they leave
// behind with values worked out by hand. Four of the five tests walk a table: apply one change,
// run a pass, check. The steps share one tree and build on each other, so inserting, removing or
// reordering a step shifts the expectations after it. Drawn runs the pass itself and serves the
// two tests about drawing order; the other three call the pass directly and read positions.
class UiCanvasUpdate : public ui_test::UiFixture {
protected:
    // The graphics of the last pass in drawing order, by object name, one string per layer.
    static std::vector<std::string> Drawn() {
        CanvasUpdate::Run();
        std::vector<std::string> out;
        for (const CanvasUpdate::Layer& layer : CanvasUpdate::Layers()) {
            std::string names;
            // References that no longer resolve are skipped. A layer without graphics still adds
            // an empty string below, so the result keeps one entry per layer.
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
    // This pass runs before the panel and the second canvas exist, so both have to be picked up as
    // additions to a tree that was already seen.
    ASSERT_EQ(Drawn(), (std::vector<std::string>{"A B"}));
    SceneObject* panel = MakeRect(root, "Panel", {0, 0}, {1, 1}, {}, {})->gameObject();
    Canvas* other = MakeCanvas("Other");

    struct Step {
        std::string what;
        std::function<void()> change;
        std::vector<std::string> drawn;
    };
    // C is made under the panel and so comes and goes with the panel's active state, while A and B
    // hang directly from the canvas. The empty second string stands for Other, which has a layer
    // before it has a graphic; destroying the panel at the end leaves the first canvas in the same
    // state.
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
             // C leaves the first layer for one of its own, placed last. The step after this
             // writes nothing but the overrideSorting field, and C has to fall back into the first
             // layer behind B.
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
    // Disabling the outer canvas makes inner the root, and B is drawn without A. An enabled outer
    // canvas on an inactive object remains the root although nothing is drawn; the empty list
    // there means no layers at all, not one empty layer. Disabling the canvas in that state does
    // not alter the drawing, so only the root checks below can notice it.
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
        // B belongs to inner in all the steps; what varies is whether inner is its own root.
        EXPECT_EQ(b->canvas(), inner) << s.what;
        EXPECT_EQ(inner->rootCanvas(), s.root) << s.what;
        EXPECT_EQ(inner->isRootCanvas(), s.root == inner) << s.what;
    }
}

TEST_F(UiCanvasUpdate, RectanglesWrittenBetweenPassesMoveTheirChildren) {
    Canvas* canvas = MakeCanvas();
    // No pivot is passed, and the expected numbers rest on a centred one: 200 wide at x = 100, the
    // panel spans 0 to 200, and inner sits on its upper-right corner.
    RectTransform* panel = MakeRect(canvas->gameObject(), "Panel", {0, 0}, {0, 0}, {100, 50}, {200, 100});
    RectTransform* inner = MakeRect(panel->gameObject(), "Inner", {1, 1}, {1, 1}, {}, {10, 10});
    // Settles the layout first, so that the position read next is a laid-out one and the
    // difference below comes from the resize alone.
    CanvasUpdate::Run();
    const Vec3 before = inner->transform().position();
    // Around a centred pivot the extra 100 of width goes half to each side, so the right edge
    // moves from 200 to 250.
    panel->SetSizeDelta({300, 100});
    CanvasUpdate::Run();
    EXPECT_FLOAT_EQ(inner->transform().position().x - before.x, 50) << "the upper-right anchor moved";
}

// A pass over a tree where nothing was written since the last one leaves the rectangles alone; every kind of
// write between passes still reaches them in the next pass: a rectangle's values, a transform placed directly
// (taken over as the anchored position), a rectangle under an object without one, the screen, the scaler and
// the canvas's own transform.
TEST_F(UiCanvasUpdate, EveryWriteBetweenQuietPassesReachesTheRectanglesInTheNextPass) {
    Canvas* canvas = MakeCanvas();
    CanvasScaler* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    SceneObject* root = canvas->gameObject();
    RectTransform* panel = MakeRect(root, "Panel", {0, 0}, {0, 0}, {100, 50}, {200, 100});
    RectTransform* inner = MakeRect(panel->gameObject(), "Inner", {1, 1}, {1, 1}, {}, {10, 10});
    // Anchored to the canvas's upper-right corner, so its position reveals the canvas size: 800 by
    // 600 puts it at (790, 590).
    RectTransform* corner = MakeRect(root, "Corner", {1, 1}, {1, 1}, {-10, -10}, {20, 20});
    // The holder has no RectTransform. It sits at the panel's pivot, so deep starts at (100, 50) +
    // (1, 2) = (101, 52), and resizing the panel around that pivot does not move it.
    SceneObject* holder = SceneObject::Create("Holder", panel->gameObject());
    RectTransform* deep = MakeRect(holder, "Deep", {0, 0}, {0, 0}, {1, 2}, {4, 4});
    auto at = [](RectTransform* rt) {
        const Vec3 p = rt->transform().position();
        return Vec2{p.x, p.y};
    };
    CanvasUpdate::Run();
    ASSERT_EQ(at(inner), (Vec2{200, 100}));

    struct Step {
        std::string what;
        std::function<void()> change;
        Vec2 inner, corner, deep;
        // Measured in canvas units rather than screen pixels, so the scale factor in the last step
        // leaves it unchanged.
        Vec2 innerAnchored;
    };
    // Local zero puts inner on the panel's pivot at (100, 50). The panel is 300 wide by then, its
    // corner is at (250, 100), and the anchored position becomes (-150, -50). The pass overrides
    // the position and scale written to the canvas itself, so those two rows repeat the numbers
    // before them. Scale factor 2 doubles the distances: the corner goes to 1000 - 20 = 980 and
    // 600 - 20 = 580, and deep from (107, 58) to (214, 116).
    const Step steps[] = {
        {"nothing written", [] {}, {200, 100}, {790, 590}, {101, 52}, {0, 0}},
        {"nothing written again", [] {}, {200, 100}, {790, 590}, {101, 52}, {0, 0}},
        {"the panel resized", [&] { panel->SetSizeDelta({300, 100}); }, {250, 100}, {790, 590}, {101, 52}, {0, 0}},
        {"the inner transform placed directly", [&] { inner->transform().SetLocalPosition({0, 0, 0}); },
         {100, 50}, {790, 590}, {101, 52}, {-150, -50}},
        {"a rectangle under an object without one", [&] { deep->SetAnchoredPosition({5, 6}); }, {100, 50},
         {790, 590}, {105, 56}, {-150, -50}},
        {"a transform under an object without a rectangle placed directly",
         [&] { deep->transform().SetLocalPosition({7, 8, 0}); }, {100, 50}, {790, 590}, {107, 58}, {-150, -50}},
        {"the screen resized", [] { Screen::SetResolution(1000, 600, false); }, {100, 50}, {990, 590},
         {107, 58}, {-150, -50}},
        {"the canvas's own transform placed directly",
         [&] { canvas->transform().SetLocalPosition({0, 0, 0}); }, {100, 50}, {990, 590}, {107, 58},
         {-150, -50}},
        {"the canvas's own scale written", [&] { canvas->transform().SetLocalScale({3, 3, 3}); }, {100, 50},
         {990, 590}, {107, 58}, {-150, -50}},
        {"the scaler's setting written", [&] { scaler->scaleFactor = 2; }, {200, 100}, {980, 580}, {214, 116},
         {-150, -50}},
    };
    for (const Step& s : steps) {
        s.change();
        CanvasUpdate::Run();
        EXPECT_EQ(at(inner), s.inner) << s.what;
        EXPECT_EQ(at(corner), s.corner) << s.what;
        EXPECT_EQ(at(deep), s.deep) << s.what;
        EXPECT_EQ(inner->anchoredPosition(), s.innerAnchored) << s.what;
    }
}

// A camera-bound canvas follows every change of what places it: its camera moved (also through the camera's
// parent), the lens, the plane's distance, and its own transform written by other code.
TEST_F(UiCanvasUpdate, ACameraBoundCanvasFollowsItsCameraAndLensBetweenQuietPasses) {
    // The camera hangs under a rig so that one step can move it without writing to its own
    // transform.
    SceneObject* rig = SceneObject::Create("Rig");
    SceneObject* camObject = SceneObject::Create("UICamera", rig);
    camObject->transform().SetLocalPosition({0, 0, -20});
    Camera* cam = camObject->AddComponent<Camera>();
    Canvas* canvas = MakeCanvas();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 10;
    CanvasUpdate::Run();

    struct Step {
        std::string what;
        std::function<void()> change;
    };
    // The lens steps change the canvas's size but not its place. The last two steps write the
    // canvas's own transform, and the pass has to replace both values with those derived from the
    // camera.
    const Step steps[] = {
        {"nothing written", [] {}},
        {"the camera moved", [&] { camObject->transform().SetLocalPosition({3, 0, -20}); }},
        {"the camera's parent moved", [&] { rig->transform().SetLocalPosition({0, 5, 0}); }},
        {"the camera turned", [&] { camObject->transform().SetLocalEulerAngles({0, 30, 0}); }},
        {"the field of view", [&] { cam->fieldOfView = 90; }},
        {"orthographic", [&] {
             // From here the view is 2 * 4 = 8 units high at any distance, so the next step moves
             // the canvas without resizing it.
             cam->orthographic = true;
             cam->orthographicSize = 4;
         }},
        {"the plane's distance", [&] { canvas->planeDistance = 5; }},
        {"the canvas placed directly", [&] { canvas->transform().SetPosition({1, 1, 1}); }},
        {"the canvas turned directly", [&] { canvas->transform().SetLocalEulerAngles({10, 0, 0}); }},
    };
    for (const Step& s : steps) {
        s.change();
        CanvasUpdate::Run();
        const Transform& ct = cam->transform();
        // Reads planeDistance and the camera afresh in each step, so the expectation follows the
        // change just made.
        const Vec3 want = ct.position() + ct.forward() * canvas->planeDistance;
        const Vec3 got = canvas->transform().position();
        EXPECT_NEAR(got.x, want.x, 1e-4f) << s.what;
        EXPECT_NEAR(got.y, want.y, 1e-4f) << s.what;
        EXPECT_NEAR(got.z, want.z, 1e-4f) << s.what;
        // World height of what the camera sees at the plane. With a field of view of 90 degrees
        // and a distance of 10 it is 2 * 10 * tan(45 degrees) = 20.
        const float height = cam->orthographic
                                 ? 2 * cam->orthographicSize
                                 : 2 * canvas->planeDistance * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
        // 600 is the screen height in pixels, so the scale is world units per pixel: 20 / 600 is
        // about 0.0333 in perspective, 8 / 600 about 0.0133 in orthographic.
        EXPECT_NEAR(canvas->transform().lossyScale().y, height / 600, 1e-6f) << s.what;
        // Position and scale would not reveal a canvas turned on the spot, so the directions are
        // compared too.
        const Vec3 facing = canvas->transform().forward(), camFacing = ct.forward();
        EXPECT_NEAR(facing.x, camFacing.x, 1e-5f) << s.what;
        EXPECT_NEAR(facing.y, camFacing.y, 1e-5f) << s.what;
        EXPECT_NEAR(facing.z, camFacing.z, 1e-5f) << s.what;
    }
}

}  // namespace
