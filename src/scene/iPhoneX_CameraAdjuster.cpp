// iPhoneX_CameraAdjuster: the covered corner and the half-second tilt.
#include "scene/iPhoneX_CameraAdjuster.h"

#include <algorithm>

#include "board/FieldElement.h"
#include "characters/CharacterStateControl.h"
#include "characters/LevelSession.h"
#include "engine/content/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "ui/screens/EaseHelper.h"

namespace game {

// The component sleeps until Activate or Deactivate enables it, so an untilted camera costs no
// LateUpdate.
void iPhoneX_CameraAdjuster::Awake() {
    SetEnabled(false);
    hasBeenActivated = false;
}

// A second call during a tilt returns early; otherwise tweenTime would restart and the camera
// would jerk. The start angle is read from the transform, so a tilt that interrupts the way back
// goes on from where the camera is.
void iPhoneX_CameraAdjuster::Activate() {
    if (isActivated) return;
    isActivated = true;
    tweenTime = 0.0f;
    unadjustedEulerX = transform().localEulerAngles().x;
    adjustedEulerX = 1.0f;
    SetEnabled(true);
}

// The way back starts from currEulerX, the last angle LateUpdate wrote, and ends at 0. Interrupted
// at 0.4 degrees, it eases from 0.4 to 0, not from 1.
void iPhoneX_CameraAdjuster::Deactivate() {
    if (!isActivated) return;
    isActivated = false;
    adjustedEulerX = currEulerX;
    unadjustedEulerX = 0.0f;
    tweenTime = 0.0f;
    SetEnabled(true);
}

void iPhoneX_CameraAdjuster::LateUpdate() {
    // Doubling the frame time makes the tween last half a second: a frame of 0.1 s adds 0.2, so
    // five frames reach 1.
    tweenTime = std::min(1.0f, tweenTime + 2.0f * static_cast<float>(engine::Time::deltaTime()));
    const auto ease = EaseHelper::EaseType::easeInOutCirc;
    if (isActivated) {
        hasBeenActivated = true;
        currEulerX = EaseHelper::GetTweenValue(unadjustedEulerX, adjustedEulerX, tweenTime, ease, false);
        transform().SetLocalRotation(engine::Quat::Euler(currEulerX, 0, 0));
    } else if (hasBeenActivated) {
        currEulerX = EaseHelper::GetTweenValue(adjustedEulerX, unadjustedEulerX, tweenTime, ease, false);
        transform().SetLocalRotation(engine::Quat::Euler(currEulerX, 0, 0));
        // Once the eased angle equals the goal the component goes back to sleep. hasBeenActivated
        // falls with it, so a later stray update ends in the last branch and leaves the rotation
        // alone.
        if (currEulerX == unadjustedEulerX) {
            hasBeenActivated = false;
            SetEnabled(false);
        }
    } else {
        SetEnabled(false);
    }
}

// The covered tiles form a staircase: columns from 5 in row 0, from 6 in row 1 and from 7 in row
// 2. A null character, another character type or a character without a tile counts as outside.
bool iPhoneX_CameraAdjuster::TurnPlayerInHomeButtonArea(const CharacterStateControl* current) {
    if (!current || current->characterType != CharacterType::Player_Char) return false;
    const FieldElement* tile = current->characterFieldElement.get();
    if (!tile) return false;
    const int row = tile->FieldElementRow(), col = tile->FieldElementCol();
    return (row == 0 && col > 4) || (row == 1 && col > 5) || (row == 2 && col > 6);
}

namespace {
// Without a session the table-top test is skipped and the display alone decides.
bool Applies(bool notchDisplay) {
    if (!notchDisplay) return false;
    LevelSession* session = LevelSession::instance();
    return !(session && session->inARMode());
}
}  // namespace

void iPhoneX_CameraAdjuster::AdjustCameraForiPhoneXIfNeeded(CharacterStateControl* current,
                                                            bool notchDisplay) {
    // When the tilt does not apply, the camera is left as it stands; Deactivate is not called
    // either.
    if (!Applies(notchDisplay)) return;
    if (TurnPlayerInHomeButtonArea(current))
        Activate();
    else
        Deactivate();
}

void iPhoneX_CameraAdjuster::ActivateCameraForiPhoneXIfNeeded(CharacterStateControl* current,
                                                              bool notchDisplay) {
    if (Applies(notchDisplay) && TurnPlayerInHomeButtonArea(current)) Activate();
}

}  // namespace game

using game::iPhoneX_CameraAdjuster;

VQZ_COMPONENT(iPhoneX_CameraAdjuster, engine::Component) {}
