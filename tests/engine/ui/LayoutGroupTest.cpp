// Horizontal, vertical and grid layout groups and content size fitters.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestKit.h"

using namespace engine;

namespace {

class UiLayoutGroups : public ui_test::UiFixture {
protected:
    RectTransform* Panel(Vec2 size) {
        Canvas* canvas = MakeCanvas();
        return MakeRect(canvas->gameObject(), "Panel", {0, 0}, {0, 0}, {100, 100}, size, {0, 0});
    }
    RectTransform* Child(RectTransform* parent, const std::string& name, float prefW, float prefH,
                         float flexW = -1) {
        auto* rt = MakeRect(parent->gameObject(), name, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10});
        auto* e = rt->gameObject()->AddComponent<LayoutElement>();
        e->preferredWidth = prefW;
        e->preferredHeight = prefH;
        e->flexibleWidth = flexW;
        return rt;
    }
};

TEST_F(UiLayoutGroups, AVerticalGroupStacksChildrenAtTheirPreferredHeights) {
    RectTransform* panel = Panel({200, 300});
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->padding = {5, 5, 10, 10};
    group->spacing = 4;
    group->childForceExpandHeight = false;
    RectTransform* a = Child(panel, "A", 50, 30);
    RectTransform* b = Child(panel, "B", 50, 40);
    RectTransform* skipped = Child(panel, "Skipped", 50, 40);
    skipped->GetComponent<LayoutElement>()->ignoreLayout = true;
    RectTransform* c = Child(panel, "C", 50, 50);
    // Screen rectangles: the panel spans x 100..300 and y 100..400, children from its top down.
    Rect ra = ScreenRect(a), rb = ScreenRect(b), rc = ScreenRect(c);
    EXPECT_FLOAT_EQ(ra.yMax(), 390);
    EXPECT_FLOAT_EQ(ra.height, 30);
    EXPECT_FLOAT_EQ(rb.yMax(), 356);
    EXPECT_FLOAT_EQ(rc.yMax(), 312);
    EXPECT_FLOAT_EQ(rc.height, 50);
    EXPECT_FLOAT_EQ(ra.x, 105);
    EXPECT_FLOAT_EQ(ra.width, 190);  // widths expand to the padded panel
    EXPECT_FLOAT_EQ(ScreenRect(skipped).height, 10);
    EXPECT_FLOAT_EQ(group->preferredSize(1), 10 + 30 + 4 + 40 + 4 + 50 + 10);
}

TEST_F(UiLayoutGroups, AHorizontalGroupSharesFreeSpaceByFlexibility) {
    RectTransform* panel = Panel({400, 50});
    auto* group = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    group->spacing = 10;
    RectTransform* a = Child(panel, "A", 100, 20, 1);
    RectTransform* b = Child(panel, "B", 50, 20, 3);
    RectTransform* c = Child(panel, "C", 30, 20);
    // 400 - 200 (preferred widths and spacing) = 200 free: a quarter to A, three quarters to B.
    EXPECT_FLOAT_EQ(ScreenRect(a).width, 150);
    EXPECT_FLOAT_EQ(ScreenRect(b).width, 200);
    EXPECT_FLOAT_EQ(ScreenRect(c).width, 30);
    EXPECT_FLOAT_EQ(ScreenRect(c).xMax(), 500);
    // Without flexible children the row keeps its preferred widths, aligned by the group.
    a->GetComponent<LayoutElement>()->flexibleWidth = -1;
    b->GetComponent<LayoutElement>()->flexibleWidth = -1;
    group->childAlignment = TextAnchor::MiddleRight;
    EXPECT_FLOAT_EQ(ScreenRect(a).x, 100 + 400 - 200);
    EXPECT_FLOAT_EQ(ScreenRect(a).height, 50);
}

TEST_F(UiLayoutGroups, AGridFillsRowsFromItsCorner) {
    RectTransform* panel = Panel({300, 300});
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {50, 40};
    grid->spacing = {10, 5};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Child(panel, "Cell" + std::to_string(i), -1, -1));
    Rect third = ScreenRect(cells[2]), second = ScreenRect(cells[1]);
    EXPECT_FLOAT_EQ(second.x, 160);
    EXPECT_FLOAT_EQ(second.yMax(), 400);
    EXPECT_FLOAT_EQ(third.x, 100);
    EXPECT_FLOAT_EQ(third.yMax(), 355);
    EXPECT_FLOAT_EQ(third.width, 50);
    EXPECT_FLOAT_EQ(grid->preferredSize(1), 3 * 40 + 2 * 5);
    grid->startCorner = GridCorner::LowerRight;
    // From the lower-right corner the first cell takes the right column of the bottom row.
    EXPECT_FLOAT_EQ(ScreenRect(cells[0]).xMax(), 210);
    EXPECT_FLOAT_EQ(ScreenRect(cells[0]).y, 400 - 130);
}

