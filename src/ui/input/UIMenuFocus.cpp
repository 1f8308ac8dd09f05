// UIMenuFocus: taking and losing the focus, moving it and pressing the focused element.
#include "ui/input/UIMenuFocus.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "ui/input/ButtonNavigationHelper.h"
#include "ui/input/CurrentUIIndicator.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/input/KeyboardInputManager.h"
#include "ui/input/UILongPressButtonSimpleAnim.h"
#include "ui/input/ZQInput.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransition.h"

namespace game {

namespace {
// Links may form a ring of hidden elements; the walk past them gives up after this many steps.
constexpr int kMaxHiddenSteps = 16;

engine::SceneObject* Shown(engine::SceneObject* o) {
    return o && o->activeInHierarchy() ? o : nullptr;
}
}  // namespace

void UIMenuFocus::Awake() {
    if (!indicator) indicator = GetComponent<CurrentUIIndicator>();
    if (!indicator) indicator = gameObject()->AddComponent<CurrentUIIndicator>();
}

void UIMenuFocus::OnDisable() {
    if (holding) Lose();
}

UIMenuFocus* UIMenuFocus::Top() {
    holders.erase(std::remove_if(holders.begin(), holders.end(), [](const auto& h) { return !h; }),
                  holders.end());
    return holders.empty() ? nullptr : holders.back().get();
}

bool UIMenuFocus::IsOpen() const {
    if (screen.WasSet()) return screen && screen->isActivated();
    return gameObject()->activeInHierarchy();
}

bool UIMenuFocus::PadMode() const {
    const GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    return pad && pad->gamepadInputEnabled;
}

void UIMenuFocus::Take() {
    Lose();
    holding = true;
    holders.emplace_back(this);
}

void UIMenuFocus::Lose() {
    if (!holding) return;
    holding = false;
    holders.erase(
        std::remove_if(holders.begin(), holders.end(), [this](const auto& h) { return !h || h == this; }),
        holders.end());
    Focus(nullptr);
}

void UIMenuFocus::Focus(engine::SceneObject* object) {
    if (object != target.get()) EndKeyPress(false);
    target = object;
    if (CurrentUIIndicator* cursor = indicator.get()) cursor->MoveTo(object);
}

void UIMenuFocus::EndKeyPress(bool click) {
    UILongPressButtonSimpleAnim* pressed = keyPressed.get();
    keyPressed = nullptr;
    if (pressed) pressed->KeyPressUp(click);
}

void UIMenuFocus::Move(Position direction) {
    if (!holding || Top() != this) return;
    CurrentUIIndicator* cursor = indicator.get();
    if (!cursor) return;
    engine::SceneObject* from = target.get();
    if (!from) {
        // The first push shows where the focus is instead of moving it.
        Focus(Shown(firstSelected.get()));
        return;
    }
    const bool sideways = direction == Position::CENTRE_LEFT || direction == Position::CENTRE_RIGHT;
    if (cursor->IsLockedOnSlider() && sideways) {
        direction == Position::CENTRE_LEFT ? cursor->SliderLeft() : cursor->SliderRight();
        return;
    }
    if (cursor->IsLockedOnDropdown()) {
        if (direction == Position::TOP_CENTRE) cursor->DropdownUp();
        if (direction == Position::BOTTOM_CENTRE) cursor->DropdownDown();
        return;
    }
    // Hidden elements are stepped over in the same direction.
    engine::SceneObject* next = from;
    for (int steps = 0; steps < kMaxHiddenSteps; ++steps) {
        const ButtonNavigationHelper* links = next->GetComponent<ButtonNavigationHelper>();
        next = links ? links->GetButton(direction) : nullptr;
        if (!next || next == from) return;
        if (next->activeInHierarchy()) {
            Focus(next);
            return;
        }
    }
}

void UIMenuFocus::Next() {
    if (!holding || Top() != this) return;
    engine::SceneObject* from = target.get();
    if (!from) {
        Focus(Shown(firstSelected.get()));
        return;
    }
    Move(Position::BOTTOM_CENTRE);
    if (target.get() == from) Move(Position::CENTRE_RIGHT);
    // Past the last element the focus comes round to the first.
    if (target.get() == from && Shown(firstSelected.get())) Focus(firstSelected.get());
}

bool UIMenuFocus::PadCancel() {
    if (!holding || Top() != this) return false;
    return KeyboardInputManager::TriggerButton(cancelButton.get());
}

void UIMenuFocus::Update() {
    const bool open = IsOpen();
    if (open && !holding) Take();
    if (!open && holding) Lose();
}

void UIMenuFocus::LateUpdate() {
    // After every screen has taken or lost its focus this frame, so only the top one shows a highlight.
    if (!holding) return;

    const bool answering = Top() == this && PadMode();
    if (!answering) {
        // The pointer is back, or another screen opened over this one: no highlight here.
        if (target) Focus(nullptr);
        return;
    }
    if (target && !target->activeInHierarchy()) Focus(nullptr);
    // A first element not shown yet (a card's Continue before the card may be closed) is focused once shown.
    if (!target) Focus(Shown(firstSelected.get()));
    if (!target) return;

    if (keyPressed) {
        if (!ZQInput::GetButton_AnySubmit()) EndKeyPress(true);
        return;
    }
    if (!ZQInput::GetButtonDown_AnySubmit()) return;
    // The press that brought the pad's road on only showed the focus.
    if (const GamepadInputManagerMap* pad = GamepadInputManagerMap::instance(); pad && pad->JustCameOn())
        return;
    CurrentUIIndicator* cursor = indicator.get();
    if (!cursor) return;
    if (auto* hold = dynamic_cast<UILongPressButtonSimpleAnim*>(cursor->currentButton.get())) {
        keyPressed = hold;
        hold->KeyPressDown();
        return;
    }
    cursor->Click();
}

VQZ_COMPONENT(UIMenuFocus, engine::Component) {
    VQZ_FIELDS(r, screen, indicator, firstSelected, cancelButton);
}

}  // namespace game
