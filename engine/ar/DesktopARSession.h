// The AR session on desktop: unsupported. Running it logs that once and no camera frames ever come.
#pragma once

#include "engine/ar/ARSession.h"

namespace engine {

class DesktopARSession : public ARSession {
public:
    bool IsSupported() const override { return false; }
    void Run(const ARWorldTrackingConfiguration& configuration) override;
    std::vector<ARHitTestResult> HitTest(Vec2 viewportPoint, uint32_t resultTypes) const override {
        return {};
    }

protected:
    ARCameraFrame NextFrame() override { return {}; }

private:
    bool told = false;
};

}  // namespace engine
