// UITalentTerminal: the roads between the terminal, the talent screen and the replay list.
#include "shops/talents/UITalentTerminal.h"

#include "campaign/hub/UIReplayMissions.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "engine/content/Reflection.h"
#include "save/SaveControl.h"
#include "shops/talents/UITransitionPerks.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

namespace {
using Switcher = UITransitionCharacterSwitcher;
}

// The base class wakes first, then the instance is registered and the buttons are hooked up.
// Either button may be missing from the scene, in which case its road is left unconnected.
void UITalentTerminal::Awake() {
    UITransition::Awake();
    RegisterInstance(this);
    if (UIButtonSimple* b = perksButton.get()) b->clickEvents.Add(this, &UITalentTerminal::ClickedPerks);
    if (UIButtonSimple* b = replayButton.get()) b->clickEvents.Add(this, &UITalentTerminal::ClickedReplay);
}

void UITalentTerminal::Activate(Callback callback) {
    if (Switcher* switcher = Switcher::instance()) {
        switcher->ActivateSpecialCase(Switcher::SpecialCaseCharacter::Crystal,
                                      Switcher::CharacterBackground::Solar, PlayerType::Undefined);
        switcher->SetBackButtonAction([this] { Closed(); });
    }
    // The callback came in by value, so the return roads can pass closedCallback itself: they hand
    // over a copy, and moving it back into the member is well defined.
    closedCallback = std::move(callback);
    UITransition::Activate();
}

// Goes straight to the talent screen without showing the terminal, and leaves closedCallback as it
// was.
void UITalentTerminal::ActivateForTutorial() {
    if (Switcher* switcher = Switcher::instance())
        switcher->ActivateSpecialCase(Switcher::SpecialCaseCharacter::TalentTutorial,
                                      Switcher::CharacterBackground::Solar, PlayerType::Undefined);
    if (UITransitionPerks* perks = UITransitionPerks::instance()) perks->ActivateForTutorial();
}

void UITalentTerminal::ClickedPerks() {
    Deactivate();
    Switcher* switcher = Switcher::instance();
    // A switcher already up in its normal mode keeps its character; one that is hidden or in a
    // special case starts with Rose. This comes before the talent screen opens because that screen
    // reads the switcher's current character to pick its tree.
    if (switcher && (switcher->inSpecialCaseMode || !switcher->isActivated()))
        switcher->Activate(PlayerType::Rose, false, Switcher::CharacterBackground::Solar, false);
    if (UITransitionPerks* perks = UITransitionPerks::instance()) perks->Activate();
    // Has to follow perks->Activate, which sets a back action of its own that just closes the
    // talent screen. The later one wins, so back leads to the terminal.
    if (switcher) switcher->SetBackButtonAction([this] { ReturnedFromPerks(); });
}

void UITalentTerminal::EnsureCrystalSwitcher() {
    Switcher* switcher = Switcher::instance();
    if (switcher && (!switcher->inSpecialCaseMode || !switcher->isActivated()))
        switcher->ActivateSpecialCase(Switcher::SpecialCaseCharacter::Crystal,
                                      Switcher::CharacterBackground::Solar, PlayerType::Undefined);
}

// Closing the talent screen also deactivates the switcher, so the terminal's Activate must come
// last to bring it up again. It also puts the terminal's own back action in place.
void UITalentTerminal::ReturnedFromPerks() {
    EnsureCrystalSwitcher();
    if (UITransitionPerks* perks = UITransitionPerks::instance(); perks && perks->isActivated())
        perks->Deactivate();
    Activate(closedCallback);
}

void UITalentTerminal::ClickedReplay() {
    Switcher* switcher = Switcher::instance();
    UIReplayMissions* replays = UIReplayMissions::instance();
    const SaveControl* save = SaveControl::instance();
    // With no save the tutorial branch is taken, just as when the replay tutorial has not been
    // displayed yet.
    if (save && save->GetDisplayedReplayTutorial()) {
        EnsureCrystalSwitcher();
        if (replays) replays->Activate();
    } else {
        if (switcher)
            switcher->ActivateSpecialCase(Switcher::SpecialCaseCharacter::ReplayTutorial,
                                          Switcher::CharacterBackground::Solar, PlayerType::Undefined);
        if (replays) replays->ActivateForTutorial();
    }
    if (switcher) switcher->SetBackButtonAction([this] { ReturnedFromReplay(); });
    // The terminal may already be hidden when ReactivateFromReplayMissionCancelled calls this
    // method.
    if (isActivated()) Deactivate();
}

void UITalentTerminal::ReturnedFromReplay() {
    EnsureCrystalSwitcher();
    if (UIReplayMissions* replays = UIReplayMissions::instance(); replays && replays->isActivated())
        replays->Deactivate();
    Activate(closedCallback);
}

// Reopens the replay list without showing the terminal first. closedCallback is untouched, so
// going back from the list still passes on the one given earlier.
void UITalentTerminal::ReactivateFromReplayMissionCancelled() {
    if (Switcher* switcher = Switcher::instance())
        switcher->ActivateSpecialCase(Switcher::SpecialCaseCharacter::Crystal,
                                      Switcher::CharacterBackground::Solar, PlayerType::Undefined);
    ClickedReplay();
}

// The callback runs first, while the terminal and the switcher are still up. Both are closed after
// it, so a switcher activated inside the callback is taken down again.
void UITalentTerminal::Closed() {
    if (closedCallback) closedCallback();
    if (Switcher* switcher = Switcher::instance(); switcher && switcher->isActivated())
        switcher->Deactivate();
    Deactivate();
}

VQZ_COMPONENT(UITalentTerminal, UITransition) {
    VQZ_FIELDS(r, perksButton, replayButton);
}

}  // namespace game
