// UITransitionCharacterSwitcher: the carousel's activations, stepping, back button and gamepad.
#include "campaign/hub/UITransitionCharacterSwitcher.h"

#include <initializer_list>

#include "board/PlayerTypeText.h"
#include "campaign/hub/MapShopScreens.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "save/SaveControl.h"
#include "shops/info/UIGeneralInfo.h"
#include "shops/info/UIInfoNavBar.h"
#include "shops/powers/UIPowerNotices.h"
#include "shops/powers/UIPowerShop.h"
#include "shops/powers/UISelectPowers.h"
#include "shops/talents/UIPerkSummary.h"
#include "shops/weapons/UIItemInventory.h"
#include "shops/weapons/UIWeaponInfo.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

using Self = UITransitionCharacterSwitcher;

// The left and right buttons keep their handlers for good, while the back button's is set with
// Assign because SetBackButtonAction, ResetBackButtonAction and Deactivate later swap it between
// the default and the custom one.
void UITransitionCharacterSwitcher::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* left = leftButton.get()) left->clickEvents.Add(this, &Self::ClickedLeft);
    if (UIButtonSimple* right = rightButton.get()) right->clickEvents.Add(this, &Self::ClickedRight);
    if (UIButtonSimple* back = backButton.get()) back->clickEvents.Assign(this, &Self::ClickedBackButton);
}

// Opens the carousel on a player character, undoing what ActivateSpecialCase may have left behind.
// It also works while the carousel is already open, so the skip flags are reset before the base
// Activate runs.
void UITransitionCharacterSwitcher::Activate(PlayerType initialPlayerType, bool asFirstTime,
                                             CharacterBackground background, bool forcePlayerKnown) {
    inSpecialCaseMode = false;
    for (UITransitionElement* figure : {crystalElement.get(), servitorElement.get()}) {
        if (!figure) continue;
        figure->Deactivate();
        figure->skipActivate = true;
    }
    // These are the elements ActivateSpecialCase took down and flagged; clearing the flag lets
    // them take part again.
    for (const auto& element : specialTypeElementsToSkip)
        if (element) element->skipActivate = false;
    // Undefined keeps the character picked last.
    if (initialPlayerType != PlayerType::Undefined) currentPlayerType = initialPlayerType;
    UpdateCharacterDetails(asFirstTime, forcePlayerKnown);
    if (background != CharacterBackground::None) ActivateBackground(background);
    TakeGamepadFocus();
    UITransition::Activate();
}

// Opens the carousel around a fixed figure or a tutorial. It never calls UpdateCharacterDetails,
// so the name, portrait and dots are not refreshed and onCharacterPicked is not raised, even when
// forceCurrentPlayer changes currentPlayerType.
void UITransitionCharacterSwitcher::ActivateSpecialCase(SpecialCaseCharacter specialCase,
                                                        CharacterBackground background,
                                                        PlayerType forceCurrentPlayer) {
    using S = SpecialCaseCharacter;
    inSpecialCaseMode = true;
    characterIsKnown = true;
    if (forceCurrentPlayer != PlayerType::Undefined) currentPlayerType = forceCurrentPlayer;
    auto skip = [](UITransitionElement* element) {
        if (element) element->skipActivate = true;
    };
    auto show = [](UITransitionElement* element) {
        if (element) element->skipActivate = false;
    };
    UITransitionElement* crystal = crystalElement.get();
    UITransitionElement* servitor = servitorElement.get();
    UITransitionElement* back = backButtonTransition.get();
    switch (specialCase) {
        case S::Servitor:
        case S::ServitorRefinery:
            skip(crystal), show(servitor);
            break;
        // Both figures keep the flags they had from the previous opening.
        case S::Dorudo:
            break;
        case S::Crystal:
            show(crystal), skip(servitor);
            break;
        case S::ReplayTutorial:
        case S::ArmouryTutorial:
        case S::JusticeTutorial:
        case S::TalentTutorial:
        case S::GemCraftingTutorial:
            // With the back element's flag set, ClickedBackButton and CustomClickedBackButton
            // return early, so neither the button nor the pad's cancel can leave the tutorial.
            // Within this class, ShowBackButton and Deactivate clear it.
            skip(crystal), skip(servitor), skip(back);
            break;
    }
    // A figure left up by the last special case (the servitor after the refinery) goes when this case
    // has none of it.
    for (UITransitionElement* figure : {crystal, servitor})
        if (figure && figure->skipActivate && figure->isActive()) figure->Deactivate();
    for (const auto& ref : specialTypeElementsToSkip) {
        UITransitionElement* element = ref.get();
        if (!element) continue;
        if (element->isActive()) element->Deactivate();
        element->skipActivate = true;
    }
    // isActivated is read before the base Activate below. A carousel that was closed therefore
    // passes true, as a first-time setup does, and one switching cases while open passes false.
    if (UICharacterSwitcherGradientFader* fader = uiCharacterSwitcherGradientFader.get())
        fader->SetColor(specialCase, !isActivated());
    if (background != CharacterBackground::None) ActivateBackground(background);
    TakeGamepadFocus();
    UITransition::Activate();
}

