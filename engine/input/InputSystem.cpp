// Applying raw events, edges, touches driving the pointer, named inputs and input-method detection.
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MediaSystems.h"

namespace engine {

// Device events wait in a queue until BeginFrame drops the previous frame's edges, applies the
// queue in arrival order and then advances the axis values from the resulting held state. Queries
// by name turn the name into binding indices through a cache and combine what those bindings read
// from the state BeginFrame left. Edges therefore last from one BeginFrame to the next, and the
// order inside BeginFrame decides what a frame sees.
InputSystem::InputSystem() : binds(InputBindings::Load()) {}

// The second lookup is dereferenced unchecked, so this relies on EnsureMediaSystems having added
// an InputSystem to the world.
InputSystem& InputSystem::Of(World& world) {
    if (auto* s = world.GetSystem<InputSystem>()) return *s;
    EnsureMediaSystems(world);
    return *world.GetSystem<InputSystem>();
}

InputSystem* InputSystem::Current() {
    World* w = World::CurrentOrNull();
    return w ? &Of(*w) : nullptr;
}

// The caches hold indices into the old bindings and pointers into axes, so they must be emptied
// together with the swap. Smoothed axis values start again from 0, and references obtained from
// BindingsNamed before this call are no longer valid.
void InputSystem::SetBindings(InputBindings b) {
    binds = std::move(b);
    axes.clear();
    bindingAxes.clear();
    bindingsByName.clear();
}

// An empty result is cached too, so an unbound name is searched for only once. The returned
// reference survives later lookups because map entries don't move when others are inserted.
const std::vector<uint32_t>& InputSystem::BindingsNamed(std::string_view name) {
    auto it = bindingsByName.find(name);
    if (it == bindingsByName.end()) {
        std::vector<uint32_t> found;
        for (size_t i = 0; i < binds.bindings.size(); ++i)
            if (binds.bindings[i].name == name) found.push_back(static_cast<uint32_t>(i));
        it = bindingsByName.emplace(std::string(name), std::move(found)).first;
    }
    return it->second;
}

// Equal sizes mean BeginFrame has filled the pointer cache for these bindings. Until then the
// lookup goes by name and gives null, which callers treat as a neutral axis.
const InputSystem::AxisState* InputSystem::AxisOf(uint32_t binding) const {
    if (bindingAxes.size() == binds.bindings.size()) return bindingAxes[binding];
    auto it = axes.find(binds.bindings[binding].name);
    return it == axes.end() ? nullptr : &it->second;
}

// A repeated press of something already held changes nothing, so key repeat gives no second down
// edge. The result tells PressMouse whether there is a change to record.
bool InputSystem::Press(Edges& e) {
    if (e.held) return false;
    e.held = true;
    e.down = true;
    return true;
}

// Leaves down untouched: a press and release in one frame end with held false but both down and up
// true.
bool InputSystem::Release(Edges& e) {
    if (!e.held) return false;
    e.held = false;
    e.up = true;
    return true;
}

// Records the current mousePos, so callers must store the event's position first.
void InputSystem::PressMouse(int button) {
    int i = Index(button, kMouseButtonCount);
    if (Press(mouseButtons[i])) buttonChanges.push_back({i, true, mousePos});
}

void InputSystem::ReleaseMouse(int button) {
    int i = Index(button, kMouseButtonCount);
    if (Release(mouseButtons[i])) buttonChanges.push_back({i, false, mousePos});
}

// The first call is silent when it merely confirms the MouseKeyboard default, whereas a first
// touch or pad input is announced. The new method is stored before listeners run, so they already
// read it from inputMethod().
void InputSystem::SetMethod(InputMethod m) {
    if (methodSet && m == method) return;
    bool announce = methodSet || m != InputMethod::MouseKeyboard;
    method = m;
    methodSet = true;
    if (announce) inputMethodChanged.Invoke(m);
}

void InputSystem::BeginFrame(World& world) {
    for (auto& e : keys) e.down = e.up = false;
    for (auto& e : mouseButtons) e.down = e.up = false;
    buttonChanges.clear();
    for (auto& e : padButtons) e.down = e.up = false;
    // Taken before the events are applied, so mouseDelta spans all of the frame's moves: from x
    // 100 through 110 to 130 gives 30.
    previousMousePos = mousePos;
    scroll = {};
    typed.clear();
    // Touches that ended last frame are gone; the others are stationary until they move.
    touchList.erase(std::remove_if(touchList.begin(), touchList.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                   }),
                    touchList.end());
    for (Touch& t : touchList) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // The queue is moved out before the loop because listeners called from Apply may push events.
    // Those land in the emptied queue and wait for the next frame instead of disturbing this
    // iteration.
    auto events = std::move(pending);
    pending.clear();
    for (const InputEvent& e : events) Apply(world, e);

