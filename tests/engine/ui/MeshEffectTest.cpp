// The mesh-effect hook on graphics (gradient, outline, an effect of the game's own) and the image meshes
// it receives: simple, nine-sliced and filled.
#include <gtest/gtest.h>

#include "engine/content/Reflection.h"
#include "engine/render/Sprite.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexGradient.h"
#include "tests/engine/ui/UiTestKit.h"

using namespace engine;

// An effect of the kind the game adds: it sees the stream as a triangle list and rewrites it.
class UiSkewSpy : public BaseMeshEffect {
public:
    // Counted before the IsActive() check, so a call made while the effect is disabled still shows
    // here.
    int calls = 0;
    // Stream length at the last call made while active. A disabled call returns before writing it,
    // so the old value stays.
    size_t seen = 0;
    void ModifyMesh(VertexHelper& vh) override {
        ++calls;
        if (!IsActive()) return;
        std::vector<UIVertex> stream;
        vh.GetUIVertexStream(stream);
        seen = stream.size();
        // Shears the mesh: vertices above the local origin move 10 to the right and the rest stay,
        // so a test can find the effect in the top edge alone.
        for (UIVertex& v : stream) v.position.x += v.position.y > 0 ? 10.0f : 0.0f;
        // The rewritten stream is a local vector, so it outlives the Clear. Without the Clear the
        // unskewed triangles would stay in the mesh beside the skewed ones.
        vh.Clear();
        vh.AddUIVertexTriangleStream(stream);
    }
};
VQZ_COMPONENT(UiSkewSpy, engine::BaseMeshEffect) {}

