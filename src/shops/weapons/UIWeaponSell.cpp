// UIWeaponSell: the sale popup and the sale itself.
#include "shops/weapons/UIWeaponSell.h"

#include <algorithm>

#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "combat/Weapon.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "shops/weapons/UIWeaponShop.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

// Asks for confirmation and then carries out the sale of one weapon. Activate records the weapon,
// its stored name and its character, and both answers work from those records until the next
// opening replaces them. A yes checks ownership again, pays, removes the weapon, equips the
// default if needed and has the shop redraw its tiles and balance. Both answers close through
// Deactivate. While the popup is open it holds the pad's submit and cancel events, which the
// armoury has to give up first and gets back last.
const char* UIWeaponSell::DefaultWeapon(PlayerType player) {
    switch (player) {
        case PlayerType::Rose:
            return "RoseAntiqueDotanuki";
        case PlayerType::Wolf:
            return "WolfChokeGun";
        case PlayerType::Doc:
            return "DocTuffGloves";
        case PlayerType::Seven:
            return "SevenIronCrown";
        default:
            return "";
    }
}

void UIWeaponSell::Awake() {
    UITransition::Awake();
    RegisterInstance(this);
    if (UIButtonSimple* b = yesButton.get()) b->clickEvents.Add(this, &UIWeaponSell::ClickYesButton);
    if (UIButtonSimple* b = noButton.get()) b->clickEvents.Add(this, &UIWeaponSell::ClickNoButton);
}

void UIWeaponSell::Activate(Weapon* weapon, PlayerType player, const std::string& refName) {
    // The shop listens to the same submit and cancel events, so its handlers go first; otherwise
    // one press would answer the popup and also act on the selected tile.
    ArmouryLosesPad();
    TakeGamepadFocus();
    SaveControl* save = SaveControl::instance();
    // Decided once, on opening: the flag picks the description text here and later tells
    // ClickYesButton whether a default weapon must be equipped. Without a save it is false.
    sellingEquippedWeapon = save && refName == CharacterKeys::GetEquippedWeapon(*save, player);
    weaponRef = weapon;
    weaponRefName = refName;
    playerRef = player;
    if (weapon) {
        if (engine::Text* t = weaponNameLabel.get()) t->SetText(weapon->GetLocalizedName());
        ShowWeaponPicture(weaponIcon.get(), WeaponSprite(*weapon));
        if (engine::Text* t = refundAmountLabel.get()) t->SetText(std::to_string(weapon->cost));
    }
    if (engine::Text* t = descriptionText.get())
        t->SetText(engine::Localization::Get(sellingEquippedWeapon ? "UI/SellWeaponRefundGemsEquipDefault"
                                                                   : "UI/SellWeaponRefundGems"));
    UITransition::Activate();
}

void UIWeaponSell::Deactivate() {
    UITransition::Deactivate();
    LoseGamepadFocus();
    // Comes after the popup's own handlers are removed, so the two never listen together. Only
    // screens that are still activated get the pad back.
    ArmouryTakesPad();
}

void UIWeaponSell::ClickYesButton() {
    if (!isActivated()) return;
    Weapon* weapon = weaponRef.get();
    SaveControl* save = SaveControl::instance();
    // With the weapon object or the save gone there is nothing to price or change, so the popup
    // just closes.
    if (!weapon || !save) {
        Deactivate();
        return;
    }
    engine::Analytics::Send("mapArmouryPurchaseSell",
                            {{"player", engine::EnumName(playerRef)}, {"weapon", weapon->weaponName}});
    // Only a weapon the character holds is paid for: a stale popup must not mint credits.
    const auto owned = CharacterKeys::GetWeapons(*save, playerRef);
    const bool holds = owned && std::any_of(owned->begin(), owned->end(), [this](const WeaponInfo& w) {
                           return w.weaponName == weaponRefName;
                       });
    if (holds) {
        // The refund is the whole cost: a weapon priced at 300 adds 300 credits, the same figure
        // Activate put in the refund label.
        InventoryKeys::AddMoney(*save, weapon->cost);
        CharacterKeys::RemoveWeapon(*save, weaponRefName, playerRef, false, true);
    } else {
        engine::Log::Error("UIWeaponSell: {} does not own {}; nothing is sold", engine::EnumName(playerRef),
                           weaponRefName);
    }
    if (holds && sellingEquippedWeapon)
        EquipDefaultWeapon(playerRef);
    else
        save->Save();
    // Runs after the save data has changed, because the tiles and the balance read ownership, the
    // equipped weapon and money from there.
    if (UIWeaponShop* shop = UIWeaponShop::instance()) {
        shop->UpdateWeaponPurchaseStatus();
        shop->RefreshPlayerCash();
    }
    if (holds) engine::Audio::PlaySound("Credits Awarded");
    Deactivate();
}

void UIWeaponSell::ClickNoButton() {
    engine::Log::Info("UIWeaponSell NO");
    if (isActivated()) Deactivate();
}

void UIWeaponSell::EquipDefaultWeapon(PlayerType player) {
    const std::string name = DefaultWeapon(player);
    // A player type without a default keeps whatever is equipped and only leaves a warning in the
    // log.
    if (name.empty()) {
        engine::Log::Warning("unhandled player type: {}", engine::EnumName(player));
        return;
    }
    if (SaveControl* save = SaveControl::instance())
        CharacterKeys::SetEquippedWeapon(*save, player, name, true);
}

void UIWeaponSell::TakeGamepadFocus() {
    // Removing first keeps one registration per handler when focus is taken twice in a row; a
    // doubled one could answer twice for a single press.
    LoseGamepadFocus();
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->submitEvent.Add(this, &UIWeaponSell::ClickYesButton);
        pad->cancelEvent.Add(this, &UIWeaponSell::ClickNoButton);
    }
}

void UIWeaponSell::LoseGamepadFocus() {
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->submitEvent.Remove(this, &UIWeaponSell::ClickYesButton);
        pad->cancelEvent.Remove(this, &UIWeaponSell::ClickNoButton);
    }
}

VQZ_COMPONENT(UIWeaponSell, UITransition) {
    VQZ_FIELDS(r, weaponNameLabel, refundAmountLabel, descriptionText, weaponIcon, yesButton, noButton);
}

}  // namespace game
