// FlashFXControlHI: the tint's material, its mask camera and the stepping of flashes, fades and resets.
#include "scene/FlashFXControlHI.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace game {

// Draws the tint by running the frame through one material, whose colour and weights are changed
// by routines frame by frame. Enabling builds the material and switches the mask camera on;
// disabling drops the one and switches off the other. A flash or fade therefore enables first,
// then sets the weights, then starts Step. Step moves the colour at fixed weights, while Reset
// keeps the colour and shrinks the weights.
void FlashFXControlHI::OnEnable() {
    if (shader != "Tint") {
        engine::Log::Warning("FlashFXControlHI on '{}': the shader '{}' is not the tint program; no tint",
                             gameObject()->name, shader);
        SetEnabled(false);
        return;
    }
    if (!m_Material) m_Material = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
    if (engine::Camera* camera = fxCamera.get()) {
        // The texture is made once at the screen size of that moment and stays with the camera, so
        // later enables reuse it.
        if (!camera->targetTexture)
            camera->targetTexture =
                std::make_shared<engine::RenderTexture>(engine::Screen::width(), engine::Screen::height());
        renderTexture = camera->targetTexture;
        camera->drawsMask = true;
        camera->maskLayers = litGeometryMask();
        camera->SetEnabled(true);
    }
    m_Material->SetTexture("_OverlayTex", renderTexture);
    // With all weights at zero, Mix returns the pixel unchanged; SetupBehaviour raises one of them
    // afterwards.
    for (const char* weight : {"_Add", "_Multiply", "_Blend"}) m_Material->SetFloat(weight, 0.0f);
    m_Material->SetFloat("_MaskBlend", 1.0f);
}

void FlashFXControlHI::OnDisable() {
    // The registered reference stays: the controller enables itself again for the next effect.
    m_Material.reset();
    if (engine::Camera* camera = fxCamera.get()) camera->SetEnabled(false);
}

void FlashFXControlHI::OnRenderImage(engine::ImageEffectContext& ctx) {
    // The frame still has to reach the destination, so without a material it is copied through.
    if (!m_Material) {
        ctx.Blit(ctx.source, ctx.destination, nullptr, "Copy");
        return;
    }
    ctx.Blit(ctx.source, ctx.destination, m_Material.get(), "Tint");
}

void FlashFXControlHI::SetupBehaviour(ColorBehaviour behaviour, RenderBehaviour renderBehaviour) {
    behaviourNow = behaviour;
    renderNow = renderBehaviour;
    // The behaviour is stored even without a material, but the weights have nowhere to go.
    if (!m_Material) return;
    m_Material->SetFloat("_Add", behaviour == ColorBehaviour::Add ? 1.0f : 0.0f);
    m_Material->SetFloat("_Multiply", behaviour == ColorBehaviour::Multiply ? 1.0f : 0.0f);
    m_Material->SetFloat("_Blend", behaviour == ColorBehaviour::Blend ? 1.0f : 0.0f);
    m_Material->SetFloat("_MaskBlend", renderBehaviour == RenderBehaviour::LightmappedGeo ? 1.0f : 0.0f);
}

engine::Routine FlashFXControlHI::Step(Gradient gradient, float time, bool hold) {
    float t = 0.0f;
    for (;;) {
        t = Advance(t, time);
        amount = t;
        colour = gradient.Evaluate(t);
        if (m_Material) m_Material->SetColor("_Color", colour);
        co_await engine::NextFrame{};
        if (t >= 1.0f) break;
    }
    // A held fade ends with the component enabled and amount at 1, so its last colour keeps
    // showing until a reset or another effect.
    if (!hold) {
        amount = 0.0f;
        SetEnabled(false);
    }
}

