// Input: the current world's input system behind static calls.
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {
namespace {
InputSystem* S() {
    return InputSystem::Current();
}
// A reference must bind to a real object even with no system, and the static keeps it valid after
// the call. Handlers added here stay on this event, which is separate from the one a system owns.
Event<InputMethod>& NoWorldMethod() {
    static Event<InputMethod> e;
    return e;
}
Event<bool>& NoWorldFocus() {
    static Event<bool> e;
    return e;
}
}  // namespace

bool Input::GetKey(KeyCode k) {
    return S() && S()->key(k).held;
}
bool Input::GetKeyDown(KeyCode k) {
    return S() && S()->key(k).down;
}
bool Input::GetKeyUp(KeyCode k) {
    return S() && S()->key(k).up;
}
bool Input::GetMouseButton(int b) {
    return S() && S()->mouse(b).held;
}
bool Input::GetMouseButtonDown(int b) {
    return S() && S()->mouse(b).down;
}
bool Input::GetMouseButtonUp(int b) {
    return S() && S()->mouse(b).up;
}
std::vector<MouseButtonChange> Input::mouseButtonChanges() {
    return S() ? S()->mouseButtonChanges() : std::vector<MouseButtonChange>{};
}
Vec3 Input::mousePosition() {
    if (!S()) return {};
    Vec2 p = S()->mousePosition();
    return {p.x, p.y, 0};
}
Vec2 Input::mouseScrollDelta() {
    return S() ? S()->scrollDelta() : Vec2{};
}
bool Input::mousePresent() {
    return S() && S()->mousePresent();
}
bool Input::anyKey() {
    return S() && S()->anyKey();
}
bool Input::anyKeyDown() {
    return S() && S()->anyKeyDown();
}
std::string Input::inputString() {
    return S() ? S()->inputString() : std::string();
}

float Input::GetAxis(std::string_view n) {
    return S() ? S()->GetAxis(n) : 0.0f;
}
float Input::GetAxisRaw(std::string_view n) {
    return S() ? S()->GetAxisRaw(n) : 0.0f;
}
bool Input::GetButton(std::string_view n) {
    return S() && S()->GetButton(n).held;
}
bool Input::GetButtonDown(std::string_view n) {
    return S() && S()->GetButton(n).down;
}
bool Input::GetButtonUp(std::string_view n) {
    return S() && S()->GetButton(n).up;
}

int Input::touchCount() {
    return S() ? int(S()->touches().size()) : 0;
}
Touch Input::GetTouch(int i) {
    // With two touches, indexes 0 and 1 pass, while -1 and 2 give a default Touch. The sign is
    // tested before the cast to size_t, which would turn -1 into a huge index.
    if (!S() || i < 0 || i >= touchCount()) return {};
    return S()->touches()[size_t(i)];
}
bool Input::touchSupported() {
    return true;
}

bool Input::GetPadButton(PadButton b) {
    return S() && S()->pad(b).held;
}
bool Input::GetPadButtonDown(PadButton b) {
    return S() && S()->pad(b).down;
}
float Input::GetPadAxis(PadAxis a) {
    return S() ? S()->padAxis(a) : 0.0f;
}
std::vector<std::string> Input::GetJoystickNames() {
    return S() ? S()->padNames() : std::vector<std::string>{};
}

InputMethod Input::currentInputMethod() {
    return S() ? S()->inputMethod() : InputMethod::MouseKeyboard;
}
Event<InputMethod>& Input::inputMethodChanged() {
    return S() ? S()->inputMethodChanged : NoWorldMethod();
}
// No system counts as focused, so code that pauses on lost focus keeps running there.
bool Input::hasFocus() {
    return !S() || S()->focused();
}
Event<bool>& Input::focusChanged() {
    return S() ? S()->focusChanged : NoWorldFocus();
}

}  // namespace engine
