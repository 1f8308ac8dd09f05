// UIInfoNavBar: the tab bar of the character information hub: Summary, Powers, Perks, Weapons. The current
// tab's button cannot be clicked; the pad's bumpers step between tabs without wrapping.
#pragma once

#include <memory>

#include "engine/content/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Sprite;
}

namespace game {

class UIButtonSimpleTintSwap;

namespace info_nav_bar_detail {
VQZ_ENUM(Button, Summary = 0, Powers = 1, Perks = 2, Weapons = 3)
}

class UIInfoNavBar : public UITransition, public engine::SceneSingleton<UIInfoNavBar> {
public:
    using Button = info_nav_bar_detail::Button;

    engine::Ref<UIButtonSimpleTintSwap> buttonSummary, buttonPowers, buttonPerks, buttonWeapons;
    std::shared_ptr<engine::Sprite> specialCaseDisabledSprite, specialCaseResetSprite;
    Button currentButton = Button::Summary;
    // While set, opening the bar on a tab does nothing.
    bool disable = false;

    static UIInfoNavBar* instance() { return engine::SceneSingleton<UIInfoNavBar>::instance(); }

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    void Activate() override;
    void Activate(Button button);
    void Deactivate() override;
    void ActivateForGemsTutorial();
    void ResetTutorialGemTutorial();
    void TakeGamepadFocus() override;
    void LoseGamepadFocus() override;

    void ClickSummary();
    void ClickPowers();
    void ClickPerks();
    void ClickWeapons();
    void SwitchToButton(Button button, bool doClick);
    void NextButton();
    void PrevButton();
    void KeyLeft() { PrevButton(); }
    void KeyRight() { NextButton(); }

    UIButtonSimpleTintSwap* ButtonFor(Button button) const;

private:
    void ClosePanelsBut(Button keep);
};

}  // namespace game
