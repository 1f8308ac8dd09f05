// UIResetPerks: charging the justice coins, running the respec, rebuilding the shown tree, and the popup
// that confirms it.
#include "shops/talents/UIResetPerks.h"

#include <string>

#include "board/PlayerTypeText.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "items/PerkControl.h"
#include "save/CharacterDefaults.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "shops/talents/UITransitionPerks.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"

namespace game {

namespace {
using Switcher = UITransitionCharacterSwitcher;

// Read afresh by each step instead of being remembered, with Rose standing in when there is no
// switcher.
PlayerType SwitcherPlayer() {
    const Switcher* s = Switcher::instance();
    return s ? s->currentPlayerType : PlayerType::Rose;
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    // The search resumes after the inserted text, so a replacement containing the token can't
    // loop: "@ @" with "@" replaced by "a@" gives "a@ a@" and ends. The token must not be empty,
    // as an empty one matches everywhere and the loop would not finish.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (engine::SceneObject* o = object.get()) o->SetActive(on);
}

// The talent screen and the switcher had given the pad to the popups.
void FocusTalentScreen() {
    if (UITransitionPerks* perks = UITransitionPerks::instance()) perks->TakeGamepadFocus();
    if (Switcher* switcher = Switcher::instance()) switcher->TakeGamepadFocus();
}
}  // namespace

// Wires the three buttons and hides both groups, so neither shows before Activate has compared the
// coins.
void UIResetPerks::Awake() {
    UITransition::Awake();
    RegisterInstance(this);
    if (UIButtonSimpleTintSwap* b = buttonOK.get()) b->clickEvents.Add(this, &UIResetPerks::ClickedOK);
    if (UIButtonSimpleTintSwap* b = buttonYes.get()) b->clickEvents.Add(this, &UIResetPerks::ClickedYes);
    if (UIButtonSimpleTintSwap* b = buttonNo.get()) b->clickEvents.Add(this, &UIResetPerks::ClickedNo);
    SetShown(resetGroup, false);
    SetShown(notEnoughJusticeGroup, false);
}

// Prepares one of two faces, the confirmation or the shortage notice, from the switcher's
// character and coins. The callback is kept for ClickedYes to pass on to the result popup.
void UIResetPerks::Activate(Callback callbackOnReset) {
    callback = std::move(callbackOnReset);
    const PlayerType player = SwitcherPlayer();
    const SaveControl* save = SaveControl::instance();
    // Without a save the character counts as having no coins.
    const int coins = save ? CharacterKeys::GetJusticeCoins(*save, player) : 0;
    const std::string name = PlayerTypeText::GetPlayerName(player);
    const bool female = player == PlayerType::Rose || player == PlayerType::Seven;
    std::string message =
        engine::Localization::Get(female ? "Perk/ResetMessageFemale" : "Perk/ResetMessageMale");
    // The number goes in before the name, so the inserted name is not searched for "@num".
    message = ReplaceAll(ReplaceAll(message, "@num", std::to_string(justiceCoinsRequired)), "@player", name);
    if (engine::Text* t = infoText.get()) t->SetText(message);
    // Having exactly the price is enough. The result is stored because KeySubmit and KeyCancel
    // need to know which group is showing.
    canAfford = coins >= justiceCoinsRequired;
    SetShown(resetGroup, canAfford);
    SetShown(notEnoughJusticeGroup, !canAfford);
    // The shortage text uses shorter tokens, "@" for the name and "#" for the coins held; with 2
    // coins "#" becomes "2".
    if (!canAfford)
        if (engine::Text* t = needMoreTalentsText.get())
            t->SetText(ReplaceAll(ReplaceAll(engine::Localization::Get("Perk/PlayerHasXTokens"), "@", name),
                                  "#", std::to_string(coins)));
    TakeGamepadFocus();
    UITransition::Activate();
}

void UIResetPerks::ClickedYes() {
    // Closing the popup makes a further press fail this test, so one confirmation can't charge
    // twice.
    if (!isActivated()) return;
    SaveControl* save = SaveControl::instance();
    // Taken at the click, so the coin check, the respec, the charge and the tree refresh below all
    // concern the same character.
    const PlayerType player = SwitcherPlayer();
    if (!save) return;
    // A click that reached Yes past the coin check (a stale popup) pays nothing and resets nothing.
    if (CharacterKeys::GetJusticeCoins(*save, player) < justiceCoinsRequired) {
        ClickedOK();
        return;
    }
    // The coins go only once the respec has happened: a failed respec leaves coins and talents as they were.
    const bool reset = CharacterDefaults::RespecCharacter(*save, player, false);
    if (reset) {
        // The charge is a negative addition: with 7 coins and a price of 5, the check above passes
        // and 2 remain.
        CharacterKeys::AddJusticeCoins(*save, player, -justiceCoinsRequired, kMaxJusticeCoins);
        // Saved after both the respec and the charge, so the two are stored together.
        save->Save();
        if (UITransitionPerks* perks = UITransitionPerks::instance()) {
            // The tree is initialised again before the details are updated, because the screen's
            // tree dates from before the respec.
            if (PerkControl* tree = perks->GetPerkControl(player)) tree->Init();
            perks->UpdateCharacterDetails(player);
        }
    }
    // Close first, so this popup's submit handler is gone before the result popup adds its own.
    // The talent screen doesn't get the pad back yet; the result popup returns it when it closes.
    Deactivate();
    if (UIResetPerksDone* done = UIResetPerksDone::instance()) done->Activate(callback, !reset);
}

// Declining leaves coins and talents alone and returns the pad to the talent screen.
void UIResetPerks::ClickedNo() {
    if (!isActivated()) return;
    Deactivate();
    FocusTalentScreen();
}

// Serves the shortage notice's button, and also ClickedYes when the coins turn out to be too few.
void UIResetPerks::ClickedOK() {
    if (!isActivated()) return;
    Deactivate();
    FocusTalentScreen();
}

// Submit presses the main button of whichever group is showing: Yes when the reset is affordable,
// otherwise OK.
void UIResetPerks::KeySubmit() {
    if (canAfford)
        ClickedYes();
    else
        ClickedOK();
}

// With too few coins both pad buttons do the same thing, since the notice can just be dismissed.
void UIResetPerks::KeyCancel() {
    if (canAfford)
        ClickedNo();
    else
        ClickedOK();
}

// Doesn't refocus the talent screen itself, because after Yes the pad belongs to the result popup;
// ClickedNo and ClickedOK do that themselves.
void UIResetPerks::Deactivate() {
    SetShown(resetGroup, false);
    SetShown(notEnoughJusticeGroup, false);
    LoseGamepadFocus();
    UITransition::Deactivate();
}

void UIResetPerks::TakeGamepadFocus() {
    // Remove before adding, or a second call would run KeySubmit twice for one press.
    LoseGamepadFocus();
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->submitEvent.Add(this, &UIResetPerks::KeySubmit);
        pad->cancelEvent.Add(this, &UIResetPerks::KeyCancel);
    }
}

