// Whole-graphic two-colour gradient effect.
#include "engine/ui/VertexGradient.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

#include "engine/content/Reflection.h"

namespace engine {

VQZ_COMPONENT(VertexGradient, BaseMeshEffect) {
    VQZ_FIELDS(r, axis, startColor, endColor);
}

void VertexGradient::SetColors(Color start, Color end) {
    startColor = start;
    endColor = end;
    MarkGraphicDirty();
}

bool VertexGradient::CollectMeshInputs(MeshInputs& in) const {
    if (typeid(*this) != typeid(VertexGradient)) return false;
    in.Add(IsActive());
    in.Add(axis);
    in.Add(startColor);
    in.Add(endColor);
    return true;
}

void VertexGradient::ModifyMesh(VertexHelper& vh) {
    if (!IsActive() || vh.currentVertCount() == 0) return;
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    const bool vertical = axis == GradientAxis::Vertical;
    UIVertex v;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        vh.PopulateUIVertex(v, i);
        float p = vertical ? v.position.y : v.position.x;
        lo = std::min(lo, p);
        hi = std::max(hi, p);
    }
    const float span = hi - lo;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        vh.PopulateUIVertex(v, i);
        float p = vertical ? v.position.y : v.position.x;
        // A flat graphic takes the start colour throughout.
        float t = span > 1e-6f ? (vertical ? (hi - p) / span : (p - lo) / span) : 0.0f;
        Color g = Color::Lerp(startColor, endColor, t);
        v.color = Color32::From(v.color.ToColor() * g);
        vh.SetUIVertex(v, i);
    }
}

}  // namespace engine
