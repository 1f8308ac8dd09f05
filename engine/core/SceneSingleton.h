// SceneSingleton<T>: the `instance` accessor of scene-wide single components.
//
// instance() gives the stored component while it lives, else the first active one in the loaded scenes
// (which is then stored), else, when T declares `static constexpr const char* kInstanceTemplate`, one
// created from that template. Components store themselves with RegisterInstance (usually in OnEnable)
// and clear the store with ClearInstance (usually in OnDisable).
#pragma once

#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

template <typename T>
class SceneSingleton {
public:
    static T* instance() {
        if (T* t = stored.get()) return t;
        World* w = World::CurrentOrNull();
        if (!w) return nullptr;
        if (T* found = w->FindObjectOfType<T>()) {
            stored = found;
            return found;
        }
        if constexpr (requires { T::kInstanceTemplate; }) {
            SceneObject* tpl = TemplateLoader::Load(T::kInstanceTemplate);
            if (!tpl) {
                Log::Error("Could not create {} from '{}'", TypeRegistry::Find<T>() ? TypeRegistry::Find<T>()->name : "?",
                           T::kInstanceTemplate);
                return nullptr;
            }
            SceneObject* made = Instantiate(tpl);
            T* t = made ? made->GetComponentInChildren<T>(true) : nullptr;
            stored = t;
            return t;
        }
        return nullptr;
    }
    // The stored component only, without searching.
    static T* storedInstance() { return stored.get(); }
    static bool HasInstance() { return stored.get() != nullptr; }

protected:
    static void RegisterInstance(T* self) { stored = self; }
    static void ClearInstance(T* self) {
        if (stored.get() == self) stored.Reset();
    }

private:
    static inline Ref<T> stored;
};

}  // namespace engine
