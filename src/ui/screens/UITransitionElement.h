// UITransitionElement: an animated part of a screen. Each kind animates one property of its own object or
// forwards the call elsewhere; the screen tells its elements to activate or deactivate and waits while any
// of them is in transition.
#pragma once

#include "engine/content/Enum.h"
#include "engine/core/Component.h"

namespace game {

class UITransition;

namespace ui_transition_element_detail {
// CheckIfActive ignores an activation of an active element and a deactivation of an inactive one;
// AlwaysRespond carries out every call.
VQZ_ENUM(ActivateBehaviour, CheckIfActive = 0, AlwaysRespond = 1)
}  // namespace ui_transition_element_detail

class UITransitionElement : public engine::Component {
public:
    using ActivateBehaviour = ui_transition_element_detail::ActivateBehaviour;

    // True while the element animates; its screen waits for it.
    bool inTransition = false;
    // The screen (and the group kinds) leave the element out of their calls.
    bool skipActivate = false;
    bool skipDeactivate = false;
    ActivateBehaviour activateBehaviour = ActivateBehaviour::CheckIfActive;
    ActivateBehaviour deactivateBehaviour = ActivateBehaviour::CheckIfActive;

    // Called once before any activation, by the owning screen's creation (or a sequence, with no screen):
    // the kinds take their starting values here.
    virtual void Init(UITransition* parent) {}
    virtual void Activate() { pIsActive = true; }
    virtual void Deactivate() { pIsActive = false; }

    // True after an activation, false after a deactivation.
    bool isActive() const { return pIsActive; }

protected:
    void SetIsActive(bool on) { pIsActive = on; }
    bool CanActivate() const { return !pIsActive || activateBehaviour == ActivateBehaviour::AlwaysRespond; }
    bool CanDeactivate() const {
        return pIsActive || deactivateBehaviour == ActivateBehaviour::AlwaysRespond;
    }

private:
    bool pIsActive = false;
};

}  // namespace game
