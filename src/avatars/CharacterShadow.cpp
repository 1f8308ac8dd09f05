// CharacterShadow: the fade of the shadow's tint; a fade asked for during another carries on from the
// colour reached so far.
#include "avatars/CharacterShadow.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

using engine::Color;

// Records the tint before a fade alters it; FadeOn later returns to this colour.
void CharacterShadow::Awake() {
    if (!shadowRenderer) shadowRenderer = GetComponent<engine::Renderer>();
    colorBase = CurrentTint();
}

Color CharacterShadow::CurrentTint() const {
    engine::Renderer* r = shadowRenderer.get();
    engine::Material* m = r ? r->material() : nullptr;
    // White stands in when there is no renderer or material to read from.
    return m ? m->GetColor("_TintColor") : Color::white();
}

void CharacterShadow::SetTint(Color c) {
    if (engine::Renderer* r = shadowRenderer.get())
        if (engine::Material* m = r->material()) m->SetColor("_TintColor", c);
}

// FadeMaterial reads its colours and timer from the members every frame, so resetting the timer is
// enough to redirect a running fade. A second routine would advance the timer twice as fast.
void CharacterShadow::StartFade() {
    fadeTimer = 0.0f;
    if (routineActive || !gameObject()->activeInHierarchy()) return;
    routineActive = true;
    StartRoutine(FadeMaterial(), "FadeMaterial");
}

void CharacterShadow::FadeOn() {
    engine::Renderer* r = shadowRenderer.get();
    if (!r) return;
    colorStart = CurrentTint();
    colorStart.a = 0.0f;
    colorEnd = colorBase;
    r->SetEnabled(true);
    // Written in the same call that enables the renderer, so the shadow does not flash up in its
    // old tint.
    SetTint(colorStart);
    renderOffOnComplete = false;
    StartFade();
}

void CharacterShadow::FadeOff() {
    if (!shadowRenderer) return;
    // Starts from the tint reached so far, so interrupting a fade-in causes no jump.
    colorStart = CurrentTint();
    colorEnd = colorStart;
    colorEnd.a = 0.0f;
    renderOffOnComplete = true;
    StartFade();
}

engine::Routine CharacterShadow::FadeMaterial() {
    engine::Ref<CharacterShadow> self(this);
    while (self && fadeTimer < 1.0f) {
        fadeTimer = std::min(1.0f, fadeTimer + static_cast<float>(engine::Time::deltaTime()) * fadeSpeed);
        SetTint(Color::Lerp(colorStart, colorEnd, fadeTimer));
        co_await engine::NextFrame{};
    }
    if (!self) co_return;
    // The renderer goes off only once a fade-out has finished; earlier, the shadow would vanish
    // abruptly.
    if (engine::Renderer* r = shadowRenderer.get()) r->SetEnabled(!renderOffOnComplete);
    routineActive = false;
}

}  // namespace game

using game::CharacterShadow;

VQZ_COMPONENT(CharacterShadow, engine::Component) {
    VQZ_FIELDS(r, shadowRenderer);
}
