// The base of scene objects and components: a shared life record that checked references read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and every Ref to it; `target` becomes null the moment the object is destroyed.
struct ObjectLife {
    Object* target;
};

class Object {
public:
    Object() : life(std::make_shared<ObjectLife>(ObjectLife{this})), serial(nextSerial++) {}
    virtual ~Object() { life->target = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False once destroyed (logically), even while the memory still exists until the end of the frame.
    bool IsAlive() const { return life->target != nullptr; }
    const std::shared_ptr<ObjectLife>& Life() const { return life; }
    // Creation order across the whole program; used to order hooks of equal execution order.
    uint64_t Serial() const { return serial; }

protected:
    void MarkDestroyed() { life->target = nullptr; }

private:
    std::shared_ptr<ObjectLife> life;
    uint64_t serial;
    static inline uint64_t nextSerial = 1;
};

}  // namespace engine
