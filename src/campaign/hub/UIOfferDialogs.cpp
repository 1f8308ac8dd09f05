// The offer dialogs' closing and the energy counter's count.
#include "campaign/hub/UIOfferDialogs.h"

#include <cstdlib>

#include "engine/content/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "save/SaveControl.h"
#include "shops/UITransitionCash.h"
#include "ui/screens/UIButtonRectAnim.h"
#include "ui/screens/UIMapMessages.h"

namespace game {

namespace {

// Opens and closes the offer dialogs together with the counters around them, and animates the
// energy number. Dismiss either closes everything at once or closes the dialog and starts a timer,
// which Update runs down before it calls Dismiss again with no delay. The counters are closed
// through a virtual method, so the energy dialog can add its own. Each concrete class keeps a
// static reference to its current object, claimed in Awake or OnEnable and released in OnDisable.
void SaveNow() {
    if (SaveControl* save = SaveControl::instance()) save->Save();
}

template <typename Screen>
void CloseIfOpen(Screen* screen) {
    if (screen && screen->gameObject()->activeInHierarchy() && screen->enabled()) screen->Deactivate();
}

}  // namespace

void UIOfferDialog::Activate() {
    UITransition::Activate();
    // Reopening cancels a pending dismissal, which would otherwise close the dialog and its
    // counters while it is in use.
    waitingToDismissEnergyUI = false;
}

void UIOfferDialog::Update() {
    if (!waitingToDismissEnergyUI) return;
    pDismissTimer -= static_cast<float>(engine::Time::deltaTime());
    if (pDismissTimer <= 0.0f) Dismiss(0.0f);
}

// Dismiss(2.0f) closes the dialog now and stores 2; once Update has counted that down,
// Dismiss(0.0f) closes the counters.
void UIOfferDialog::Dismiss(float delay) {
    if (delay > 0.0f) {
        pDismissTimer = delay;
        waitingToDismissEnergyUI = true;
        Deactivate();
        return;
    }
    // Once: a delayed dismissal that has run stops counting.
    waitingToDismissEnergyUI = false;
    Deactivate();
    CloseCounters();
}

void UIOfferDialog::CloseCounters() {
    CloseIfOpen(UITransitionCash::storedInstance());
    CloseIfOpen(UIMapMessages::storedInstance());
}

void UIBuyMoreCredits::Awake() {
    instance = this;
    if (UIButtonRectAnim* b = buyOption1Button.get()) b->clickEvents.Add(this, &UIBuyMoreCredits::BuyOption1);
    if (UIButtonRectAnim* b = buyOption2Button.get()) b->clickEvents.Add(this, &UIBuyMoreCredits::BuyOption2);
    UITransition::Awake();
}

void UIBuyMoreCredits::OnEnable() {
    if (!instance) instance = this;
}

void UIBuyMoreCredits::OnDisable() {
    // Released only if it still points here, so a disabled object does not wipe the registration
    // of another one.
    if (instance.get() == this) instance.Reset();
}

void UIBuyMoreCredits::BuyOption1() {
    SaveNow();
    Dismiss(2.0f);
}

void UIBuyMoreCredits::BuyOption2() {
    SaveNow();
    Dismiss(2.0f);
}

void UIBuyMoreEnergy::Awake() {
    instance = this;
    UITransition::Awake();
}

void UIBuyMoreEnergy::OnEnable() {
    if (!instance) instance = this;
}

void UIBuyMoreEnergy::OnDisable() {
    if (instance.get() == this) instance.Reset();
}

void UIBuyMoreEnergy::Activate() {
    UIOfferDialog::Activate();
    if (UITransitionTeleportEnergy* energy = UITransitionTeleportEnergy::instance.get()) energy->Activate();
    if (UITransitionCash* cash = UITransitionCash::instance()) cash->Activate();
}

// Reached through Dismiss; the base call closes the cash counter and the message box, and this
// adds the energy counter that Activate opened.
void UIBuyMoreEnergy::CloseCounters() {
    UIOfferDialog::CloseCounters();
    CloseIfOpen(UITransitionTeleportEnergy::instance.get());
}

void UITransitionTeleportEnergy::Awake() {
    instance = this;
    UITransition::Awake();
}

void UITransitionTeleportEnergy::OnEnable() {
    if (!instance) instance = this;
}

void UITransitionTeleportEnergy::OnDisable() {
    if (instance.get() == this) instance.Reset();
}

void UITransitionTeleportEnergy::SetNewValue(int value, bool immediate) {
    engine::Text* label = energyLabel.get();
    if (immediate) {
        if (label) label->SetText(std::to_string(value));
        pIsLerping = false;
        return;
    }
    // Counting starts from the number on the label, so a new value given in mid-count carries on
    // from what the player sees. Text that is no number reads as 0.
    lerpFrom = label ? std::atoi(label->text().c_str()) : 0;
    lerpTo = value;
    lerpTimer = 0.0f;
    pIsLerping = true;
}

void UITransitionTeleportEnergy::Update() {
    if (!pIsLerping) return;
    lerpTimer += static_cast<float>(engine::Time::deltaTime());
    // An interval of 0 or less finishes in one step and avoids the division.
    const float t = lerpInterval > 0.0f ? engine::Mathf::Clamp01(lerpTimer / lerpInterval) : 1.0f;
    // From 100 to 200 with an interval of 0.5, the label shows 150 after 0.25 seconds. The cast
    // drops fractions, and at t = 1 the full difference is added.
    const int shown = lerpFrom + static_cast<int>(static_cast<float>(lerpTo - lerpFrom) * t);
    if (engine::Text* label = energyLabel.get()) label->SetText(std::to_string(shown));
    if (t >= 1.0f) pIsLerping = false;
}

void UITransitionTeleportEnergy::ClickAddEnergyButton() {
    SaveNow();
}

VQZ_COMPONENT(UIOfferDialog, UITransition) {
    VQZ_FIELDS(r, titleLabel, textLabel, buyOption1Button, buyOption2Button);
}

VQZ_COMPONENT(UIBuyMoreCredits, UIOfferDialog) {
    r.Operation("BuyOption1", &UIBuyMoreCredits::BuyOption1);
    r.Operation("BuyOption2", &UIBuyMoreCredits::BuyOption2);
}

VQZ_COMPONENT(UIBuyMoreEnergy, UIOfferDialog) {
    VQZ_FIELDS(r, cost);
}

VQZ_COMPONENT(UITransitionTeleportEnergy, UITransition) {
    VQZ_FIELDS(r, energyLabel, energyMaxLabel, lerpInterval);
    r.Operation("ClickAddEnergyButton", &UITransitionTeleportEnergy::ClickAddEnergyButton);
}

}  // namespace game
