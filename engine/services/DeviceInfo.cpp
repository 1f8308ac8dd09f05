// Device queries: the slot and the desktop implementation.
#include "engine/services/DeviceInfo.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/utsname.h>

#include "engine/render/Screen.h"
#include "engine/services/DesktopDeviceInfo.h"
#include "engine/services/ServiceLocator.h"

namespace engine {

// Answers device questions on desktop from three sources: the build target, system calls and
// Screen. Current and Install both go through the one ServiceInstance slot, and MakeDefault builds
// the desktop implementation. No answer is cached here, so each query reads the state at the time
// of the call.
DeviceInfo& DeviceInfo::Current() {
    return ServiceInstance<DeviceInfo>::Get();
}

void DeviceInfo::Install(std::unique_ptr<DeviceInfo> info) {
    ServiceInstance<DeviceInfo>::Install(std::move(info));
}

std::unique_ptr<DeviceInfo> DeviceInfo::MakeDefault() {
    return std::make_unique<DesktopDeviceInfo>();
}

RuntimePlatform DesktopDeviceInfo::platform() const {
#if defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

std::string DesktopDeviceInfo::operatingSystem() const {
    utsname u{};
    // uname reports failure with a nonzero result; u then holds nothing usable, so a fixed word is
    // returned.
    if (uname(&u) != 0) return "Unknown";
    return std::string(u.sysname) + " " + u.release;
}

std::string DesktopDeviceInfo::deviceModel() const {
    utsname u{};
    if (uname(&u) != 0) return "Desktop";
    return std::string("Desktop ") + u.machine;
}

int DesktopDeviceInfo::screenWidth() const {
    return Screen::width();
}

int DesktopDeviceInfo::screenHeight() const {
    return Screen::height();
}

float DesktopDeviceInfo::screenDpi() const {
    return Screen::dpi();
}

NetworkReachability DesktopDeviceInfo::internetReachability() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        // An interface without an address has a null ifa_addr, so that test must come before the
        // family is read below. Loopback is left out because it is up even without a network.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) ||
            !(a->ifa_flags & IFF_RUNNING))
            continue;
        // One interface can appear several times, once per address family; only an IPv4 or IPv6
        // entry counts as a connection.
        int family = a->ifa_addr->sa_family;
        up = family == AF_INET || family == AF_INET6;
    }
    // getifaddrs allocates the list, so it is released here on both outcomes, after the last read
    // of it.
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace engine
