// Anchored, stretched and corner-pinned rectangles on scaled canvases, camera-bound canvases and
// rectangles moved by other code.
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "tests/engine/ui/UiTestKit.h"

using namespace engine;

namespace {

struct ResolutionCase {
    int width, height;
    Vec2 reference;
    // 0 follows the width and 1 the height. Between them the two ratios are blended as powers:
    // 1600 / 800 = 2 and 600 / 600 = 1 at 0.5 give 2^0.5 * 1^0.5 = 1.41421356.
    float match;
    float scale;  // expected canvas scale
};

class UiRectLayout : public ui_test::UiFixture, public ::testing::WithParamInterface<ResolutionCase> {};

// Compares field by field, so a failure tells which edge or size is off. The hundredth of a pixel
// takes up the float error that a scale such as 1.41421356 brings.
void ExpectRect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.width, want.width, 0.01f);
    EXPECT_NEAR(got.height, want.height, 0.01f);
}

TEST_P(UiRectLayout, AnchoredAndStretchedRectanglesFollowTheScaledScreen) {
    const ResolutionCase& c = GetParam();
    // The resolution is set before the canvas exists, so the canvas is created on the screen size
    // under test.
    Screen::SetResolution(c.width, c.height, false);
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = c.reference;
    scaler->matchWidthOrHeight = c.match;
    SceneObject* root = canvas->gameObject();
    // Expected rectangles are in screen pixels from the lower left corner: canvas units times s,
    // measured from 0 or back from W and H.
    const float s = c.scale, W = float(c.width), H = float(c.height);

    auto* lowerLeft = MakeRect(root, "LowerLeft", {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0});
    // The pivot is the rectangle's own upper right corner, placed 5 units in from the screen's.
    // Its left edge is therefore 5 + 40 = 45 units from the right; at 1920 pixels and scale 1.5
    // that is 1920 - 67.5 = 1852.5.
    auto* upperRight = MakeRect(root, "UpperRight", {1, 1}, {1, 1}, {-5, -5}, {40, 40}, {1, 1});
    auto* stretched = MakeRect(root, "Stretched", {0, 0}, {1, 1}, {}, {}, {0.5f, 0.5f});
    // With anchors on opposite corners the offsets are margins: 10 at the left and bottom, then 10
    // at the right and 30 at the top. The panel loses 20 units of width and 40 of height.
    stretched->SetOffsetMin({10, 10});
    stretched->SetOffsetMax({-10, -30});
    // A child centred in the stretched panel, and one stretched across its top edge.
    auto* centred =
        MakeRect(stretched->gameObject(), "Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 20});
    // Across stretched anchors the size is a difference from the parent, so -20 leaves 10 free on
    // each side. The pivot at the top edge makes the 30-unit bar hang down inside the panel.
    auto* topBar = MakeRect(stretched->gameObject(), "TopBar", {0, 1}, {1, 1}, {0, 0}, {-20, 30}, {0.5f, 1});

    // No canvas update is forced in this test: the rectangles are read straight after the setters
    // and must already show the scaled layout.
    ExpectRect(ScreenRect(lowerLeft), {10 * s, 20 * s, 100 * s, 50 * s});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), s);
    ExpectRect(ScreenRect(upperRight), {W - 45 * s, H - 45 * s, 40 * s, 40 * s});
    Rect panel{10 * s, 10 * s, W - 20 * s, H - 40 * s};
    ExpectRect(ScreenRect(stretched), panel);
    ExpectRect(ScreenRect(centred), {panel.center().x - 30 * s, panel.center().y - 10 * s, 60 * s, 20 * s});
    // At 800x600 the panel is {10, 10, 780, 560}, its top is at 570, and the bar comes out as {20,
    // 540, 760, 30}.
    ExpectRect(ScreenRect(topBar), {panel.x + 10 * s, panel.yMax() - 30 * s, panel.width - 20 * s, 30 * s});
}

