// The skew: each corner of the box moves by its own offset and the points between by bilinear blending; the
// full rectangle can stand in for the vertices' box, and a box without width or height still moves.
#include "ui/screens/SkewEffectGeneric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"

namespace {

using SkewEffectGenericTest = testing_support::WorldFixture;

engine::VertexHelper Box(float x0, float y0, float x1, float y1) {
    engine::VertexHelper vh;
    const engine::Color32 c{255, 255, 255, 255};
    engine::UIVertex q[4] = {
        engine::UIVertex::Make({x0, y0}, c, {0, 0}), engine::UIVertex::Make({x0, y1}, c, {0, 1}),
        engine::UIVertex::Make({x1, y1}, c, {1, 1}), engine::UIVertex::Make({x1, y0}, c, {1, 0})};
    vh.AddUIVertexQuad(q);
    return vh;
}

std::vector<engine::Vec2> Corners(const engine::VertexHelper& vh) {
    std::vector<engine::UIVertex> s;
    vh.GetUIVertexStream(s);
    std::vector<engine::Vec2> out;
    for (const engine::UIVertex& v : s) out.push_back({v.position.x, v.position.y});
    return out;
}

TEST_F(SkewEffectGenericTest, EachCornerMovesByItsOwnOffset) {
    struct Case {
        const char* name;
        engine::Vec2 ul, ur, ll, lr;
        // Where the quad's corners (0,0) (0,10) (10,10) (10,0) end up.
        engine::Vec2 lowerLeft, upperLeft, upperRight, lowerRight;
    };
    const Case cases[] = {
        {"upper right only", {}, {10, 0}, {}, {}, {0, 0}, {0, 10}, {30, 10}, {20, 0}},
        {"a slanted banner", {-4, 0}, {-4, 0}, {4, 0}, {4, 0}, {4, 0}, {-4, 10}, {16, 10}, {24, 0}},
        {"lifted left side", {0, 3}, {}, {0, 3}, {}, {0, 3}, {0, 13}, {20, 10}, {20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* skew = engine::SceneObject::Create("Banner")->AddComponent<game::SkewEffectGeneric>();
        skew->SetUpperLeftOffset(c.ul), skew->SetUpperRightOffset(c.ur);
        skew->SetLowerLeftOffset(c.ll), skew->SetLowerRightOffset(c.lr);
        engine::VertexHelper vh = Box(0, 0, 20, 10);
        skew->ModifyMesh(vh);
        const std::vector<engine::Vec2> p = Corners(vh);
        ASSERT_EQ(p.size(), 6u);
        EXPECT_EQ(p[0], c.lowerLeft);
        EXPECT_EQ(p[1], c.upperLeft);
        EXPECT_EQ(p[2], c.upperRight);
        EXPECT_EQ(p[4], c.lowerRight);
    }
}

TEST_F(SkewEffectGenericTest, TheMiddleBlendsAndTheFullRectangleCanBeTheBox) {
    engine::SceneObject* o = engine::SceneObject::Create("Title");
    o->AddComponent<engine::RectTransform>()->SetSizeDelta({40, 20});  // (-20, -10) to (20, 10)
    auto* skew = o->AddComponent<game::SkewEffectGeneric>();
    skew->SetUpperRightOffset({8, 0});
    engine::VertexHelper middle = Box(-20, -10, 20, 10);
    skew->ModifyMesh(middle);
    EXPECT_EQ(Corners(middle)[2], (engine::Vec2{28, 10}));

    // A glyph in the middle of the rectangle: with its own box it would be a corner; in the full rectangle it
    // moves by a quarter of the corner's offset.
    skew->SetUseFullRect(true);
    engine::VertexHelper glyph = Box(-2, -2, 2, 2);
    skew->ModifyMesh(glyph);
    EXPECT_FLOAT_EQ(Corners(glyph)[2].x, 2 + 8 * 0.6f * 0.55f);
    EXPECT_FLOAT_EQ(Corners(glyph)[0].x, -2 + 8 * 0.4f * 0.45f);
}

TEST_F(SkewEffectGenericTest, ABoxWithoutWidthOrHeightMovesByItsEdgesAverageAndStaysFinite) {
    auto* skew = engine::SceneObject::Create("Rule")->AddComponent<game::SkewEffectGeneric>();
    skew->SetUpperLeftOffset({2, 0});
    skew->SetUpperRightOffset({6, 0});
    engine::VertexHelper line = Box(5, 0, 5, 10);  // no width
    skew->ModifyMesh(line);
    for (engine::Vec2 p : Corners(line)) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_FLOAT_EQ(p.x, 5 + (p.y > 5 ? 4.0f : 0.0f)) << "the top moves by the upper corners' mean";
    }
    engine::VertexHelper dot = Box(1, 1, 1, 1);
    skew->ModifyMesh(dot);
    for (engine::Vec2 p : Corners(dot)) EXPECT_FLOAT_EQ(p.x, 1 + 2.0f);  // half of the upper mean
    engine::VertexHelper empty;
    skew->ModifyMesh(empty);
    EXPECT_EQ(empty.currentVertCount(), 0);
}

}  // namespace
