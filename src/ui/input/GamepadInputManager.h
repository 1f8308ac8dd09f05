// GamepadInputManager: the level's battle gamepad: switches every pointer tracker between mouse and gamepad
// mode and, polled each frame by the active player's tracker, moves a cursor tile by tile with the stick to
// build the player's path, and turns the pad's buttons into submitting, retracting, attacking through the
// target picker, the power carousel, launching a power, Wait and inspecting. The arrow keys, Return, Escape
// and Tab drive it the same way, so a level can be played with the keys alone; a push goes the way it points
// on the screen, and the focus frame shows the cursor tile.
#pragma once

#include <cstdint>
#include "board/Enumerations.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class FieldElement;
class InputSelection;
class InputTracker;

class GamepadInputManager : public engine::Component, public engine::SceneSingleton<GamepadInputManager> {
public:
    static constexpr float POLL_INTERVAL = 0.15f;
    // How long a first arrow key waits for a second one that makes a diagonal.
    static constexpr float KEY_CHORD_SECONDS = 0.06f;

    // Gamepad mode is on; set in the template, then only by OnGamepadEnabled and OnGamepadDisabled.
    bool gamePadInputEnabled = false;
    // While set, polling does nothing (components that take the gamepad focus over the board set it).
    bool inputLocked = false;
    engine::Vec3 cameraZoomFocusPosition;

    static GamepadInputManager* instance() { return engine::SceneSingleton<GamepadInputManager>::instance(); }
    void Awake() override { RegisterInstance(this); }
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    // The options button of the pad, and whether a modal panel holds the pad as the frame begins.
    void Update() override;

    void OnGamepadEnabled();
    void OnGamepadDisabled();
    // Starts a gamepad path for the player of the selection, on its own tile.
    void TurnBegins(InputSelection* player);
    // One frame of battle input for the player whose tracker this is.
    void PollInput(InputTracker* tracker);
    void LockInput(bool locked) { inputLocked = locked; }
    // The cursor follows the path's end when the path is cut back.
    void SetCursor(FieldElement* tile);

    FieldElement* currFieldElementGamepad() const { return cursor.get(); }
    InputSelection* currentSelectionControl() const;
    float gamePadPollTimer() const { return pollTimer; }
    // Whether a press of "Cancel" now would retract the path: the options then stay shut for that key.
    bool TakesCancelNow() const;

private:
    // Puts the focus frame on the cursor tile, unless the picker or the carousel holds the focus.
    void ShowCursor();
    bool SubmitStep(InputTracker* tracker, InputSelection* selection);
    bool CancelStep(InputSelection* selection);
    void StickStep(InputSelection* selection);

    engine::Ref<FieldElement> cursor;
    engine::Ref<engine::Component> currentSelection;
    float pollTimer = 0.0f;
    bool modalAtFrameStart = false;
    int64_t cameOnAtFrame = -1;
    int64_t lastPollFrame = -1;
    bool waitForRelease = false;  // the push that brought the mode on moves nothing
    bool freshPush = true;        // the last poll found nothing pushed
    float chordHorizontal = 0.0f, chordVertical = 0.0f;
};

}  // namespace game
