// UIJusticeTerminal: the road between the station, the shop, the loadout and the map.
#include "shops/powers/UIJusticeTerminal.h"

#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "engine/content/Reflection.h"
#include "shops/info/UIInfoNavBar.h"
#include "shops/powers/UIPowerShop.h"
#include "shops/powers/UISelectPowers.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

using Background = UITransitionCharacterSwitcher::CharacterBackground;

void UIJusticeTerminal::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* b = buttonShop.get())
        b->clickEvents.Add(this, &UIJusticeTerminal::ClickPurchaseButton);
    if (UIButtonSimple* b = buttonEquip.get()) b->clickEvents.Add(this, &UIJusticeTerminal::ClickEquipButton);
}

// Keeps the callback for Closed and shows the Servitor in the switcher in place of a playable
// character. The shop and loadout returns come back through here with the stored callback, so it
// survives any number of visits until the player leaves.
void UIJusticeTerminal::Activate(std::function<void()> newCallback) {
    callback = std::move(newCallback);
    UITransition::Activate();
    if (UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance()) {
        switcher->ActivateSpecialCase(UITransitionCharacterSwitcher::SpecialCaseCharacter::Servitor,
                                      Background::Justice, PlayerType::Undefined);
        // The back button's meaning follows the screen: Closed on the hub, ReturnedFromPurchase in
        // the shop, ReturnedFromEquip in the loadout. The lambda holds a plain this, so the
        // terminal must live as long as the switcher can run it.
        switcher->SetBackButtonAction([this] { Closed(); });
    }
}

// Moves the switcher to Rose when it is closed or in its special-case mode. If it already shows an
// ordinary character, that choice is kept.
void UIJusticeTerminal::OpenSwitcherOnRose() {
    UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance();
    if (switcher && (switcher->inSpecialCaseMode || !switcher->isActivated()))
        switcher->Activate(PlayerType::Rose, false, Background::Justice, false);
}

void UIJusticeTerminal::ClickPurchaseButton() {
    OpenSwitcherOnRose();
    // The base version closes just the hub screen. Leaving for the shop is not leaving the
    // station, so Closed and its callback must not run here.
    UITransition::Deactivate();
    if (UIPowerShop* shop = UIPowerShop::instance()) shop->Activate();
    // Set after the shop has opened, so this action stands whatever the opening steps did to the
    // back button.
    if (UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance())
        switcher->SetBackButtonAction([this] { ReturnedFromPurchase(); });
}

void UIJusticeTerminal::ReturnedFromPurchase() {
    if (UIPowerShop* shop = UIPowerShop::instance(); shop && shop->isActivated()) shop->Deactivate();
    // The parameter is taken by value, so the member is copied before Activate overwrites it.
    Activate(callback);
}

void UIJusticeTerminal::ClickEquipButton() {
    OpenSwitcherOnRose();
    UITransition::Deactivate();
    if (UISelectPowers* loadout = UISelectPowers::instance()) loadout->Activate();
    if (UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance())
        switcher->SetBackButtonAction([this] { ReturnedFromEquip(); });
}

// Closes what the visit opened, loadout first and then the tab bar, before the hub comes back. A
// bar left open would keep its bumper bindings over the hub.
void UIJusticeTerminal::ReturnedFromEquip() {
    if (UISelectPowers* loadout = UISelectPowers::instance(); loadout && loadout->isActivated())
        loadout->Deactivate();
    // The loadout opens the information tab bar on its Powers tab; the hub has none.
    if (UIInfoNavBar* bar = UIInfoNavBar::instance(); bar && bar->isActivated()) bar->Deactivate();
    Activate(callback);
}

void UIJusticeTerminal::Closed() {
    if (UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance())
        switcher->Deactivate();
    // Taken first: the callback may open the hub again with a new one.
    auto leave = std::move(callback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. The local
    // copy may be empty too, when the hub was opened without a callback, hence the test before the
    // call.
    callback = nullptr;
    if (leave) leave();
    UITransition::Deactivate();
}

void UIJusticeTerminal::ActivateForTutorial() {
    UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance();
    if (switcher)
        switcher->ActivateSpecialCase(UITransitionCharacterSwitcher::SpecialCaseCharacter::JusticeTutorial,
                                      Background::Justice, PlayerType::Undefined);
    UITransition::Deactivate();
    // Must come before the loadout opens, because the loadout opens the tab bar on Powers. With
    // disable set, that request returns at once and the player cannot switch tabs during the
    // tutorial.
    if (UIInfoNavBar* bar = UIInfoNavBar::instance()) bar->disable = true;
    if (UISelectPowers* loadout = UISelectPowers::instance()) {
        loadout->Activate();
        loadout->SetCatergoriesEnabled(false);
        loadout->ShowTips(true);
    }
    if (switcher) switcher->ResetBackButtonAction();
}

void UIJusticeTerminal::TutorialComplete() {
    UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance();
    if (switcher) {
        // Cleared before the switcher activates, so that activation already sees the back button
        // as one to show.
        if (UITransitionElement* back = switcher->backButtonTransition.get()) back->skipActivate = false;
        switcher->Activate(PlayerType::Rose, Background::Justice);
    }
    if (UIInfoNavBar* bar = UIInfoNavBar::instance()) {
        // The flag has to drop first, or the next call would return without opening the bar. That
        // call marks Powers but does not open the loadout.
        bar->disable = false;
        bar->Activate(UIInfoNavBar::Button::Powers);
    }
}

VQZ_COMPONENT(UIJusticeTerminal, UITransition) {
    VQZ_FIELDS(r, buttonShop, buttonEquip);
}

}  // namespace game
