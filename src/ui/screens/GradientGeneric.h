// GradientGeneric: a mesh effect that recolours a UI graphic's vertices with a two-colour gradient, either
// over the whole graphic or over each quad (each glyph of a text); the colours can change at run time.
#pragma once

#include "engine/content/Enum.h"
#include "engine/core/Math.h"
#include "engine/ui/BaseMeshEffect.h"

namespace game {

namespace gradient_generic_detail {
VQZ_ENUM(GradientMode, Local = 0, Global = 1)
VQZ_ENUM(GradientDirection, Vertical = 0, Horizontal = 1)
VQZ_ENUM(ColorMode, Override = 0, Additive = 1, Multiply = 2)
}  // namespace gradient_generic_detail

class GradientGeneric : public engine::BaseMeshEffect {
public:
    using GradientMode = gradient_generic_detail::GradientMode;
    using GradientDirection = gradient_generic_detail::GradientDirection;
    using ColorMode = gradient_generic_detail::ColorMode;

    GradientMode gradientMode() const { return m_GradientMode; }
    GradientDirection gradientDirection() const { return m_GradientDirection; }
    ColorMode colorMode() const { return m_ColorMode; }
    engine::Color firstColor() const { return m_FirstColor; }
    engine::Color secondColor() const { return m_SecondColor; }
    bool useGraphicAlpha() const { return m_UseGraphicAlpha; }
    // Each setter asks the graphic for a rebuild before its next drawing.
    void setGradientMode(GradientMode value);
    void setGradientDirection(GradientDirection value);
    void setColorMode(ColorMode value);
    void setFirstColor(engine::Color value);
    void setSecondColor(engine::Color value);
    void setUseGraphicAlpha(bool value);

    void ModifyMesh(engine::VertexHelper& vh) override;
    bool CollectMeshInputs(engine::MeshInputs& in) const override;
    bool InputsBehindSetters() const override;

    static void DefineFields(engine::TypeBuilderFor<GradientGeneric>& r);

    // One vertex's colour from the gradient colour it takes: the colour mode, then the alpha rule.
    engine::Color32 Combine(engine::Color32 vertex, engine::Color gradient) const;

private:
    GradientMode m_GradientMode = GradientMode::Local;
    GradientDirection m_GradientDirection = GradientDirection::Vertical;
    ColorMode m_ColorMode = ColorMode::Override;
    engine::Color m_FirstColor = engine::Color::white();
    engine::Color m_SecondColor = engine::Color::black();
    bool m_UseGraphicAlpha = true;
};

}  // namespace game
