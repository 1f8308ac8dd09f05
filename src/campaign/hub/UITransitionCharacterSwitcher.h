// UITransitionCharacterSwitcher: the character carousel above the map's shop screens. It shows one player
// character (name, portrait, page dots, background gradient), steps through the characters the campaign has
// reached, tells the screens beneath which one is picked, and owns their shared back button. Screens about
// no character open it in a special case that shows a fixed figure instead.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "campaign/hub/UICharacterSwitcherWidgets.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class UIButtonSimple;
class UITransitionElement;

class UITransitionCharacterSwitcher : public UITransition,
                                      public engine::SceneSingleton<UITransitionCharacterSwitcher> {
public:
    using SpecialCaseCharacter = character_switcher_detail::SpecialCaseCharacter;
    using CharacterBackground = character_switcher_detail::CharacterBackground;
    using CharacterPicked = engine::Event<PlayerType>;
    struct SwitcherBackground {
        CharacterBackground bgName = CharacterBackground::None;
        engine::Ref<engine::SceneObject> bg;
    };
    static constexpr const char* kSwipeSound = "Character Swipe";
    static constexpr int kPlayerTypeCount = 6;

    PlayerType currentPlayerType = PlayerType::Rose;
    bool inSpecialCaseMode = false;
    std::vector<engine::Ref<UITransitionElement>> specialTypeElementsToSkip;
    engine::Ref<UITransitionElement> servitorElement;
    engine::Ref<UITransitionElement> crystalElement;
    engine::Ref<engine::Text> characterName;
    engine::Ref<UIButtonSimple> leftButton, rightButton, backButton;
    engine::Ref<UITransitionElement> backButtonTransition;
    engine::Ref<UICharacterSwitcherBreadCrumbs> breadCrumbs;
    engine::Ref<UICharacterSwitcherPortrait> portrait;
    engine::Ref<UICharacterSwitcherGradientFader> uiCharacterSwitcherGradientFader;
    std::vector<SwitcherBackground> backgrounds;
    engine::Ref<UITransitionElement> buttonGroup;
    std::function<void()> customBackButtonAction;
    bool characterIsKnown = false;
    CharacterPicked onCharacterPicked;

    static UITransitionCharacterSwitcher* instance() {
        return engine::SceneSingleton<UITransitionCharacterSwitcher>::instance();
    }
    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    using UITransition::Activate;
    void Activate(PlayerType initialPlayerType, CharacterBackground background) {
        Activate(initialPlayerType, true, background, false);
    }
    virtual void Activate(PlayerType initialPlayerType, bool asFirstTime, CharacterBackground background,
                          bool forcePlayerKnown);
    void ActivateSpecialCase(SpecialCaseCharacter specialCase, CharacterBackground background,
                             PlayerType forceCurrentPlayer);
    void ActivateForGemTutorial() {
        ActivateSpecialCase(SpecialCaseCharacter::GemCraftingTutorial, CharacterBackground::General,
                            PlayerType::Doc);
    }
    void Deactivate() override;
    virtual void UpdateCharacterDetails(bool firstTimeSetup, bool forcePlayerKnown);

    void SetBackButtonAction(std::function<void()> action);
    void ResetBackButtonAction();
    void ShowBackButton();
    void HideBackButton();
    void SwitchToPlayerColor(PlayerType playerType);
    void ActivateBackground(CharacterBackground bg);

    static std::string GetPlayerNameFromType(PlayerType playerType);
    static std::string GetPlayerPronounFromType(PlayerType playerType);

    void ClickedLeft() { Step(-1); }
    void ClickedRight() { Step(+1); }
    void ClickedBackButton();
    void CustomClickedBackButton();
    // Pad Cancel runs whichever back action the button runs, so a screen's own action (the level's power
    // swap closes its panel and resumes the level) is never skipped.
    void KeyCancel();

    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;
    bool customBackInstalled() const { return customBackActive; }

private:
    void Step(int direction);
    void KeyLeft() { ClickedLeft(); }
    void KeyRight() { ClickedRight(); }

    bool customBackActive = false;
};

}  // namespace game
