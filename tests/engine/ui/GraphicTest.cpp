// Graphics keep their mesh between canvas updates only while nothing it is built from changed: every value
// set on the graphic, its rectangle, its parent, its canvas or its mesh effects still reaches the mesh, and a
// graphic handed the values it holds is not built again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexGradient.h"
#include "tests/engine/ui/UiTestKit.h"

using namespace engine;

namespace {

// Adds nothing to the shared fixture; it only gives the tests below a suite name of their own.
class UiGraphicMesh : public ui_test::UiFixture {};

// A graphic in a panel of its own.
struct Piece {
    // The graphic's parent. One case resizes it to reach a stretched graphic, and the end of each
    // round destroys it together with the graphic below it.
    RectTransform* panel;
    // Held as the base type. Cases cast it down without a check, so the component makePiece picks
    // must be the one the case casts to.
    Graphic* graphic;
};

// Compares vertex by vertex in order, on position, colour, uv0 and texture slot. The same vertices
// in another order count as a different mesh, and two empty meshes count as the same.
bool SameMesh(const std::vector<UIVertex>& a, const std::vector<UIVertex>& b) {
    // Has to come first: the loop indexes b with a's size.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!(a[i].position == b[i].position) || !(a[i].color == b[i].color) || !(a[i].uv0 == b[i].uv0) ||
            a[i].textureSlot != b[i].textureSlot)
            return false;
    return true;
}

