// Event<Args...>: a multicast callback list with delegate semantics (snapshot calls, duplicates, owner checks).
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

using HandlerId = uint64_t;

template <typename... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    // A free handler; remove it again with the returned id.
    HandlerId Add(Function fn) { return Push(std::move(fn), nullptr, {}); }

    // A handler bound to an owner object: skipped once the owner is destroyed.
    HandlerId Add(const Object* owner, Function fn) { return Push(std::move(fn), owner, {}); }

    // A member function of an owner; Remove(owner, method) takes it off again, like a delegate.
    template <typename C>
    HandlerId Add(C* owner, void (C::*method)(Args...)) {
        return Push([owner, method](Args... args) { (owner->*method)(args...); }, AsObject(owner),
                    KeyOf(owner, method));
    }

    bool Remove(HandlerId id) {
        for (auto it = handlers.end(); it != handlers.begin();) {
            --it;
            if ((*it)->id == id) {
                handlers.erase(it);
                return true;
            }
        }
        return false;
    }

    // Removes the most recently added matching handler (one removal takes one).
    template <typename C>
    bool Remove(C* owner, void (C::*method)(Args...)) {
        auto key = KeyOf(owner, method);
        for (auto it = handlers.end(); it != handlers.begin();) {
            --it;
            if ((*it)->hasKey && (*it)->key == key) {
                handlers.erase(it);
                return true;
            }
        }
        return false;
    }

    // Replaces the whole list by one handler.
    HandlerId Assign(Function fn) {
        handlers.clear();
        return Add(std::move(fn));
    }
    template <typename C>
    HandlerId Assign(C* owner, void (C::*method)(Args...)) {
        handlers.clear();
        return Add(owner, method);
    }

    void Clear() { handlers.clear(); }
    bool Empty() const { return handlers.empty(); }
    int Count() const { return static_cast<int>(handlers.size()); }

    // Calls the handlers present when the call began, in subscription order; changes made by a handler
    // apply to the next call.
    void Invoke(Args... args) const {
        if (handlers.empty()) return;
        auto snapshot = handlers;
        for (const auto& h : snapshot) {
            if (h->owner && !h->owner->target) continue;
            h->fn(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    using Key = std::array<unsigned char, sizeof(void*) * 3>;
    struct Handler {
        HandlerId id;
        Function fn;
        std::shared_ptr<ObjectLife> owner;
        bool hasKey;
        Key key;
    };

    template <typename C>
    static const Object* AsObject(C* owner) {
        if constexpr (std::is_base_of_v<Object, C>) {
            return owner;
        } else {
            return nullptr;
        }
    }

    template <typename C>
    static Key KeyOf(C* owner, void (C::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(void*) * 2, "unexpected member pointer size");
        Key key{};
        const void* p = owner;
        std::memcpy(key.data(), &p, sizeof(p));
        std::memcpy(key.data() + sizeof(void*), &method, sizeof(method));
        return key;
    }

    HandlerId Push(Function fn, const Object* owner, std::optional<Key> key);

    std::vector<std::shared_ptr<Handler>> handlers;
    static inline HandlerId nextId = 1;
};

template <typename... Args>
HandlerId Event<Args...>::Push(Function fn, const Object* owner, std::optional<Key> key) {
    auto h = std::make_shared<Handler>();
    h->id = nextId++;
    h->fn = std::move(fn);
    if (owner) h->owner = owner->Life();
    h->hasKey = key.has_value();
    if (key) h->key = *key;
    handlers.push_back(std::move(h));
    return handlers.back()->id;
}

}  // namespace engine
