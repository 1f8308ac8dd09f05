// GamepadInputManagerMap: turns the gamepad into twenty plain notifications that menu screens subscribe to
// while they hold the gamepad focus: eight stick directions, a centred stick, submit, cancel, the bumpers,
// options, back, Y and the four D-pad directions, and Tab's "next". Stick and D-pad repeat every 0.25 s of
// real time. On the pad's road the keyboard drives the same notifications: the arrow keys as the stick,
// Return and Escape as A and B; Escape backs out on the pointer's road too. A D-pad direction that no
// screen takes for itself moves as the stick does. A focus holder open on top (UIMenuFocus) takes the road
// alone while it is open.
#pragma once

#include "board/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Time.h"

namespace game {

class UIMenuFocus;

class GamepadInputManagerMap : public engine::Component,
                               public engine::SceneSingleton<GamepadInputManagerMap> {
public:
    using GamePadInput = engine::Event<>;

    static constexpr float INPUT_INTERVAL = 0.25f;

    // Gamepad mode is on; set in the template, then by the input-method detector.
    bool gamepadInputEnabled = false;

    GamePadInput upEvent, downEvent, leftEvent, rightEvent, upLeftEvent, upRightEvent, downLeftEvent,
        downRightEvent;
    GamePadInput noInputEvent;
    GamePadInput submitEvent, cancelEvent;
    GamePadInput bumperLeftEvent, bumperRightEvent;
    GamePadInput optionsEvent, backEvent, yEvent;
    GamePadInput dPadLeftEvent, dPadRightEvent, dPadUpEvent, dPadDownEvent;
    // Tab: the focus forward; without handlers Tab raises down, else right.
    GamePadInput nextEvent;
    // Raised after the mode switched: the map's screens above this floor hand the focus round on them.
    GamePadInput gamepadEnabledEvents, gamepadDisabledEvents;

    void Awake() override { RegisterInstance(this); }
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Update() override;

    // One of the seven pad buttons went down in this frame's step.
    bool justDidInput() const { return pJustDidInput; }
    float inputTimer() const { return pInputTimer; }
    // In the frame that brought the pad's road on: that press shows where the focus is and presses nothing.
    bool JustCameOn() const { return cameOnAtFrame == engine::Time::frameCount(); }

    // Called by the input-method detector; each runs in full on every call.
    virtual void OnGamepadEnabled();
    virtual void OnGamepadDisabled();
    void ClearEvents();

private:
    bool Button(const char* name, GamePadInput& event);
    bool KeyButton(const char* name, GamePadInput& event);
    void RaiseDirection(Position direction);
    void Next();
    void MenuStep(UIMenuFocus& menu);
    // The stick's (or the arrows') direction once the repeat timer allows, kDPad for the D-pad (its axes in
    // dPadHorizontal and dPadVertical), else CENTRE.
    Position ReadDirections();
    static constexpr Position kDPad = Position(100);
    float dPadHorizontal = 0.0f, dPadVertical = 0.0f;

    bool pJustDidInput = false;
    int64_t cameOnAtFrame = -1;
    float pInputTimer = 0.0f;
};

}  // namespace game
