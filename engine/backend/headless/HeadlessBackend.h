// The headless backend: no window, no sound, a fixed frame of 1/64 s (exact in binary).
#pragma once

#include "engine/core/Backend.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    static constexpr double kFrameSeconds = 1.0 / 64.0;
    bool IsHeadless() const override { return true; }
    double FrameDeltaSeconds() override { return frameSeconds; }
    void SetFrameSeconds(double s) { frameSeconds = s; }

private:
    double frameSeconds = kFrameSeconds;
};

}  // namespace engine
