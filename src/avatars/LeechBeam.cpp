// LeechBeam: the beam's ends, scroll and colour.
#include "avatars/LeechBeam.h"

#include "board/Gradient.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

namespace game {

// Draws a two-point beam in the line's own local space, with a texture scroll worked out from the
// timer. Draw applies the offset and scale left by the last Advance.
void LeechBeamScroll::Draw(engine::LineRenderer& line, engine::Vec3 from, engine::Vec3 to,
                           const Gradient& gradient, float timer) const {
    line.SetPositionCount(2);
    line.SetPosition(0, line.transform().InverseTransformPoint(from));
    line.SetPosition(1, line.transform().InverseTransformPoint(to));
    if (engine::Material* m = line.material()) {
        m->SetTextureOffset("_MainTex", offset);
        m->SetTextureScale("_MainTex", scale);
        m->SetColor(gradient.Evaluate(timer));
    }
}

void LeechBeamScroll::Advance(float timer) {
    offset = engine::Vec2{5.0f * timer, 0.0f};
    scale = engine::Vec2{1.0f + (0.1f - 1.0f) * timer, 1.0f};
}

}  // namespace game
