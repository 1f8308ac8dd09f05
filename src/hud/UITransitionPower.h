// UITransitionPower: the panel a power button opens: the game pauses, the HUD closes, and the panel shows
// the power's name, cost and description with an activate button that can be pressed only while the power
// is ready. Activating starts the power; closing (the close area or "Cancel") gives the turn back.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "powers/SpecialPower.h"
#include "ui/screens/UITransition.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class UIButtonSimple;
class UIButtonSimpleAnim;

class UITransitionPower : public UITransition, public engine::SceneSingleton<UITransitionPower> {
public:
    using UITransition::Activate;

    engine::Ref<engine::Text> powerCostText;
    engine::Ref<engine::Text> powerTitleText;
    engine::Ref<engine::Text> powerDescription;
    engine::Ref<engine::Text> powerDamageText;
    engine::Ref<engine::Text> powerRangeText;
    engine::Ref<engine::Text> powerDurationText;
    engine::Ref<engine::Image> iconBackground;
    // Filled by the share of the charge held, in the school's colour.
    engine::Ref<engine::Image> iconFill;
    engine::Ref<engine::Image> powerIconImage;
    // The activate button's captions: one when ready, one naming why not.
    engine::Ref<engine::Text> uiButtonTextReady;
    engine::Ref<engine::Text> uiButtonTextNotReady;
    // Shown when only charge is missing: what is held beside what is needed.
    engine::Ref<engine::SceneObject> uiButtonCostGroup;
    engine::Ref<engine::Text> uiButtonTextCollected;
    engine::Ref<engine::Text> uiButtonTextCost;
    engine::Ref<UIButtonSimpleAnim> uiActivateButton;
    // The pictures of the tiles the cost counts, after the cost line and after the button's need (optional).
    engine::Ref<engine::Image> powerCostIcon;
    engine::Ref<engine::Image> uiButtonCostIcon;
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

    // The upper-case phrase naming the charge still needed ("" unless charge is what is missing).
    static std::string CostCaption(const SpecialPower::ReadyStatusInfo& info);
    // The upper-case reason shown for anything else that keeps a power back.
    static std::string ReasonCaption(SpecialPower::ReadyStatus status);

private:
    engine::Ref<SpecialPower> specialPower;
    // Frame of the opening: the key press that opened the panel is not also its answer.
    int openedFrame = -1;
};

}  // namespace game
