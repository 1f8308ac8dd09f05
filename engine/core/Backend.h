// What the world needs of a platform backend: frame time, events, presenting a frame.
#pragma once

namespace engine {

class World;

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool IsHeadless() const = 0;
    // Real seconds since the previous frame.
    virtual double FrameDeltaSeconds() = 0;
    // Reads window and device events into the input state (frame step 2).
    virtual void PollEvents(World& world) {}
    virtual bool QuitRequested() const { return false; }
    // Draws the frame (step 9); headless does nothing.
    virtual void Render(World& world) {}
    virtual void Shutdown() {}
};

}  // namespace engine
