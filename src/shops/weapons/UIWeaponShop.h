// UIWeaponShop: the map's armoury. For the switcher's character it lists the weapons on offer, cheapest
// first, on six tiles: buys one with credits, equips one the character owns, or starts the sale of an owned
// sellable weapon. UIShopWeapon is one tile; UIWeaponPurchased asks whether to equip a weapon just bought.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class ScrollRect;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class TriggerStandard;
class UIButtonSimple;
class UIButtonSimpleTintSwap;
class UIPowerPurchaseButtonAppearance;
class UITransitionCharacterSwitcher;
class UITransitionElement;
class UIWeaponShop;
class Weapon;
class WeaponResourceControl;

namespace weapon_shop_detail {
VQZ_ENUM(BuySellMode, BUY = 0, SELL = 1, EQUIP = 2)
}

class UIShopWeapon : public engine::Component {
public:
    engine::Ref<UIButtonSimpleTintSwap> purchaseButton, sellButton;
    engine::Ref<UIPowerPurchaseButtonAppearance> buttonAppearance;
    engine::Ref<engine::Text> weaponName, cost, baseDamage, range, maxDamage, socketsTitle;
    engine::Ref<engine::Image> weaponImage, backgroundImage, equippedTick;
    std::vector<engine::Ref<engine::Image>> itemSlots;
    std::shared_ptr<engine::Sprite> spriteDefensive, spriteUnused;
    engine::Color backgroundColorNormal = engine::Color::white();
    engine::Color backgroundColorEquipped{0.3f, 0.45f, 0.3f, 1.0f};
    engine::Color equippedTickColor = engine::Color::white();
    engine::Ref<engine::SceneObject> gamepadSelectedGroup;
    engine::Ref<UIWeaponShop> weaponShopRef;
    engine::Ref<Weapon> weaponRef;
    std::string weaponRefName;
    bool sellButtonEnabled = false;

    void Awake() override;
    void Init(UIWeaponShop* shop) { weaponShopRef = shop; }
    void SetContent(Weapon* weapon, bool alreadyPurchased, const std::string& refName);
    void UpdatePurchaseButton();
    void DrawSlots(const Weapon& weapon);
    void ShowSellButton(bool show);
    void ClickPurchaseButton();
    void ClickSellButton();
    void Clear();
    static bool MeetsRequiredStats(PlayerType player, CharacterStat stat, int value);
    void SetGamepadSelected(bool selected);
    Weapon* GetWeaponRef() const { return weaponRef.get(); }
    bool GetSellButtonEnabled() const { return sellButtonEnabled; }

private:
    PlayerType Player() const;
    engine::Routine LerpCash(int newCash);
    engine::RoutineHandle cashRoutine;
};

class UIWeaponShop : public UITransition, public engine::SceneSingleton<UIWeaponShop> {
public:
    using BuySellMode = weapon_shop_detail::BuySellMode;
    static constexpr int kTiles = 6;
    struct WeaponResourceAndPath {
        Weapon* weaponResource = nullptr;
        std::string weaponResourcePath;
    };

    engine::Ref<UITransitionCharacterSwitcher> characterSelect;
    engine::Ref<engine::Text> bankBalance, greetingsText;
    engine::Ref<TriggerStandard> notEnoughMoney;
    engine::Ref<UITransitionElement> greetingsScreen, shopScreen, coinDisplay;
    engine::Ref<engine::CanvasGroup> greetingsCanvasGroup;
    bool usingWeaponStatLimitations = true;
    engine::Ref<WeaponResourceControl> weaponResourceControl;
    engine::Ref<UIShopWeapon> weaponButtonTemplate;
    std::vector<engine::Ref<UIShopWeapon>> weaponButtons;
    BuySellMode buySellMode = BuySellMode::BUY;
    std::function<void()> deactivateCallback;
    int clicksOnPurchaseCounter = 1;
    int currentSelectedWeaponIndex = 0;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> visibilityCheckGamepad;

    static UIWeaponShop* instance() { return engine::SceneSingleton<UIWeaponShop>::instance(); }

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void Activate() override { Activate(nullptr); }
    void Activate(std::function<void()> callback);
    void ActivateForTutorial();
    void TutorialComplete();
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;

    void ClickBuyButton(bool activateCharacterSelect = true);
    void ClickSellButton();
    void ClickEquipButton();
    void CharacterChanged(PlayerType player);
    void UpdateWeaponPurchaseStatus();
    void RefreshPlayerCash();
    void ShowGreetingsScreen(bool show, bool showButtons, const std::string& title);
    void ShowShopScreen(bool show);
    void ResetPurchaseCounter() { clicksOnPurchaseCounter = 1; }
    void AttemptToPurchaseWithoutEnoughMoney();
    // Credits above 0 and some available weapon, owned by none of the four, costs no more than them.
    bool PlayerCanAffordAWeapon() const;
    // The stock shown for a character: available names of its list, cheapest first.
    std::vector<WeaponResourceAndPath> BuildStock(PlayerType player) const;
    static int SortWeaponResourcesByPrice(const WeaponResourceAndPath& a, const WeaponResourceAndPath& b);

    void SelectButtonForGamepad(int index);
    void KeyUp();
    void KeyDown();
    void KeySubmit();
    void KeyCancel() {}
    void KeyY();

    UITransitionCharacterSwitcher* Switcher() const;
    PlayerType CurrentPlayer() const;
    WeaponResourceControl* Resources() const;
    engine::Routine LerpCash(int newCash);
    bool listing() const { return showWeaponsForBuyRoutine.IsRunning(); }

private:
    engine::Routine ShowWeapsForBuy(PlayerType player);
    engine::Routine WaitForGreeting();
    void FillTiles(PlayerType player);
    engine::RoutineHandle showWeaponsForBuyRoutine, cashRoutine;
};

class UIWeaponPurchased : public UITransition, public engine::SceneSingleton<UIWeaponPurchased> {
public:
    engine::Ref<engine::Text> weaponNameLabel;
    engine::Ref<engine::Image> weaponIcon;
    engine::Ref<UIButtonSimple> yesButton, noButton;
    engine::Ref<Weapon> weaponRef;
    PlayerType playerRef = PlayerType::Undefined;

    static UIWeaponPurchased* instance() { return engine::SceneSingleton<UIWeaponPurchased>::instance(); }

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    using UITransition::Activate;
    void Activate(Weapon* weapon, PlayerType player);
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;
    void ClickYesButton();
    void ClickNoButton() {
        if (isActivated()) Deactivate();
    }
};

// The sprite of a weapon's template, or none when it has no art (a plain frame shows instead).
std::shared_ptr<engine::Sprite> WeaponSprite(const Weapon& weapon);
// Shows a weapon's picture in its own colours, or the plain grey frame when there is none.
void ShowWeaponPicture(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite);
// The armoury and the switcher give the pad to a popup and take it back when it closes.
void ArmouryLosesPad();
void ArmouryTakesPad();

}  // namespace game
