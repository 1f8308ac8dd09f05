// ScrollingUVs: the texture offset moved on every late frame by the game-time step.
#include "board/triggers/ScrollingUVs.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

// Moves a texture a little further each late frame, starting from the offset its material already
// has, so the pattern does not jump at the start. Without a renderer it does nothing.
void ScrollingUVs::Awake() {
    rend = GetComponent<engine::Renderer>();
    if (engine::Renderer* r = rend.get()) offset = r->material()->GetTextureOffset("_MainTex");
}

void ScrollingUVs::LateUpdate() {
    engine::Renderer* r = rend.get();
    if (!r) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    // Scaling by frame time keeps the speed independent of frame rate: a rate of 0.5 with a 0.02
    // second frame adds 0.01.
    offset = {offset.x + uvAnimationRate.x * dt, offset.y + uvAnimationRate.y * dt};
    r->material()->SetTextureOffset("_MainTex", offset);
}

VQZ_COMPONENT(ScrollingUVs, engine::Component) {
    VQZ_FIELDS(r, uvAnimationRate);
}

}  // namespace game
