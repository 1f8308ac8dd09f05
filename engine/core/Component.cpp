// Component accessors, enabling and routine ownership.
#include "engine/core/Component.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TreeChanges.h"
#include "engine/core/World.h"

namespace engine {

// Ties a component to its owning object, its registered type and the current world. Names, tag and
// transform are read through the owner, so these accessors need a component that is already
// attached. Enabling changes a local flag first and then tells the world, while routines are
// handed to the world's scheduler with this component as their owner.
Transform& Component::transform() const { return owner->transform(); }
const std::string& Component::name() const { return owner->name; }
const std::string& Component::tag() const { return owner->tag; }
bool Component::CompareTag(std::string_view t) const { return owner->tag == t; }

void Component::SetTypeInfo(const TypeInfo* info) {
    type = info;
    typeId = info ? info->id : -1;
}

const std::string& Component::TypeName() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string unregistered = "<unregistered>";
    return type ? type->name : unregistered;
}

namespace {
// Counts real flips of any component's enabled flag, dormant ones included, so a caller can
// compare two readings to see whether something changed.
uint64_t enableChanges = 0;
}

uint64_t LastEnableChange() {
    return enableChanges;
}

void Component::SetEnabled(bool value) {
    // Setting the current value again neither raises the counter nor notifies the world.
    if (enabledFlag == value) return;
    enabledFlag = value;
    ++enableChanges;
    // Dormant components keep the new flag, but the world hears nothing about it.
    if (!IsAlive() || owner->IsDormant()) return;
    if (World* w = World::CurrentOrNull()) w->OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabledFlag && owner && owner->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
    if (!IsAlive() || owner->IsDormant() || !owner->activeInHierarchy()) {
        Log::Error("Routine '{}' could not be started because the object '{}' is inactive", name,
                   owner ? owner->name : std::string("?"));
        return {};
    }
    return World::Current().routines().Start(this, std::move(routine), std::string(name));
}

RoutineHandle Component::StartRoutine(std::string_view registeredName) {
    const RoutineFactory* f = type ? type->FindRoutine(registeredName) : nullptr;
    if (!f) {
        Log::Error("'{}' on '{}' has no routine named '{}'", TypeName(), owner ? owner->name : std::string("?"),
                   registeredName);
        return {};
    }
    // Checked before the factory runs, so a refused start never calls it and the error carries the
    // registered name.
    if (!IsAlive() || owner->IsDormant() || !owner->activeInHierarchy()) {
        Log::Error("Routine '{}' could not be started because the object '{}' is inactive", registeredName,
                   owner ? owner->name : std::string("?"));
        return {};
    }
    return StartRoutine((*f)(*this), registeredName);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (handle.Valid()) World::Current().routines().Stop(handle.State());
}

void Component::StopAllRoutines() {
    // Does nothing without a world, unlike StopRoutine, which asks for the current world once the
    // handle is valid.
    if (World* w = World::CurrentOrNull()) w->routines().StopAllOf(this);
}

}  // namespace engine
