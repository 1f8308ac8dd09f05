// PrimaryPointer: the primary pointer button as the screens read it: mouse button 0 or a touch (touch 0
// drives mouse button 0, so the mouse edges serve both).
#pragma once

#include "engine/input/Input.h"

namespace game::primary_pointer {

inline bool Held() {
    return engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0;
}

// Released in this frame (a press and release within the frame counts).
inline bool Released() {
    if (engine::Input::GetMouseButtonUp(0)) return true;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::TouchPhase phase = engine::Input::GetTouch(i).phase;
        if (phase == engine::TouchPhase::Ended) return true;
    }
    return false;
}

// Went down in this frame.
inline bool Pressed() {
    if (engine::Input::GetMouseButtonDown(0)) return true;
    for (int i = 0; i < engine::Input::touchCount(); ++i)
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
    return false;
}

}  // namespace game::primary_pointer
