// TextMesh: a line or block of text in the world, drawn from a font's glyph atlas, facing along the
// object's -z like a quad. Layout is computed headless too.
#pragma once

#include <memory>
#include <string>

#include "engine/content/Enum.h"
#include "engine/render/Font.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"

namespace engine {

VQZ_ENUM(TextAlignment, Left, Center, Right)

class TextMesh : public Renderer {
public:
    std::string text;
    std::string font = "DejaVuSans";
    int fontSize = 32;           // pixels of the glyph pictures
    float characterSize = 0.1f;  // world units per ten font pixels
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    Color color = Color::white();

    // World-space size of the laid-out text before the object's scale.
    Vec2 size();
    Bounds bounds() const override;
    void Emit(DrawContext& ctx) override;
    int CountItems() override;

private:
    void Layout();
    Mesh glyphs;  // local space; texture v in atlas pixels
    Mesh placed;  // world space, as drawn
    std::shared_ptr<Font> fontRef;
    std::string laidOutText, laidOutFont;
    int laidOutSize = 0;
    float laidOutChar = 0, laidOutSpacing = 0;
    TextAnchor laidOutAnchor{};
    TextAlignment laidOutAlignment{};
    Color laidOutColor;
    Vec2 laidOutExtent;
};

}  // namespace engine
