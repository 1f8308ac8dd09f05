// UIButtonSimple: the base of the game's own buttons. Screens hold a button as UIButtonSimple and subscribe
// to its click (and some to its hover) events; gamepad and keyboard navigation ask IsOnScreen before
// clicking one on the player's behalf.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class PointerEventData;
}

namespace game {

class UIButtonSimple : public engine::Component {
public:
    using ButtonEvent = engine::Event<>;

    ButtonEvent clickEvents;
    ButtonEvent enterEvents;
    ButtonEvent exitEvents;
    // Sound group played on a click; empty plays nothing.
    std::string sfxClick;
    // Between a pointer enter and the next exit, whatever the button's state.
    bool pointerInsideRaw = false;

    // Whether the button may be clicked on the player's behalf now.
    virtual bool IsOnScreen() const = 0;
    virtual void Hover(bool hovering) {}

protected:
    // The buttons answer the primary pointer button only.
    static bool IsPrimary(const engine::PointerEventData& data);
    void PlayClickSound() const;
};

}  // namespace game
