// Scripted events go through the same queue as a backend's.
#include "engine/input/ScriptedInput.h"

#include "engine/input/InputSystem.h"

namespace engine {
namespace {
using T = InputEvent::Type;
// Scripted calls fill in an event of the matching type and queue it on the current world's
// InputSystem, so nothing changes until its next BeginFrame. Events are applied in call order.
// Without a current world they are dropped.
void Push(InputEvent e) {
    if (auto* s = InputSystem::Current()) s->Push(e);
}
// Fields the caller doesn't set keep the InputEvent defaults.
InputEvent Make(T type) {
    InputEvent e;
    e.type = type;
    return e;
}
}  // namespace

void ScriptedInput::KeyDown(KeyCode k) {
    auto e = Make(T::KeyDown);
    e.key = k;
    Push(e);
}
void ScriptedInput::KeyUp(KeyCode k) {
    auto e = Make(T::KeyUp);
    e.key = k;
    Push(e);
}
void ScriptedInput::KeyTap(KeyCode k) {
    KeyDown(k);
    KeyUp(k);
}
void ScriptedInput::TypeText(const std::string& utf8) {
    auto e = Make(T::TextInput);
    e.text = utf8;
    Push(e);
}
void ScriptedInput::MouseMove(Vec2 p) {
    auto e = Make(T::MouseMove);
    e.position = p;
    Push(e);
}
void ScriptedInput::MouseDown(int b, Vec2 p) {
    auto e = Make(T::MouseDown);
    e.button = b;
    e.position = p;
    Push(e);
}
void ScriptedInput::MouseUp(int b, Vec2 p) {
    auto e = Make(T::MouseUp);
    e.button = b;
    e.position = p;
    Push(e);
}
// The delta travels in the position field, and several scrolls before one frame add up.
void ScriptedInput::Scroll(Vec2 d) {
    auto e = Make(T::MouseWheel);
    e.position = d;
    Push(e);
}
void ScriptedInput::TouchDown(int f, Vec2 p) {
    auto e = Make(T::TouchDown);
    e.finger = f;
    e.position = p;
    Push(e);
}
void ScriptedInput::TouchMove(int f, Vec2 p) {
    auto e = Make(T::TouchMove);
    e.finger = f;
    e.position = p;
    Push(e);
}
void ScriptedInput::TouchUp(int f, Vec2 p) {
    auto e = Make(T::TouchUp);
    e.finger = f;
    e.position = p;
    Push(e);
}
void ScriptedInput::PadDown(PadButton b) {
    auto e = Make(T::PadButtonDown);
    e.button = int(b);
    Push(e);
}
void ScriptedInput::PadUp(PadButton b) {
    auto e = Make(T::PadButtonUp);
    e.button = int(b);
    Push(e);
}
// The axis index travels in the button field. Applying it clamps the value, so 1.5 reads as 1, and
// the axis keeps it until another motion event.
void ScriptedInput::PadAxisValue(PadAxis a, float v) {
    auto e = Make(T::PadAxisMotion);
    e.button = int(a);
    e.value = v;
    Push(e);
}
void ScriptedInput::PadConnected(const std::string& name) {
    auto e = Make(T::PadConnected);
    e.text = name;
    Push(e);
}
// Focus(false) releases held keys and buttons. Repeating the present state does nothing, so a
// first Focus(true) raises no event.
void ScriptedInput::Focus(bool f) {
    auto e = Make(T::Focus);
    e.flag = f;
    Push(e);
}

}  // namespace engine
