// Component: a behaviour attached to a scene object, with optional hooks the world calls.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class World;
struct TypeInfo;
struct Collision;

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
    const std::string& TypeName() const;

    // Reflection sets these when a component is made from its registered type.
    void SetTypeInfo(const TypeInfo* info) { type = info; }

private:
    friend class SceneObject;
    friend class World;
    friend class RoutineScheduler;
    friend struct TemplateAccess;
    SceneObject* owner = nullptr;
    const TypeInfo* type = nullptr;
    bool enabledFlag = true;
    bool awoken = false;
    bool started = false;
    bool enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool startQueued = false;
    int routineCount = 0;
};

}  // namespace engine
