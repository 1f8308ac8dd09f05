// Component: a behaviour attached to a scene object, with optional hooks the world calls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class World;
struct RoutineState;
struct TypeInfo;
struct Collision;

// Which per-frame hooks a component class overrides, so the world calls only those. A hook that the class
// declares where this cannot see it (private) counts as overridden.
enum ComponentHooks : uint8_t { kHookUpdate = 1, kHookLateUpdate = 2, kHookAll = 3 };
template <typename T>
constexpr uint8_t FrameHooksOf();
// `c` as a T, or nullptr when it is none: what dynamic_cast answers, asked once per registered class (from
// the first of its components met) and remembered, since the answer depends on the class alone.
template <typename T>
T* ComponentCast(Component* c);

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    // Creation hook: inside instantiation, or when an inactive object first becomes active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Before the component's first frame.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnAnimatorMove() {}
    virtual void OnAnimatorIK(int layer) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnTriggerEnter(Component* other) {}
    virtual void OnTriggerExit(Component* other) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    SceneObject* gameObject() const { return owner; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    // A disabled component keeps its routines but gets no per-frame hooks.
    bool enabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Starts a routine owned by this component; refused (with an error) on an inactive object.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    // Starts a routine registered under a name for this component's type.
    RoutineHandle StartRoutine(std::string_view registeredName);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const TypeInfo* Type() const { return type; }
    // The registered class's number (`Type()->id`), or -1 for a component of an unregistered class; kept on
    // the component so that a cast reads no other memory.
    int TypeId() const { return typeId; }
    const std::string& TypeName() const;

    // Reflection sets these when a component is made from its registered type.
    void SetTypeInfo(const TypeInfo* info);

private:
    friend class SceneObject;
    friend class World;
    friend class RoutineScheduler;
    friend class TypeRegistry;
    friend struct TemplateAccess;
    SceneObject* owner = nullptr;
    const TypeInfo* type = nullptr;
    int typeId = -1;         // type->id, -1 without a type
    int typeListIndex = -1;  // place in the world's list of live components of its type
    uint8_t frameHooks = kHookAll;
    bool inUpdateLists = false;
    bool enabledFlag = true;
    bool awoken = false;
    bool started = false;
    bool enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool startQueued = false;
    int routineCount = 0;
    RoutineState* routineHead = nullptr;  // the newest of the routines it owns; each links to the next
};

template <typename T>
constexpr uint8_t FrameHooksOf() {
    uint8_t hooks = 0;
    if constexpr (requires { &T::Update; }) {
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kHookUpdate;
    } else {
        hooks |= kHookUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
            hooks |= kHookLateUpdate;
    } else {
        hooks |= kHookLateUpdate;
    }
    return hooks;
}

}  // namespace engine
