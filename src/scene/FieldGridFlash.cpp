// FieldGridFlash: the grid renderer shown and coloured along the gradient, then hidden.
#include "scene/FieldGridFlash.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

// Hides the grid renderer at the start, then shows it for one pass along the gradient whenever a
// flash is activated. The position runs from 0 to 1 by each frame's share of the given time, and
// at most one such routine is kept running.
void FieldGridFlash::Awake() {
    m_Renderer = GetComponent<engine::Renderer>();
    if (engine::Renderer* r = m_Renderer.get()) r->SetEnabled(false);
}

void FieldGridFlash::Activate(float time) {
    // The old routine must stop first: on reaching its end it would hide the renderer in the
    // middle of the new flash.
    if (running.IsRunning()) StopRoutine(running);
    if (!gameObject()->activeInHierarchy()) return;
    running = StartRoutine(Flash(time), "Flash");
}

engine::Routine FieldGridFlash::Flash(float time) {
    if (engine::Renderer* r = m_Renderer.get()) r->SetEnabled(true);
    float t = 0.0f;
    for (;;) {
        // No time: a single frame.
        t = time > 0.0f ? std::clamp(t + static_cast<float>(engine::Time::deltaTime()) / time, 0.0f, 1.0f)
                        : 1.0f;
        if (engine::Renderer* r = m_Renderer.get())
            if (engine::Material* m = r->material()) m->SetColor("_TintColor", flashIntensity.Evaluate(t));
        // Waiting before the end test leaves the gradient's last colour up for a frame.
        co_await engine::NextFrame{};
        if (t >= 1.0f) break;
    }
    if (engine::Renderer* r = m_Renderer.get()) r->SetEnabled(false);
}

VQZ_COMPONENT(FieldGridFlash, engine::Component) {
    VQZ_FIELDS(r, flashIntensity);
}

}  // namespace game
