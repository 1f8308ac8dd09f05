// GamepadInputManagerMap: turns the gamepad into twenty plain notifications that menu screens subscribe to
// while they hold the gamepad focus: eight stick directions, a centred stick, submit, cancel, the bumpers,
// options, back, Y and the four D-pad directions. Stick and D-pad repeat every 0.25 s of real time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneSingleton.h"

namespace game {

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
    // Raised after the mode switched: the map's screens above this floor hand the focus round on them.
    GamePadInput gamepadEnabledEvents, gamepadDisabledEvents;

    void Awake() override { RegisterInstance(this); }
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Update() override;

    // One of the seven pad buttons went down in this frame's step.
    bool justDidInput() const { return pJustDidInput; }
    float inputTimer() const { return pInputTimer; }

    // Called by the input-method detector; each runs in full on every call.
    virtual void OnGamepadEnabled();
    virtual void OnGamepadDisabled();
    void ClearEvents();

private:
    bool Button(const char* name, GamePadInput& event);

    bool pJustDidInput = false;
    float pInputTimer = 0.0f;
};

}  // namespace game