INSTANTIATE_TEST_SUITE_P(TwoResolutions, UiRectLayout,
                         ::testing::Values(ResolutionCase{800, 600, {800, 600}, 0, 1.0f},
                                           ResolutionCase{1920, 1080, {1280, 720}, 0, 1.5f},
                                           ResolutionCase{1600, 600, {800, 600}, 0.5f, 1.41421356f}),
                         [](const ::testing::TestParamInfo<ResolutionCase>& info) {
                             // Becomes the test's name suffix, such as 800x600. The test framework
                             // takes letters, digits and underscores here and wants each name
                             // once, so a second case at the same resolution needs a longer name.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

using UiRectTransform = ui_test::UiFixture;

TEST_F(UiRectTransform, OffsetsAndSizeHelpersAgree) {
    Canvas* canvas = MakeCanvas();
    auto* rt = MakeRect(canvas->gameObject(), "R", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0}, {0, 40});
    Canvas::ForceUpdateCanvases();
    // The anchors span half of the 800-unit canvas and the size adds nothing: 0.5 * 800 + 0 = 400.
    EXPECT_FLOAT_EQ(rt->rect().width, 400);
    // Sets the resulting width, not the difference: with the anchors still 400 apart, the stored
    // size has to become -300.
    rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 100);
    EXPECT_FLOAT_EQ(rt->rect().width, 100);
    rt->SetInsetAndSizeFromParentEdge(RectEdge::Top, 15, 25);
    // x is the centre at 400 less half the new width. y is counted from the bottom: the top edge
    // is 15 below 600, and the height of 25 puts the lower edge at 560.
    ExpectRect(ScreenRect(rt), {350, 600 - 15 - 25, 100, 25});
    // Local points are measured from the pivot, here the centre, so this is the upper right corner
    // exactly and the edge counts as inside.
    EXPECT_TRUE(rt->ContainsLocalPoint({50, 12.5f}));
    EXPECT_FALSE(rt->ContainsLocalPoint({50.5f, 0}));
    EXPECT_TRUE(rt->ContainsScreenPoint({351, 561}));
    EXPECT_FALSE(rt->ContainsScreenPoint({351, 559}));
}

TEST_F(UiRectTransform, APositionWrittenByOtherCodeBecomesTheAnchoredPosition) {
    Canvas* canvas = MakeCanvas();
    auto* widget = MakeRect(canvas->gameObject(), "Widget", {0, 0}, {0, 0}, {50, 50}, {10, 10});
    Canvas::ForceUpdateCanvases();
    // A world-locked widget places itself in world space each frame it moves.
    widget->transform().SetPosition({300, 200, 0});
    Canvas::ForceUpdateCanvases();
    // The update takes the written transform position over into the field. Were the field to win,
    // the widget would jump back to 50, 50.
    EXPECT_FLOAT_EQ(widget->anchoredPosition().x, 300);
    EXPECT_FLOAT_EQ(widget->anchoredPosition().y, 200);
    // A resize lays the canvas out again. The lower left anchor does not move with it, so the
    // adopted position has to hold.
    Screen::SetResolution(1024, 768, false);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(widget->transform().position().x, 300, 1e-3f);
    // A later write of the field wins over the old transform position.
    widget->SetAnchoredPosition({20, 30});
    // The anchored position places the centre, so a 10-unit square at 20, 30 starts at 15, 25.
    ExpectRect(ScreenRect(widget), {15, 25, 10, 10});
}

