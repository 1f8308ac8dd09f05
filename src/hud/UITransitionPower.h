// UITransitionPower: the panel a power button opens: the game pauses, the HUD closes, and the panel shows
// the power's name, cost and description with an activate button that can be pressed only while the power
// is ready. Activating starts the power; closing (the close area or "Cancel") gives the turn back.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Text;
}

namespace game {

class SpecialPower;
class UIButtonSimple;
class UIButtonSimpleAnim;

class UITransitionPower : public UITransition, public engine::SceneSingleton<UITransitionPower> {
public:
    using UITransition::Activate;

    engine::Ref<engine::Text> powerTitleText;
    engine::Ref<engine::Text> powerCostText;
    engine::Ref<engine::Text> powerDescription;
    // The activate button's caption: "ready" or why it is not.
    engine::Ref<engine::Text> uiButtonText;
    engine::Ref<UIButtonSimpleAnim> uiActivateButton;
    engine::Ref<UIButtonSimple> closeButtonQuad;

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    // "Submit" activates, "Cancel" closes, while the panel is open.
    void Update() override;

    void Activate(SpecialPower* power);
    void ClickedActivate();
    void ClickActivatePowerButton();
    void Close();

    SpecialPower* shownPower() const { return specialPower.get(); }
    bool activateInteractable() const;

private:
    engine::Ref<SpecialPower> specialPower;
    // Frame of the opening: the key press that opened the panel is not also its answer.
    int openedFrame = -1;
};

}  // namespace game
