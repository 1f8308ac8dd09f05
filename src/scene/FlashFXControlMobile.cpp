// FlashFXControlMobile: showing and hiding the quad and the effect camera, and stepping its colour.
#include "scene/FlashFXControlMobile.h"

#include "characters/LevelSession.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

// Tints the picture with a coloured quad and an extra camera, borrowing the main camera's settings
// while the effect shows. Show changes the cameras and picks the quad's layer and material, Flash
// or Fade then steps the colour, and Hide puts the main camera back. The recorded culling mask,
// clear flags and `shown` tie these together, so routines are stopped before a new effect starts.
// A fade without reset leaves everything up.
void FlashFXControlMobile::Awake() {
    FlashFXControl::Awake();
    if (engine::Renderer* quad = quadRenderer.get()) quad->SetEnabled(false);
    if (engine::Camera* fx = fxCamera.get()) fx->SetEnabled(false);
    if (engine::Camera* main = mainCamera.get()) {
        // The culling mask is taken only here, whereas Show records the clear flags afresh.
        cameraLayerMask = main->cullingMask;
        origMainCameraClearFlags = main->clearFlags;
    }
    LevelSession* session = LevelSession::instance();
    inArMode = session && session->inARMode();
}

void FlashFXControlMobile::Show(ColorBehaviour behaviour, RenderBehaviour renderBehaviour) {
    behaviourNow = behaviour;
    renderNow = renderBehaviour;
    engine::Camera* main = mainCamera.get();
    engine::Camera* fx = fxCamera.get();
    engine::Renderer* quad = quadRenderer.get();
    if (inArMode && main && fx && quad) {
        fx->SetProjectionMatrix(main->projectionMatrix());
        engine::Vec3 from = fx->transform().position();
        engine::Vec3 along = (quad->transform().position() - from).normalized();
        // The quad is pulled to 0.15 units from the effect camera along its present direction:
        // with the camera at the origin, (0, 0, 3) becomes (0, 0, 0.15). Repeated shows land on
        // the same spot.
        quad->transform().SetPosition(from + along * 0.15f);
    }
    if (quad) quad->SetEnabled(true);
    if (fx) fx->SetEnabled(true);
    if (main) {
        // Starts from the full mask, so layers taken out by an earlier lit-geometry show return
        // when the next one covers everything.
        main->cullingMask = cameraLayerMask;
        // Recorded only by a show that finds the quad hidden: a second show would record the depth-only
        // clear of the first, and the hide would leave the main camera never clearing its picture.
        if (!shown) origMainCameraClearFlags = main->clearFlags;
        main->clearFlags = engine::CameraClearFlags::Depth;
        // The two cameras trade roles: the effect camera takes over the main camera's own clear
        // while that one clears depth only.
        if (fx) fx->clearFlags = origMainCameraClearFlags;
        if (renderBehaviour == RenderBehaviour::LightmappedGeo) {
            for (const char* name : {"AROcclusion", "LightMapped", "FlashFXLit"}) {
                if (!inArMode && std::string_view(name) == "AROcclusion") continue;
                // Clears one bit per layer, so the main camera stops drawing it; layer 15 would
                // remove 0x8000. A name with no layer is passed over.
                if (int layer = engine::Layers::NameToLayer(name); layer >= 0)
                    main->cullingMask &= ~(1u << layer);
            }
        }
    }
    if (quad) {
        const int layer = engine::Layers::NameToLayer(
            renderBehaviour == RenderBehaviour::LightmappedGeo ? "FlashFX" : "Default");
        quad->gameObject()->layer = layer >= 0 ? layer : 0;
        const auto& m = behaviour == ColorBehaviour::Add        ? materialAdd
                        : behaviour == ColorBehaviour::Multiply ? materialMultiply
                                                                : materialBlend;
        // A copy, so the colours written each frame stay out of the configured material. With none
        // configured, the quad keeps the material it has.
        if (m) quad->SetMaterial(std::make_shared<engine::Material>(*m));
    }
    shown = true;
}

void FlashFXControlMobile::Hide() {
    if (engine::Renderer* quad = quadRenderer.get()) quad->SetEnabled(false);
    if (engine::Camera* fx = fxCamera.get()) {
        fx->SetEnabled(false);
        fx->clearFlags = engine::CameraClearFlags::Depth;
    }
    if (engine::Camera* main = mainCamera.get()) {
        main->cullingMask = cameraLayerMask;
        // Gives back the flags from before the first show, even if several effects followed one
        // another without a hide.
        main->clearFlags = origMainCameraClearFlags;
    }
    shown = false;
    amount = 0.0f;
}

