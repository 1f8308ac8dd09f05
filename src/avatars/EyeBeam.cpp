// EyeBeam: the beam's line drawn, scrolled and switched off again.
#include "avatars/EyeBeam.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

namespace game {

// The line stays off until Fire switches it on.
void EyeBeam::Awake() {
    if (line) line->SetEnabled(false);
}

// The direction is fixed at the start, but the origin is read again each frame, so the beam moves
// along with its object. With a zero direction it returns without showing anything. Without a line
// it still waits out its time and reports as showing.
engine::Routine EyeBeam::Fire(engine::Vec3 direction) {
    engine::Ref<EyeBeam> self(this);
    direction.y = 0.0f;
    if (direction.sqrMagnitude() <= 0.0f) co_return;
    direction = direction.normalized();
    showing = true;
    engine::Vec2 scroll(0.0f, 0.0f);
    for (float shown = 0.0f; self && shown < seconds;
         shown += static_cast<float>(engine::Time::deltaTime())) {
        if (engine::LineRenderer* l = line.get()) {
            const engine::Vec3 from = transform().position();
            l->useWorldSpace = true;
            l->SetPositions({from, from + direction * length});
            l->SetEnabled(true);
            // Builds up over the beam's life: 6 per second for the default 0.6 s moves the texture
            // by about 3.6 of its widths.
            scroll.x += static_cast<float>(engine::Time::deltaTime()) * kScrollPerSecond;
            if (l->material()) l->material()->SetTextureOffset("_MainTex", scroll);
        }
        co_await engine::NextFrame{};
    }
    if (!self) co_return;
    if (line) line->SetEnabled(false);
    showing = false;
}

VQZ_COMPONENT(EyeBeam, engine::Component) {
    VQZ_FIELDS(r, line, length, seconds);
}

}  // namespace game
