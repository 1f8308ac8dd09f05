// Ref<T>: the checked reference to a scene object or component that may be kept beyond the current step.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/Object.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr(target) {
        if (target) life = static_cast<const Object*>(target)->Life();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    // Null once the target has been destroyed. There is no implicit conversion to T*: every raw pointer taken
    // from a Ref is visible as get(), and must not be kept across a suspension of a routine.
    T* get() const { return life && life->target ? ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // True when this Ref was set to an object, alive or not (the "missing reference" state).
    bool WasSet() const { return life != nullptr; }
    void Reset() {
        life.reset();
        ptr = nullptr;
    }
    // The object pointed at regardless of liveness; only for identity comparisons and remapping.
    T* Raw() const { return ptr; }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    std::shared_ptr<ObjectLife> life;
    T* ptr = nullptr;
};

}  // namespace engine
