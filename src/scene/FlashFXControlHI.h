// FlashFXControlHI: the screen tint as a full-screen image effect on the camera that carries it. An
// effect camera draws the tint's mask (the lit geometry white) into a texture; the "Tint" pass then
// weighs the frame's add, multiply and blend towards the colour through that mask, or everywhere. The
// component is enabled only while an effect runs.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "scene/FlashFXControl.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
}  // namespace engine

namespace game {

class FlashFXControlHI : public FlashFXControl {
public:
    engine::Ref<engine::Camera> fxCamera;
    std::string shader = "Tint";
    engine::Color testColor{1, 0, 0, 1};

    void OnEnable() override;
    void OnDisable() override;
    void OnRenderImage(engine::ImageEffectContext& ctx) override;

    void Activate(const Gradient& colorGradient, float time, ColorBehaviour behaviour,
                  RenderBehaviour renderBehaviour) override;
    void FadeToColor(engine::Color color, float time, ColorBehaviour behaviour,
                     RenderBehaviour renderBehaviour, bool lockoutOtherFX = false) override;
    void FadeToColor(const Gradient& colorGradient, float time, ColorBehaviour behaviour,
                     RenderBehaviour renderBehaviour, bool lockoutOtherFX = false) override;
    void ResetColor(float time) override;

    bool effectShown() const override { return enabled() && m_Material != nullptr; }
    engine::Color TintedColour(engine::Color pixel) const override;
    const engine::Material* material() const { return m_Material.get(); }

private:
    void SetupBehaviour(ColorBehaviour behaviour, RenderBehaviour renderBehaviour);
    engine::Routine Step(Gradient gradient, float time, bool hold);
    engine::Routine Reset(float time);
    std::shared_ptr<engine::Material> m_Material;
    std::shared_ptr<engine::RenderTexture> renderTexture;
};

}  // namespace game
