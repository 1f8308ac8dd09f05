// UIMenuFocus: taking and losing the focus, moving it and pressing the focused element.
#include "ui/input/UIMenuFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/input/ButtonNavigationHelper.h"
#include "ui/input/CurrentUIIndicator.h"
#include "ui/input/FocusFrame.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/input/KeyboardInputManager.h"
#include "ui/input/UILongPressButtonSimpleAnim.h"
#include "ui/input/ZQInput.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransition.h"
#include "ui/screens/UITransitionSequence.h"

namespace game {

namespace {
// Links may form a ring of hidden elements; the walk past them gives up after this many steps.
constexpr int kMaxHiddenSteps = 16;

// Active and to be seen: an element faded out (or not faded in yet) holds no focus a player could see.
engine::SceneObject* Shown(engine::SceneObject* o) {
    return o && o->activeInHierarchy() && engine::CanvasGroup::AlphaOf(o) >= 0.5f ? o : nullptr;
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
    if (sequence.WasSet()) return sequence && sequence->isRunning() && gameObject()->activeInHierarchy();
    return gameObject()->activeInHierarchy();
}

bool UIMenuFocus::PadMode() const {
    const GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    return pad && pad->gamepadInputEnabled;
}

void UIMenuFocus::Take() {
    Lose();
    holding = true;
    takenAtFrame = engine::Time::frameCount();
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
        Focus(First());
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
    if (linkByPlace) {
        if (engine::SceneObject* next = NearestToward(from, direction)) Focus(next);
        return;
    }
    // Hidden elements are stepped over in the same direction.
    engine::SceneObject* next = from;
    for (int steps = 0; steps < kMaxHiddenSteps; ++steps) {
        const ButtonNavigationHelper* links = next->GetComponent<ButtonNavigationHelper>();
        next = links ? links->GetButton(direction) : nullptr;
        if (!next || next == from) return;
        if (Shown(next)) {
            Focus(next);
            return;
        }
    }
}

void UIMenuFocus::Next() {
    if (!holding || Top() != this) return;
    engine::SceneObject* from = target.get();
    if (!from) {
        Focus(First());
        return;
    }
    if (linkByPlace) {
        const std::vector<Placed> all = PlacedElements();
        if (all.empty()) return;
        size_t at = 0;
        while (at < all.size() && all[at].object != from) ++at;
        Focus(all[at < all.size() ? (at + 1) % all.size() : 0].object);
        return;
    }
    Move(Position::BOTTOM_CENTRE);
    if (target.get() == from) Move(Position::CENTRE_RIGHT);
    // Past the last element the focus comes round to the first.
    if (target.get() == from && Shown(firstSelected.get())) Focus(firstSelected.get());
}

engine::SceneObject* UIMenuFocus::First() const {
    if (engine::SceneObject* first = Shown(firstSelected.get())) return first;
    if (!linkByPlace) return nullptr;
    const std::vector<Placed> all = PlacedElements();
    return all.empty() ? nullptr : all.front().object;
}

std::vector<UIMenuFocus::Placed> UIMenuFocus::PlacedElements() const {
    engine::SceneObject* root = elements ? elements.get() : gameObject();
    std::vector<engine::SceneObject*> objects;
    auto add = [&objects](engine::SceneObject* o) {
        if (std::find(objects.begin(), objects.end(), o) == objects.end()) objects.push_back(o);
    };
    for (UIButtonSimple* b : root->GetComponentsInChildren<UIButtonSimple>(false))
        if (b->enabled() && b->IsOnScreen()) add(b->gameObject());
    for (engine::Toggle* t : root->GetComponentsInChildren<engine::Toggle>(false)) add(t->gameObject());
    for (engine::Slider* s : root->GetComponentsInChildren<engine::Slider>(false)) add(s->gameObject());
    for (engine::Dropdown* d : root->GetComponentsInChildren<engine::Dropdown>(false)) add(d->gameObject());
    std::vector<Placed> out;
    for (engine::SceneObject* o : objects) {
        engine::Rect r;
        if (FocusFrame::ScreenRectOf(o, r)) out.push_back({o, r.center().x, r.center().y});
    }
    // Rows a few pixels apart are one row.
    std::stable_sort(out.begin(), out.end(), [](const Placed& a, const Placed& b) {
        if (std::abs(a.y - b.y) > 8.0f) return a.y > b.y;
        return a.x < b.x;
    });
    return out;
}

engine::SceneObject* UIMenuFocus::NearestToward(engine::SceneObject* from, Position direction) const {
    const std::vector<Placed> all = PlacedElements();
    auto self = std::find_if(all.begin(), all.end(), [from](const Placed& p) { return p.object == from; });
    if (self == all.end()) return all.empty() ? nullptr : all.front().object;
    engine::SceneObject* best = nullptr;
    float bestScore = 0.0f;
    for (const Placed& c : all) {
        if (c.object == from) continue;
        const float dx = c.x - self->x, dy = c.y - self->y;
        float along = 0.0f, across = 0.0f;
        switch (direction) {
            case Position::TOP_CENTRE:
                along = dy, across = dx;
                break;
            case Position::BOTTOM_CENTRE:
                along = -dy, across = dx;
                break;
            case Position::CENTRE_LEFT:
                along = -dx, across = dy;
                break;
            case Position::CENTRE_RIGHT:
                along = dx, across = dy;
                break;
            default:
                return nullptr;
        }
        if (along <= 4.0f) continue;
        // Straight on first: what lies off to the side counts as twice as far.
        const float score = along + 2.0f * std::abs(across);
        if (!best || score < bestScore) {
            best = c.object;
            bestScore = score;
        }
    }
    return best;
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
    if (target && !Shown(target.get())) Focus(nullptr);
    // A first element not shown yet (a card's Continue before the card may be closed) is focused once shown.
    if (!target) Focus(First());
    if (!target) return;

    if (keyPressed) {
        if (!ZQInput::GetButton_AnySubmit()) EndKeyPress(true);
        return;
    }
    if (!ZQInput::GetButtonDown_AnySubmit()) return;
    // The press that opened this screen (on the screen below) is not a press on it too.
    if (takenAtFrame == engine::Time::frameCount()) return;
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
    VQZ_FIELDS(r, screen, sequence, indicator, firstSelected, cancelButton, linkByPlace, elements);
}

}  // namespace game
