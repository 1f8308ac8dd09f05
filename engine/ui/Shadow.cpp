// The shadow copy step shared by shadow-like mesh effects.
#include "engine/ui/Shadow.h"

#include <typeinfo>

#include "engine/content/Reflection.h"
#include "engine/ui/Outline.h"

namespace engine {

VQZ_COMPONENT(Shadow, BaseMeshEffect) {
    VQZ_FIELDS(r, effectColor, effectDistance, useGraphicAlpha);
}

void Shadow::SetEffectColor(Color c) {
    effectColor = c;
    MarkGraphicDirty();
}
void Shadow::SetEffectDistance(Vec2 d) {
    effectDistance = d;
    MarkGraphicDirty();
}
void Shadow::SetUseGraphicAlpha(bool on) {
    useGraphicAlpha = on;
    MarkGraphicDirty();
}

bool Shadow::CollectMeshInputs(MeshInputs& in) const {
    if (typeid(*this) != typeid(Shadow) && typeid(*this) != typeid(Outline)) return false;
    in.Add(IsActive());
    in.Add(effectColor);
    in.Add(effectDistance);
    in.Add(useGraphicAlpha);
    return true;
}

void Shadow::ApplyShadow(std::vector<UIVertex>& stream, Color color, int start, int end, float x,
                         float y) const {
    Color32 c = Color32::From(color);
    stream.reserve(stream.size() + (end - start));
    for (int i = start; i < end; ++i) {
        UIVertex v = stream[i];
        stream.push_back(v);
        v.position.x += x;
        v.position.y += y;
        Color32 shadow = c;
        if (useGraphicAlpha) shadow.a = static_cast<uint8_t>(c.a * stream[i].color.a / 255);
        v.color = shadow;
        stream[i] = v;
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ApplyShadow(stream, effectColor, 0, static_cast<int>(stream.size()), effectDistance.x, effectDistance.y);
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

}  // namespace engine
