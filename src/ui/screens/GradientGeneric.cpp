// GradientGeneric: the per-quad and whole-graphic colouring of the vertex stream.
#include "ui/screens/GradientGeneric.h"

#include <algorithm>
#include <limits>
#include <typeinfo>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/SameBits.h"

namespace game {

// Gives each vertex of a graphic a gradient colour, taken from its place in the whole mesh or in
// its own quad, and merges it with the colour the vertex already has. The setters only store a
// value and mark the graphic dirty; the work is done in ModifyMesh, which reads the triangle
// stream, passes each colour through Combine and writes the stream back. CollectMeshInputs lists
// the values that this result depends on, so a new field used in ModifyMesh belongs there too.
VQZ_COMPONENT(GradientGeneric, engine::BaseMeshEffect) {
    GradientGeneric::DefineFields(r);
}

void GradientGeneric::DefineFields(engine::TypeBuilderFor<GradientGeneric>& r) {
    VQZ_FIELDS(r, m_GradientMode, m_GradientDirection, m_ColorMode, m_FirstColor, m_SecondColor,
               m_UseGraphicAlpha);
}

void GradientGeneric::setGradientMode(GradientMode value) {
    // Setting an equal value again costs no rebuild; the other setters work the same way.
    if (engine::AssignIfChanged(m_GradientMode, value)) MarkGraphicDirty();
}
void GradientGeneric::setGradientDirection(GradientDirection value) {
    if (engine::AssignIfChanged(m_GradientDirection, value)) MarkGraphicDirty();
}
void GradientGeneric::setColorMode(ColorMode value) {
    if (engine::AssignIfChanged(m_ColorMode, value)) MarkGraphicDirty();
}
void GradientGeneric::setFirstColor(engine::Color value) {
    if (engine::AssignIfChanged(m_FirstColor, value)) MarkGraphicDirty();
}
void GradientGeneric::setSecondColor(engine::Color value) {
    if (engine::AssignIfChanged(m_SecondColor, value)) MarkGraphicDirty();
}
void GradientGeneric::setUseGraphicAlpha(bool value) {
    if (engine::AssignIfChanged(m_UseGraphicAlpha, value)) MarkGraphicDirty();
}

bool GradientGeneric::InputsBehindSetters() const {
    // The exact type is compared, so a derived class, which may have inputs unknown here, gets
    // false until it overrides this itself.
    return typeid(*this) == typeid(GradientGeneric);
}

bool GradientGeneric::CollectMeshInputs(engine::MeshInputs& in) const {
    if (typeid(*this) != typeid(GradientGeneric)) return false;
    in.Add(IsActive());
    in.Add(m_GradientMode);
    in.Add(m_GradientDirection);
    in.Add(m_ColorMode);
    in.Add(m_FirstColor);
    in.Add(m_SecondColor);
    in.Add(m_UseGraphicAlpha);
    return true;
}

engine::Color32 GradientGeneric::Combine(engine::Color32 vertex, engine::Color gradient) const {
    const engine::Color c = vertex.ToColor();
    engine::Color result = gradient;
    // Override needs no branch, as result already holds the plain gradient colour.
    if (m_ColorMode == ColorMode::Additive)
        result = c + gradient;
    else if (m_ColorMode == ColorMode::Multiply)
        result = c * gradient;
    engine::Color32 out = engine::Color32::From(result);
    // The graphic's own alpha scales the result in whole numbers, rounded down: a vertex alpha of
    // 128 and an out alpha of 128 give 16384 / 255 = 64.
    if (m_UseGraphicAlpha) out.a = static_cast<uint8_t>((static_cast<int>(vertex.a) * out.a) / 255);
    return out;
}

void GradientGeneric::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    if (stream.empty()) return;
    const bool vertical = m_GradientDirection == GradientDirection::Vertical;
    if (m_GradientMode == GradientMode::Global) {
        // The bounds start inside out, so the first vertex replaces all four.
        float minX = std::numeric_limits<float>::max(), minY = minX;
        float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
        for (const engine::UIVertex& v : stream) {
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y);
            maxY = std::max(maxY, v.position.y);
        }
        const float span = vertical ? maxY - minY : maxX - minX;
        for (engine::UIVertex& v : stream) {
            // A graphic with no extent along the gradient takes the first colour throughout.
            float t = 0.0f;
            // t runs from the top down or from left to right: with minY 0 and maxY 40, a vertex at
            // y 30 gets 0.25, three quarters first colour.
            if (span > 0.0f) t = vertical ? (maxY - v.position.y) / span : (v.position.x - minX) / span;
            v.color =
                Combine(v.color, engine::Color::Lerp(m_FirstColor, m_SecondColor, engine::Mathf::Clamp01(t)));
        }
    } else {
        for (size_t i = 0; i < stream.size(); ++i) {
            // Six stream entries form one quad of two triangles. Entries 0 and 5 take the first
            // colour in both directions, joined by 1 when vertical and by 4 when horizontal; 2 and
            // 3 take the second.
            const size_t k = i % 6;
            const bool first = vertical ? (k == 0 || k == 1 || k == 5) : (k == 0 || k == 4 || k == 5);
            stream[i].color = Combine(stream[i].color, first ? m_FirstColor : m_SecondColor);
        }
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

}  // namespace game