// A rectangle synced before keeps nothing of that sync once any value it is placed from changed: it lands
// where a twin made afresh from the same values lands.
TEST_F(UiRectTransform, AResyncAfterAnyChangeLandsWhereAFreshRectangleDoes) {
    // The change receives the rectangle and its parent, so a case can alter either. The lambdas
    // capture nothing, which lets them convert to plain function pointers.
    struct Case {
        const char* what;
        void (*change)(RectTransform& rect, RectTransform& panel);
    };
    const Case cases[] = {
        {"anchored position",
         [](RectTransform& r, RectTransform&) {
             r.SetAnchoredPosition({7, -3});
         }},
        {"anchors",
         [](RectTransform& r, RectTransform&) {
             r.SetAnchorMin({0.1f, 0.2f});
             r.SetAnchorMax({0.9f, 0.2f});
         }},
        {"pivot",
         [](RectTransform& r, RectTransform&) {
             // The anchored position says where the pivot goes, so the same position with another
             // pivot puts the rectangle elsewhere.
             r.SetPivot({0, 1});
         }},
        {"the parent's size",
         [](RectTransform&, RectTransform& p) {
             p.SetSizeDelta({300, 90});
         }},
        {"the parent's anchors",
         [](RectTransform&, RectTransform& p) {
             p.SetAnchorMax({0.5f, 0.5f});
         }},
        {"the position, by other code",
         [](RectTransform& r, RectTransform&) {
             // Goes round the rectangle's fields. The twin is built from the anchored position, so
             // it lands in the same place only if the sync has turned {30, 0} into {34, 5}.
             r.transform().SetLocalPosition(r.transform().localPosition() + Vec3{4, 5, 0});
         }},
    };
    Canvas* canvas = MakeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* panel =
            MakeRect(canvas->gameObject(), "Panel", {0.25f, 0.25f}, {0.75f, 0.75f}, {10, 20}, {0, 0});
        auto* rect = MakeRect(panel->gameObject(), "Rect", {0, 0.5f}, {0, 0.5f}, {30, 0}, {40, 20});
        // This first sync leaves behind the state that the change below must make void.
        Canvas::ForceUpdateCanvases();
        c.change(*rect, *panel);
        Canvas::ForceUpdateCanvases();
        // Made after the second update, since a position written to the transform reaches
        // anchoredPosition() only during a sync.
        auto* twin = MakeRect(panel->gameObject(), "Twin", rect->anchorMin(), rect->anchorMax(),
                              rect->anchoredPosition(), rect->sizeDelta(), rect->pivot());
        Canvas::ForceUpdateCanvases();
        EXPECT_FLOAT_EQ(rect->transform().localPosition().x, twin->transform().localPosition().x);
        EXPECT_FLOAT_EQ(rect->transform().localPosition().y, twin->transform().localPosition().y);
        ExpectRect(ScreenRect(rect), ScreenRect(twin));
        Destroy(panel->gameObject());
    }
}

// The rectangle worked out from nothing kept: its own values and its ancestors', climbing to the top.
Rect FreshRect(const RectTransform& r) {
    RectTransform* p = r.parentRect();
    // Works from the top down by recursion: the parent's rectangle first, then this one inside it.
    // A rectangle without a parent, or one driven by a canvas, is given an empty parent, which
    // ends the climb.
    return r.RectWithin(p && !r.drivenByCanvas() ? FreshRect(*p) : Rect{});
}

