// UIOpenOptions: the button's click and the pad's options button.
#include "hud/UIOpenOptions.h"

#include "engine/content/Reflection.h"
#include "engine/core/Time.h"
#include "hud/HudLevel.h"
#include "hud/UIMoveConfirm.h"
#include "hud/UITransitionPower.h"
#include "hud/UITransitionPowerRevoked.h"
#include "hud/UITransitionSpecialCancel.h"
#include "hud/UITurnTarget.h"
#include "ui/input/GamepadInputManager.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/input/InputSession.h"
#include "ui/input/UIGamePadCharacterPicker.h"
#include "ui/input/UIPowersSelectGamepad.h"
#include "ui/input/ZQInput.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

void UIOpenOptions::Awake() {
    if (UIButtonSimple* button = GetComponent<UIButtonSimple>())
        button->clickEvents.Add(this, &UIOpenOptions::OpenOptions);
}

void UIOpenOptions::OnEnable() {
    RegisterInstance(this);
    pad = GamepadInputManagerMap::instance();
    if (GamepadInputManagerMap* p = pad.get()) p->optionsEvent.Add(this, &UIOpenOptions::OpenOptions);
}

void UIOpenOptions::OnDisable() {
    ClearInstance(this);
    if (GamepadInputManagerMap* p = pad.get()) p->optionsEvent.Remove(this, &UIOpenOptions::OpenOptions);
    pad = nullptr;
}

void UIOpenOptions::OpenOptions() {
    // A conversation takes Escape for its own skip; the options wait until it is over.
    if (disable || InputSession::ConversationPlaying()) return;
    // Escape closes the power panel or cancels a power's choice first, whichever of the two runs first this
    // frame.
    if (cancelTakenFrame == engine::Time::frameCount()) return;
    // With the keys alone Escape takes the last step of the path back first.
    if (const GamepadInputManager* battle = GamepadInputManager::instance();
        battle && battle->TakesCancelNow() && ZQInput::GetButtonDown_Cancel())
        return;
    // Escape closes the pad's target picker or power carousel, not the level behind them.
    if (ZQInput::GetButtonDown_Cancel()) {
        if (const auto* picker = UIGamePadCharacterPicker::instance(); picker && picker->isActivated())
            return;
        if (const auto* carousel = UIPowersSelectGamepad::instance(); carousel && carousel->isActivated())
            return;
    }
    if (const UITransitionPower* panel = UITransitionPower::instance(); panel && panel->isActivated()) return;
    if (const auto* revoked = UITransitionPowerRevoked::instance(); revoked && revoked->isActivated()) return;
    // A path waiting for its confirmation is answered first.
    if (const UIMoveConfirm* confirm = UIMoveConfirm::instance(); confirm && confirm->isActivated()) return;
    if (const UITransitionSpecialCancel* c = UITransitionSpecialCancel::instance(); c && c->isActivated())
        return;
    if (UITurnTarget* marker = UITurnTarget::instance()) marker->DeactivateIfActive();
    if (HudLevel* level = HudLevel::Current()) level->OpenOptions();
}

bool UIOpenOptions::pointerInButton() const {
    const auto* button = GetComponent<UIButtonSimple>();
    return button && button->pointerInsideRaw;
}

void UIOpenOptions::CancelTakenByHud() {
    cancelTakenFrame = engine::Time::frameCount();
}

VQZ_COMPONENT(UIOpenOptions, engine::Component) {
    VQZ_FIELDS(r, disable);
    r.Operation("OpenOptions", &UIOpenOptions::OpenOptions);
}

}  // namespace game
