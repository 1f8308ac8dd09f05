// FlashFXControl: the registered controller, the layer moves of the special-case occluders and the tint
// formula both variants show.
#include "scene/FlashFXControl.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace game {

// Holds what the tint variants share: finding the current controller, moving objects between
// layers, stepping time and mixing colours. A layer decides whether an object is tinted in the
// lit-geometry mode, so SetupSpecialCaseOcclusion changes layers and ResetSpecialCaseOcclusion
// plays its records back. IsTinted reads those same layers and never draws.
FlashFXControl* FlashFXControl::instance() {
    if (FlashFXControl* f = registered.get()) return f;
    engine::World* w = engine::World::CurrentOrNull();
    return w ? w->FindObjectOfType<FlashFXControl>(true) : nullptr;
}

void FlashFXControl::SetStaticReference(FlashFXControl* flashFXControl) {
    registered = flashFXControl;
}

void FlashFXControl::Awake() {
    specialCaseOccluders.clear();
    const int lit = engine::Layers::NameToLayer("FlashFXLit"), plain = engine::Layers::NameToLayer("Default");
    // A name without a layer gives a negative number; the field then keeps the value it already
    // had.
    flashFXLit = lit >= 0 ? lit : flashFXLit;
    defaultLayer = plain >= 0 ? plain : defaultLayer;
}

uint32_t FlashFXControl::litGeometryMask() {
    uint32_t mask = 0;
    for (const char* name : {"LightMapped", "FlashFXLit", "Tile"})
        if (int layer = engine::Layers::NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

void FlashFXControl::OnDisable() {
    // Another controller may have registered since, and its registration must survive this one
    // going away.
    if (registered.get() == this) registered.Reset();
}

void FlashFXControl::SetupSpecialCaseOcclusion(const std::vector<engine::SceneObject*>& gameObjects,
                                               bool includeInTint) {
    auto recorded = [this](const engine::SceneObject* o) {
        return std::any_of(specialCaseOccluders.begin(), specialCaseOccluders.end(),
                           [o](const OcclusionHelper& h) { return h.gameObject.get() == o; });
    };
    const int layer = includeInTint ? flashFXLit : defaultLayer;
    std::vector<engine::SceneObject*> stack;
    for (engine::SceneObject* root : gameObjects) {
        if (!root) continue;
        // The object itself, then its active descendants depth first, in child order.
        stack.assign(1, root);
        while (!stack.empty()) {
            engine::SceneObject* o = stack.back();
            stack.pop_back();
            // An object already recorded is not moved again, even when includeInTint differs;
            // otherwise the second record would hold a tint layer as the original. Its children
            // are still visited.
            if (!recorded(o)) {
                specialCaseOccluders.push_back({o, o->layer});
                o->layer = layer;
            }
            const auto& children = o->children();
            // The stack hands out the last entry first, so children go on in reverse to come off
            // in order. Only descendants are checked for being active, not the root.
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                if ((*it)->activeInHierarchy()) stack.push_back(it->get());
        }
    }
}

void FlashFXControl::ResetSpecialCaseOcclusion() {
    // Objects destroyed in the meantime are skipped.
    for (const OcclusionHelper& h : specialCaseOccluders)
        if (engine::SceneObject* o = h.gameObject.get()) o->layer = h.layer;
    specialCaseOccluders.clear();
}

bool FlashFXControl::IsTinted(const engine::Renderer* renderer) const {
    if (!renderer || !renderer->gameObject() || !effectShown()) return false;
    if (renderNow == RenderBehaviour::OverlayAll) return true;
    const int layer = renderer->gameObject()->layer;
    // The range test comes before the shift, as shifting a 32-bit value by a negative count or by
    // 32 and more is undefined.
    return layer >= 0 && layer < 32 && (litGeometryMask() & (1u << layer));
}

float FlashFXControl::Advance(float t, float time) {
    // Written as a negation so that a NaN time also finishes at once.
    if (!(time > 0.0f)) return 1.0f;
    return std::clamp(t + static_cast<float>(engine::Time::deltaTime()) / time, 0.0f, 1.0f);
}

engine::Color FlashFXControl::Mix(engine::Color c, engine::Color t, float add, float multiply, float blend) {
    auto channel = [&](float p, float v) {
        const float added = p + v * t.a;
        const float multiplied = p * (1.0f + (v - 1.0f) * t.a);
        const float blended = p + (v - p) * t.a;
        // What the weights leave over goes to the untouched pixel. With p 0.5, v 1, alpha 0.5 and
        // blend 0.5 alone, blended is 0.75 and rest 0.5, giving 0.25 + 0.375 = 0.625.
        const float rest = std::clamp(1.0f - add - multiply - blend, 0.0f, 1.0f);
        return std::clamp(p * rest + added * add + multiplied * multiply + blended * blend, 0.0f, 1.0f);
    };
    return {channel(c.r, t.r), channel(c.g, t.g), channel(c.b, t.b), c.a};
}

VQZ_COMPONENT(FlashFXControl, engine::ImageEffect) {
    VQZ_FIELDS(r, flashFXLit, defaultLayer);
}

}  // namespace game
