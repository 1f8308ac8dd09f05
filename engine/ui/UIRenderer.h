// UIRenderer: turns the canvases into 2D overlay batches in screen pixels, which the window backend draws
// after the cameras. Headless the same batches can be built on request (tests read them).
#pragma once

#include <vector>

#include "engine/render/OverlayBatches.h"

namespace engine {

class UIRenderer {
public:
    // Drawing order of the UI among overlay sources.
    static constexpr int kOverlayOrder = 1000;

    // Registers the UI as an overlay source once (canvases call it when they wake).
    static void EnsureRegistered();
    // Runs the canvas update and appends the batches of every canvas in drawing order.
    static void BuildBatches(std::vector<OverlayBatch>& out);
};

}  // namespace engine
