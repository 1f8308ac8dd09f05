// UISmallWidgets: the attack-strength number, the heal/revive pair and the health summary row.
#include "hud/UISmallWidgets.h"

#include <algorithm>

#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/UIMissionCompleteHealthBar.h"
#include "save/CharacterInfo.h"
#include "ui/screens/UIButtonRectAnim.h"

namespace game {

// Keeps three small widgets in line with the game state handed to them. The damage number is
// recomputed every frame after Activate, but its text is rewritten only on a change. The
// heal/revive methods hold no state of their own: one group picks which button is visible, another
// swaps a label for a cost, so a caller combines calls from both groups. The health row turns one
// ratio into a bar fill, a word and a colour that have to agree.
void UIRoundDamage::Activate(PlayerStateControl* characterControl) {
    playerControl = characterControl;
    isActive = true;
    currentValue = CalculateValuePerRole();
    DisplayCurrentValue();
}

// With no player to ask, the strength is 0, so the number drops to 0 instead of keeping an old
// value.
int UIRoundDamage::CalculateValuePerRole() const {
    const PlayerStateControl* player = playerControl.get();
    return player ? player->CalculateCurrSelectionAttackStrength() : 0;
}

void UIRoundDamage::DisplayCurrentValue() {
    if (engine::Text* t = textElement.get()) t->SetText(std::to_string(currentValue));
}

void UIRoundDamage::Update() {
    if (!isActive) return;
    const int value = CalculateValuePerRole();
    // A path that stays at 12 leaves the text alone; going from 12 to 15 stores 15 first, because
    // DisplayCurrentValue prints the stored value.
    if (value == currentValue) return;
    currentValue = value;
    DisplayCurrentValue();
}

namespace {
void SetActive(const engine::Ref<engine::SceneObject>& ref, bool on) {
    if (engine::SceneObject* o = ref.get()) o->SetActive(on);
}
// For references to components, where the owning object is what gets switched. A Ref to a
// SceneObject fits this template too, but C++ prefers the plain function above on an equal match,
// so scene objects are switched directly.
template <typename T>
void SetActive(const engine::Ref<T>& ref, bool on) {
    if (T* c = ref.get()) c->gameObject()->SetActive(on);
}
// Writes to the first Text found under the object. A missing one is tolerated, with a warning only
// when the caller asks: the cost texts do, the default labels do not.
void FirstText(const engine::Ref<engine::SceneObject>& under, const std::string& value,
               bool warnWhenMissing) {
    engine::SceneObject* o = under.get();
    engine::Text* t = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (t)
        t->SetText(value);
    else if (warnWhenMissing)
        engine::Log::Warning("No Text element found!");
}
}  // namespace

void UIHealReviveButton::ShowHeal() {
    SetActive(healButton, true);
    SetActive(reviveButton, false);
}
void UIHealReviveButton::ShowRevive() {
    SetActive(healButton, false);
    SetActive(reviveButton, true);
}
void UIHealReviveButton::Hide() {
    SetActive(healButton, false);
    SetActive(reviveButton, false);
}
void UIHealReviveButton::ShowDefaultHealText() {
    SetActive(healLabel, true);
    SetActive(healConfirm, false);
    FirstText(healLabel, engine::Localization::Get("UI/HealButton"), false);
}
void UIHealReviveButton::ShowDefaultReviveText() {
    SetActive(reviveLabel, true);
    SetActive(reviveConfirm, false);
    FirstText(reviveLabel, engine::Localization::Get("UI/ReviveButton"), false);
}
// Swaps only the label objects; whether the heal button itself is visible stays as ShowHeal,
// ShowRevive or Hide left it.
void UIHealReviveButton::ShowConfirmationHealText(int cost) {
    SetActive(healLabel, false);
    SetActive(healConfirm, true);
    FirstText(healConfirm, std::to_string(cost), true);
}
void UIHealReviveButton::ShowConfirmationReviveText(int cost) {
    SetActive(reviveLabel, false);
    SetActive(reviveConfirm, true);
    FirstText(reviveConfirm, std::to_string(cost), true);
}
void UIHealReviveButton::ShowTick(bool on) {
    SetActive(tick, on);
}

const char* UICharacterHealthSummary::StatusText(float ratio) {
    if (ratio <= 0.25f) return "Critical";
    if (ratio <= 0.75f) return "Injured";
    return "Healthy";
}

void UICharacterHealthSummary::SetContent(const CharacterInfo& info) {
    // A character without maximum health counts as critical rather than dividing by zero.
    const float ratio = info.maxHealth > 0 ? float(info.currentHealth) / float(info.maxHealth) : 0.0f;
    // These limits repeat those in StatusText and must change with them, or word and colour
    // disagree. With 120 maximum health, 30 gives 0.25 and colDire, 90 gives 0.75 and colInjured,
    // 91 gives colHealthy.
    const engine::Color colour = ratio <= 0.25f ? colDire : ratio <= 0.75f ? colInjured : colHealthy;
    // Only the bar gets the clamped ratio: 150 of 100 health is 1.5, which fills the bar to 1.0
    // and still reads as healthy.
    if (UIMissionCompleteHealthBar* bar = healthBar.get())
        bar->SetHealth(std::clamp(ratio, 0.0f, 1.0f), colour);
    if (engine::Text* t = playerHealthStatus.get()) {
        t->SetText(StatusText(ratio));
        t->SetColor(colour);
        t->SetVerticesDirty();
    }
}

VQZ_COMPONENT(UITransitionFastForward, UITransition) {}
VQZ_COMPONENT(UITransitionFullScreenQuad, UITransition) {}
VQZ_COMPONENT(UITransitionEvent, UITransition) {}
VQZ_COMPONENT(UITransitionBuffs, UITransition) {}
VQZ_COMPONENT(UICriticalHitTrigger, game::TriggerStandard) {}
VQZ_COMPONENT(UIRoundDamage, engine::Component) {
    VQZ_FIELDS(r, role, textElement, currentValue);
}
VQZ_COMPONENT(UIHealReviveButton, engine::Component) {
    VQZ_FIELDS(r, healButton, reviveButton, healLabel, reviveLabel, healConfirm, reviveConfirm, tick);
}
VQZ_COMPONENT(UICharacterHealthSummary, engine::Component) {
    VQZ_FIELDS(r, playerName, playerHealthStatus, healthBar, restoreButton, colHealthy, colInjured, colDire);
}

}  // namespace game
