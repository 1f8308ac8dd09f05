// UIWeaponSell: the armoury's popup that confirms the sale of an owned weapon: the full price comes back,
// the gems in its sockets return to the inventory, and selling the equipped weapon equips the default.
#pragma once

#include <string>

#include "board/Enumerations.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class UIButtonSimple;
class Weapon;

class UIWeaponSell : public UITransition, public engine::SceneSingleton<UIWeaponSell> {
public:
    engine::Ref<engine::Text> weaponNameLabel, refundAmountLabel, descriptionText;
    engine::Ref<engine::Image> weaponIcon;
    engine::Ref<UIButtonSimple> yesButton, noButton;
    engine::Ref<Weapon> weaponRef;
    std::string weaponRefName;
    PlayerType playerRef = PlayerType::Undefined;
    bool sellingEquippedWeapon = false;

    static UIWeaponSell* instance() { return engine::SceneSingleton<UIWeaponSell>::instance(); }
    // The weapon a character falls back to when its equipped one is sold; empty for other types.
    static const char* DefaultWeapon(PlayerType player);

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    using UITransition::Activate;
    void Activate(Weapon* weapon, PlayerType player, const std::string& refName);
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;
    void ClickYesButton();
    void ClickNoButton();
    static void EquipDefaultWeapon(PlayerType player);
};

}  // namespace game
