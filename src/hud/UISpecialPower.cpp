// UISpecialPower: opening, following the charge and pressing a power slot's button.
#include "hud/UISpecialPower.h"

#include "board/VQZColors.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Assets.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/HudLevel.h"
#include "hud/UICollectibleTrails.h"
#include "hud/UIMoveConfirm.h"
#include "hud/UITransitionPower.h"
#include "hud/UITransitionPowerRevoked.h"
#include "hud/UITurnTarget.h"
#include "items/Collectible.h"
#include "powers/SpecialPower.h"
#include "ui/screens/UIButtonSimpleAnim.h"

namespace game {

namespace {
// Ties a HUD button to one power slot of a player. Activate binds the player and the power and
// subscribes to pickups; from then on Update calls Refresh each frame, which compares the power's
// ready and revoked flags with the remembered ones and redraws the icon only when one changed.
// Presses from the mouse, the key or a named operation all end in ClickedImage, which checks again
// whether the button may act. Deactivate undoes the subscription and hides the visual.
constexpr engine::Color kNotReadyIcon{1.0f, 1.0f, 1.0f, 0.5f};

}  // namespace

UISpecialPower::UISpecialPower() {
    activateTime = 0.25f;
    deactivateTime = 0.2f;
    easeOn = EaseType::easeOutSine;
}

void UISpecialPower::Awake() {
    if (UIButtonSimpleAnim* button = imageButton.get())
        button->clickEvents.Add(this, &UISpecialPower::ClickedImage);
    if (engine::SceneObject* v = visual.get()) v->SetActive(false);
    if (engine::SceneObject* fx = readyFX.get()) fx->SetActive(false);
}

void UISpecialPower::OnDestroy() {
    Unsubscribe();
}

// Has to run while player still refers to the character that issued the subscription id, so
// Activate calls it before assigning a new player. Zeroing the id marks that nothing is held.
void UISpecialPower::Unsubscribe() {
    if (PlayerStateControl* p = player.get()) p->collectiblePickedUpEvents.Remove(pickupSubscription);
    pickupSubscription = 0;
}

void UISpecialPower::Activate() {
    engine::Log::Error(
        "Don't call this method directly, UISpecialPower relies on a characterStateCOntrol being assigned!");
    Activate(nullptr);
}

void UISpecialPower::Activate(CharacterStateControl* characterStateControl) {
    SetButtonInteractable(true);
    // A reopening replaces the previous subscription, so a tile is counted once per button.
    Unsubscribe();
    // The cast gives null for a character that is not a player, and the check below then ends the
    // call with no power bound.
    player = dynamic_cast<PlayerStateControl*>(characterStateControl);
    power.Reset();
    PlayerStateControl* p = player.get();
    // Returning here does not clear active. If the button was open, the next Update finds no power
    // and closes it through Deactivate.
    if (!p) return;
    auto& slots = p->specialPowers();
    // With four slots the valid indices are 0 to 3, so an index of 4 leaves the button without a
    // power.
    if (specialPowerIndex < 0 || specialPowerIndex >= static_cast<int>(slots.size())) return;
    power = slots[specialPowerIndex];
    if (!power || !p->isSpawned) return;
    UITransitionTween::Activate();
    active = true;
    readyFXPending = false;
    if (engine::SceneObject* v = visual.get()) v->SetActive(true);
    pickupSubscription = p->collectiblePickedUpEvents.Add(this, &UISpecialPower::PickupCollected);
    if (engine::Text* t = nameText.get()) t->SetText(power->GetPowerName());
    // A first refresh ignores the remembered flags. Without it, a new power with the same flags as
    // the previous one would keep the old icon and colours.
    Refresh(true);
}

void UISpecialPower::Deactivate() {
    SetButtonInteractable(false);
    Unsubscribe();
    UITransitionTween::Deactivate();
    active = false;
    readyFXPending = false;
    if (engine::SceneObject* v = visual.get()) v->SetActive(false);
    if (engine::SceneObject* fx = readyFX.get()) fx->SetActive(false);
}

void UISpecialPower::SetButtonInteractable(bool isInteractable) {
    if (UIButtonSimpleAnim* button = imageButton.get()) button->SetInteractable(isInteractable);
}

float UISpecialPower::fillShown() const {
    const engine::Image* fill = fillImage.get();
    return fill ? fill->fillAmount() : 0.0f;
}

// Runs in three steps: school colours on the first call only, icon and tint on a change of state,
// then the glow and the fill on every call. The remembered flags are stored after the comparison
// that needs them.
void UISpecialPower::Refresh(bool first) {
    SpecialPower* shown = power.get();
    if (!shown) return;
    if (first) {
        SpecialType type = shown->GetPowerType();
        if (const VQZColors* colours = VQZColors::instance()) {
            if (engine::Image* fill = fillImage.get()) fill->SetColor(colours->GetSpecialPowerColor(type));
            if (engine::Image* back = fillBackground.get()) {
                engine::Color dark = colours->GetSpecialPowerColorDark(type);
                // Darkens the school's dark colour further, so the empty part stands apart from
                // the fill: a channel of 0.8 becomes 0.36. Alpha is fixed at 1 whatever the
                // palette holds.
                back->SetColor({dark.r * 0.45f, dark.g * 0.45f, dark.b * 0.45f, 1.0f});
            }
        }
    }
    bool ready = shown->IsReady();
    // Keeps the sprite lookup out of ordinary frames; it is repeated only when the power becomes
    // ready, stops being ready, or is revoked or restored.
    if (first || ready != wasReady || shown->disabledByLevelActivity != wasRevoked) {
        if (engine::Image* icon = iconImage.get()) {
            // The power's own picture; a revoked power shows its revoked look where it has one.
            const std::string& picture = shown->disabledByLevelActivity && !shown->uiIconRevoked.empty()
                                             ? shown->uiIconRevoked
                                             : shown->uiIcon;
            // A power without a picture clears the sprite, so the icon of the previous power does
            // not linger.
            icon->SetSprite(picture.empty() ? nullptr : engine::Assets::Get<engine::Sprite>(picture));
            icon->SetColor(ready ? engine::Color::white() : kNotReadyIcon);
            // A power the level holds back shows greyed out.
            if (shown->disabledByLevelActivity) icon->SetColor({0.4f, 0.4f, 0.4f, 0.6f});
        }
        // The ready effect plays once the button has slid in.
        readyFXPending = ready;
        if (!ready)
            if (engine::SceneObject* fx = readyFX.get()) fx->SetActive(false);
    }
    // A power that is ready while the slide is still running leaves the flag set, and the first
    // refresh after the slide lights the effect and clears it. Clearing it makes this happen once
    // per change, not every frame.
    if (readyFXPending && !inTransition) {
        readyFXPending = false;
        if (engine::SceneObject* fx = readyFX.get()) fx->SetActive(true);
    }
    wasReady = ready;
    // A glow lit from outside (the lesson showing off the buttons) is a flourish: on a power that cannot be
    // used it goes again, so the button never looks ready while its panel says what it still needs.
    engine::SceneObject* fx = readyFX.get();
    // Adds up the time the glow is lit on an unready power. With frames of 0.25 s it goes out on
    // the fourth refresh, at 1.0 s; the next refresh sees it off and resets the count, so a later
    // flourish gets its full second.
    if (fx && fx->activeSelf() && !ready) {
        notReadyGlowSeconds += static_cast<float>(engine::Time::unscaledDeltaTime());
        if (notReadyGlowSeconds >= kFlourishSeconds) fx->SetActive(false);
    } else {
        notReadyGlowSeconds = 0.0f;
    }
    wasRevoked = shown->disabledByLevelActivity;
    if (engine::Image* fill = fillImage.get()) fill->SetFillAmount(shown->percentReadyToActivate());
}

void UISpecialPower::Update() {
    UITransitionTween::Update();
    if (active) {
        // The power can go away while the button is open; closing here also drops the pickup
        // subscription.
        if (!power) {
            Deactivate();
            return;
        }
        Refresh(false);
    }
    // The key is read by its name, the dearest of these checks: only while a press could act.
    if (!inputName.empty() && TakesPresses() && engine::Input::GetButtonDown(inputName)) ClickedImage();
}

void UISpecialPower::PickupCollected(Collectible* collectible) {
    SpecialPower* shown = power.get();
    if (!collectible || !shown) return;
    // Tiles of other schools still raise the event, so they are filtered out here before anything
    // is counted.
    if (!SpecialPower::CompareCollectibleTypeToSpecialType(shown->GetPowerType(), collectible->type)) return;
    // Counted before the drawing checks, so a matching pickup raises trails even when there is no
    // trail layer or target to draw with.
    ++trails;
    UICollectibleTrails* drawn = UICollectibleTrails::instance();
    engine::SceneObject* v = visual.get();
    auto* target = v ? v->GetComponent<engine::RectTransform>() : nullptr;
    if (!drawn || !target) return;
    const VQZColors* colours = VQZColors::instance();
    engine::Color colour = colours ? colours->GetCollectibleColor(collectible->type) : engine::Color::white();
    drawn->Launch(collectible->gameObject()->transform().position(), target, colour);
}

// A missing image button does not block presses, and neither does a missing level or a current
// character that is not a player. When a player is current, only the WaitingForInput state lets a
// press through.
bool UISpecialPower::TakesPresses() {
    UIButtonSimpleAnim* button = imageButton.get();
    if (!active || (button && !button->interactable())) return false;
    HudLevel* level = HudLevel::Current();
    auto* current = level ? dynamic_cast<PlayerStateControl*>(level->CurrentCharacter()) : nullptr;
    return !current ||
           current->GetCurrentInputState() == PlayerStateControl::EvaluateTurnInputState::WaitingForInput;
}

void UISpecialPower::ClickedImage() {
    // Update has checked this for the key, but the click event and the registered operation arrive
    // here directly.
    if (!TakesPresses()) return;
    // While the move confirmation is open, a press is swallowed so that no panel opens over it.
    if (UIMoveConfirm* confirm = UIMoveConfirm::instance(); confirm && confirm->isActivated()) return;
    SpecialPower* shown = power.get();
    if (!shown) return;
    // The revoked case never falls through to the power's own panel, even when no revoked panel
    // exists.
    if (shown->disabledByLevelActivity) {
        if (UITransitionPowerRevoked* revoked = UITransitionPowerRevoked::instance()) revoked->Activate();
    } else if (UITransitionPower* panel = UITransitionPower::instance()) {
        panel->Activate(shown);
    }
    // Reached whichever panel was opened, or none, so an accepted press on a bound power also
    // closes the turn marker.
    if (UITurnTarget* marker = UITurnTarget::instance()) marker->DeactivateIfActive();
}

void UISpecialPower::ForceActivateReadyFX(float delay) { StartRoutine(ReadyFXAfter(delay), "ForceReadyFX"); }

engine::Routine UISpecialPower::ReadyFXAfter(float delay) {
    // Taken before the wait because the button may be destroyed during it; the check afterwards
    // must come before any member such as readyFX is touched.
    engine::Ref<UISpecialPower> self(this);
    co_await engine::WaitSeconds{delay};
    if (!self) co_return;
    if (engine::SceneObject* fx = readyFX.get()) fx->SetActive(true);
}

VQZ_COMPONENT(UISpecialPower, UITransitionTween) {
    VQZ_FIELDS(r, fillImage, fillBackground, iconImage, nameText, imageButton, visual, readyFX,
               specialPowerIndex, inputName);
    // The operation is registered under a string, so renaming the method does not rename it for
    // whoever calls it by name.
    r.Operation("ClickedImage", &UISpecialPower::ClickedImage);
}

}  // namespace game
