// The outline effects' copies: eight outline copies (diagonals scaled onto the circle, straight ones at the
// distance) behind the graphic, nine quarter-alpha soft-shadow copies around the shadow offset, each drawn
// first and the untouched graphic last.
#include "ui/screens/BetterOutlineGeneric.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"
#include "ui/screens/SoftShadowGeneric.h"

namespace {

using MeshEffectTest = testing_support::WorldFixture;

// One white quad from (0, 0) to (10, 10): six stream vertices.
engine::VertexHelper Quad(uint8_t alpha = 255) {
    engine::VertexHelper vh;
    const engine::Color32 c{255, 255, 255, alpha};
    // Corner 0 lies at the origin and comes first in the vertex stream, so the first vertex of a
    // copied quad reads directly as that copy's offset.
    engine::UIVertex q[4] = {
        engine::UIVertex::Make({0, 0}, c, {0, 0}), engine::UIVertex::Make({0, 10}, c, {0, 1}),
        engine::UIVertex::Make({10, 10}, c, {1, 1}), engine::UIVertex::Make({10, 0}, c, {1, 0})};
    vh.AddUIVertexQuad(q);
    return vh;
}

// Expands the quads into triangles, six vertices for each quad, in drawing order: earlier vertices
// lie behind later ones.
std::vector<engine::UIVertex> StreamOf(const engine::VertexHelper& vh) {
    std::vector<engine::UIVertex> s;
    vh.GetUIVertexStream(s);
    return s;
}

TEST_F(MeshEffectTest, AnOutlineOfTwoPutsDiagonalCopiesOnTheCircleAndTheGraphicLast) {
    auto* o = engine::SceneObject::Create("Label")->AddComponent<game::BetterOutlineGeneric>();
    // A black effect on a white graphic lets the red channel tell a copy (0) from the graphic
    // (255).
    o->SetEffectColor({0, 0, 0, 1});
    o->SetEffectDistance({2, 2});
    engine::VertexHelper vh = Quad();
    o->ModifyMesh(vh);
    const std::vector<engine::UIVertex> s = StreamOf(vh);
    // Eight copies and the graphic make 9 quads, 54 vertices. Copy n starts at 6n, so the graphic
    // starts at 48.
    ASSERT_EQ(s.size(), 9u * 6u);
    // The first vertex of the quad sits at (0, 0); each copy's first vertex shows its offset.
    const engine::Vec2 expected[8] = {{-1.414f, -1.414f},
                                      {-1.414f, 1.414f},
                                      {1.414f, -1.414f},
                                      {1.414f, 1.414f},
                                      {-2, 0},
                                      {2, 0},
                                      {0, -2},
                                      {0, 2}};
    for (int copy = 0; copy < 8; ++copy) {
        SCOPED_TRACE(copy);
        EXPECT_NEAR(s[copy * 6].position.x, expected[copy].x, 1e-4f);
        EXPECT_NEAR(s[copy * 6].position.y, expected[copy].y, 1e-4f);
        EXPECT_EQ(s[copy * 6].color.r, 0);
        EXPECT_EQ(s[copy * 6].color.a, 255);
    }
    EXPECT_EQ(s[48].position, (engine::Vec3{0, 0, 0})) << "the graphic itself, on top";
    EXPECT_EQ(s[48].color.r, 255);
}

TEST_F(MeshEffectTest, ASoftShadowDrawsNineQuarterAlphaCopiesAroundItsOffset) {
    auto* sh = engine::SceneObject::Create("Title")->AddComponent<game::SoftShadowGeneric>();
    sh->SetEffectColor({0, 0, 0, 1});
    sh->SetEffectDistance({3, -3});
    // With a spread of 1 the copies form a 3 x 3 grid around (3, -3): x runs from 2 to 4 and y
    // from -4 to -2.
    sh->m_BlurSpread = 1;
    engine::VertexHelper vh = Quad();
    sh->ModifyMesh(vh);
    const std::vector<engine::UIVertex> s = StreamOf(vh);
    ASSERT_EQ(s.size(), 10u * 6u);
    // The order counts as well: the centre copy comes first, then the neighbours by rising x and,
    // within one x, by rising y.
    const engine::Vec2 expected[9] = {{3, -3}, {2, -4}, {2, -3}, {2, -2}, {3, -4},
                                      {3, -2}, {4, -4}, {4, -3}, {4, -2}};
    for (int copy = 0; copy < 9; ++copy) {
        SCOPED_TRACE(copy);
        EXPECT_EQ(s[copy * 6].position, (engine::Vec3{expected[copy].x, expected[copy].y, 0}));
        // 255 x 0.25 = 63.75, which rounds to 64.
        EXPECT_EQ(s[copy * 6].color.a, 64) << "alpha 1 x 0.25 of an opaque graphic";
    }
    // The graphic follows the nine copies, at 9 x 6 = 54, with its own alpha unchanged.
    EXPECT_EQ(s[54].color.a, 255);

    // With the graphic's alpha taken in, a half-transparent graphic casts an eighth.
    engine::VertexHelper faint = Quad(128);
    // The effect is reused as it stands; only the graphic's alpha differs. 128 x 0.25 = 32.
    sh->ModifyMesh(faint);
    EXPECT_EQ(StreamOf(faint)[0].color.a, 32);
}

TEST_F(MeshEffectTest, AnInactiveEffectLeavesTheMeshAloneAndASetterAsksForARebuild) {
    engine::SceneObject* label = engine::SceneObject::Create("Banner");
    label->AddComponent<engine::RectTransform>()->SetSizeDelta({40, 20});
    auto* image = label->AddComponent<engine::Image>();
    // The shadow sits on the same object as the image, so the image's rebuild runs it and a change
    // to the shadow can mark the image dirty.
    auto* sh = label->AddComponent<game::SoftShadowGeneric>();
    sh->SetEnabled(false);
    engine::VertexHelper vh = Quad();
    sh->ModifyMesh(vh);
    // Six vertices are the bare quad: a disabled effect adds no copies, even when ModifyMesh is
    // called directly.
    EXPECT_EQ(StreamOf(vh).size(), 6u);

    sh->SetEnabled(true);
    image->Rebuild();
    EXPECT_EQ(image->mesh().size(), 60u);
    // The rebuild must clear the flag first, or the check after the setter would prove nothing.
    EXPECT_FALSE(image->verticesAreDirty());
    sh->SetBlurSpread(4);
    EXPECT_TRUE(image->verticesAreDirty());
    image->Rebuild();
    // Vertex 0 belongs to the centre copy and vertex 6 to the first neighbour, one spread to the
    // left. Their difference is -4 whatever the shadow distance is, because that offset cancels
    // out.
    EXPECT_FLOAT_EQ(image->mesh()[6].position.x - image->mesh()[0].position.x, -4.0f);
}

}  // namespace