    // Keyboard axes move towards what is held; controller axes give edges when pushed past half way.
    float dt = float(world.unscaledDeltaTime);
    if (bindingAxes.size() != binds.bindings.size()) {
        bindingAxes.clear();
        for (const InputBinding& b : binds.bindings) bindingAxes.push_back(&axes[b.name]);
    }
    for (size_t i = 0; i < binds.bindings.size(); ++i) {
        const InputBinding& b = binds.bindings[i];
        AxisState& s = *bindingAxes[i];
        float raw = RawKeys(b);
        if (raw != 0) {
            // With snap, a value of -0.6 and raw 1 restarts from 0, so sensitivity 3 and a dt of
            // 0.1 give 0.3. Without snap the same step gives only -0.3.
            if (b.snap && s.value * raw < 0) s.value = 0;
            s.value = raw > 0 ? std::min(raw, s.value + b.sensitivity * dt)
                              : std::max(raw, s.value - b.sensitivity * dt);
        } else {
            // The clamp at 0 keeps a large step from overshooting to the other side: 0.2 with
            // gravity 3 and a dt of 0.1 becomes 0, not -0.1.
            s.value = s.value > 0 ? std::max(0.0f, s.value - b.gravity * dt)
                                  : std::min(0.0f, s.value + b.gravity * dt);
        }
        // Sampled once after all events, in either direction. An axis pushed past half way and
        // back within one frame gives no edge, unlike a button.
        bool held = b.hasPadAxis && std::abs(RawPad(b)) >= 0.5f;
        s.padDown = held && !s.padHeld;
        s.padUp = !held && s.padHeld;
        s.padHeld = held;
    }
}

void InputSystem::Apply(World& world, const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::KeyDown:
            Press(keys[Index(int(e.key), kKeyCount)]);
            SetMethod(InputMethod::MouseKeyboard);
            break;
        case T::KeyUp:
            Release(keys[Index(int(e.key), kKeyCount)]);
            break;
        case T::TextInput:
            typed += e.text;
            break;
        case T::MouseMove:
            mousePos = e.position;
            mouseSeen = true;
            // While a finger drives the pointer, mouse moves still update the position but don't
            // switch the method away from Touch.
            if (method != InputMethod::Touch || mouseFinger < 0) SetMethod(InputMethod::MouseKeyboard);
            break;
        case T::MouseDown:
            mousePos = e.position;
            mouseSeen = true;
            PressMouse(e.button);
            SetMethod(InputMethod::MouseKeyboard);
            break;
        case T::MouseUp:
            mousePos = e.position;
            ReleaseMouse(e.button);
            break;
        case T::MouseWheel:
            scroll += e.position;
            break;
        case T::TouchDown: {
            Touch t;
            t.fingerId = e.finger;
            t.position = e.position;
            t.phase = TouchPhase::Began;
            touchList.push_back(t);
            SetMethod(InputMethod::Touch);
            // Later fingers leave the pointer alone. Once the driving finger lifts, the next new
            // touch takes over, not one already resting on the screen.
            if (mouseFinger < 0) {  // the first finger down acts as pointer button 0
                mouseFinger = e.finger;
                mousePos = e.position;
                PressMouse(0);
            }
            break;
        }
        case T::TouchMove:
        case T::TouchUp:
        case T::TouchCancel:
            for (Touch& t : touchList) {
                // Ended touches stay listed until the next frame, so a finger id that lifts and
                // lands again in one frame has two entries; only the live one may be updated.
                if (t.fingerId != e.finger || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
                    continue;
                t.deltaPosition += e.position - t.position;
                t.position = e.position;
                if (e.type == T::TouchMove) {
                    // A touch that lands and moves in one frame stays Began, so its start isn't
                    // lost. Lifting does replace Began, so a tap within one frame shows only as
                    // Ended.
                    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
                } else {
                    t.phase = e.type == T::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
                }
                break;
            }
            // The position is stored before the release, so the recorded button change carries the
            // place where the finger lifted.
            if (e.finger == mouseFinger) {
                mousePos = e.position;
                if (e.type != T::TouchMove) {
                    ReleaseMouse(0);
                    mouseFinger = -1;
                }
            }
            break;
        case T::PadButtonDown:
            Press(padButtons[Index(e.button, kPadButtonCount)]);
            SetMethod(InputMethod::Gamepad);
            break;
        case T::PadButtonUp:
            Release(padButtons[Index(e.button, kPadButtonCount)]);
            break;
        case T::PadAxisMotion:
            padAxes[Index(e.button, kPadAxisCount)] = std::clamp(e.value, -1.0f, 1.0f);
            // The half-way threshold keeps slight stick drift from switching the method to
            // Gamepad.
            if (std::abs(e.value) >= 0.5f) SetMethod(InputMethod::Gamepad);
            break;
        case T::PadConnected:
            pads.push_back(e.text);
            padConnectionChanged.Invoke(e.text, true);
            break;
        case T::PadDisconnected: {
            auto it = std::find(pads.begin(), pads.end(), e.text);
            // Removes one entry only, so a second pad with the same name stays listed.
            if (it != pads.end()) pads.erase(it);
            padConnectionChanged.Invoke(e.text, false);
            break;
        }
        case T::Focus:
            if (hasFocus == e.flag) break;
            hasFocus = e.flag;
            if (!hasFocus) {  // keys released while the window was away would otherwise stay held
                for (auto& k : keys) Release(k);
                // Goes through ReleaseMouse so the releases also appear in buttonChanges.
                // Everything is released before the focus listeners run.
                for (int m = 0; m < kMouseButtonCount; ++m) ReleaseMouse(m);
                for (auto& p : padButtons) Release(p);
            }
            focusChanged.Invoke(hasFocus);
            world.BroadcastFocus(hasFocus);
            break;
    }
}

