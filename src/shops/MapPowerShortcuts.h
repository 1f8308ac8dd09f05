// MapPowerShortcuts: two buttons on the map that open the power shop and the character information hub
// until the map's navigation bar takes these roads over.
#pragma once

#include "engine/core/Ref.h"
#include "ui/screens/UITransition.h"

namespace game {

class UIButtonSimple;

class MapPowerShortcuts : public UITransition {
public:
    engine::Ref<UIButtonSimple> justiceButton, infoButton;

    void Awake() override;
    void Update() override;
    // The map navigation's Justice shop road: stores the visit, opens the shop (the switcher on Rose).
    static void OpenPowerShop();
    // The map navigation's info road: the switcher on its character, the tab bar and the summary tab.
    static void OpenCharacterInfo();
};

}  // namespace game
