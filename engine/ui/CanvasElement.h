// CanvasElement: a UI component that brings its own visuals up to date in each canvas update (a slider
// placing its fill, a scroll view clamping its content), before or after the layout pass.
#pragma once

namespace engine {

enum class CanvasUpdateStage { PreLayout, PostLayout };

class CanvasElement {
public:
    virtual ~CanvasElement() = default;
    virtual void OnCanvasUpdate(CanvasUpdateStage stage) = 0;
};

}  // namespace engine
