// SoftShadowGeneric: the nine shadow copies.
#include "ui/screens/SoftShadowGeneric.h"

#include "engine/content/Reflection.h"

namespace game {

// Builds a soft shadow by running ApplyShadow nine times over the vertex stream, once at the
// shadow offset and eight times around it at the blur spread. The stream grows along the way and
// replaces the mesh at the end.
VQZ_COMPONENT(SoftShadowGeneric, engine::Shadow) {
    VQZ_FIELDS(r, m_BlurSpread);
}

void SoftShadowGeneric::SetBlurSpread(float spread) {
    m_BlurSpread = spread;
    MarkGraphicDirty();
}

void SoftShadowGeneric::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    const int n = static_cast<int>(stream.size());
    if (n == 0) return;
    // Nine overlapping copies at a quarter each add up to a soft edge with a darker core.
    engine::Color c = effectColor();
    c.a *= 0.25f;
    const float dx = effectDistance().x, dy = effectDistance().y, s = m_BlurSpread;
    ApplyShadow(stream, c, 0, n, dx, dy);
    int start = n;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            // The centre copy was already made before the loops.
            if (i == 0 && j == 0) continue;
            // Each range begins where the last one ended, which counts on every call adding n
            // vertices: for n = 6 the ranges run 0 to 6, 6 to 12 and so on up to 48 to 54.
            ApplyShadow(stream, c, start, start + n, dx + s * i, dy + s * j);
            start += n;
        }
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

bool SoftShadowGeneric::CollectMeshInputs(engine::MeshInputs& in) const {
    in.Add(IsActive());
    in.Add(effectColor());
    in.Add(effectDistance());
    in.Add(useGraphicAlpha());
    in.Add(m_BlurSpread);
    return true;
}

}  // namespace game
