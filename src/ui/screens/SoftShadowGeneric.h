// SoftShadowGeneric: a blurred drop shadow for UI graphics: nine quarter-alpha copies spread around the
// shadow offset, the graphic on top.
#pragma once

#include "engine/ui/Shadow.h"

namespace game {

class SoftShadowGeneric : public engine::Shadow {
public:
    float m_BlurSpread = 1.0f;  // UI units between the shadow's copies

    float blurSpread() const { return m_BlurSpread; }
    void SetBlurSpread(float spread);

    void ModifyMesh(engine::VertexHelper& vh) override;
    bool CollectMeshInputs(engine::MeshInputs& in) const override;
};

}  // namespace game
