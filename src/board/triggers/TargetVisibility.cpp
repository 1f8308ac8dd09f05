// TargetVisibility: renderer switching by the behaviour table.
#include "board/triggers/TargetVisibility.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace game {

void TargetVisibility::Awake() {
    GatherRenders();
    SetRendersActive(behaviour != Behaviour::OffOnAwakeVisibleOnActive);
}

void TargetVisibility::GatherRenders() {
    renders.clear();
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        renders.emplace_back(r);
}

void TargetVisibility::SetRendersActive(bool active) {
    for (const auto& r : renders)
        if (r) r->SetEnabled(active);
}

void TargetVisibility::Activate() {
    SetRendersActive(behaviour == Behaviour::OffOnAwakeVisibleOnActive);
    isComplete = true;
}

void TargetVisibility::Deactivate() {
    if (behaviour != Behaviour::OnOnAwakeDisableOnActiveAndLock)
        SetRendersActive(behaviour != Behaviour::OffOnAwakeVisibleOnActive);
    isComplete = true;
}

}  // namespace game

using game::TargetVisibility;

VQZ_COMPONENT(TargetVisibility, game::Target) {
    VQZ_FIELDS(r, behaviour);
}