void UIResetPerks::LoseGamepadFocus() {
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->submitEvent.Remove(this, &UIResetPerks::KeySubmit);
        pad->cancelEvent.Remove(this, &UIResetPerks::KeyCancel);
    }
}

void UIResetPerksDone::Awake() {
    UITransition::Awake();
    RegisterInstance(this);
    if (UIButtonSimpleTintSwap* b = buttonOK.get()) b->clickEvents.Add(this, &UIResetPerksDone::ClickedOK);
}

// Reports either outcome; resetFailed picks the failure text, and just the success text names the
// character.
void UIResetPerksDone::Activate(UIResetPerks::Callback callbackOnReset, bool resetFailed) {
    TakeGamepadFocus();
    callback = std::move(callbackOnReset);
    if (engine::Text* t = infoText.get())
        t->SetText(resetFailed
                       ? engine::Localization::Get("Perk/ResetFailed")
                       : engine::ReplaceAll(engine::Localization::Get("Perk/ResetDone"), "<PLAYERS>",
                                            PlayerTypeText::GetPlayerNamePossessive(SwitcherPlayer())));
    // The button is active only while the popup is open; Deactivate switches it off again.
    if (UIButtonSimpleTintSwap* b = buttonOK.get()) b->gameObject()->SetActive(true);
    UITransition::Activate();
}

void UIResetPerksDone::ClickedOK() {
    // The mouse click and the pad's submit both arrive here, and the test ignores a press after
    // closing.
    if (isActivated()) Deactivate();
}

void UIResetPerksDone::Deactivate() {
    if (UIButtonSimpleTintSwap* b = buttonOK.get()) b->gameObject()->SetActive(false);
    // Its own submit handler goes before the talent screen takes the pad, so the two don't listen
    // at once.
    LoseGamepadFocus();
    FocusTalentScreen();
    UITransition::Deactivate();
}

// Only submit is bound: there is nothing left to cancel once the reset has been tried.
void UIResetPerksDone::TakeGamepadFocus() {
    LoseGamepadFocus();
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance())
        pad->submitEvent.Add(this, &UIResetPerksDone::ClickedOK);
}

void UIResetPerksDone::LoseGamepadFocus() {
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance())
        pad->submitEvent.Remove(this, &UIResetPerksDone::ClickedOK);
}

// callback and canAfford are not listed, as Activate sets both on each opening.
VQZ_COMPONENT(UIResetPerks, UITransition) {
    VQZ_FIELDS(r, infoText, needMoreTalentsText, resetGroup, notEnoughJusticeGroup, buttonYes, buttonNo,
               buttonOK);
}

VQZ_COMPONENT(UIResetPerksDone, UITransition) {
    VQZ_FIELDS(r, infoText, buttonOK);
}

}  // namespace game
