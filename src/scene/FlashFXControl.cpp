// FlashFXControl: gathering the renderers to tint, blending them and giving their colours back.
#include "scene/FlashFXControl.h"

#include <algorithm>

#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
bool IsUnder(const engine::SceneObject* object, const std::vector<engine::Ref<engine::SceneObject>>& roots) {
    for (const engine::SceneObject* o = object; o; o = o->parent())
        for (const auto& root : roots)
            if (root.get() == o) return true;
    return false;
}

// Geometry only: particles, lines, trails and texts stay as they are.
bool IsGeometry(const engine::Renderer* renderer) {
    return dynamic_cast<const engine::MeshRenderer*>(renderer) ||
           dynamic_cast<const engine::SpriteRenderer*>(renderer);
}
}  // namespace

void FlashFXControl::OnDisable() {
    Restore();
    ClearInstance(this);
}

void FlashFXControl::SetupSpecialCaseOcclusion(const std::vector<engine::SceneObject*>& objects,
                                               bool includeInTint) {
    auto& list = includeInTint ? included : excluded;
    for (engine::SceneObject* o : objects)
        if (o) list.emplace_back(o);
}

void FlashFXControl::Add(engine::Renderer* renderer) {
    if (!renderer || !IsGeometry(renderer) || IsTinted(renderer)) return;
    Tinted entry;
    entry.renderer = renderer;
    for (engine::Material* m : renderer->instanceMaterials())
        entry.originals.push_back(m ? m->color() : engine::Color::white());
    tinted.push_back(std::move(entry));
}

void FlashFXControl::Gather(RenderBehaviour renderBehaviour) {
    for (const auto& root : included)
        if (root)
            for (engine::Renderer* r : root->GetComponentsInChildren<engine::Renderer>(false))
                if (!IsUnder(r->gameObject(), excluded)) Add(r);
    if (renderBehaviour != RenderBehaviour::LightmappedGeo) return;
    for (engine::Renderer* r : engine::World::Current().FindObjectsOfType<engine::Renderer>()) {
        engine::SceneObject* o = r->gameObject();
        if (IsUnder(o, excluded) || IsUnder(o, included)) continue;
        // Characters are tinted only when listed; effects and markers never.
        if (o->GetComponentInParent<CharacterView>() || o->GetComponentInParent<TriggerStandard>()) continue;
        Add(r);
    }
}

void FlashFXControl::FadeToColor(engine::Color a_colour, float time, ColorBehaviour colorBehaviour,
                                 RenderBehaviour renderBehaviour) {
    Gather(renderBehaviour);
    colour = a_colour;
    reach = colorBehaviour == ColorBehaviour::Replace ? 1.0f : blendStrength;
    from = amount;
    to = 1.0f;
    duration = std::max(0.0f, time);
    elapsed = 0.0f;
    if (duration == 0.0f) {
        amount = to;
        Apply();
    }
}

void FlashFXControl::ResetColor(float time) {
    from = amount;
    to = 0.0f;
    duration = std::max(0.0f, time);
    elapsed = 0.0f;
    if (duration == 0.0f) Restore();
}

bool FlashFXControl::IsTinted(const engine::Renderer* renderer) const {
    for (const auto& entry : tinted)
        if (entry.renderer.get() == renderer) return true;
    return false;
}

void FlashFXControl::Update() {
    if (tinted.empty() || amount == to) return;
    elapsed += static_cast<float>(engine::Time::unscaledDeltaTime());
    amount = duration > 0.0f ? engine::Mathf::Lerp(from, to, elapsed / duration) : to;
    if (to == 0.0f && amount <= 0.0f)
        Restore();
    else
        Apply();
}

void FlashFXControl::Apply() {
    for (auto& entry : tinted) {
        engine::Renderer* renderer = entry.renderer.get();
        if (!renderer) continue;
        std::vector<engine::Material*> materials = renderer->instanceMaterials();
        for (size_t i = 0; i < materials.size() && i < entry.originals.size(); ++i) {
            engine::Color original = entry.originals[i];
            engine::Color blended = engine::Color::Lerp(original, colour, reach * amount);
            blended.a = original.a;
            if (materials[i]) materials[i]->SetColor(blended);
        }
    }
}

void FlashFXControl::Restore() {
    for (auto& entry : tinted) {
        engine::Renderer* renderer = entry.renderer.get();
        if (!renderer) continue;
        std::vector<engine::Material*> materials = renderer->instanceMaterials();
        for (size_t i = 0; i < materials.size() && i < entry.originals.size(); ++i)
            if (materials[i]) materials[i]->SetColor(entry.originals[i]);
    }
    tinted.clear();
    included.clear();
    excluded.clear();
    amount = from = to = 0.0f;
}

VQZ_COMPONENT(FlashFXControl, engine::Component) {
    VQZ_FIELDS(r, blendStrength);
}

}  // namespace game
