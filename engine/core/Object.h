// The base of scene objects and components: a shared life record that checked references read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "engine/core/ObjectPool.h"

namespace engine {

class Object;

// Shared between an object and every Ref to it; `target` becomes null the moment the object is destroyed.
struct ObjectLife {
    Object* target;
};

class Object {
public:
    Object()
        : life(std::allocate_shared<ObjectLife>(ObjectPoolAllocator<ObjectLife>{}, ObjectLife{this})),
          serial(nextSerial++) {}
    virtual ~Object() { life->target = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Objects come and go by the thousand (a board's tiles), so their memory comes from the pool's lists
    // by size. The deleting destructor passes the size of the object's own class.
    static void* operator new(std::size_t size) { return object_pool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { object_pool::Release(block, size); }
    // A class aligned beyond what the general allocator gives keeps that allocator.
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* block, std::size_t, std::align_val_t align) noexcept {
        ::operator delete(block, align);
    }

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
