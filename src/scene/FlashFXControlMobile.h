// FlashFXControlMobile: the screen tint as a tinted quad in front of an effect camera. While it shows, the
// effect camera clears the screen and draws the lit geometry and the quad over it; the main camera then
// draws everything else, clearing depth only, so characters and effects stay untinted.
#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "scene/FlashFXControl.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

class FlashFXControlMobile : public FlashFXControl {
public:
    engine::Ref<engine::Renderer> quadRenderer;
    engine::Ref<engine::Camera> fxCamera;
    engine::Ref<engine::Camera> mainCamera;
    std::shared_ptr<engine::Material> materialAdd, materialMultiply, materialBlend;
    uint32_t maskScreen = 0, maskLightmapped = 0;

    void Awake() override;

    void Activate(const Gradient& colorGradient, float time, ColorBehaviour behaviour,
                  RenderBehaviour renderBehaviour) override;
    void FadeToColor(engine::Color color, float time, ColorBehaviour behaviour,
                     RenderBehaviour renderBehaviour, bool lockoutOtherFX = false) override;
    void FadeToColor(const Gradient& colorGradient, float time, ColorBehaviour behaviour,
                     RenderBehaviour renderBehaviour, bool lockoutOtherFX = false) override;
    void ResetColor(float time) override;

    bool effectShown() const override { return shown; }
    engine::Color TintedColour(engine::Color pixel) const override;

private:
    void Show(ColorBehaviour behaviour, RenderBehaviour renderBehaviour);
    void Hide();
    engine::Color QuadColour() const;
    void SetQuadColour(engine::Color c);
    engine::Routine Flash(Gradient gradient, float time);
    engine::Routine Fade(Gradient gradient, float time, bool resetAtEnd);
    uint32_t cameraLayerMask = engine::Layers::Everything;
    engine::CameraClearFlags origMainCameraClearFlags = engine::CameraClearFlags::SolidColor;
    bool inArMode = false;
    bool shown = false;
};

}  // namespace game
