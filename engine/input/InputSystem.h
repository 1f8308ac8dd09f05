// InputSystem: the per-world device state behind Input. Raw events from the backend or from scripted test
// input queue up and are applied at the start of each frame, giving that frame's held state and its down
// and up edges (a press and a release within one frame are both seen). The same path serves both
// backends, so tests drive exactly what a player's devices drive.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/InputBindings.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace engine {

class InputSystem : public WorldSystem {
public:
    InputSystem();
    // The system of a world, added on first use together with the render and audio systems.
    static InputSystem& Of(World& world);
    static InputSystem* Current();

    // Queued for the start of the next frame.
    void Push(const InputEvent& e) { pending.push_back(e); }
    void BeginFrame(World& world) override;

    // Replaces the bindings (tests); normally read from data/Input/Bindings.json when the system starts.
    void SetBindings(InputBindings b);
    const InputBindings& bindings() const { return binds; }

    struct Edges {
        bool held = false, down = false, up = false;
    };
    Edges key(KeyCode k) const { return keys[Index(int(k), kKeyCount)]; }
    Edges mouse(int button) const { return mouseButtons[Index(button, kMouseButtonCount)]; }
    Edges pad(PadButton b) const { return padButtons[Index(int(b), kPadButtonCount)]; }
    float padAxis(PadAxis a) const { return padAxes[Index(int(a), kPadAxisCount)]; }
    // This frame's presses and releases of the mouse buttons, in order.
    const std::vector<MouseButtonChange>& mouseButtonChanges() const { return buttonChanges; }
    Vec2 mousePosition() const { return mousePos; }
    Vec2 mouseDelta() const { return mousePos - previousMousePos; }
    Vec2 scrollDelta() const { return scroll; }
    bool mousePresent() const { return mouseSeen; }
    const std::vector<Touch>& touches() const { return touchList; }
    const std::string& inputString() const { return typed; }
    bool anyKey() const;
    bool anyKeyDown() const;
    const std::vector<std::string>& padNames() const { return pads; }
    bool focused() const { return hasFocus; }

    // Named inputs; an unknown name is logged once and reads as 0 / not pressed.
    float GetAxis(std::string_view name);
    float GetAxisRaw(std::string_view name);
    Edges GetButton(std::string_view name);

    InputMethod inputMethod() const { return method; }
    // Raised at the start of the frame in which the player switches device kind.
    Event<InputMethod> inputMethodChanged;
    // Raised when the window gains (true) or loses focus; components also get OnApplicationFocus.
    Event<bool> focusChanged;
    // Raised when a controller is connected (its name) or disconnected.
    Event<std::string, bool> padConnectionChanged;

private:
    static int Index(int i, int n) { return i < 0 || i >= n ? 0 : i; }
    struct AxisState {
        float value = 0;       // smoothed keyboard part
        bool padHeld = false;  // analogue value beyond 0.5, for button edges of axes
        bool padDown = false, padUp = false;
    };
    float RawKeys(const InputBinding& b) const;
    float RawPad(const InputBinding& b) const;
    float RawMouse(const InputBinding& b) const;
    bool Known(std::string_view name);
    // The indices of the bindings of that name (none: not bound), found once per name and set of bindings:
    // components ask for their buttons by name every frame.
    const std::vector<uint32_t>& BindingsNamed(std::string_view name);
    // A binding's axis state, or none before the first frame after the bindings were set.
    const AxisState* AxisOf(uint32_t binding) const;
    void Apply(World& world, const InputEvent& e);
    void SetMethod(InputMethod m);
    bool Press(Edges& e);
    bool Release(Edges& e);
    void PressMouse(int button);
    void ReleaseMouse(int button);

    std::vector<InputEvent> pending;
    std::array<Edges, kKeyCount> keys{};
    std::array<Edges, kMouseButtonCount> mouseButtons{};
    std::vector<MouseButtonChange> buttonChanges;
    std::array<Edges, kPadButtonCount> padButtons{};
    std::array<float, kPadAxisCount> padAxes{};
    Vec2 mousePos, previousMousePos, scroll;
    bool mouseSeen = false;
    std::vector<Touch> touchList;
    int mouseFinger = -1;  // the finger that drives pointer button 0
    std::string typed;
    std::vector<std::string> pads;
    bool hasFocus = true;
    InputBindings binds;
    std::map<std::string, AxisState, std::less<>> axes;
    // Each binding's entry of `axes`, in binding order (map entries stay put): the frame's axis update
    // looks no name up. Filled on the first frame after the bindings are set.
    std::vector<AxisState*> bindingAxes;
    std::map<std::string, std::vector<uint32_t>, std::less<>> bindingsByName;
    std::vector<std::string> reportedUnknown;
    InputMethod method = InputMethod::MouseKeyboard;
    bool methodSet = false;
};

}  // namespace engine
