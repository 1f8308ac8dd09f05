// ScrollRectKeyInput: the arrow-key scroll.
#include "ui/input/ScrollRectKeyInput.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "ui/screens/UITransition.h"

namespace game {

// Start finds the scroll view once, and LateUpdate shifts its normalized vertical position, kept
// between 0 and 1, for as long as an arrow key is held.
void ScrollRectKeyInput::Start() {
    scrollRect = GetComponent<engine::ScrollRect>();
}

void ScrollRectKeyInput::LateUpdate() {
    if (engine::PlatformFlags::isMobilePlatform()) return;
    // WasSet tells a panel that was never assigned from one that is gone: the first lets the
    // scroll run, the second stops it.
    if (parentUI.WasSet() && !(parentUI && parentUI->isActivated())) return;
    // A view without content has nothing to move.
    engine::ScrollRect* view = scrollRect.get();
    if (!view || !view->content) return;
    const bool upHeld = engine::Input::GetKey(engine::KeyCode::UpArrow);
    const bool downHeld = engine::Input::GetKey(engine::KeyCode::DownArrow);
    if (!upHeld && !downHeld) return;
    // At a speed of 0.5, a frame of 0.02 seconds moves the view by 0.01, so the full range takes
    // two seconds.
    const float step = scrollSpeed * static_cast<float>(engine::Time::deltaTime());
    float y = view->verticalNormalizedPosition();
    if (upHeld) y = std::clamp(y + step, 0.0f, 1.0f);
    if (downHeld) y = std::clamp(y - step, 0.0f, 1.0f);
    view->SetVerticalNormalizedPosition(y);
}

VQZ_COMPONENT(ScrollRectKeyInput, engine::Component) {
    VQZ_FIELDS(r, scrollSpeed, parentUI);
}

}  // namespace game
