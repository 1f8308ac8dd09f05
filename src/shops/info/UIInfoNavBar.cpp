// UIInfoNavBar: switching the hub's tabs and the gem tutorial's locked form.
#include "shops/info/UIInfoNavBar.h"

#include "engine/content/Reflection.h"
#include "engine/render/Sprite.h"
#include "shops/info/UIGeneralInfo.h"
#include "shops/powers/UISelectPowers.h"
#include "shops/talents/UIPerkSummary.h"
#include "shops/weapons/UIWeaponInfo.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"

namespace game {

// Registers here as well as in OnEnable, so instance() can find the bar once Awake has run. Each
// button reference is tested before its handler is added, so a bar with a tab left unassigned
// still works with the others.
void UIInfoNavBar::Awake() {
    UITransition::Awake();
    RegisterInstance(this);
    if (auto* b = buttonSummary.get()) b->clickEvents.Add(this, &UIInfoNavBar::ClickSummary);
    if (auto* b = buttonPowers.get()) b->clickEvents.Add(this, &UIInfoNavBar::ClickPowers);
    if (auto* b = buttonPerks.get()) b->clickEvents.Add(this, &UIInfoNavBar::ClickPerks);
    if (auto* b = buttonWeapons.get()) b->clickEvents.Add(this, &UIInfoNavBar::ClickWeapons);
}

// The one place that ties a tab to its button. The result is null when the reference is empty or
// the value matches no tab, so callers test it inside their loops.
UIButtonSimpleTintSwap* UIInfoNavBar::ButtonFor(Button button) const {
    switch (button) {
        case Button::Summary:
            return buttonSummary.get();
        case Button::Powers:
            return buttonPowers.get();
        case Button::Perks:
            return buttonPerks.get();
        case Button::Weapons:
            return buttonWeapons.get();
    }
    return nullptr;
}

void UIInfoNavBar::Activate() {
    Activate(Button::Summary);
    TakeGamepadFocus();
}

// Opens the bar with the given tab marked but opens no panel, because SwitchToButton is called
// with doClick false. The caller has to have the matching panel open already or open it itself.
// UIJusticeTerminal::TutorialComplete, for instance, marks Powers while relying on the loadout
// opened earlier.
void UIInfoNavBar::Activate(Button button) {
    // Tested before anything changes, so a disabled bar keeps its current tab and its pad bindings
    // as they were.
    if (disable) return;
    TakeGamepadFocus();
    SwitchToButton(button, false);
    UITransition::Activate();
}

// Closes the bar and releases the bumpers but leaves the panels alone. Whoever closes the hub must
// close the open panel too, as UIJusticeTerminal::ReturnedFromEquip does with the loadout.
void UIInfoNavBar::Deactivate() {
    UITransition::Deactivate();
    LoseGamepadFocus();
}

// Shows the bar fixed on Weapons: the other three tabs get the disabled sprite and no tab takes
// clicks. It does not go through Activate(Button), so the disable flag is not consulted.
// ResetTutorialGemTutorial undoes the sprites and the click lock.
void UIInfoNavBar::ActivateForGemsTutorial() {
    SwitchToButton(Button::Weapons, false);
    UITransition::Activate();
    // The normal sprite has to be saved before the loop below replaces it. Summary's sprite stands
    // for all three greyed tabs.
    if (UIButtonSimpleTintSwap* summary = buttonSummary.get())
        specialCaseResetSprite = summary->GetBaseSprite();
    for (Button b : {Button::Summary, Button::Powers, Button::Perks})
        if (UIButtonSimpleTintSwap* button = ButtonFor(b)) {
            button->SetBaseSprite(specialCaseDisabledSprite);
            button->SetToNoRaycast();
        }
    // Weapons stops taking clicks like the rest but keeps its sprite, so it still looks like the
    // open tab.
    if (UIButtonSimpleTintSwap* weapons = buttonWeapons.get()) weapons->SetToNoRaycast();
}

// Weapons is missing from the first loop because its sprite was not replaced, and present in the
// second because its clicks were blocked too. The current tab stays Weapons, and the bar stays
// open.
void UIInfoNavBar::ResetTutorialGemTutorial() {
    for (Button b : {Button::Summary, Button::Powers, Button::Perks})
        if (UIButtonSimpleTintSwap* button = ButtonFor(b)) button->SetBaseSprite(specialCaseResetSprite);
    for (Button b : {Button::Summary, Button::Powers, Button::Perks, Button::Weapons})
        if (UIButtonSimpleTintSwap* button = ButtonFor(b)) button->EnableRaycast();
}

void UIInfoNavBar::TakeGamepadFocus() {
    // Removing first keeps one binding per bumper when focus is taken repeatedly, as Activate()
    // does by calling this twice. With two bindings, one press on Summary would run NextButton
    // twice and land on Perks.
    LoseGamepadFocus();
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->bumperLeftEvent.Add(this, &UIInfoNavBar::KeyLeft);
        pad->bumperRightEvent.Add(this, &UIInfoNavBar::KeyRight);
    }
}