engine::Color FlashFXControlMobile::QuadColour() const {
    const engine::Renderer* quad = quadRenderer.get();
    const auto m = quad ? quad->sharedMaterial() : nullptr;
    // The material's own tint comes first; the stored colour only stands in when the quad or its
    // material is missing.
    return m ? m->GetColor("_TintColor") : colour;
}

void FlashFXControlMobile::SetQuadColour(engine::Color c) {
    colour = c;
    if (engine::Renderer* quad = quadRenderer.get())
        if (engine::Material* m = quad->material()) m->SetColor("_TintColor", c);
}

engine::Routine FlashFXControlMobile::Flash(Gradient gradient, float time) {
    float t = 0.0f;
    SetQuadColour(gradient.Evaluate(0.0f));
    for (;;) {
        t = Advance(t, time);
        amount = t;
        SetQuadColour(gradient.Evaluate(t));
        // The wait precedes the end test, so the gradient's final colour is seen for a frame
        // before Hide.
        co_await engine::NextFrame{};
        if (t >= 1.0f) break;
    }
    Hide();
}

engine::Routine FlashFXControlMobile::Fade(Gradient gradient, float time, bool resetAtEnd) {
    float t = 0.0f;
    const float start = amount;
    while (t < 1.0f) {
        t = Advance(t, time);
        // A reset sinks from wherever the effect had got to: from 0.8, t at 0.25 gives 0.6. A
        // plain fade just reports t.
        amount = resetAtEnd ? start * (1.0f - t) : t;
        SetQuadColour(gradient.Evaluate(t));
        co_await engine::NextFrame{};
    }
    // Only a reset takes the quad down and returns the layers; a plain fade ends here with its
    // colour held.
    if (resetAtEnd) {
        Hide();
        ResetSpecialCaseOcclusion();
    }
}

void FlashFXControlMobile::Activate(const Gradient& colorGradient, float time, ColorBehaviour behaviour,
                                    RenderBehaviour renderBehaviour) {
    // Checked before anything is stopped, so a refused flash leaves the locking fade running.
    if (lockedByCustomFX) return;
    StopAllRoutines();
    Show(behaviour, renderBehaviour);
    StartRoutine(Flash(colorGradient, time), "Flash");
}

void FlashFXControlMobile::FadeToColor(const Gradient& colorGradient, float time, ColorBehaviour behaviour,
                                       RenderBehaviour renderBehaviour, bool lockoutOtherFX) {
    lockedByCustomFX = lockoutOtherFX;
    StopAllRoutines();
    Show(behaviour, renderBehaviour);
    StartRoutine(Fade(colorGradient, time, false), "Fade");
}

void FlashFXControlMobile::FadeToColor(engine::Color color, float time, ColorBehaviour behaviour,
                                       RenderBehaviour renderBehaviour, bool lockoutOtherFX) {
    // From the quad's colour as it stands, so a second fade goes on from where the first got to.
    Gradient g;
    // The colour has to be read before the call below, because Show may swap in a fresh material
    // copy that carries its own tint.
    g.colorKeys = {{QuadColour(), 0.0f}, {color, 1.0f}};
    FadeToColor(g, time, behaviour, renderBehaviour, lockoutOtherFX);
}

void FlashFXControlMobile::ResetColor(float time) {
    StopAllRoutines();
    // Unlocked at the start of the reset, so a flash arriving while it still fades is accepted and
    // replaces it.
    lockedByCustomFX = false;
    Gradient g;
    g.colorKeys = {{QuadColour(), 0.0f}, {engine::Color::white(), 1.0f}};
    StartRoutine(Fade(g, time, true), "Reset");
}

engine::Color FlashFXControlMobile::TintedColour(engine::Color pixel) const {
    if (!shown) return pixel;
    // One weight is 1 and the others 0, so no share of the plain pixel remains: adding 0.4 at
    // alpha 0.5 to 0.3 gives 0.5.
    return Mix(pixel, colour, behaviourNow == ColorBehaviour::Add ? 1.0f : 0.0f,
               behaviourNow == ColorBehaviour::Multiply ? 1.0f : 0.0f,
               behaviourNow == ColorBehaviour::Blend ? 1.0f : 0.0f);
}

VQZ_COMPONENT(FlashFXControlMobile, game::FlashFXControl) {
    VQZ_FIELDS(r, quadRenderer, fxCamera, mainCamera, materialAdd, materialMultiply, materialBlend,
               maskScreen, maskLightmapped);
}

}  // namespace game