bool InputSystem::anyKey() const {
    for (const auto& k : keys)
        if (k.held) return true;
    for (const auto& m : mouseButtons)
        if (m.held) return true;
    for (const auto& p : padButtons)
        if (p.held) return true;
    return false;
}

bool InputSystem::anyKeyDown() const {
    for (const auto& k : keys)
        if (k.down) return true;
    for (const auto& m : mouseButtons)
        if (m.down) return true;
    for (const auto& p : padButtons)
        if (p.down) return true;
    return false;
}

// Several keys of one direction count once and opposite directions cancel: two positive keys give
// 1, and adding a negative one gives 0.
float InputSystem::RawKeys(const InputBinding& b) const {
    float v = 0;
    for (KeyCode k : b.positiveKeys)
        if (key(k).held) v += 1;
    for (int m : b.mouseButtons)
        if (mouse(m).held) v += 1;
    for (PadButton p : b.positivePad)
        if (pad(p).held) v += 1;
    float n = 0;
    for (KeyCode k : b.negativeKeys)
        if (key(k).held) n += 1;
    for (PadButton p : b.negativePad)
        if (pad(p).held) n += 1;
    return (v > 0 ? 1.0f : 0.0f) - (n > 0 ? 1.0f : 0.0f);
}

// Values past the dead zone are not rescaled: with dead at 0.19, 0.15 reads 0 and 0.25 reads 0.25.
float InputSystem::RawPad(const InputBinding& b) const {
    if (!b.hasPadAxis) return 0;
    float v = padAxis(b.padAxis);
    if (std::abs(v) < b.dead) return 0;
    return b.invert ? -v : v;
}

// Not limited to -1..1: a 12 pixel move at sensitivity 3 reads 36.
float InputSystem::RawMouse(const InputBinding& b) const {
    switch (b.mouseAxis) {
        case MouseAxis::X:
            return mouseDelta().x * b.sensitivity;
        case MouseAxis::Y:
            return mouseDelta().y * b.sensitivity;
        case MouseAxis::Wheel:
            return scroll.y * b.sensitivity;
        case MouseAxis::None:
            break;
    }
    return 0;
}

bool InputSystem::Known(std::string_view name) {
    if (!BindingsNamed(name).empty()) return true;
    if (std::find(reportedUnknown.begin(), reportedUnknown.end(), name) == reportedUnknown.end()) {
        reportedUnknown.emplace_back(name);
        Log::Error("Input '{}' is not bound; add it to data/Input/Bindings.json", name);
    }
    return false;
}

// The part furthest from 0 wins, with no summing: keys at 0.4 and a stick at -0.7 give -0.7. On a
// tie the earlier one stays.
float InputSystem::GetAxis(std::string_view name) {
    const std::vector<uint32_t>& named = BindingsNamed(name);
    if (named.empty() && !Known(name)) return 0;
    float best = 0;
    for (uint32_t i : named) {
        const InputBinding& b = binds.bindings[i];
        const AxisState* s = AxisOf(i);
        float keysPart = s ? s->value : 0;
        for (float v : {keysPart, RawPad(b), RawMouse(b)})
            if (std::abs(v) > std::abs(best)) best = v;
    }
    return best;
}

// Uses the held keys directly instead of the smoothed value, so keyboard input jumps straight to
// -1, 0 or 1.
float InputSystem::GetAxisRaw(std::string_view name) {
    const std::vector<uint32_t>& named = BindingsNamed(name);
    if (named.empty() && !Known(name)) return 0;
    float best = 0;
    for (uint32_t i : named) {
        const InputBinding& b = binds.bindings[i];
        for (float v : {RawKeys(b), RawPad(b), RawMouse(b)})
            if (std::abs(v) > std::abs(best)) best = v;
    }
    return best;
}

// Merges every source with or, so releasing one of two held keys reports up while held stays true.
// Negative keys count as well, which lets an axis name be used as a button.
InputSystem::Edges InputSystem::GetButton(std::string_view name) {
    Edges out;
    const std::vector<uint32_t>& named = BindingsNamed(name);
    if (named.empty() && !Known(name)) return out;
    for (uint32_t i : named) {
        const InputBinding* b = &binds.bindings[i];
        auto merge = [&](Edges e) {
            out.held |= e.held;
            out.down |= e.down;
            out.up |= e.up;
        };
        for (KeyCode k : b->positiveKeys) merge(key(k));
        for (KeyCode k : b->negativeKeys) merge(key(k));
        for (int m : b->mouseButtons) merge(mouse(m));
        for (PadButton p : b->positivePad) merge(pad(p));
        for (PadButton p : b->negativePad) merge(pad(p));
        if (const AxisState* s = AxisOf(i)) merge({s->padHeld, s->padDown, s->padUp});
    }
    return out;
}

}  // namespace engine
