// The two-colour vertex gradient: whole-graphic and per-quad colouring, the colour modes, the alpha rule, a
// flat graphic, and a disabled effect.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/VertexHelper.h"
#include "support/WorldFixture.h"
#include "ui/screens/GradientGeneric.h"

using namespace game;
using engine::Color;
using engine::Color32;
using engine::UIVertex;

namespace {

// Colours small quads with a red-to-blue gradient and compares the resulting vertex colours. The
// factory puts a fresh effect on its own object, and tests change its settings between runs where
// one effect serves several cases. Most checks pass a mesh through ModifyMesh and read it back as
// a triangle stream, while the colour modes are checked directly on Combine. Expected colours
// follow from vertex positions in global mode and from the vertex index in local mode.
class GradientGenericTest : public testing_support::WorldFixture {
protected:
    GradientGeneric* Make(GradientGeneric::GradientMode mode, GradientGeneric::GradientDirection direction) {
        auto* effect = engine::SceneObject::Create("Gradient")->AddComponent<GradientGeneric>();
        effect->setGradientMode(mode);
        effect->setGradientDirection(direction);
        effect->setFirstColor(Color::red());
        effect->setSecondColor(Color::blue());
        return effect;
    }
    // One quad from (0, 0) to (w, h), corners upper-left, upper-right, lower-right, lower-left.
    static engine::VertexHelper Quad(float w, float h, Color32 color = {255, 255, 255, 255}) {
        engine::VertexHelper vh;
        // The corner order matters to local mode, which goes by index and not by position.
        const UIVertex quad[4] = {UIVertex::Make({0, h}, color, {}), UIVertex::Make({w, h}, color, {}),
                                  UIVertex::Make({w, 0}, color, {}), UIVertex::Make({0, 0}, color, {})};
        vh.AddUIVertexQuad(quad);
        return vh;
    }
    static std::vector<UIVertex> Stream(const engine::VertexHelper& vh) {
        std::vector<UIVertex> stream;
        // A quad becomes two triangles with the corners 0, 1, 2 and 2, 3, 0, so corners 0 and 2
        // appear twice.
        vh.GetUIVertexStream(stream);
        return stream;
    }
};

TEST_F(GradientGenericTest, AGlobalVerticalGradientStartsWithTheFirstColourAtTheTop) {
    GradientGeneric* effect =
        Make(GradientGeneric::GradientMode::Global, GradientGeneric::GradientDirection::Vertical);
    engine::VertexHelper vh;
    // Top, middle and bottom rows of a 2 x 2 strip.
    const Color32 white{255, 255, 255, 255};
    // The two quads meet at y = 50. Both must give that row the same colour, which holds only if
    // the gradient spans the whole mesh and does not restart in each quad.
    const UIVertex upper[4] = {UIVertex::Make({0, 100}, white, {}), UIVertex::Make({10, 100}, white, {}),
                               UIVertex::Make({10, 50}, white, {}), UIVertex::Make({0, 50}, white, {})};
    const UIVertex lower[4] = {UIVertex::Make({0, 50}, white, {}), UIVertex::Make({10, 50}, white, {}),
                               UIVertex::Make({10, 0}, white, {}), UIVertex::Make({0, 0}, white, {})};
    vh.AddUIVertexQuad(upper);
    vh.AddUIVertexQuad(lower);
    effect->ModifyMesh(vh);
    for (const UIVertex& v : Stream(vh)) {
        // Halfway down, red and blue are each 0.5 x 255 = 127.5, which rounds to 128.
        const Color32 expected = v.position.y == 100  ? Color32(255, 0, 0, 255)
                                 : v.position.y == 50 ? Color32(128, 0, 128, 255)
                                                      : Color32(0, 0, 255, 255);
        EXPECT_EQ(v.color, expected) << "at y " << v.position.y;
    }

    // The same effect is turned sideways: the left edge takes the first colour, the right edge the
    // second.
    effect->setGradientDirection(GradientGeneric::GradientDirection::Horizontal);
    engine::VertexHelper wide = Quad(40, 10);
    effect->ModifyMesh(wide);
    for (const UIVertex& v : Stream(wide))
        EXPECT_EQ(v.color, v.position.x == 0 ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255));
}

