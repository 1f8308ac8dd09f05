// BlurHighlight: the mask's placement, the fade after a damage and the blur passes.
#include "scene/BlurHighlight.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "save/SaveControl.h"

namespace game {

namespace {
// Our own mask when the scene gives none: sharp in a soft disc round the middle.
std::shared_ptr<engine::Texture> MakeMask() {
    constexpr int kSize = 64;
    auto mask = std::make_shared<engine::Texture>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Samples at the pixel's centre, so the disc is symmetric about the middle of the
            // even-sized texture.
            const float dx = (x + 0.5f) / kSize - 0.5f, dy = (y + 0.5f) / kSize - 0.5f;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Full white up to a distance of 0.18, black from 0.30, and a linear ramp between:
            // 0.24 gives about 0.5.
            const float keep = std::clamp((0.3f - d) / 0.12f, 0.0f, 1.0f);
            const auto v = static_cast<uint8_t>(std::lround(keep * 255.0f));
            mask->SetPixel32(x, y, engine::Color32(v, v, v, 255));
        }
    mask->Apply();
    return mask;
}
}  // namespace

void BlurHighlight::Awake() {
    // The setting is read only here, so a later change to it does not reach this component until
    // Awake runs again.
    disabled = SaveControl::GetCameraBlurDisabled();
    if (!disabled) CheckResources();
    SetEnabled(false);
}

void BlurHighlight::CheckResources() {
    blurMaterial = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
    if (!blurMask) blurMask = MakeMask();
    blurMaterial->SetTexture("_BlurMask", blurMask);
    const float aspect = static_cast<float>(engine::Screen::width()) / std::max(1, engine::Screen::height());
    // Capped at 1, so wider screens leave the mask unscaled. At 16:9, f is about 0.82 and the
    // centring offset about 0.09. Both follow the screen size at the time of this call.
    const float f = std::min(1.0f, aspect / kMaskAspect);
    matrixOffset = {(1.0f - f) * 0.5f, 0, 0};
    matrixScale = {f, 1, 1};
}

void BlurHighlight::ActivateForDamageOnTarget(engine::Transform* target) {
    if (disabled || !target) return;
    SetEnabled(true);
    // Must be set before the routine starts, because Fade ends as soon as its own target is not
    // the current one.
    currentDamageTarget = target->gameObject();
    StartRoutine(Fade(currentDamageTarget), "Fade");
}

engine::Routine BlurHighlight::Fade(engine::Ref<engine::SceneObject> target) {
    float t = 0.0f;
    for (;;) {
        // A fade whose target was replaced leaves without disabling the effect, since the newer
        // fade now relies on it being enabled.
        if (currentDamageTarget.get() != target.get() || !target) co_return;
        // Tested before t advances, so the frame with blurBlend 0 can still be drawn before the
        // effect goes off.
        if (t >= 1.0f) {
            SetEnabled(false);
            co_return;
        }
        t = std::clamp(t + static_cast<float>(engine::Time::deltaTime()) * 0.5f, 0.0f, 1.0f);
        blurBlend = 1.0f - t;
        if (engine::Camera* main = engine::Camera::main()) {
            const engine::Vec3 v = main->WorldToViewportPoint(target->transform().position());
            // Together with matrixOffset.x this makes 0.5 - f * v.x, which puts the mask's middle
            // on the target. With f 0.8 and v.x 0.75, xOffset is -0.2, the sum is -0.1, and 0.8 *
            // 0.75 - 0.1 = 0.5.
            xOffset = 0.5f * matrixScale.x + (-matrixScale.x) * v.x;
            yOffset = 0.5f - v.y;
        }
        co_await engine::NextFrame{};
    }
}

void BlurHighlight::OnRenderImage(engine::ImageEffectContext& ctx) {
    if (disabled || !blurMaterial) {
        ctx.Blit(ctx.source, ctx.destination, nullptr, "Copy");
        return;
    }
    engine::Material& m = *blurMaterial;
    m.SetFloat("_MaskOffsetX", matrixOffset.x + xOffset);
    m.SetFloat("_MaskOffsetY", matrixOffset.y + yOffset);
    m.SetFloat("_MaskScaleX", matrixScale.x);
    m.SetFloat("_MaskScaleY", matrixScale.y);
    // The clamp keeps the shift count valid. With downsample 1 and blurSize 3 the first parameter
    // is 1.5, and a 1920x1080 source is blurred at 960x540.
    const float w = 1.0f / static_cast<float>(1 << std::clamp(downsample, 0, 8));
    m.SetFloat("_Parameter", blurSize * w);
    const int sw = ctx.source.width >> std::clamp(downsample, 0, 8),
              sh = ctx.source.height >> std::clamp(downsample, 0, 8);
    engine::ImageBuffer a = ctx.GetTemporary(sw, sh);
    ctx.Blit(ctx.source, a, &m, "Blur", 0);
    for (int i = 0; i < blurIterations; ++i) {
        // Each round widens the blur by one: 1.5, then 2.5 with the default values.
        m.SetFloat("_Parameter", blurSize * w + static_cast<float>(i));
        engine::ImageBuffer b = ctx.GetTemporary(sw, sh);
        ctx.Blit(a, b, &m, "Blur", 1);
        // A buffer is released only after the blit that reads it. Each round ends with its result
        // in a, so the code below also works with zero iterations.
        ctx.Release(a);
        a = ctx.GetTemporary(sw, sh);
        ctx.Blit(b, a, &m, "Blur", 2);
        ctx.Release(b);
    }
    m.SetFloat("_BlurAmount", blurBlend);
    engine::ImageBuffer full = ctx.GetTemporary(ctx.source.width, ctx.source.height);
    // The sharp source goes in beside the blurred picture, so this pass has both to mix by
    // _BlurAmount and the mask.
    ctx.Blit(a, full, &m, "Blur", 3, {{"_NoBlur", ctx.source}});
    ctx.Blit(full, ctx.destination, nullptr, "Copy");
    ctx.Release(a);
    ctx.Release(full);
}

// blurIterations is not among the registered fields, so it keeps its default unless code changes
// it.
VQZ_COMPONENT(BlurHighlight, engine::ImageEffect) {
    VQZ_FIELDS(r, downsample, blurSize, blurMask, blurBlend, xOffset, yOffset);
}

}  // namespace game
