// ScreenFade: what the level's scripts ask of the screen overlay that lives with the scene flow above them:
// fade to the overlay, do something behind it, fade away again. The overlay registers itself while enabled;
// without one the scripts do their change at once, in plain sight.
#pragma once

#include <functional>
#include <utility>

namespace game {

class ScreenFade {
public:
    virtual ~ScreenFade() = default;
    // Returns at once; the fade runs on the overlay's own component.
    virtual void FadeWithAction(std::function<void()> actionWhenFaded, float fadeTime, float fadeTimePause,
                                float revealTime) = 0;

    static ScreenFade*& Current() {
        static ScreenFade* current = nullptr;
        return current;
    }
    static void Register(ScreenFade* fade) { Current() = fade; }
    static void Unregister(ScreenFade* fade) {
        if (Current() == fade) Current() = nullptr;
    }
};

}  // namespace game
