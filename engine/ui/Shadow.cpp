// The shadow copy step shared by shadow-like mesh effects.
#include "engine/ui/Shadow.h"

#include <typeinfo>

#include "engine/content/Reflection.h"
#include "engine/core/SameBits.h"
#include "engine/ui/Outline.h"

namespace engine {

// Gives a graphic's mesh a shadow by doubling its triangle stream. ModifyMesh pulls the stream out
// of the helper, ApplyShadow doubles it, and the result replaces the old mesh. The setters mark
// the graphic dirty only when a value really changes.
VQZ_COMPONENT(Shadow, BaseMeshEffect) {
    Shadow::DefineFields(r);
}

void Shadow::DefineFields(TypeBuilderFor<Shadow>& r) {
    r.Field("effectColor", &Shadow::tint);
    r.Field("effectDistance", &Shadow::distance);
    r.Field("useGraphicAlpha", &Shadow::graphicAlpha);
}

void Shadow::SetEffectColor(Color c) {
    if (AssignIfChanged(tint, c)) MarkGraphicDirty();
}
void Shadow::SetEffectDistance(Vec2 d) {
    if (AssignIfChanged(distance, d)) MarkGraphicDirty();
}
void Shadow::SetUseGraphicAlpha(bool on) {
    if (AssignIfChanged(graphicAlpha, on)) MarkGraphicDirty();
}

bool Shadow::InputsBehindSetters() const {
    return typeid(*this) == typeid(Shadow) || typeid(*this) == typeid(Outline);
}

bool Shadow::CollectMeshInputs(MeshInputs& in) const {
    // The type must match exactly, since a further derived class may read values that are not
    // gathered here.
    if (typeid(*this) != typeid(Shadow) && typeid(*this) != typeid(Outline)) return false;
    in.Add(IsActive());
    in.Add(tint);
    in.Add(distance);
    in.Add(graphicAlpha);
    return true;
}

void Shadow::ApplyShadow(std::vector<UIVertex>& stream, Color color, int start, int end, float x,
                         float y) const {
    Color32 c = Color32::From(color);
    stream.reserve(stream.size() + (end - start));
    // The bounds are fixed before the stream grows, so appended vertices are not visited. Six
    // vertices become twelve: 0 to 5 are the shadow, 6 to 11 the originals.
    for (int i = start; i < end; ++i) {
        UIVertex v = stream[i];
        stream.push_back(v);
        v.position.x += x;
        v.position.y += y;
        Color32 shadow = c;
        // stream[i] still holds the original alpha here. With both alphas at 128 the result is 128
        // * 128 / 255 = 64.
        if (graphicAlpha) shadow.a = static_cast<uint8_t>(c.a * stream[i].color.a / 255);
        v.color = shadow;
        stream[i] = v;
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ApplyShadow(stream, tint, 0, static_cast<int>(stream.size()), distance.x, distance.y);
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

}  // namespace engine
