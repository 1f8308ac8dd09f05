// A device for tests: every answer is a field.
#pragma once

#include "engine/services/DeviceInfo.h"

namespace engine {

// Answers device queries from public fields that a test can change at any time, even after the
// object is installed. The overrides only read those fields, so a change shows in the next query.
class FakeDeviceInfo : public DeviceInfo {
public:
    RuntimePlatform platformValue = RuntimePlatform::LinuxPlayer;
    std::string operatingSystemValue = "Test OS 1.0";
    std::string deviceModelValue = "Test Device";
    int width = 1280, height = 720;
    float dpi = 96.0f;
    // The base class derives IsOnline from this answer: NotReachable makes the device offline,
    // either other value online.
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool imageEffects = true;

    RuntimePlatform platform() const override { return platformValue; }
    std::string operatingSystem() const override { return operatingSystemValue; }
    std::string deviceModel() const override { return deviceModelValue; }
    int screenWidth() const override { return width; }
    int screenHeight() const override { return height; }
    float screenDpi() const override { return dpi; }
    NetworkReachability internetReachability() const override { return reachability; }
    bool supportsImageEffects() const override { return imageEffects; }
};

}  // namespace engine