void UIInfoNavBar::LoseGamepadFocus() {
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->bumperLeftEvent.Remove(this, &UIInfoNavBar::KeyLeft);
        pad->bumperRightEvent.Remove(this, &UIInfoNavBar::KeyRight);
    }
}

// Marks the tab, and with doClick also opens its panel. A right bumper on Summary calls this with
// Powers and true; ClickPowers then closes the other panels, opens the loadout and calls back here
// with false.
void UIInfoNavBar::SwitchToButton(Button button, bool doClick) {
    for (Button b : {Button::Summary, Button::Powers, Button::Perks, Button::Weapons})
        if (UIButtonSimpleTintSwap* tab = ButtonFor(b)) tab->SetInteractable(b != button);
    currentButton = button;
    // This return ends the loop between here and the Click methods, which call back with doClick
    // false. Passing true from a Click method would recurse without end.
    if (!doClick) return;
    switch (button) {
        case Button::Summary:
            ClickSummary();
            break;
        case Button::Powers:
            ClickPowers();
            break;
        case Button::Perks:
            ClickPerks();
            break;
        case Button::Weapons:
            ClickWeapons();
            break;
    }
}

// Closes whichever other panels are open and leaves the kept one untouched, so clicking the tab of
// an open panel does not restart it. The Click methods run this before opening their own panel, so
// two panels are not asked to be open together.
void UIInfoNavBar::ClosePanelsBut(Button keep) {
    if (UIGeneralInfo* summary = UIGeneralInfo::instance();
        keep != Button::Summary && summary && summary->isActivated())
        summary->Deactivate();
    if (UISelectPowers* loadout = UISelectPowers::instance();
        keep != Button::Powers && loadout && loadout->isActivated())
        loadout->Deactivate();
    if (UIPerkSummary* perks = UIPerkSummary::instance();
        keep != Button::Perks && perks && perks->isActivated())
        perks->Deactivate();
    if (UIWeaponInfo* weapons = UIWeaponInfo::instance();
        keep != Button::Weapons && weapons && weapons->isActivated())
        weapons->Deactivate();
}

void UIInfoNavBar::ClickSummary() {
    ClosePanelsBut(Button::Summary);
    if (UIGeneralInfo* summary = UIGeneralInfo::instance(); summary && !summary->isActivated())
        summary->Activate();
    SwitchToButton(Button::Summary, false);
}

// Opening the loadout also opens this bar on Powers, so the closing SwitchToButton call repeats
// the same marking and does no harm. If the scene has no loadout, the tab is still marked.
void UIInfoNavBar::ClickPowers() {
    ClosePanelsBut(Button::Powers);
    if (UISelectPowers* loadout = UISelectPowers::instance(); loadout && !loadout->isActivated())
        loadout->Activate();
    SwitchToButton(Button::Powers, false);
}

void UIInfoNavBar::ClickPerks() {
    ClosePanelsBut(Button::Perks);
    if (UIPerkSummary* perks = UIPerkSummary::instance(); perks && !perks->isActivated()) perks->Activate();
    SwitchToButton(Button::Perks, false);
}

void UIInfoNavBar::ClickWeapons() {
    ClosePanelsBut(Button::Weapons);
    if (UIWeaponInfo* weapons = UIWeaponInfo::instance(); weapons && !weapons->isActivated())
        weapons->Activate();
    SwitchToButton(Button::Weapons, false);
}

// The tab order is written out here and in PrevButton. A new tab needs a case in both, in
// ButtonFor and in SwitchToButton, and a place in the button lists that the loops run over.
void UIInfoNavBar::NextButton() {
    switch (currentButton) {
        case Button::Summary:
            SwitchToButton(Button::Powers, true);
            break;
        case Button::Powers:
            SwitchToButton(Button::Perks, true);
            break;
        case Button::Perks:
            SwitchToButton(Button::Weapons, true);
            break;
        case Button::Weapons:
            break;
    }
}

void UIInfoNavBar::PrevButton() {
    switch (currentButton) {
        case Button::Summary:
            break;
        case Button::Powers:
            SwitchToButton(Button::Summary, true);
            break;
        case Button::Perks:
            SwitchToButton(Button::Powers, true);
            break;
        case Button::Weapons:
            SwitchToButton(Button::Perks, true);
            break;
    }
}

VQZ_COMPONENT(UIInfoNavBar, UITransition) {
    VQZ_FIELDS(r, buttonSummary, buttonPowers, buttonPerks, buttonWeapons, specialCaseDisabledSprite,
               specialCaseResetSprite, currentButton, disable);
}

}  // namespace game
