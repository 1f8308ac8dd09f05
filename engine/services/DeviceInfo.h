// DeviceInfo: what the game asks of the device: platform, system version, screen, network reachability
// and whether camera image effects are supported.
#pragma once

#include <memory>
#include <string>

#include "engine/content/Enum.h"

namespace engine {

VQZ_ENUM(RuntimePlatform, LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer)
VQZ_ENUM(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork)

class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;

    static DeviceInfo& Current();
    static void Install(std::unique_ptr<DeviceInfo> info);
    static std::unique_ptr<DeviceInfo> MakeDefault();

    virtual RuntimePlatform platform() const = 0;
    virtual std::string operatingSystem() const = 0;
    virtual std::string deviceModel() const = 0;
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    virtual float screenDpi() const = 0;
    virtual NetworkReachability internetReachability() const = 0;
    virtual bool supportsImageEffects() const = 0;

    bool IsOnline() const { return internetReachability() != NetworkReachability::NotReachable; }
};

}  // namespace engine
