// The equip popup after a purchase, the new-powers notice and the stranger overlay.
#include "shops/powers/UIPowerNotices.h"

#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "campaign/hub/UITransitionMapNavigation.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/CachedSpecialPowerInformation.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "scene/effects/GameplayEffects.h"
#include "shops/powers/UIPowerShop.h"
#include "shops/powers/UIPowerWidgets.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

namespace {
// Shorthand for Deactivate. The result can be null, and methods with a local variable named pad
// hide this function.
GamepadInputManagerMap* pad() {
    return GamepadInputManagerMap::instance();
}
}  // namespace

// EquipPower uses the result as the index it writes to the save, so renumbering a school would
// send its powers to another school's slot. A negative result means there is nothing to equip.
int UIPowerPurchased::SlotForSchool(SpecialType type) {
    switch (type) {
        case SpecialType::Melee:
            return 0;
        case SpecialType::Ranged:
            return 1;
        case SpecialType::Health:
            return 2;
        case SpecialType::Will:
            return 3;
        default:
            return -1;
    }
}

void UIPowerPurchased::Awake() {
    UITransition::Awake();
    RegisterInstance(this);
    if (UIButtonSimple* b = yesButton.get()) b->clickEvents.Add(this, &UIPowerPurchased::ClickYesButton);
    if (UIButtonSimple* b = noButton.get()) b->clickEvents.Add(this, &UIPowerPurchased::ClickNoButton);
}

// Stores the pointer without copying, so the power must outlive the popup. With a null power the
// popup still opens, a warning is logged and the labels keep their previous content; Yes then
// records an empty power name and saves nothing.
void UIPowerPurchased::ShowForPower(const CachedSpecialPowerInformation* newPower, PlayerType newPlayer) {
    power = newPower;
    player = newPlayer;
    Activate();
    if (!newPower) {
        engine::Log::Warning("Tried to open UIPowerPurchased with null power.");
        return;
    }
    if (engine::Image* icon = powerIcon.get()) icon->SetSprite(PowerIconSprite(newPower->uiIcon));
    if (engine::Text* label = powerNameLabel.get()) label->SetText(newPower->powerName);
    if (engine::Image* bg = powerBackground.get()) bg->SetColor(SchoolColour(newPower->powerType));
}

void UIPowerPurchased::Activate() {
    UITransition::Activate();
    TakeGamepadFocus();
}

// Gives back the focus that TakeGamepadFocus took. The popup's own handlers go first, so one press
// does not reach both the popup and the screen behind it. The switcher and the shop get the pad
// again only if they are still open.
void UIPowerPurchased::Deactivate() {
    LoseGamepadFocus();
    if (UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance();
        switcher && switcher->isActivated() && pad() && pad()->gamepadInputEnabled)
        switcher->TakeGamepadFocus();
    if (UIPowerShop* shop = UIPowerShop::instance(); shop && shop->isActivated()) shop->TakeGamepadFocus();
    UITransition::Deactivate();
}

void UIPowerPurchased::TakeGamepadFocus() {
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    // With the pad off or absent nothing is bound, and the switcher keeps its focus.
    if (!pad || !pad->gamepadInputEnabled) return;
    // Clears earlier bindings, so a repeated call does not leave the same answer bound twice.
    LoseGamepadFocus();
    // The popup answers the pad alone: the switcher's cancel would close the shop behind it.
    if (UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance())
        switcher->LoseGamepadFocus();
    pad->submitEvent.Add(this, &UIPowerPurchased::ClickYesButton);
    pad->cancelEvent.Add(this, &UIPowerPurchased::ClickNoButton);
}

void UIPowerPurchased::LoseGamepadFocus() {
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (!pad || !pad->gamepadInputEnabled) return;
    pad->submitEvent.Remove(this, &UIPowerPurchased::ClickYesButton);
    pad->cancelEvent.Remove(this, &UIPowerPurchased::ClickNoButton);
}

namespace {
// Sends one event for either answer. A null power becomes an empty string rather than a crash, and
// the answer travels as the text True or False.
void RecordEquipAnswer(const CachedSpecialPowerInformation* power, PlayerType player, bool equipped) {
    engine::Analytics::Send("mapPowerPurchaseEquip", {{"player", engine::EnumName(player)},
                                                      {"power", power ? power->powerName : std::string()},
                                                      {"equipped", equipped ? "True" : "False"}});
}
}  // namespace

void UIPowerPurchased::ClickYesButton() {
    // A pad press after the popup closed must not equip again.
    if (!isActivated()) return;
    RecordEquipAnswer(power, player, true);
    // Equips while the popup is still open, so the shop shows the new power before Deactivate
    // hands the pad back to it.
    EquipPower(power, player);
    Deactivate();
}

void UIPowerPurchased::ClickNoButton() {
    if (!isActivated()) return;
    RecordEquipAnswer(power, player, false);
    Deactivate();
}

// Static, so it works from its arguments alone and can be called without a popup. A ranged power,
// for example, gives slot 1; its resource name is stored there for the player, the save is written
// and an open shop refreshes its equipped mark.
void UIPowerPurchased::EquipPower(const CachedSpecialPowerInformation* power, PlayerType player) {
    SaveControl* save = SaveControl::instance();
    const int slot = power ? SlotForSchool(power->powerType) : -1;
    // This test also covers a null power, which gives slot -1, so the dereference below is reached
    // only with a real one.
    if (!save || slot < 0) return;
    CharacterKeys::SetPlayerSpecialPower(*save, player, slot, power->resourceName, false);
    save->Save();
    if (UIPowerShop* shop = UIPowerShop::instance(); shop && shop->isActivated()) shop->UpdateEquippedPower();
}

void UINewPowerAvailable::Activate() {
    UITransition::Activate();
    StartRoutine(ShowRoutine(), "ShowRoutine");
}

// With the default times the Justice button flashes at 0.3 seconds, the notice starts to close at
// 1.8 and the routine ends at 2.05. It closes itself without waiting for input.
engine::Routine UINewPowerAvailable::ShowRoutine() {
    co_await engine::WaitSeconds{pauseBeforeShopFlash};
    // The hub's Justice button flashes while the notice tells of the new powers.
    if (UITransitionMapNavigation* hub = UITransitionMapNavigation::instance())
        if (ShopIconFX* effect = hub->GetShopButtonFX(ShopType::Justice)) effect->RevealButton();
    co_await engine::WaitSeconds{showScreenForSeconds};
    UITransition::Deactivate();
    co_await engine::WaitSeconds{0.25f};
}

VQZ_COMPONENT(UIPowerPurchased, UITransition) {
    VQZ_FIELDS(r, powerNameLabel, equipTextLabel, powerIcon, powerBackground, yesButton, noButton);
}
VQZ_COMPONENT(UINewPowerAvailable, UITransition) {
    VQZ_FIELDS(r, pauseBeforeShopFlash, showScreenForSeconds);
}
// No fields of its own to list; the deactivateDelay that its timed Deactivate sets is inherited.
VQZ_COMPONENT(UITransitionUnavailable, UITransition) {}

}  // namespace game
