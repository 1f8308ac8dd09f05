// ExecuteEvents: delivers an event to the handlers of one object, or of the nearest ancestor that has one.
// Only enabled components on active objects receive events.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class ExecuteEvents {
public:
    // Calls `call(handler)` on every handler of type H on the object; true when there was one.
    template <typename H, typename F>
    static bool Execute(SceneObject* target, F&& call) {
        if (!target || !target->IsAlive() || !target->activeInHierarchy()) return false;
        std::vector<Ref<Component>> handlers;
        for (const auto& c : target->Components())
            if (c->IsAlive() && c->enabled() && dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
        for (auto& ref : handlers)
            // A handler may destroy or disable the others; skip them then.
            if (Component* c = ref.get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
        return !handlers.empty();
    }

    template <typename H>
    static bool CanHandle(const SceneObject* o) {
        if (!o || !o->IsAlive()) return false;
        for (const auto& c : o->Components())
            if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
        return false;
    }

    // The object itself or its nearest ancestor with a handler of type H; none when there is none.
    template <typename H>
    static SceneObject* GetEventHandler(SceneObject* root) {
        for (SceneObject* o = root; o; o = o->parent())
            if (CanHandle<H>(o)) return o;
        return nullptr;
    }

    // Execute on GetEventHandler(root); returns the object that handled it, or none.
    template <typename H, typename F>
    static SceneObject* ExecuteHierarchy(SceneObject* root, F&& call) {
        SceneObject* target = GetEventHandler<H>(root);
        if (target) Execute<H>(target, call);
        return target;
    }
};

}  // namespace engine
