// ScriptedInput: device events written by tests and tools, delivered to the current world's input at
// the start of the next frame exactly as a backend's events would be. Positions are screen pixels from
// the bottom-left.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

class ScriptedInput {
public:
    static void KeyDown(KeyCode k);
    static void KeyUp(KeyCode k);
    // Down and up within the next frame: that frame sees both edges, and the key is not held after it.
    static void KeyTap(KeyCode k);
    static void TypeText(const std::string& utf8);
    static void MouseMove(Vec2 position);
    static void MouseDown(int button, Vec2 position);
    static void MouseUp(int button, Vec2 position);
    static void Scroll(Vec2 delta);
    static void TouchDown(int finger, Vec2 position);
    static void TouchMove(int finger, Vec2 position);
    static void TouchUp(int finger, Vec2 position);
    static void PadDown(PadButton b);
    static void PadUp(PadButton b);
    static void PadAxisValue(PadAxis a, float value);
    static void PadConnected(const std::string& name);
    static void Focus(bool focused);
};

}  // namespace engine
