// UITransitionCharacterSwitcher: stepping through the characters, the special cases and the back button.
#include "campaign/hub/UITransitionCharacterSwitcher.h"

#include <array>

#include "board/PlayerTypeText.h"
#include "engine/content/Reflection.h"
#include "engine/ui/Text.h"
#include "save/SaveControl.h"
#include "shops/info/UIGeneralInfo.h"
#include "shops/info/UIInfoNavBar.h"
#include "shops/powers/UIPowerNotices.h"
#include "shops/powers/UIPowerShop.h"
#include "shops/powers/UISelectPowers.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

namespace {
constexpr std::array<PlayerType, 4> kOrder = {PlayerType::Rose, PlayerType::Wolf, PlayerType::Doc,
                                              PlayerType::Seven};

int IndexOf(PlayerType p) {
    for (size_t i = 0; i < kOrder.size(); ++i)
        if (kOrder[i] == p) return static_cast<int>(i);
    return 0;
}

template <typename T>
void CloseIfOpen(T* screen) {
    if (screen && screen->isActivated()) screen->Deactivate();
}
}  // namespace

std::string UITransitionCharacterSwitcher::GetPlayerNameFromType(PlayerType type) {
    for (PlayerType p : kOrder)
        if (p == type) return PlayerTypeText::GetPlayerName(type);
    return "???";
}

void UITransitionCharacterSwitcher::Awake() {
    UITransition::Awake();
    RegisterInstance(this);
    if (UIButtonSimple* b = buttonPrev.get())
        b->clickEvents.Add(this, &UITransitionCharacterSwitcher::PrevCharacter);
    if (UIButtonSimple* b = buttonNext.get())
        b->clickEvents.Add(this, &UITransitionCharacterSwitcher::NextCharacter);
    if (UIButtonSimple* b = buttonBack.get())
        b->clickEvents.Add(this, &UITransitionCharacterSwitcher::BackPressed);
}

void UITransitionCharacterSwitcher::Activate(PlayerType player, CharacterBackground background) {
    Activate(player, true, background, false);
}

void UITransitionCharacterSwitcher::Activate(PlayerType player, bool, CharacterBackground background,
                                             bool forcePlayerKnown) {
    if (player != PlayerType::Undefined) current = player;
    if (background != CharacterBackground::None) shownBackground = background;
    specialCase = false;
    if (!isActivated()) UITransition::Activate();
    UpdateCharacter(forcePlayerKnown);
    TakeGamepadFocus();
}

void UITransitionCharacterSwitcher::ActivateSpecialCase(SpecialCaseCharacter special,
                                                        CharacterBackground background,
                                                        PlayerType forceCurrentPlayer) {
    specialCase = true;
    known = true;
    if (forceCurrentPlayer != PlayerType::Undefined) current = forceCurrentPlayer;
    if (background != CharacterBackground::None) shownBackground = background;
    const bool tutorial =
        special != SpecialCaseCharacter::Servitor && special != SpecialCaseCharacter::Dorudo &&
        special != SpecialCaseCharacter::Crystal && special != SpecialCaseCharacter::ServitorRefinery;
    if (UITransitionElement* back = backButtonTransition.get()) back->skipActivate = tutorial;
    if (engine::Text* label = nameLabel.get()) label->SetText(engine::EnumName(special));
    if (!isActivated()) UITransition::Activate();
    TakeGamepadFocus();
}

void UITransitionCharacterSwitcher::Deactivate() {
    LoseGamepadFocus();
    if (UITransitionElement* back = backButtonTransition.get()) back->skipActivate = false;
    ResetBackButtonAction();
    specialCase = false;
    UITransition::Deactivate();
}

void UITransitionCharacterSwitcher::TakeGamepadFocus() {
    LoseGamepadFocus();
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->dPadLeftEvent.Add(this, &UITransitionCharacterSwitcher::PrevCharacter);
        pad->dPadRightEvent.Add(this, &UITransitionCharacterSwitcher::NextCharacter);
        pad->cancelEvent.Add(this, &UITransitionCharacterSwitcher::BackPressed);
    }
}

void UITransitionCharacterSwitcher::LoseGamepadFocus() {
    if (GamepadInputManagerMap* pad = GamepadInputManagerMap::instance()) {
        pad->dPadLeftEvent.Remove(this, &UITransitionCharacterSwitcher::PrevCharacter);
        pad->dPadRightEvent.Remove(this, &UITransitionCharacterSwitcher::NextCharacter);
        pad->cancelEvent.Remove(this, &UITransitionCharacterSwitcher::BackPressed);
    }
}

void UITransitionCharacterSwitcher::NextCharacter() {
    if (specialCase || !isActivated()) return;
    PickCharacter(kOrder[(IndexOf(current) + 1) % kOrder.size()]);
}

void UITransitionCharacterSwitcher::PrevCharacter() {
    if (specialCase || !isActivated()) return;
    PickCharacter(kOrder[(IndexOf(current) + kOrder.size() - 1) % kOrder.size()]);
}

void UITransitionCharacterSwitcher::PickCharacter(PlayerType player) {
    current = player;
    specialCase = false;
    UpdateCharacter(false);
}

void UITransitionCharacterSwitcher::UpdateCharacter(bool forceKnown) {
    SaveControl* save = SaveControl::instance();
    known = forceKnown || (save && save->GetIsPlayerKnownToUser(current));
    if (engine::Text* label = nameLabel.get())
        label->SetText(known ? GetPlayerNameFromType(current) : std::string("???"));
    onCharacterPicked.Invoke(current);
}

void UITransitionCharacterSwitcher::ClickedBackButton() {
    if (UITransitionElement* back = backButtonTransition.get(); back && back->skipActivate) return;
    if (backAction) {
        auto action = backAction;
        action();
        return;
    }
    CloseIfOpen(UIInfoNavBar::instance());
    CloseIfOpen(UIGeneralInfo::instance());
    CloseIfOpen(UISelectPowers::instance());
    CloseIfOpen(UIPowerShop::instance());
    if (UITransitionUnavailable* unavailable = UITransitionUnavailable::instance();
        unavailable && unavailable->isActivated())
        unavailable->Deactivate(0.2f);
    Deactivate();
}

VQZ_COMPONENT(UITransitionCharacterSwitcher, UITransition) {
    VQZ_FIELDS(r, buttonPrev, buttonNext, buttonBack, nameLabel, backButtonTransition);
}

}  // namespace game