void UITransitionCharacterSwitcher::UpdateCharacterDetails(bool firstTimeSetup, bool forcePlayerKnown) {
    const SaveControl* save = SaveControl::instance();
    characterIsKnown = forcePlayerKnown || (save && save->GetIsPlayerKnownToUser(currentPlayerType));
    // The enum value serves directly as the dot's index, so the dots must follow the order of
    // PlayerType.
    if (UICharacterSwitcherBreadCrumbs* dots = breadCrumbs.get())
        dots->SetIndex(static_cast<int>(currentPlayerType));
    if (UICharacterSwitcherPortrait* picture = portrait.get())
        picture->SetNewCharacter(currentPlayerType, firstTimeSetup, characterIsKnown);
    if (UICharacterSwitcherGradientFader* fader = uiCharacterSwitcherGradientFader.get())
        fader->SetColor(currentPlayerType, firstTimeSetup);
    if (engine::Text* name = characterName.get())
        name->SetText(characterIsKnown ? GetPlayerNameFromType(currentPlayerType) : "???");
    // Raised last, so listeners find characterIsKnown and the widgets already up to date. It fires
    // on each refresh, even if the character is the same as before.
    onCharacterPicked.Invoke(currentPlayerType);
}

// Moves to the nearest available character in the given direction, wrapping at both ends. The
// pad's left and right come through here too, so an inactive buttonGroup blocks them along with
// the buttons; an unset group blocks nothing.
void UITransitionCharacterSwitcher::Step(int direction) {
    if (UITransitionElement* group = buttonGroup.get(); group && !group->isActive()) return;
    engine::Audio::PlaySound(kSwipeSound);
    const int available = CharactersAvailableInCampaign();
    const int current = static_cast<int>(currentPlayerType);
    // Tries each other slot once. With 4 characters available and current 0, direction -1 gives 5,
    // then 4, both rejected, then 3, which is taken. If none fits, the pick stays as it is.
    for (int i = 1; i < kPlayerTypeCount; ++i) {
        // The remainder of a negative number is zero or negative in C++, so the count is added
        // before the second remainder: -1 becomes 5.
        const int candidate =
            ((current + direction * i) % kPlayerTypeCount + kPlayerTypeCount) % kPlayerTypeCount;
        if (candidate < available) {
            currentPlayerType = static_cast<PlayerType>(candidate);
            break;
        }
    }
    // A forcePlayerKnown given to Activate does not carry over; after a step the save decides
    // again.
    UpdateCharacterDetails(false, false);
}

// The action holds until ResetBackButtonAction or Deactivate. customBackActive makes KeyCancel
// follow the button; an empty action leaves both doing nothing.
void UITransitionCharacterSwitcher::SetBackButtonAction(std::function<void()> action) {
    customBackButtonAction = std::move(action);
    customBackActive = true;
    if (UIButtonSimple* back = backButton.get())
        back->clickEvents.Assign(this, &Self::CustomClickedBackButton);
}

void UITransitionCharacterSwitcher::ResetBackButtonAction() {
    customBackButtonAction = nullptr;
    customBackActive = false;
    if (UIButtonSimple* back = backButton.get()) back->clickEvents.Assign(this, &Self::ClickedBackButton);
}

// The flag must be cleared as well as the element shown, since the click handlers ignore presses
// while it is set.
void UITransitionCharacterSwitcher::ShowBackButton() {
    if (UITransitionElement* back = backButtonTransition.get()) {
        back->skipActivate = false;
        back->Activate();
    }
}

// Leaves skipActivate alone, so the pad's cancel still runs the back action while the button is
// hidden.
void UITransitionCharacterSwitcher::HideBackButton() {
    if (UITransitionElement* back = backButtonTransition.get()) back->Deactivate();
}

// Changes the gradient only; currentPlayerType stays and no listener is told.
void UITransitionCharacterSwitcher::SwitchToPlayerColor(PlayerType playerType) {
    if (UICharacterSwitcherGradientFader* fader = uiCharacterSwitcherGradientFader.get())
        fader->SetColor(playerType, false);
}

