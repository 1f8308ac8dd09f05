// Calls the configured operation on release.
#include "ui/screens/UIOperationOnRelease.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game {

VQZ_COMPONENT(UIOperationOnRelease, engine::Component) {
    VQZ_FIELDS(r, target, operation);
}

void UIOperationOnRelease::OnPointerUp(engine::PointerEventData&) {
    engine::Component* component = target.get();
    if (!component || operation.empty()) return;
    if (!engine::CallOperation(*component, operation))
        engine::Log::Warning("'{}' has no operation '{}' to call on release", gameObject()->name, operation);
}

}  // namespace game