void FlashFXControlHI::Activate(const Gradient& colorGradient, float time, ColorBehaviour behaviour,
                                RenderBehaviour renderBehaviour) {
    if (lockedByCustomFX) return;
    // Has to come before SetupBehaviour: OnEnable creates the material with zero weights and would
    // wipe out any set earlier.
    SetEnabled(true);
    StopAllRoutines();
    SetupBehaviour(behaviour, renderBehaviour);
    StartRoutine(Step(colorGradient, time, false), "Flash");
}

void FlashFXControlHI::FadeToColor(const Gradient& colorGradient, float time, ColorBehaviour behaviour,
                                   RenderBehaviour renderBehaviour, bool lockoutOtherFX) {
    SetEnabled(true);
    // A fade does not ask for the lock but replaces it with its own choice; only Activate is
    // turned away by it.
    lockedByCustomFX = lockoutOtherFX;
    StopAllRoutines();
    SetupBehaviour(behaviour, renderBehaviour);
    StartRoutine(Step(colorGradient, time, true), "Fade");
}

void FlashFXControlHI::FadeToColor(engine::Color color, float time, ColorBehaviour behaviour,
                                   RenderBehaviour renderBehaviour, bool lockoutOtherFX) {
    // From the colour that changes nothing for the behaviour.
    engine::Color neutral = behaviour == ColorBehaviour::Add        ? engine::Color{0, 0, 0, 1}
                            : behaviour == ColorBehaviour::Multiply ? engine::Color::white()
                                                                    : engine::Color::clear();
    // Mix scales every behaviour by the tint's alpha, so zero alpha makes a blend start from the
    // untouched picture, as black does for adding and white for multiplying.
    neutral.a = behaviour == ColorBehaviour::Blend ? 0.0f : neutral.a;
    Gradient g;
    g.colorKeys = {{neutral, 0.0f}, {color, 1.0f}};
    FadeToColor(g, time, behaviour, renderBehaviour, lockoutOtherFX);
}

engine::Routine FlashFXControlHI::Reset(float time) {
    float k = 1.0f;
    // A reset may interrupt a fade: from an amount of 0.6, k at 0.5 reports 0.3.
    const float start = amount;
    float add = 0, multiply = 0, blend = 0;
    if (m_Material) {
        add = m_Material->GetFloat("_Add");
        multiply = m_Material->GetFloat("_Multiply");
        blend = m_Material->GetFloat("_Blend");
    }
    while (k > 0.0f) {
        // Advance counts upwards, so k is turned round for the call. With time 1 and a frame of
        // 0.25 seconds, k goes from 1 to 0.75; with time 0 it drops to 0 in the first pass.
        k = 1.0f - Advance(1.0f - k, time);
        amount = start * k;
        if (m_Material) {
            m_Material->SetFloat("_Add", k * add);
            m_Material->SetFloat("_Multiply", k * multiply);
            m_Material->SetFloat("_Blend", k * blend);
        }
        co_await engine::NextFrame{};
    }
    amount = 0.0f;
    // Done only once the weights are zero; sooner, the moved objects would jump into or out of a
    // tint still on screen.
    ResetSpecialCaseOcclusion();
    SetEnabled(false);
}

void FlashFXControlHI::ResetColor(float time) {
    StopAllRoutines();
    lockedByCustomFX = false;
    if (!enabled()) {
        // Nothing shows: only the moved objects go back.
        amount = 0.0f;
        ResetSpecialCaseOcclusion();
        return;
    }
    StartRoutine(Reset(time), "Reset");
}

// Reads the live weights, so the answer follows a running reset. The mask plays no part here;
// IsTinted tells whether a renderer is reached.
engine::Color FlashFXControlHI::TintedColour(engine::Color pixel) const {
    if (!m_Material) return pixel;
    return Mix(pixel, m_Material->GetColor("_Color"), m_Material->GetFloat("_Add"),
               m_Material->GetFloat("_Multiply"), m_Material->GetFloat("_Blend"));
}

VQZ_COMPONENT(FlashFXControlHI, game::FlashFXControl) {
    VQZ_FIELDS(r, fxCamera, shader, testColor);
}

}  // namespace game