// rect() keeps its answer between changes: after any change of what it depends on, in the rectangle itself or
// anywhere above it, it answers what the values give now.
TEST_F(UiRectTransform, AKeptRectangleFollowsEveryChangeAboveIt) {
    struct Chain {
        // top holds panel and other, and panel holds rect. other is there to be a second parent of
        // a different size.
        RectTransform *top, *panel, *rect, *other;
    };
    struct Case {
        const char* what;
        void (*change)(Chain& c);
    };
    const Case cases[] = {
        {"its own size", [](Chain& c) { c.rect->SetSizeDelta({12, 34}); }},
        {"its own anchors", [](Chain& c) { c.rect->SetAnchorMax({1, 1}); }},
        {"its own pivot", [](Chain& c) { c.rect->SetPivot({0, 1}); }},
        {"the parent's anchors", [](Chain& c) { c.panel->SetAnchorMin({0, 0}); }},
        {"the top's size", [](Chain& c) { c.top->SetSizeDelta({640, 200}); }},
        {"the top driven by a canvas", [](Chain& c) { c.top->SetDrivenByCanvas(true); }},
        {"the parent's offsets", [](Chain& c) { c.panel->SetOffsetMax({-30, -5}); }},
        {"a size along the anchors",
         [](Chain& c) { c.panel->SetSizeWithCurrentAnchors(RectAxis::Vertical, 44); }},
        {"an edge inset", [](Chain& c) { c.top->SetInsetAndSizeFromParentEdge(RectEdge::Left, 5, 90); }},
        {"a new parent", [](Chain& c) { c.rect->transform().SetParent(c.other->gameObject(), false); }},
        {"the parent's rectangle removed", [](Chain& c) { Destroy(c.panel); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto* topObject = SceneObject::Create("Top");
        Chain c{};
        // There is no canvas above the chain, so the rectangles follow from the values alone.
        c.top = topObject->AddComponent<RectTransform>();
        c.top->SetSizeDelta({400, 300});
        c.panel = MakeRect(topObject, "Panel", {0.25f, 0.5f}, {0.75f, 1}, {10, 20}, {8, 6});
        // The starting widths run 400, then 0.5 * 400 + 8 = 208 for the panel, then 0.5 * 208 + 40
        // = 144 here. Under other, which is 300 wide, the same values give 190.
        c.rect = MakeRect(c.panel->gameObject(), "Rect", {0, 0.5f}, {0.5f, 0.5f}, {30, 0}, {40, 20});
        c.other = MakeRect(topObject, "Other", {0, 0}, {1, 1}, {}, {-100, -50});
        // This read also makes the rectangle keep an answer. Without it the read after the change
        // would have nothing stale to give away.
        EXPECT_EQ(c.rect->rect(), FreshRect(*c.rect)) << "before";
        // No update follows the change, so rect() must notice it by itself. The last case destroys
        // the panel's component, and c.panel is not used after that.
        k.change(c);
        EXPECT_EQ(c.rect->rect(), FreshRect(*c.rect));
        Destroy(topObject);
    }
}

TEST_F(UiRectTransform, CameraBoundCanvasMapsScreenPointsThroughItsCamera) {
    auto* camObject = SceneObject::Create("UICamera");
    // Placed off the origin on every axis, so a mapping that leaves the camera's position out
    // misses the expected pixels.
    camObject->transform().SetLocalPosition({3, 4, -20});
    auto* cam = camObject->AddComponent<Camera>();
    cam->orthographic = true;
    // Half the view height: 14 world units fill 600 pixels, so a pixel is about 0.023 units and
    // world and screen coordinates cannot be mistaken for each other.
    cam->orthographicSize = 7;
    Canvas* canvas = MakeCanvas();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 10;
    int clicks = 0, cornerClicks = 0;
    auto* centreRt = MakeRect(canvas->gameObject(), "Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
    centreRt->gameObject()->AddComponent<Image>();
    centreRt->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    MakeButton(canvas->gameObject(), "Corner", {0, 0, 50, 50}, &cornerClicks);
    Canvas::ForceUpdateCanvases();

    Vec3 corners[4];
    centreRt->GetWorldCorners(corners);
    // Corner 0 is the lower left one: 400 - 50 and 300 - 50 in pixels. Its depth is the plane
    // distance of 10.
    Vec3 screen = cam->WorldToScreenPoint(corners[0]);
    EXPECT_NEAR(screen.x, 350, 0.05f);
    EXPECT_NEAR(screen.y, 250, 0.05f);
    EXPECT_NEAR(screen.z, 10, 1e-3f);

    events->Tap({400, 300});
    events->Tap({25, 25});
    // Lies between the two buttons, left of the centre one that starts at x = 350, so neither
    // count may rise.
    events->Tap({200, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(cornerClicks, 1);
}

}  // namespace
