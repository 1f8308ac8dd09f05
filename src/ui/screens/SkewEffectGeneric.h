// SkewEffectGeneric: moves the four corners of a UI graphic independently and the points between them by
// bilinear blending, for slanted banners and titles.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/BaseMeshEffect.h"

namespace game {

class SkewEffectGeneric : public engine::BaseMeshEffect {
public:
    // The graphic's rectangle as the box instead of its vertices' bounds (a text's glyphs rarely fill it).
    bool useFullRect() const { return m_UseFullRect; }
    void SetUseFullRect(bool on);
    engine::Vec2 upperLeftOffset() const { return m_UpperLeftOffset; }
    engine::Vec2 upperRightOffset() const { return m_UpperRightOffset; }
    engine::Vec2 lowerLeftOffset() const { return m_LowerLeftOffset; }
    engine::Vec2 lowerRightOffset() const { return m_LowerRightOffset; }
    void SetUpperLeftOffset(engine::Vec2 v);
    void SetUpperRightOffset(engine::Vec2 v);
    void SetLowerLeftOffset(engine::Vec2 v);
    void SetLowerRightOffset(engine::Vec2 v);

    void ModifyMesh(engine::VertexHelper& vh) override;
    bool CollectMeshInputs(engine::MeshInputs& in) const override;
    bool InputsBehindSetters() const override;

    static void DefineFields(engine::TypeBuilderFor<SkewEffectGeneric>& r);

private:
    engine::Vec2 m_UpperLeftOffset{0, 0};
    engine::Vec2 m_UpperRightOffset{0, 0};
    engine::Vec2 m_LowerLeftOffset{0, 0};
    engine::Vec2 m_LowerRightOffset{0, 0};
    bool m_UseFullRect = false;
};

}  // namespace game
