// UIJusticeTerminal: the justice station's small hub on the map: Shop leads to the power shop, Equip to the
// loadout; the switcher's back button leads from either back to the hub, and from the hub to the map.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "ui/screens/UITransition.h"

namespace game {

class UIButtonSimple;

class UIJusticeTerminal : public UITransition, public engine::SceneSingleton<UIJusticeTerminal> {
public:
    engine::Ref<UIButtonSimple> buttonShop, buttonEquip;

    static UIJusticeTerminal* instance() { return engine::SceneSingleton<UIJusticeTerminal>::instance(); }

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }

    // The way in: opens the hub; `callback` runs when the player leaves it for the map.
    void Activate() override { Activate(nullptr); }
    void Activate(std::function<void()> callback);
    void ClickPurchaseButton();
    void ReturnedFromPurchase();
    void ClickEquipButton();
    void ReturnedFromEquip();
    void Closed();
    void ActivateForTutorial();
    void TutorialComplete();

private:
    void OpenSwitcherOnRose();
    std::function<void()> callback;
};

}  // namespace game
