// iPhoneX_CameraAdjuster: on a notch-shaped phone screen the home bar covers one corner of the board; while
// the active player character stands there the camera tilts by one degree, and back once it has left.
#pragma once

#include "engine/core/Component.h"

namespace game {

class CharacterStateControl;

class iPhoneX_CameraAdjuster : public engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;
    void Activate();
    void Deactivate();

    // At the start of every turn of a spawned character: tilts while the active player stands in the covered
    // corner, else untilts. Only on a notch display and outside the table-top mode.
    void AdjustCameraForiPhoneXIfNeeded(CharacterStateControl* current, bool notchDisplay);
    // When a player's turn starts waiting for input: tilts only.
    void ActivateCameraForiPhoneXIfNeeded(CharacterStateControl* current, bool notchDisplay);
    static bool TurnPlayerInHomeButtonArea(const CharacterStateControl* current);

    bool activated() const { return isActivated; }
    float eulerX() const { return currEulerX; }

private:
    bool isActivated = false;
    bool hasBeenActivated = false;
    float tweenTime = 0.0f;
    float currEulerX = 0.0f;
    float adjustedEulerX = 1.0f;
    float unadjustedEulerX = 0.0f;
};

}  // namespace game
