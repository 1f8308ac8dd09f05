// TargetVisibility: render switching by the behaviour table; the lock member never shows again.
#include "board/triggers/TargetVisibility.h"

#include "engine/content/Reflection.h"

namespace game {

void TargetVisibility::Awake() {
    GatherRenders();
    SetRendersActive(behaviour != Behaviour::OffOnAwakeVisibleOnActive);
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
