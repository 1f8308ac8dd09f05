// SceneObject: a named node of a scene with a transform, components and ordered children.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;
struct TypeInfo;

class SceneObject final : public Object {
public:
    using ComponentList =
        std::vector<std::unique_ptr<Component>, ObjectPoolAllocator<std::unique_ptr<Component>>>;

    explicit SceneObject(std::string name = "SceneObject");
    ~SceneObject() override;

    std::string name;
    std::string tag;
    int layer = 0;

    Transform& transform() { return xform; }
    const Transform& transform() const { return xform; }

    bool activeSelf() const { return active; }
    bool activeInHierarchy() const;
    // Runs enable or disable hooks on the subtree; deactivating stops the subtree's routines.
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    SceneObject* parent() const { return parentObject; }
    const ObjectList& children() const { return childObjects; }
    Scene* scene() const;
    // A dormant object belongs to a template: its hooks never run and scene searches never see it.
    bool IsDormant() const { return dormant; }
    // The object at the top of this object's tree.
    const SceneObject* top() const;
    // Changes whenever the shape of the tree below and including this object changes: objects added,
    // moved, reordered, switched on or off or destroyed, components added or destroyed. Walks repeated every
    // frame keep what they found while it holds, so a change elsewhere in the scene leaves them be. Never
    // the same for two subtrees, nor for one before and after a change.
    uint64_t treeVersion() const { return shapeVersion; }
    // Records a change of the shape at this object, for it and every object above it (the world and the
    // transform do; code that only edits fields has no need to).
    void TreeChanged();

    template <typename T>
    T* AddComponent() {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        raw->frameHooks = FrameHooksOf<T>();
        Attach(std::move(c), TypeOf<T>());
        return raw;
    }
    Component* AddComponent(const TypeInfo& type);
    Component* AddComponent(std::string_view typeName);

    template <typename T>
    T* GetComponent() const {
        // The cast reads only the component; the life check reads its life record too.
        for (const auto& c : components)
            if (auto* t = ComponentCast<T>(c.get()); t && c->IsAlive()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components)
            if (c->IsAlive())
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // The object itself first, then each child's subtree in child order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy() && !dormant) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : childObjects) {
            if (!child->IsAlive() || (!includeInactive && !child->active)) continue;
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parentObject)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    const ComponentList& Components() const { return components; }
    SceneObject* FindChild(std::string_view nameOrPath) const;

    // Creates a live object in the active scene (or under `parent`), active, with no components.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);

private:
    friend class World;
    friend class Transform;
    friend class Scene;
    friend struct TemplateAccess;

    template <typename T>
    static const TypeInfo* TypeOf();
    void Attach(std::unique_ptr<Component> c, const TypeInfo* type);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy() && !dormant) return;
        for (const auto& c : components)
            if (c->IsAlive())
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        for (const auto& child : childObjects) {
            if (!child->IsAlive() || (!includeInactive && !child->active)) continue;
            child->CollectInChildren(out, includeInactive);
        }
    }

    Transform xform{this};
    uint32_t queryMark = 0;                // the world's scene-order queries mark the objects they visit
    uint32_t queryOrder = 0;               // and number them in scene order
    mutable uint64_t activeCheckedIn = 0;  // activeInHierarchy, kept for one read-only stretch
    mutable bool activeCached = false;
    uint64_t shapeVersion;  // treeVersion
    bool active = true;
    bool dormant = false;
    bool destroying = false;
    SceneObject* parentObject = nullptr;
    Scene* rootScene = nullptr;  // set on roots only
    ComponentList components;
    ObjectList childObjects;
};

template <typename T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return owner->GetComponentInParent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return owner->GetComponents<T>();
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine

#include "engine/content/Reflection.h"

template <typename T>
const engine::TypeInfo* engine::SceneObject::TypeOf() {
    return engine::TypeRegistry::Find<T>();
}

namespace engine::detail {
// By registered class number: whether a component of that class is a T (1), is none (0), or was not yet
// asked (-1). Constant-initialized, so reading it costs no guard.
template <typename T>
inline std::vector<int8_t> castVerdicts;

// Asks dynamic_cast once for the class of `c` (registered, number `id`) and remembers the answer.
template <typename T>
[[gnu::noinline]] bool AskCastVerdict(Component* c, size_t id) {
    auto& verdicts = castVerdicts<T>;
    if (id >= verdicts.size()) verdicts.resize(id + 1, -1);
    verdicts[id] = dynamic_cast<T*>(c) ? 1 : 0;
    return verdicts[id] != 0;
}

template <typename T>
constexpr bool kStaticCastFromComponent = requires(Component * p) { static_cast<T*>(p); };
}  // namespace engine::detail

template <typename T>
T* engine::ComponentCast(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        // A component's type, when it has one, is its exact class: components are made by their class's
        // factory or by AddComponent<T>, which looks T itself up.
        const int id = c->TypeId();
        if (id < 0) return dynamic_cast<T*>(c);
        const auto& verdicts = detail::castVerdicts<T>;
        const auto i = static_cast<size_t>(id);
        const bool isT =
            i < verdicts.size() && verdicts[i] >= 0 ? verdicts[i] != 0 : detail::AskCastVerdict<T>(c, i);
        if (!isT) return nullptr;
        if constexpr (detail::kStaticCastFromComponent<T>) {
            return static_cast<T*>(c);
        } else {
            return dynamic_cast<T*>(c);
        }
    }
}