TEST_F(UiGraphicMesh, AKeptMeshFollowsEveryInputWrittenDirectly) {
    auto texture = std::make_shared<Texture>(64, 32);
    auto plain = Sprite::Create(texture, {0, 0, 32, 32}, {0.5f, 0.5f}, 100, {});
    // Eight pixels of border on each side leave a 16 pixel centre (32 - 8 - 8), so slicing has
    // something to cut.
    auto bordered = Sprite::Create(texture, {0, 0, 32, 32}, {0.5f, 0.5f}, 100, {8, 8, 8, 8});
    // Has the size, pivot and texture of the plain sprite and differs only in the half of the
    // texture it shows, so a swap between the two has to be noticed through the texture
    // coordinates.
    auto right = Sprite::Create(texture, {32, 0, 32, 32}, {0.5f, 0.5f}, 100, {});

    struct Case {
        // More than a label for failures: makePiece chooses the component from how this text
        // begins.
        std::string what;
        // May be null when the graphic needs no preparation.
        std::function<void(Piece&)> make;    // before the first build
        // Runs on both the kept and the fresh piece and is called without a null check, so every
        // case must supply one.
        std::function<void(Piece&)> change;  // written after it
    };
    auto image = [](Piece& s) { return static_cast<Image*>(s.graphic); };
    const Case cases[] = {
        {"image colour", nullptr, [](Piece& s) { s.graphic->SetColor(Color::red()); }},
        {"rectangle size", nullptr,
         [](Piece& s) {
             s.graphic->rectTransform()->SetSizeDelta({30, 70});
         }},
        {"rectangle pivot", nullptr,
         [](Piece& s) {
             s.graphic->rectTransform()->SetPivot({0, 1});
         }},
        {"parent size of a stretched image",
         [](Piece& s) {
             // Anchors at the parent's corners with no size delta make the graphic exactly as
             // large as its panel, 200 by 100.
             s.graphic->rectTransform()->SetAnchorMin({0, 0});
             s.graphic->rectTransform()->SetAnchorMax({1, 1});
             s.graphic->rectTransform()->SetSizeDelta({});
         },
         [](Piece& s) {
             // Nothing is written on the graphic itself: its rectangle goes from 200 by 100 to 300
             // by 20 through its anchors alone.
             s.panel->SetSizeDelta({300, 20});
         }},
        {"sprite swapped", [&](Piece& s) { image(s)->SetSprite(plain); },
         [&](Piece& s) { image(s)->SetSprite(right); }},
        // A sprite is shared: one written in place, or its texture resized, is noticed too.
        {"sprite's own rectangle", [&](Piece& s) { image(s)->SetSprite(Sprite::Create(texture)); },
         [&](Piece& s) {
             // Writes the sprite's field directly, so no setter of the image runs. Each piece gets
             // its own sprite from the case's first step, so writing the kept one's does not touch
             // the fresh one's.
             image(s)->sprite()->rect = {16, 0, 16, 32};
         }},
        {"sprite's texture resized",
         [&](Piece& s) { image(s)->SetSprite(Sprite::Create(std::make_shared<Texture>(64, 32))); },
         [&](Piece& s) { image(s)->sprite()->texture->Resize(32, 32); }},
        {"type", [&](Piece& s) { image(s)->SetSprite(bordered); },
         [&](Piece& s) { image(s)->SetType(ImageType::Sliced); }},
        {"fill amount",
         [&](Piece& s) {
             image(s)->SetType(ImageType::Filled);
             image(s)->SetFillMethod(FillMethod::Radial360);
         },
         [&](Piece& s) { image(s)->SetFillAmount(0.3f); }},
        {"fill origin and direction",
         [&](Piece& s) {
             image(s)->SetType(ImageType::Filled);
             // The fill must be partial: a full image would look the same from any origin and in
             // either direction.
             image(s)->SetFillAmount(0.4f);
         },
         [&](Piece& s) {
             image(s)->SetFillOrigin(2);
             image(s)->SetFillClockwise(false);
         }},
        {"preserved aspect", [&](Piece& s) { image(s)->SetSprite(plain); },
         [&](Piece& s) { image(s)->SetPreserveAspect(true); }},
        {"canvas's pixels per unit for a sliced image",
         [&](Piece& s) {
             image(s)->SetSprite(bordered);
             image(s)->SetType(ImageType::Sliced);
         },
         [&](Piece& s) {
             Canvas* c = s.graphic->canvas();
             // The change runs twice on one canvas, for the kept piece and then the fresh one, so
             // the second run must find the scaler the first one left instead of adding another.
             auto* scaler = c->GetComponent<CanvasScaler>();
             if (!scaler) scaler = c->gameObject()->AddComponent<CanvasScaler>();
             scaler->referencePixelsPerUnit = 50;
         }},
        {"outline distance and colour", [](Piece& s) { s.graphic->gameObject()->AddComponent<Outline>(); },
         [](Piece& s) {
             auto* outline = s.graphic->GetComponent<Outline>();
             outline->SetEffectDistance({4, 5});
             outline->SetEffectColor(Color::blue());
         }},
        {"outline switched off", [](Piece& s) { s.graphic->gameObject()->AddComponent<Outline>(); },
         [](Piece& s) { s.graphic->GetComponent<Outline>()->SetEnabled(false); }},
        {"shadow added after the first build", nullptr,
         [](Piece& s) { s.graphic->gameObject()->AddComponent<Shadow>(); }},
        {"shadow's use of the graphic's alpha",
         [](Piece& s) {
             // Half transparent on purpose: at full alpha, multiplying the shadow by the graphic's
             // alpha would change nothing and the switch could not be seen.
             s.graphic->SetColor({1, 1, 1, 0.5f});
             s.graphic->gameObject()->AddComponent<Shadow>();
         },
         [](Piece& s) { s.graphic->GetComponent<Shadow>()->SetUseGraphicAlpha(false); }},
        {"gradient colours", [](Piece& s) { s.graphic->gameObject()->AddComponent<VertexGradient>(); },
         [](Piece& s) {
             auto* gradient = s.graphic->GetComponent<VertexGradient>();
             // Only the first colour is replaced; the end colour is read back and handed in as it
             // was.
             gradient->SetColors(Color::green(), gradient->endColor());
             gradient->SetAxis(GradientAxis::Horizontal);
         }},
        {"text", [](Piece& s) { static_cast<Text*>(s.graphic)->SetText("One"); },
         [](Piece& s) { static_cast<Text*>(s.graphic)->SetText("Two"); }},
        {"text size and style", [](Piece& s) { static_cast<Text*>(s.graphic)->SetText("Size"); },
         [](Piece& s) {
             static_cast<Text*>(s.graphic)->SetFontSize(20);
             static_cast<Text*>(s.graphic)->SetFontStyle(FontStyle::Bold);
         }},
        {"text colour", [](Piece& s) { static_cast<Text*>(s.graphic)->SetText("Red"); },
         [](Piece& s) { s.graphic->SetColor(Color::red()); }},
        {"text alignment", [](Piece& s) { static_cast<Text*>(s.graphic)->SetText("Left"); },
         [](Piece& s) { static_cast<Text*>(s.graphic)->SetAlignment(TextAnchor::LowerRight); }},
        {"text on a canvas at another scale", [](Piece& s) { static_cast<Text*>(s.graphic)->SetText("Scaled"); },
         [](Piece& s) {
             Canvas* c = s.graphic->canvas();
             auto* scaler = c->GetComponent<CanvasScaler>();
             if (!scaler) scaler = c->gameObject()->AddComponent<CanvasScaler>();
             // The scale stays on the shared canvas, so the text and raw image cases after this
             // one are built at it as well.
             scaler->scaleFactor = 2;
         }},
        {"text box width of a wrapped text",
         [](Piece& s) { static_cast<Text*>(s.graphic)->SetText("Two words and more words"); },
         [](Piece& s) {
             // Halves the width from 120 to 60, so the words have to break into lines differently.
             s.graphic->rectTransform()->SetSizeDelta({60, 40});
         }},
        {"raw image part shown", nullptr,
         [](Piece& s) {
             // A plain field again, with no setter to announce the change. It selects the right
             // half: u runs from 0.5 to 1.
             static_cast<RawImage*>(s.graphic)->uvRect = {0.5f, 0, 0.5f, 1};
         }},
    };

    // One canvas serves all cases, so whatever a case sets on it carries over to the later ones.
    // Each case takes its own starting mesh, which keeps the comparisons valid.
    Canvas* canvas = MakeCanvas();
    auto makePiece = [&](const Case& c, const std::string& name) {
        Piece s;
        s.panel = MakeRect(canvas->gameObject(), name, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 100});
        auto* rt = MakeRect(s.panel->gameObject(), "Graphic", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {120, 40});
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix: "raw image part shown" gives a RawImage, "text colour" a Text, and "image
        // colour" falls through to an Image.
        if (c.what.rfind("raw image", 0) == 0)
            s.graphic = rt->gameObject()->AddComponent<RawImage>();
        else if (c.what.rfind("text", 0) == 0)
            s.graphic = rt->gameObject()->AddComponent<Text>();
        else
            s.graphic = rt->gameObject()->AddComponent<Image>();
        // Runs before any canvas update has seen the piece, so these values belong to its first
        // mesh.
        if (c.make) c.make(s);
        return s;
    };
    for (const Case& c : cases) {
        Piece kept = makePiece(c, "Kept");
        Canvas::ForceUpdateCanvases();
        // A copy, so that later builds of the graphic cannot alter what they are compared with.
        const std::vector<UIVertex> before = kept.graphic->mesh();
        Canvas::ForceUpdateCanvases();
        EXPECT_TRUE(SameMesh(kept.graphic->mesh(), before)) << c.what << ": an unchanged graphic's mesh";
        // From here until the next canvas update the kept graphic still holds the mesh built
        // without the change.
        c.change(kept);
        // The same graphic made with the change before its first build shows what the change must give.
        Piece fresh = makePiece(c, "Fresh");
        // The fresh piece has not been through a canvas update yet, so its mesh cannot be left
        // over from before the change.
        c.change(fresh);
        Canvas::ForceUpdateCanvases();
        // Guards the next check: if the change had no visible effect, a stale kept mesh would
        // equal the fresh one and pass unnoticed.
        EXPECT_FALSE(SameMesh(fresh.graphic->mesh(), before)) << c.what << " changes nothing to test";
        EXPECT_TRUE(SameMesh(kept.graphic->mesh(), fresh.graphic->mesh())) << c.what;
        Destroy(kept.panel->gameObject());
        Destroy(fresh.panel->gameObject());
        world().Step();
    }
}

