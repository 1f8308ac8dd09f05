// ZombieLeechMaterial: the flash layer's fades.
#include "scene/effects/ZombieLeechMaterial.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace game {

// Fades a material's alpha between zero and its starting value. FadeUp, FadeDown and Flash each
// raise fadeGeneration and hand the new number to a routine, which stops once the number is out of
// date, so the latest request wins. Awake reads the base colour before Apply first hides the
// layer; in the other order the stored alpha would be zero.
void ZombieLeechMaterial::Awake() {
    if (!material)
        if (engine::Renderer* r = GetComponent<engine::Renderer>(); r && r->material())
            material = r->materials.front();
    if (material) baseColor = material->GetColor("_Color");
    ready = material != nullptr;
    shown = 0.0f;
    Apply();
}

void ZombieLeechMaterial::Apply() {
    if (!ready) return;
    engine::Color c = baseColor;
    // A base alpha of 0.8 at shown 0.5 gives 0.4.
    c.a = baseColor.a * shown;
    material->SetColor("_Color", c);
}

void ZombieLeechMaterial::FadeUp(float time) {
    StartRoutine(FadeTo(1.0f, time, ++fadeGeneration));
}
void ZombieLeechMaterial::FadeDown(float time) {
    StartRoutine(FadeTo(0.0f, time, ++fadeGeneration));
}
void ZombieLeechMaterial::Flash(float time, float fadeUpTime, float fadeDownTime) {
    StartRoutine(FlashRoutine(time, fadeUpTime, fadeDownTime, ++fadeGeneration));
}

// Starts from the current visibility, so a takeover doesn't jump: from 0.4 towards 1, halfway is
// 0.7. A time of zero or less reaches the target in one step.
engine::Routine ZombieLeechMaterial::FadeTo(float target, float time, int generation) {
    engine::Ref<ZombieLeechMaterial> self(this);
    const float from = shown;
    float t = 0.0f;
    // A newer fade takes over from whatever this one reached.
    while (self && generation == fadeGeneration && t < 1.0f) {
        t = time > 0.0f ? std::min(1.0f, t + static_cast<float>(engine::Time::deltaTime()) / time) : 1.0f;
        shown = from + (target - from) * t;
        Apply();
        if (t < 1.0f) co_await engine::NextFrame{};
    }
}

// The wait includes the fade up: time 1 with fadeUpTime 0.2 holds for about 0.8 s.
engine::Routine ZombieLeechMaterial::FlashRoutine(float time, float fadeUpTime, float fadeDownTime,
                                                  int generation) {
    engine::Ref<ZombieLeechMaterial> self(this);
    StartRoutine(FadeTo(1.0f, fadeUpTime, generation));
    co_await engine::WaitSeconds{time};
    if (!self || generation != fadeGeneration) co_return;
    FadeDown(fadeDownTime);
}

VQZ_COMPONENT(ZombieLeechMaterial, engine::Component) {
    VQZ_FIELDS(r, material);
}

}  // namespace game
