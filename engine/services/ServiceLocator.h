// The installed implementation of each platform service: the desktop one by default, a fake in tests.
#pragma once

#include <memory>
#include <utility>

namespace engine {

// T declares `static std::unique_ptr<T> MakeDefault();`.
template <typename T>
class ServiceInstance {
public:
    static T& Get() {
        auto& s = Slot();
        if (!s) s = T::MakeDefault();
        return *s;
    }
    // nullptr brings the default back at the next Get.
    static void Install(std::unique_ptr<T> service) { Slot() = std::move(service); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};

// Installs an implementation for a scope (a test) and restores the default afterwards.
template <typename T, typename Impl>
class ScopedService {
public:
    template <typename... Args>
    explicit ScopedService(Args&&... args) {
        auto p = std::make_unique<Impl>(std::forward<Args>(args)...);
        impl = p.get();
        ServiceInstance<T>::Install(std::move(p));
    }
    ~ScopedService() { ServiceInstance<T>::Install(nullptr); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

    Impl& operator*() const { return *impl; }
    Impl* operator->() const { return impl; }
    Impl* get() const { return impl; }

private:
    Impl* impl = nullptr;
};

}  // namespace engine