TEST_F(GradientGenericTest, LocalModeColoursEachQuadByItsVertexIndex) {
    struct Case {
        GradientGeneric::GradientDirection direction;
        // For each of the six stream vertices, whether it takes the first colour. With the corners
        // in the order 0, 1, 2, 2, 3, 0, the vertical case marks the upper corners 0 and 1, and
        // the horizontal case the left corners 0 and 3.
        bool firstAt[6];
    };
    const Case cases[] = {
        {GradientGeneric::GradientDirection::Vertical, {true, true, false, false, false, true}},
        {GradientGeneric::GradientDirection::Horizontal, {true, false, false, false, true, true}},
    };
    for (const Case& c : cases) {
        GradientGeneric* effect = Make(GradientGeneric::GradientMode::Local, c.direction);
        engine::VertexHelper vh = Quad(20, 20);
        effect->ModifyMesh(vh);
        const std::vector<UIVertex> stream = Stream(vh);
        // Stops here if the stream has another length, since the loop below indexes six entries.
        ASSERT_EQ(stream.size(), 6u);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(stream[k].color, c.firstAt[k] ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255))
                << "vertex " << k << " of direction " << static_cast<int>(c.direction);
    }
}

TEST_F(GradientGenericTest, ColourModesAndTheGraphicsAlpha) {
    GradientGeneric* effect =
        Make(GradientGeneric::GradientMode::Local, GradientGeneric::GradientDirection::Vertical);
    struct Case {
        GradientGeneric::ColorMode mode;
        Color gradient;
        bool useGraphicAlpha;
        Color32 vertex;
        Color32 expected;
    };
    // With the graphic's alpha taken in, the alphas multiply: 128 x 0.5 = 64, and 128 x 1 = 128.
    // Without it Override uses the gradient's own alpha, 0.5 x 255 rounded to 128. Multiplying by
    // white changes nothing. Adding 0.5 to a red of 200 gives more than 255 and is capped there,
    // while the other channels gain 0.
    const Case cases[] = {
        {GradientGeneric::ColorMode::Override,
         {1, 1, 1, 0.5f},
         true,
         {200, 100, 50, 128},
         {255, 255, 255, 64}},
        {GradientGeneric::ColorMode::Override, {1, 1, 1, 1}, true, {200, 100, 50, 128}, {255, 255, 255, 128}},
        {GradientGeneric::ColorMode::Override,
         {1, 1, 1, 0.5f},
         false,
         {200, 100, 50, 128},
         {255, 255, 255, 128}},
        {GradientGeneric::ColorMode::Multiply,
         Color::white(),
         true,
         {200, 100, 50, 255},
         {200, 100, 50, 255}},
        {GradientGeneric::ColorMode::Additive,
         {0.5f, 0, 0, 0},
         false,
         {200, 100, 50, 255},
         {255, 100, 50, 255}},
    };
    for (const Case& c : cases) {
        // Both settings are written for every case, because the one effect would otherwise carry
        // them over from the case before.
        effect->setColorMode(c.mode);
        effect->setUseGraphicAlpha(c.useGraphicAlpha);
        EXPECT_EQ(effect->Combine(c.vertex, c.gradient), c.expected) << "mode " << static_cast<int>(c.mode);
    }
}

TEST_F(GradientGenericTest, AFlatGraphicTakesTheFirstColourAndADisabledEffectLeavesTheMesh) {
    GradientGeneric* effect =
        Make(GradientGeneric::GradientMode::Global, GradientGeneric::GradientDirection::Vertical);
    // With a height of 0 the top and bottom coincide, so a vertex's place in the gradient cannot
    // be found by dividing by the height; the first colour is used instead.
    engine::VertexHelper flat = Quad(30, 0);
    effect->ModifyMesh(flat);
    for (const UIVertex& v : Stream(flat))
        EXPECT_EQ(v.color, Color32(255, 0, 0, 255)) << "no division by zero";

    effect->SetEnabled(false);
    // Four different channel values, none of them a gradient colour, so a changed or swapped
    // channel would show.
    engine::VertexHelper untouched = Quad(30, 30, {10, 20, 30, 40});
    effect->ModifyMesh(untouched);
    for (const UIVertex& v : Stream(untouched)) EXPECT_EQ(v.color, Color32(10, 20, 30, 40));
}

}  // namespace
