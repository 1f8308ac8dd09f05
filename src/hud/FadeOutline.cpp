// FadeOutline: the hold and the fade of a text's outline.
#include "hud/FadeOutline.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Outline.h"

namespace game {

// Takes the object's existing shadow component, or adds an outline, and then runs each fade as a
// small state machine. Activate stores the colour and times and raises running; Update first
// counts down the hold, then lowers the alpha evenly until it reaches zero and running drops.
void FadeOutline::Awake() {
    outline = GetComponent<engine::Shadow>();
    if (!outline) outline = gameObject()->AddComponent<engine::Outline>();
}

void FadeOutline::SetColor(engine::Color c) {
    if (engine::Shadow* o = outline.get()) o->SetEffectColor(c);
}

engine::Color FadeOutline::color() const {
    const engine::Shadow* o = outline.get();
    return o ? o->effectColor() : engine::Color{0, 0, 0, 0};
}

void FadeOutline::Activate(engine::Color outlineColor, float fadeTime, float delayBeforeFade) {
    SetColor(outlineColor);
    from = outlineColor;
    fadeSeconds = fadeTime;
    delayLeft = delayBeforeFade;
    t = 0.0f;
    running = true;
}

void FadeOutline::Update() {
    if (!running) return;
    float dt = static_cast<float>(engine::Time::deltaTime());
    // The frame that uses up the hold does not fade yet, and its leftover time is not carried
    // over.
    if (delayLeft > 0.0f) {
        delayLeft -= dt;
        return;
    }
    // A fade time of zero or less finishes at once and avoids the division. The alpha is worked
    // out from the stored starting colour, so steps do not compound: 0.8 becomes 0.4 half-way.
    t = fadeSeconds > 0.0f ? std::min(1.0f, t + dt / fadeSeconds) : 1.0f;
    SetColor({from.r, from.g, from.b, from.a * (1.0f - t)});
    if (t >= 1.0f) running = false;
}

VQZ_COMPONENT(FadeOutline, engine::Component) {}

}  // namespace game
