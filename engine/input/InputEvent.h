// A raw device event as backends and scripted test input deliver it; applied at the start of a frame.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        TextInput,
        MouseMove,
        MouseDown,
        MouseUp,
        MouseWheel,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        PadButtonDown,
        PadButtonUp,
        PadAxisMotion,
        PadConnected,
        PadDisconnected,
        Focus,
    };
    Type type = Type::KeyDown;
    KeyCode key = KeyCode::None;
    int button = 0;     // mouse button, pad button or pad axis index
    Vec2 position;      // screen pixels from the bottom-left (mouse, touch); wheel delta for MouseWheel
    float value = 0;    // pad axis value
    int finger = 0;     // touch finger id
    bool flag = false;  // focus gained
    std::string text;   // typed text, or a pad's name
};

// A press or a release of a mouse button (touch 0 drives button 0), where it happened. A frame keeps its
// changes in the order they happened, so a click shorter than a frame is still a press followed by a release.
struct MouseButtonChange {
    int button = 0;
    bool down = false;
    Vec2 position;  // screen pixels from the bottom-left
};

}  // namespace engine
