// SkewEffectGeneric: the bilinear corner blend.
#include "ui/screens/SkewEffectGeneric.h"

#include <algorithm>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/SameBits.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Shifts every vertex of a graphic by a blend of four corner offsets, weighted by how near the
// vertex lies to each corner of a box. The box is the graphic's rectangle or the bounds of its
// vertices, as m_UseFullRect decides. The setters mark the graphic dirty on a real change,
// ModifyMesh does the blending on the triangle stream, and CollectMeshInputs lists what the result
// depends on.
VQZ_COMPONENT(SkewEffectGeneric, engine::BaseMeshEffect) {
    SkewEffectGeneric::DefineFields(r);
}

void SkewEffectGeneric::DefineFields(engine::TypeBuilderFor<SkewEffectGeneric>& r) {
    VQZ_FIELDS(r, m_UpperLeftOffset, m_UpperRightOffset, m_LowerLeftOffset, m_LowerRightOffset,
               m_UseFullRect);
}

void SkewEffectGeneric::SetUpperLeftOffset(engine::Vec2 v) {
    if (engine::AssignIfChanged(m_UpperLeftOffset, v)) MarkGraphicDirty();
}
void SkewEffectGeneric::SetUpperRightOffset(engine::Vec2 v) {
    if (engine::AssignIfChanged(m_UpperRightOffset, v)) MarkGraphicDirty();
}
void SkewEffectGeneric::SetLowerLeftOffset(engine::Vec2 v) {
    if (engine::AssignIfChanged(m_LowerLeftOffset, v)) MarkGraphicDirty();
}
void SkewEffectGeneric::SetLowerRightOffset(engine::Vec2 v) {
    if (engine::AssignIfChanged(m_LowerRightOffset, v)) MarkGraphicDirty();
}

void SkewEffectGeneric::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    if (stream.empty()) return;
    float left, right, top, bottom;
    engine::RectTransform* rt = GetComponent<engine::RectTransform>();
    // Without a RectTransform the vertex bounds serve as the box even when the full rectangle is
    // asked for.
    if (m_UseFullRect && rt) {
        const engine::Rect r = rt->rect();
        left = r.xMin(), right = r.xMax(), top = r.yMax(), bottom = r.yMin();
    } else {
        // The first vertex seeds the bounds, which relies on the check for an empty stream above.
        left = right = stream[0].position.x;
        top = bottom = stream[0].position.y;
        for (const engine::UIVertex& v : stream) {
            left = std::min(left, v.position.x), right = std::max(right, v.position.x);
            bottom = std::min(bottom, v.position.y), top = std::max(top, v.position.y);
        }
    }
    const float w = right - left, h = top - bottom;
    const engine::Vec2 ul = m_UpperLeftOffset, ur = m_UpperRightOffset, ll = m_LowerLeftOffset,
                       lr = m_LowerRightOffset;
    for (engine::UIVertex& v : stream) {
        // A box without width (or height) has its two edges in one place: both edges' offsets count half, so
        // the flat graphic still moves and nothing is divided by zero.
        const float e = w > 0 ? (right - v.position.x) / w : 0.5f;
        // e is 1 at the left edge and 0 at the right, f is 1 at the top and 0 at the bottom.
        // Neither is clamped, so a vertex outside the full rectangle moves by the blend carried on
        // past the edge.
        const float f = h > 0 ? (v.position.y - bottom) / h : 0.5f;
        const float r = 1 - e, t = 1 - f;
        // On the top edge a quarter of the way from the left, e is 0.75 and f is 1: an upper left
        // offset of 8 alone moves the vertex by 6.
        v.position.x += f * (e * ul.x + r * ur.x) + t * (e * ll.x + r * lr.x);
        // The weights were taken before x moved, so y is blended for the vertex's old place.
        v.position.y += e * (f * ul.y + t * ll.y) + r * (f * ur.y + t * lr.y);
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

void SkewEffectGeneric::SetUseFullRect(bool on) {
    if (engine::AssignIfChanged(m_UseFullRect, on)) MarkGraphicDirty();
}

bool SkewEffectGeneric::InputsBehindSetters() const {
    return typeid(*this) == typeid(SkewEffectGeneric);
}

bool SkewEffectGeneric::CollectMeshInputs(engine::MeshInputs& in) const {
    in.Add(IsActive());
    in.Add(m_UpperLeftOffset);
    in.Add(m_UpperRightOffset);
    in.Add(m_LowerLeftOffset);
    in.Add(m_LowerRightOffset);
    in.Add(m_UseFullRect);
    // The rectangle counts as an input only while it serves as the box; its presence is added
    // separately, because ModifyMesh takes another path without one.
    if (m_UseFullRect) {
        const engine::RectTransform* rt = GetComponent<engine::RectTransform>();
        in.Add(rt != nullptr);
        if (rt) in.Add(rt->rect());
    }
    return true;
}

}  // namespace game
