// Graphics keep their mesh between canvas updates only while nothing it is built from changed: every field
// written directly, on the graphic, its rectangle, its parent or its mesh effects, still reaches the mesh.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/VertexGradient.h"
#include "tests/engine/ui/UiTestKit.h"

using namespace engine;

namespace {

class UiGraphicMesh : public ui_test::UiFixture {};

// A graphic in a panel of its own.
struct Piece {
    RectTransform* panel;
    Graphic* graphic;
};

bool SameMesh(const std::vector<UIVertex>& a, const std::vector<UIVertex>& b) {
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
    auto bordered = Sprite::Create(texture, {0, 0, 32, 32}, {0.5f, 0.5f}, 100, {8, 8, 8, 8});
    auto right = Sprite::Create(texture, {32, 0, 32, 32}, {0.5f, 0.5f}, 100, {});

    struct Case {
        std::string what;
        std::function<void(Piece&)> make;    // before the first build
        std::function<void(Piece&)> change;  // written after it
    };
    auto image = [](Piece& s) { return static_cast<Image*>(s.graphic); };
    const Case cases[] = {
        {"image colour", nullptr, [](Piece& s) { s.graphic->color = Color::red(); }},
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
             s.graphic->rectTransform()->SetAnchorMin({0, 0});
             s.graphic->rectTransform()->SetAnchorMax({1, 1});
             s.graphic->rectTransform()->SetSizeDelta({});
         },
         [](Piece& s) {
             s.panel->SetSizeDelta({300, 20});
         }},
        {"sprite swapped", [&](Piece& s) { image(s)->sprite = plain; },
         [&](Piece& s) { image(s)->sprite = right; }},
        {"sprite's own rectangle", [&](Piece& s) { image(s)->sprite = Sprite::Create(texture); },
         [&](Piece& s) {
             image(s)->sprite->rect = {16, 0, 16, 32};
         }},
        {"type", [&](Piece& s) { image(s)->sprite = bordered; },
         [&](Piece& s) { image(s)->type = ImageType::Sliced; }},
        {"fill amount",
         [&](Piece& s) {
             image(s)->type = ImageType::Filled;
             image(s)->fillMethod = FillMethod::Radial360;
         },
         [&](Piece& s) { image(s)->fillAmount = 0.3f; }},
        {"fill origin and direction",
         [&](Piece& s) {
             image(s)->type = ImageType::Filled;
             image(s)->fillAmount = 0.4f;
         },
         [&](Piece& s) {
             image(s)->fillOrigin = 2;
             image(s)->fillClockwise = false;
         }},
        {"preserved aspect", [&](Piece& s) { image(s)->sprite = plain; },
         [&](Piece& s) { image(s)->preserveAspect = true; }},
        {"outline distance and colour", [](Piece& s) { s.graphic->gameObject()->AddComponent<Outline>(); },
         [](Piece& s) {
             auto* outline = s.graphic->GetComponent<Outline>();
             outline->effectDistance = {4, 5};
             outline->effectColor = Color::blue();
         }},
        {"shadow's use of the graphic's alpha",
         [](Piece& s) {
             s.graphic->color.a = 0.5f;
             s.graphic->gameObject()->AddComponent<Shadow>();
         },
         [](Piece& s) { s.graphic->GetComponent<Shadow>()->useGraphicAlpha = false; }},
        {"gradient colours", [](Piece& s) { s.graphic->gameObject()->AddComponent<VertexGradient>(); },
         [](Piece& s) {
             auto* gradient = s.graphic->GetComponent<VertexGradient>();
             gradient->startColor = Color::green();
             gradient->axis = GradientAxis::Horizontal;
         }},
        {"raw image part shown", nullptr,
         [](Piece& s) {
             static_cast<RawImage*>(s.graphic)->uvRect = {0.5f, 0, 0.5f, 1};
         }},
    };

    Canvas* canvas = MakeCanvas();
    auto makePiece = [&](const Case& c, const std::string& name) {
        Piece s;
        s.panel = MakeRect(canvas->gameObject(), name, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 100});
        auto* rt = MakeRect(s.panel->gameObject(), "Graphic", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {120, 40});
        if (c.what.rfind("raw image", 0) == 0)
            s.graphic = rt->gameObject()->AddComponent<RawImage>();
        else
            s.graphic = rt->gameObject()->AddComponent<Image>();
        if (c.make) c.make(s);
        return s;
    };
    for (const Case& c : cases) {
        Piece kept = makePiece(c, "Kept");
        Canvas::ForceUpdateCanvases();
        const std::vector<UIVertex> before = kept.graphic->mesh();
        Canvas::ForceUpdateCanvases();
        EXPECT_TRUE(SameMesh(kept.graphic->mesh(), before)) << c.what << ": an unchanged graphic's mesh";
        c.change(kept);
        // The same graphic made with the change before its first build shows what the change must give.
        Piece fresh = makePiece(c, "Fresh");
        c.change(fresh);
        Canvas::ForceUpdateCanvases();
        EXPECT_FALSE(SameMesh(fresh.graphic->mesh(), before)) << c.what << " changes nothing to test";
        EXPECT_TRUE(SameMesh(kept.graphic->mesh(), fresh.graphic->mesh())) << c.what;
        Destroy(kept.panel->gameObject());
        Destroy(fresh.panel->gameObject());
        world().Step();
    }
}

// Inputs are gathered again into the room of the last gathering: only the values of this one count.
TEST(MeshInputsTest, GatheringsAreEqualOnlyForTheSameValuesInTheSameOrder) {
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