// Turns on the entries matching bg and turns off the rest. The activations skip this call for
// None, which keeps the current background.
void UITransitionCharacterSwitcher::ActivateBackground(CharacterBackground bg) {
    for (const SwitcherBackground& entry : backgrounds)
        if (engine::SceneObject* object = entry.bg.get()) object->SetActive(entry.bgName == bg);
}

std::string UITransitionCharacterSwitcher::GetPlayerNameFromType(PlayerType playerType) {
    switch (playerType) {
        case PlayerType::Rose:
        case PlayerType::Wolf:
        case PlayerType::Doc:
        case PlayerType::Seven:
            return PlayerTypeText::GetPlayerName(playerType);
        default:
            return "???";  // the carousel's name for a character the player has not met
    }
}

// Every type other than Rose and Seven gets "his", Undefined included.
std::string UITransitionCharacterSwitcher::GetPlayerPronounFromType(PlayerType playerType) {
    return playerType == PlayerType::Rose || playerType == PlayerType::Seven ? "her" : "his";
}

// The default back action: closes the screens beneath first and the carousel itself last.
void UITransitionCharacterSwitcher::ClickedBackButton() {
    if (UITransitionElement* back = backButtonTransition.get(); back && back->skipActivate) return;
    MapShopScreens::DeactivateAll();
    // The information hub's bar and panels and the stranger overlay close with the shops.
    for (UITransition* screen : std::initializer_list<UITransition*>{
             UIInfoNavBar::instance(), UIGeneralInfo::instance(), UISelectPowers::instance(),
             UIPowerShop::instance(), UIWeaponInfo::instance(), UIItemInventory::instance(),
             UIPerkSummary::instance()})
        if (screen && screen->isActivated()) screen->Deactivate();
    if (UITransitionUnavailable* unavailable = UITransitionUnavailable::instance();
        unavailable && unavailable->isActivated())
        unavailable->Deactivate(0.2f);
    Deactivate();
}

void UITransitionCharacterSwitcher::CustomClickedBackButton() {
    if (UITransitionElement* back = backButtonTransition.get(); back && back->skipActivate) return;
    if (customBackButtonAction) {
        // The action may install another one; run a copy.
        std::function<void()> action = customBackButtonAction;
        action();
    }
}

void UITransitionCharacterSwitcher::KeyCancel() {
    if (customBackActive)
        CustomClickedBackButton();
    else
        ClickedBackButton();
}

// A custom back action lasts for one opening: the default handler returns here, so a screen must
// install its own again next time.
void UITransitionCharacterSwitcher::Deactivate() {
    LoseGamepadFocus();
    if (UICharacterSwitcherPortrait* picture = portrait.get()) picture->Deactivate();
    // Lifts a tutorial's block, so the next opening has a working back button.
    if (UITransitionElement* back = backButtonTransition.get()) back->skipActivate = false;
    customBackActive = false;
    if (UIButtonSimple* back = backButton.get()) back->clickEvents.Assign(this, &Self::ClickedBackButton);
    UITransition::Deactivate();
}

void UITransitionCharacterSwitcher::TakeGamepadFocus() {
    // Activations can repeat while the carousel is open. Removing the handlers first keeps them
    // registered once; otherwise one press could step twice.
    LoseGamepadFocus();
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (!pad) return;
    pad->dPadLeftEvent.Add(this, &Self::KeyLeft);
    pad->dPadRightEvent.Add(this, &Self::KeyRight);
    pad->cancelEvent.Add(this, &Self::KeyCancel);
}

void UITransitionCharacterSwitcher::LoseGamepadFocus() {
    GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
    if (!pad) return;
    pad->dPadLeftEvent.Remove(this, &Self::KeyLeft);
    pad->dPadRightEvent.Remove(this, &Self::KeyRight);
    pad->cancelEvent.Remove(this, &Self::KeyCancel);
}

// Lists the fields exposed to reflection. Running state such as inSpecialCaseMode,
// characterIsKnown and the custom back action is left out.
VQZ_COMPONENT(UITransitionCharacterSwitcher, UITransition) {
    VQZ_FIELDS(r, currentPlayerType, specialTypeElementsToSkip, servitorElement, crystalElement,
               characterName, leftButton, rightButton, backButton, backButtonTransition, breadCrumbs,
               portrait, uiCharacterSwitcherGradientFader, backgrounds, buttonGroup);
}

}  // namespace game

VQZ_STRUCT(game::UITransitionCharacterSwitcher::SwitcherBackground, bgName, bg)
