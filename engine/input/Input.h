// Input: what game code asks of the player's devices this frame: keys, mouse, touches, controllers and
// the named inputs of data/Input/Bindings.json. "Down" and "Up" hold only in the frame of the change.
// Mouse and touch positions are screen pixels from the bottom-left corner; touch 0 also drives mouse
// button 0 and the mouse position, so pointer code serves both.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // This frame's presses and releases of the mouse buttons in the order they happened, each with its
    // position: code that must not lose a click shorter than a frame reads these instead of the edges.
    static std::vector<MouseButtonChange> mouseButtonChanges();
    static Vec3 mousePosition();
    static Vec2 mouseScrollDelta();
    static bool mousePresent();
    static bool anyKey();
    static bool anyKeyDown();
    static std::string inputString();

    // Named inputs: axes smooth keyboard presses (GetAxis) or not (GetAxisRaw); buttons and axes both give
    // held, down and up (an axis goes down when one of its keys or buttons does, or its stick passes 0.5).
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    static int touchCount();
    static Touch GetTouch(int index);
    static bool touchSupported();

    static bool GetPadButton(PadButton b);
    static bool GetPadButtonDown(PadButton b);
    static float GetPadAxis(PadAxis a);
    static std::vector<std::string> GetJoystickNames();

    // The kind of device used last, and its change (raised at the start of the frame it happens).
    static InputMethod currentInputMethod();
    static Event<InputMethod>& inputMethodChanged();
    // Window focus; components also receive OnApplicationFocus.
    static bool hasFocus();
    static Event<bool>& focusChanged();
};

}  // namespace engine
