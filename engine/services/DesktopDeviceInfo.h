// The desktop as a device: the system's name and version, the window's size, and reachability judged
// from the network interfaces that are up (no traffic is sent).
#pragma once

#include "engine/services/DeviceInfo.h"

namespace engine {

class DesktopDeviceInfo : public DeviceInfo {
public:
    RuntimePlatform platform() const override;
    std::string operatingSystem() const override;
    std::string deviceModel() const override;
    int screenWidth() const override;
    int screenHeight() const override;
    float screenDpi() const override;
    NetworkReachability internetReachability() const override;
    bool supportsImageEffects() const override { return true; }
};

}  // namespace engine
