// UICanvasScaler: keeps a canvas rectangle of a fixed height (in canvas units) as wide as the screen's shape
// asks, so a world-space canvas spans the window at any aspect ratio.
#pragma once

#include "engine/core/Component.h"

namespace game {

class UICanvasScaler : public engine::Component {
public:
    float ySize = 18.4f;

    void Awake() override { UpdateWidth(); }
    // With both sizes 0 the main camera's pixel size is used; the display settings pass the new resolution.
    void UpdateWidth(int forceWidth = 0, int forceHeight = 0);
    // Every scaler of the loaded scenes, after a resolution change.
    static void UpdateAll(int width, int height);
};

}  // namespace game
