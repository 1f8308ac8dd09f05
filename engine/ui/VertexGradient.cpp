// Whole-graphic two-colour gradient effect.
#include "engine/ui/VertexGradient.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

#include "engine/content/Reflection.h"
#include "engine/core/SameBits.h"

namespace engine {

// Multiplies a two-colour gradient into the vertex colours, stretched over the extent of the whole
// mesh along one axis. The setters mark the graphic dirty only when a value changes, and
// CollectMeshInputs reports the same values that ModifyMesh works from.
VQZ_COMPONENT(VertexGradient, BaseMeshEffect) {
    VertexGradient::DefineFields(r);
}

void VertexGradient::DefineFields(TypeBuilderFor<VertexGradient>& r) {
    r.Field("axis", &VertexGradient::direction);
    r.Field("startColor", &VertexGradient::start);
    r.Field("endColor", &VertexGradient::end);
}

void VertexGradient::SetAxis(GradientAxis value) {
    if (AssignIfChanged(direction, value)) MarkGraphicDirty();
}

void VertexGradient::SetColors(Color top, Color bottom) {
    const bool changed = AssignIfChanged(start, top);
    // The assignment stands before the || so that the end colour is stored even when the start
    // colour has already changed.
    if (AssignIfChanged(end, bottom) || changed) MarkGraphicDirty();
}

bool VertexGradient::InputsBehindSetters() const {
    return typeid(*this) == typeid(VertexGradient);
}

bool VertexGradient::CollectMeshInputs(MeshInputs& in) const {
    // Exact type only: a subclass may depend on inputs that this list does not hold.
    if (typeid(*this) != typeid(VertexGradient)) return false;
    in.Add(IsActive());
    in.Add(direction);
    in.Add(start);
    in.Add(end);
    return true;
}

void VertexGradient::ModifyMesh(VertexHelper& vh) {
    if (!IsActive() || vh.currentVertCount() == 0) return;
    // Seeded the wrong way round so that the first vertex replaces both.
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    const bool vertical = direction == GradientAxis::Vertical;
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
        // Vertical counts from the top: with y from 0 to 100, a vertex at 75 gets t = 0.25.
        Color g = Color::Lerp(start, end, t);
        v.color = Color32::From(v.color.ToColor() * g);
        vh.SetUIVertex(v, i);
    }
}

}  // namespace engine
