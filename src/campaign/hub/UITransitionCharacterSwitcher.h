// UITransitionCharacterSwitcher: the hub's character carousel. The shop, loadout and information screens
// serve the character it shows, follow its onCharacterPicked, and leave through its back button. This is
// the form those screens need: arrows that step through the four player characters, a name label, the
// special cases of the terminals, and a back button whose action a screen may replace.
#pragma once

#include <functional>

#include "board/Enumerations.h"
#include "engine/content/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Text;
}

namespace game {

class UIButtonSimple;
class UITransitionElement;

namespace character_switcher_detail {
VQZ_ENUM(SpecialCaseCharacter, Servitor = 0, Dorudo = 1, Crystal = 2, JusticeTutorial = 3, TalentTutorial = 4,
         ReplayTutorial = 5, ArmouryTutorial = 6, ServitorRefinery = 7, GemCraftingTutorial = 8)
VQZ_ENUM(CharacterBackground, None = 0, Justice = 1, Armoury = 2, Solar = 3, Comms = 4, General = 5)
}  // namespace character_switcher_detail

class UITransitionCharacterSwitcher : public UITransition,
                                      public engine::SceneSingleton<UITransitionCharacterSwitcher> {
public:
    using SpecialCaseCharacter = character_switcher_detail::SpecialCaseCharacter;
    using CharacterBackground = character_switcher_detail::CharacterBackground;
    using CharacterPicked = engine::Event<PlayerType>;

    engine::Ref<UIButtonSimple> buttonPrev, buttonNext, buttonBack;
    engine::Ref<engine::Text> nameLabel;
    engine::Ref<UITransitionElement> backButtonTransition;

    // Raised with the shown character by every Activate and every change of character.
    CharacterPicked onCharacterPicked;

    static UITransitionCharacterSwitcher* instance() {
        return engine::SceneSingleton<UITransitionCharacterSwitcher>::instance();
    }
    // The localised name of Rose, Wolf, Doc or Seven; "???" for anyone else.
    static std::string GetPlayerNameFromType(PlayerType type);

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    using UITransition::Activate;
    void Activate(PlayerType player, CharacterBackground background);
    virtual void Activate(PlayerType player, bool asFirstTime, CharacterBackground background,
                          bool forcePlayerKnown);
    void ActivateSpecialCase(SpecialCaseCharacter special, CharacterBackground background,
                             PlayerType forceCurrentPlayer);
    void Deactivate() override;
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;

    PlayerType currentPlayerType() const { return current; }
    bool characterIsKnown() const { return known; }
    bool inSpecialCaseMode() const { return specialCase; }
    CharacterBackground background() const { return shownBackground; }

    // Steps to the next or previous of Rose, Wolf, Doc, Seven (wrapping) and raises onCharacterPicked.
    void NextCharacter();
    void PrevCharacter();
    void PickCharacter(PlayerType player);

    // The back button runs the action instead of its default behaviour.
    void SetBackButtonAction(std::function<void()> action) { backAction = std::move(action); }
    void ResetBackButtonAction() { backAction = nullptr; }
    // Runs the custom action when one is set; otherwise closes every hub screen and the switcher.
    void ClickedBackButton();

private:
    void UpdateCharacter(bool forceKnown);
    void BackPressed() { ClickedBackButton(); }

    PlayerType current = PlayerType::Rose;
    bool known = true;
    bool specialCase = false;
    CharacterBackground shownBackground = CharacterBackground::General;
    std::function<void()> backAction;
};

}  // namespace game