namespace {

class UiMeshEffects : public ui_test::UiFixture {
protected:
    // Both anchors sit at the canvas centre and the rectangle is centred on its own origin, so a
    // {100, 40} image spans x -50 to 50 and y -20 to 20. The tests lean on this when they tell top
    // from bottom by the sign of y.
    Image* MakeImage(Vec2 size) {
        Canvas* canvas = MakeCanvas();
        auto* rt = MakeRect(canvas->gameObject(), "Image", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
        return rt->gameObject()->AddComponent<Image>();
    }
    // Adds up half the absolute cross product of each triangle, so winding does not matter.
    // Overlapping triangles count twice, which makes an overlap show as too large an area. An
    // empty mesh gives 0.
    static float Area(const std::vector<UIVertex>& tris) {
        float a = 0;
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            Vec3 p = tris[i].position, q = tris[i + 1].position, r = tris[i + 2].position;
            a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
        }
        return a;
    }
};

TEST_F(UiMeshEffects, AGlobalVerticalGradientRunsFromTopToBottom) {
    Image* image = MakeImage({100, 40});
    auto* gradient = image->gameObject()->AddComponent<VertexGradient>();
    gradient->SetColors(Color::red(), Color::blue());
    Canvas::ForceUpdateCanvases();
    // A simple image has vertices just at its corners, here y = 20 and y = -20, so each one
    // carries an end colour of the gradient and no blend.
    for (const UIVertex& v : image->mesh()) {
        if (v.position.y > 0)
            EXPECT_EQ(v.color, Color32(255, 0, 0, 255));
        else
            EXPECT_EQ(v.color, Color32(0, 0, 255, 255));
    }
    // A new colour shows at the next rebuild; a disabled effect leaves the graphic's own colour.
    gradient->SetColors(Color::green(), Color::green());
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(image->mesh().front().color, Color32(0, 255, 0, 255));
    gradient->SetEnabled(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(image->mesh().front().color, Color32(255, 255, 255, 255));
}

TEST_F(UiMeshEffects, AnOutlineDrawsFourOffsetCopiesBehindTheGraphic) {
    Image* image = MakeImage({100, 40});
    image->SetColor(Color(1, 1, 1, 0.5f));
    auto* outline = image->gameObject()->AddComponent<Outline>();
    outline->SetEffectColor(Color::black());
    outline->SetEffectDistance({2, 3});
    Canvas::ForceUpdateCanvases();
    const auto& mesh = image->mesh();
    // Four copies and the graphic itself, at six stream vertices per quad: 5 * 6 = 30.
    ASSERT_EQ(mesh.size(), 30u);
    const Vec2 offsets[4] = {{2, 3}, {2, -3}, {-2, 3}, {-2, -3}};
    for (int copy = 0; copy < 4; ++copy)
        for (int k = 0; k < 6; ++k) {
            const UIVertex& shadow = mesh[size_t(copy * 6 + k)];
            // The graphic's own quad comes last, at index 24, so it is drawn over the copies.
            const UIVertex& original = mesh[size_t(24 + k)];
            EXPECT_FLOAT_EQ(shadow.position.x, original.position.x + offsets[copy].x);
            EXPECT_FLOAT_EQ(shadow.position.y, original.position.y + offsets[copy].y);
            // 1 * 0.5 * 255 is 127.5, which is stored as 128.
            EXPECT_EQ(shadow.color, Color32(0, 0, 0, 128));  // effect alpha times the graphic's
        }
    EXPECT_EQ(mesh[24].color, Color32(255, 255, 255, 128));
}

TEST_F(UiMeshEffects, TheHookSeesEveryRebuildOfImagesAndTexts) {
    Image* image = MakeImage({100, 40});
    auto* spy = image->gameObject()->AddComponent<UiSkewSpy>();
    Canvas::ForceUpdateCanvases();
    Canvas::ForceUpdateCanvases();
    // Nothing changed between the two updates, yet the hook ran twice: a forced update rebuilds
    // the mesh and offers it to the effects each time.
    EXPECT_EQ(spy->calls, 2);
    EXPECT_EQ(spy->seen, 6u);
    float top = -1e9f;
    for (const UIVertex& v : image->mesh())
        if (v.position.y > 0) top = std::max(top, v.position.x);
    // The right edge at 50 plus the skew of 10. An unmodified mesh would give 50.
    EXPECT_FLOAT_EQ(top, 60);

    auto* textRect = MakeRect(image->gameObject()->parent(), "Label", {0, 0}, {0, 0}, {}, {300, 50}, {0, 0});
    auto* text = textRect->gameObject()->AddComponent<Text>();
    text->SetText("Hi there");
    auto* textSpy = textRect->gameObject()->AddComponent<UiSkewSpy>();
    Canvas::ForceUpdateCanvases();
    // "Hi there" has eight characters, but the space makes no quad, which leaves seven.
    EXPECT_EQ(textSpy->seen, 7u * 6u);
    // Effects run in component order; a disabled one is offered the mesh and leaves it alone.
    textSpy->SetEnabled(false);
    Canvas::ForceUpdateCanvases();
    // One call from the update while enabled and one from the update after disabling. The count
    // seen stays at 42 because the second call returned early.
    EXPECT_EQ(textSpy->calls, 2);
    EXPECT_EQ(textSpy->seen, 7u * 6u);
}

TEST_F(UiMeshEffects, NineSlicedImagesKeepTheirBordersAtAnySize) {
    auto tex = std::make_shared<Texture>(32, 32);
    Image* image = MakeImage({200, 100});
    // The sprite covers the whole 32-pixel texture, so its 8-pixel borders put the inner cuts at 8
    // / 32 = 0.25 and at 0.75 in texture coordinates.
    image->SetSprite(Sprite::Create(tex, {0, 0, 32, 32}, {0.5f, 0.5f}, 100, {8, 8, 8, 8}));
    image->SetType(ImageType::Sliced);
    Canvas::ForceUpdateCanvases();
    ASSERT_EQ(image->mesh().size(), 9u * 6u);
    float minX = 1e9f, innerX = 1e9f;
    for (const UIVertex& v : image->mesh()) {
        minX = std::min(minX, v.position.x);
        // The window around 0.25 picks the vertices on the left inner cut, whatever order the nine
        // cells are written in.
        if (v.uv0.x > 0.2f && v.uv0.x < 0.3f) innerX = std::min(innerX, v.position.x);
    }
    EXPECT_FLOAT_EQ(minX, -100);
    EXPECT_FLOAT_EQ(innerX, -92);  // the 8-pixel border stays 8 units wide
    image->SetFillCenter(false);
    Canvas::ForceUpdateCanvases();
    // The middle cell of the three by three grid is dropped and the eight around it stay.
    EXPECT_EQ(image->mesh().size(), 8u * 6u);
    // Smaller than its borders: the borders shrink to meet.
    image->rectTransform()->SetSizeDelta({10, 10});
    Canvas::ForceUpdateCanvases();
    // Two borders of 8 need 16 units but the box has 10. The centre is still switched off, so the
    // borders alone must cover the full 10 * 10, with neither overlap nor overhang.
    EXPECT_NEAR(Area(image->mesh()), 100, 0.01f);
}

TEST_F(UiMeshEffects, FilledImagesCoverTheirFillAmount) {
    Image* image = MakeImage({100, 100});
    image->SetType(ImageType::Filled);
    // One image runs through the cases in turn, so each case sets method, origin and amount
    // together and inherits none from the one before.
    struct Case {
        FillMethod method;
        int origin;
        float amount;
    };
    // Amounts whose sweep ends on a corner or an edge middle, where the covered share equals the amount.
    const Case cases[] = {{FillMethod::Horizontal, 0, 0.3f},  {FillMethod::Vertical, 1, 0.6f},
                          {FillMethod::Radial90, 2, 0.5f},    {FillMethod::Radial180, 1, 0.5f},
                          {FillMethod::Radial360, 3, 0.625f}, {FillMethod::Radial360, 0, 0.0f}};
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        Canvas::ForceUpdateCanvases();
        // The full image is 100 * 100, so an amount of 0.3 must cover 3000. On a radial fill the
        // share and the amount part between such points: a quarter of a right angle swept from a
        // corner covers tan(22.5°) / 2, about 0.207, and not 0.25.
        EXPECT_NEAR(Area(image->mesh()), 10000 * c.amount, 1.0f) << EnumName(c.method) << " " << c.amount;
    }
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillOrigin(1);
    image->SetFillAmount(0.25f);
    Canvas::ForceUpdateCanvases();
    // Origin 1 fills from the right: a quarter of 100 leaves x from 25 to 50. Filling from the
    // left would give -50 to -25.
    for (const UIVertex& v : image->mesh()) EXPECT_GE(v.position.x, 25 - 1e-3f);
}

}  // namespace