TEST_F(UiLayoutGroups, FittersSizeTextsAndGroupsToTheirContent) {
    RectTransform* panel = Panel({200, 10});
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    panel->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) Child(panel, "Row" + std::to_string(i), -1, 25);
    EXPECT_FLOAT_EQ(ScreenRect(panel).height, 75);
    EXPECT_FLOAT_EQ(ScreenRect(panel).y, 100);  // pivot at the bottom: it grows upwards

    auto* labelRect = MakeRect(panel->gameObject()->parent(), "Label", {0, 0}, {0, 0}, {}, {10, 10}, {0, 0});
    auto* label = labelRect->gameObject()->AddComponent<Text>();
    label->SetText("Wide enough");
    label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    auto* fitter = labelRect->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = FitMode::PreferredSize;
    fitter->verticalFit = FitMode::PreferredSize;
    Rect r = ScreenRect(labelRect);
    EXPECT_NEAR(r.width, label->preferredWidth(), 0.01f);
    EXPECT_GT(r.width, 50);
    EXPECT_NEAR(r.height, label->preferredHeight(), 0.01f);
}

TEST_F(UiLayoutGroups, OnePassSizesNestedGroupsChildrenFirstAndLeavesEveryRectangleSynced) {
    RectTransform* panel = Panel({200, 300});
    auto* column = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->childForceExpandHeight = false;
    // Two rows whose heights come from their own children: each row must be asked before the column.
    RectTransform* rows[2];
    const float heights[2][2] = {{20, 30}, {40, 10}};
    for (int i = 0; i < 2; ++i) {
        rows[i] = MakeRect(panel->gameObject(), "Row" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                           {10, 10});
        auto* row = rows[i]->gameObject()->AddComponent<HorizontalLayoutGroup>();
        row->childForceExpandWidth = false;
        for (int k = 0; k < 2; ++k) Child(rows[i], "Cell" + std::to_string(k), 50, heights[i][k]);
    }
    // A plain rectangle below a laid-out cell, which no group places: it follows its parent's new place.
    SceneObject* cell = rows[1]->gameObject()->FindChild("Cell0");
    RectTransform* mark = MakeRect(cell, "Mark", {1, 1}, {1, 1}, {}, {4, 4});

    CanvasUpdate::Run();
    EXPECT_FLOAT_EQ(column->preferredSize(1), 70) << "the rows' heights were known when the column read them";
    const Vec3 markAfterPass = mark->transform().localPosition();
    const Vec3 cellAfterPass = cell->transform().localPosition();
    mark->SyncHierarchy();
    EXPECT_EQ(mark->transform().localPosition(), markAfterPass) << "the pass left the rectangle unsynced";
    EXPECT_EQ(cell->transform().localPosition(), cellAfterPass);
    // Each row is its preferred height plus an equal share of the free space.
    EXPECT_FLOAT_EQ(rows[0]->GetComponent<HorizontalLayoutGroup>()->preferredSize(1), 30);
    EXPECT_FLOAT_EQ(rows[1]->GetComponent<HorizontalLayoutGroup>()->preferredSize(1), 40);
    const Rect top = ScreenRect(rows[0]), bottom = ScreenRect(rows[1]);
    EXPECT_FLOAT_EQ(bottom.height - top.height, 10);
    EXPECT_FLOAT_EQ(top.yMax(), 400);
    EXPECT_FLOAT_EQ(bottom.yMax(), top.yMin());
}

// A pass over a tree whose rectangles were all synced runs only the groups while nothing is written; a group
// whose own settings changed (no rectangle written before the pass) still leaves everything below the children
// it moves synced in that same pass, as does a size reported anew.
TEST_F(UiLayoutGroups, ASettingChangedBetweenPassesReachesEveryRectangleBelowInOnePass) {
    RectTransform* panel = Panel({200, 300});
    SceneObject* plain = MakeRect(panel->gameObject(), "Plain", {0, 0}, {1, 1}, {}, {})->gameObject();
    RectTransform* list = MakeRect(plain, "List", {0, 0}, {1, 1}, {}, {});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    Child(list, "A", 50, 30);
    RectTransform* b = Child(list, "B", 50, 40);
    RectTransform* mark = MakeRect(b->gameObject(), "Mark", {1, 1}, {1, 1}, {}, {4, 4});
    auto expectSynced = [&](const char* what) {
        const Vec3 afterPass = mark->transform().localPosition(), bAfterPass = b->transform().localPosition();
        mark->SyncHierarchy();
        EXPECT_EQ(b->transform().localPosition(), bAfterPass) << what;
        EXPECT_EQ(mark->transform().localPosition(), afterPass) << what;
    };
    CanvasUpdate::Run();
    const Rect before = ScreenRect(mark);
    CanvasUpdate::Run();
    EXPECT_EQ(ScreenRect(mark), before) << "a pass with nothing changed moves nothing";

    // The mark hangs from B's upper-right corner: it moves in B when B's size changes.
    group->padding = {0, 10, 0, 0};
    CanvasUpdate::Run();
    expectSynced("padding");
    EXPECT_FLOAT_EQ(ScreenRect(mark).xMax(), before.xMax() - 10);

    b->GetComponent<LayoutElement>()->preferredHeight = 60;
    CanvasUpdate::Run();
    expectSynced("a reported size");
    EXPECT_FLOAT_EQ(ScreenRect(mark).yMin(), before.yMin());
    EXPECT_FLOAT_EQ(ScreenRect(b).height, 60);
}