// A setter handed the bits its value has asks for no rebuild (a caller may set the same colour every frame);
// any other bits do, a float's sign of zero included.
TEST_F(UiGraphicMesh, ASetterHandedTheValueItHoldsAsksForNoRebuild) {
    Canvas* canvas = MakeCanvas();
    auto* imageRect = MakeRect(canvas->gameObject(), "Image", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {50, 50});
    auto* image = imageRect->gameObject()->AddComponent<Image>();
    auto* textRect = MakeRect(canvas->gameObject(), "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {50, 50});
    auto* text = textRect->gameObject()->AddComponent<Text>();
    // Sits on the text's object, so the shadow case watches the text's vertices for the rebuild.
    auto* shadow = textRect->gameObject()->AddComponent<Shadow>();
    auto sprite = Sprite::Create(std::make_shared<Texture>(8, 8));
    // Sprite, fill amount and text are set here so the cases can hand them in again. Colour,
    // material, line spacing and shadow distance are not set, so their "same" values must match
    // what the components start with.
    image->SetSprite(sprite);
    image->SetFillAmount(0.5f);
    text->SetText("Same");
    struct Case {
        std::string what;
        Graphic* graphic;
        // The first hands in the value already held, the second a different one. The second's
        // value stays in place for the cases that follow.
        std::function<void()> same, other;
    };
    const Case cases[] = {
        {"colour", image, [&] { image->SetColor(Color::white()); }, [&] { image->SetColor(Color::red()); }},
        {"sprite", image, [&] { image->SetSprite(sprite); }, [&] { image->SetSprite(nullptr); }},
        {"fill amount, clamped", image, [&] { image->SetFillAmount(0.5f); },
         [&] { image->SetFillAmount(2); }},
        {"material", image, [&] { image->SetMaterial(nullptr); },
         [&] { image->SetMaterial(std::make_shared<Material>()); }},
        {"text", text, [&] { text->SetText("Same"); }, [&] { text->SetText("Other"); }},
        {"line spacing", text, [&] { text->SetLineSpacing(1.0f); }, [&] { text->SetLineSpacing(-0.0f); }},
        {"shadow distance", text,
         [&] {
             shadow->SetEffectDistance({1, -1});
         },
         [&] {
             shadow->SetEffectDistance({1, 1});
         }},
    };
    for (const Case& c : cases) {
        // Clears the dirty mark left by the setup or by the previous case's second setter; without
        // it the first check would fail for a reason unrelated to this case.
        Canvas::ForceUpdateCanvases();
        c.same();
        EXPECT_FALSE(c.graphic->verticesAreDirty()) << c.what << ": the same value";
        // Called while the graphic is still clean, so the mark seen next can only come from this
        // setter.
        c.other();
        EXPECT_TRUE(c.graphic->verticesAreDirty()) << c.what << ": another value";
    }
    // The fill case handed in 2, which is held as 1. That still differs from the earlier 0.5, so
    // it counted as a change.
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
}

// Inputs are gathered again into the room of the last gathering: only the values of this one count.
TEST(MeshInputsTest, GatheringsAreEqualOnlyForTheSameValuesInTheSameOrder) {
    // The third is never added to; it stands for the empty state in the last check.
    MeshInputs a, b, never;
    a.Add(1);
    a.Add(2.5f);
    b.Add(1);
    b.Add(2.5f);
    EXPECT_TRUE(a == b);
    b.Clear();
    b.Add(1);
    EXPECT_FALSE(a == b) << "a shorter gathering, the longer one's bytes still in its room";
    a.Clear();
    a.Add(1);
    EXPECT_TRUE(a == b);
    // Both sides are refilled with the same two values in opposite order, so their number is equal
    // and only the order can tell them apart.
    b.Clear();
    b.Add(2.5f);
    b.Add(1);
    a.Clear();
    a.Add(1);
    a.Add(2.5f);
    EXPECT_FALSE(a == b) << "the same values in another order";
    a.Clear();
    EXPECT_TRUE(a == never) << "empty after a clear, as one never filled";
}

}  // namespace
