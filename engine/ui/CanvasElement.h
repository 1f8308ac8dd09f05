// CanvasElement: a UI component that brings its own visuals up to date in each canvas update (a slider
// placing its fill, a scroll view clamping its content), before or after the layout pass.
#pragma once

namespace engine {

enum class CanvasUpdateStage { PreLayout, PostLayout };

class CanvasElement {
public:
    virtual ~CanvasElement() = default;
    virtual void OnCanvasUpdate(CanvasUpdateStage stage) = 0;
    // Whether OnCanvasUpdate does anything at each stage; the pass skips the stages where it does not. A
    // class that overrides OnCanvasUpdate answers these for itself.
    virtual bool UpdatesBeforeLayout() const { return true; }
    virtual bool UpdatesAfterLayout() const { return true; }
};

}  // namespace engine