// A tree laid out and then left alone is not laid out again; every change of what the pass reads still
// reaches the rectangles: the tree comes out as one built with the change from the start. (Changes whose
// result depends on the tree's past, such as a group that stops sizing its children, are left out.)
TEST_F(UiLayoutGroups, AQuietTreeLaidOutAgainFollowsEveryChangeOfWhatThePassReads) {
    auto small = Sprite::Create(std::make_shared<Texture>(40, 20));
    auto large = Sprite::Create(std::make_shared<Texture>(80, 60));
    struct Tree {
        RectTransform* panel;
        VerticalLayoutGroup* group;
        ContentSizeFitter* fitter;
        Text* text;
        Image* image;
        LayoutElement* element;
        SceneObject* hidden;
    };
    auto build = [&](const std::string& name) {
        Tree t;
        t.panel = Panel({200, 10});
        t.panel->gameObject()->name = name;
        t.group = t.panel->gameObject()->AddComponent<VerticalLayoutGroup>();
        t.group->childForceExpandHeight = false;
        t.fitter = t.panel->gameObject()->AddComponent<ContentSizeFitter>();
        t.fitter->verticalFit = FitMode::PreferredSize;
        auto* textRect = MakeRect(t.panel->gameObject(), "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10});
        t.text = textRect->gameObject()->AddComponent<Text>();
        t.text->SetText("A few words that wrap");
        auto* imageRect = MakeRect(t.panel->gameObject(), "Image", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10});
        t.image = imageRect->gameObject()->AddComponent<Image>();
        t.image->SetSprite(small);
        t.element = Child(t.panel, "Element", 50, 25)->GetComponent<LayoutElement>();
        t.hidden = Child(t.panel, "Hidden", 50, 15)->gameObject();
        t.hidden->SetActive(false);
        return t;
    };
    auto rects = [](const Tree& t) {
        std::vector<Rect> out{ScreenRect(t.panel)};
        for (const auto& c : t.panel->gameObject()->children())
            out.push_back(ScreenRect(c->GetComponent<RectTransform>()));
        return out;
    };
    struct Case {
        std::string what;
        std::function<void(Tree&)> change;
    };
    const Case cases[] = {
        {"text", [](Tree& t) { t.text->SetText("Many more words that wrap onto more lines than before"); }},
        {"font size", [](Tree& t) { t.text->SetFontSize(22); }},
        {"line spacing", [](Tree& t) { t.text->SetLineSpacing(2); }},
        {"sprite", [&](Tree& t) { t.image->SetSprite(large); }},
        {"pixels per unit", [](Tree& t) { t.image->SetPixelsPerUnitMultiplier(0.5f); }},
        {"an element's size written", [](Tree& t) { t.element->preferredHeight = 45; }},
        {"an element's minimum written", [](Tree& t) { t.element->minHeight = 35; }},
        {"an element switched off", [](Tree& t) { t.element->SetEnabled(false); }},
        {"the group's spacing written", [](Tree& t) { t.group->spacing = 7; }},
        {"the group's order", [](Tree& t) { t.group->reverseArrangement = true; }},
        {"the fitter's mode", [](Tree& t) { t.fitter->verticalFit = FitMode::MinSize; }},
        {"a child switched on", [](Tree& t) { t.hidden->SetActive(true); }},
        {"the panel narrowed",
         [](Tree& t) {
             t.panel->SetSizeDelta({90, t.panel->sizeDelta().y});
         }},
    };
    for (const Case& c : cases) {
        Tree kept = build("Kept");
        for (int i = 0; i < 3; ++i) CanvasUpdate::Run();
        const std::vector<Rect> before = rects(kept);
        c.change(kept);
        Tree fresh = build("Fresh");
        c.change(fresh);
        for (int i = 0; i < 3; ++i) CanvasUpdate::Run();
        EXPECT_NE(rects(fresh), before) << c.what << " changes nothing to test";
        EXPECT_EQ(rects(kept), rects(fresh)) << c.what;
        Destroy(kept.panel->gameObject()->parent());
        Destroy(fresh.panel->gameObject()->parent());
        world().Step();
    }
}

}  // namespace
