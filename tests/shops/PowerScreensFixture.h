// The map's power and information screens from their templates, headless: the switcher, the shop with its
// popup, the loadout, the justice terminal, the tab bar, the summary and the stranger overlay, over a fresh
// save with the four characters' defaults and the map gamepad.
#pragma once

#include <string>

#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/services/Analytics.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/SessionSettings.h"
#include "powers/SpecialPowerResourceControl.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "shops/MapScreensFixture.h"
#include "shops/info/UIGeneralInfo.h"
#include "shops/info/UIInfoNavBar.h"
#include "shops/powers/UIJusticeTerminal.h"
#include "shops/powers/UIPowerNotices.h"
#include "shops/powers/UIPowerShop.h"
#include "shops/powers/UIPowerWidgets.h"
#include "shops/powers/UISelectPowers.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"
#include "ui/screens/UITransitionElement.h"

namespace power_screens_test {

class PowerScreensFixture : public map_screens_test::MapScreensFixture {
protected:
    void SetUp() override {
        MapScreensFixture::SetUp();
        shop = Make<game::UIPowerShop>("Prefabs/UI/PowerShop");
        popup = Make<game::UIPowerPurchased>("Prefabs/UI/PowerPurchased");
        loadout = Make<game::UISelectPowers>("Prefabs/UI/PowerLoadout");
        terminal = Make<game::UIJusticeTerminal>("Prefabs/UI/JusticeTerminal");
        bar = Make<game::UIInfoNavBar>("Prefabs/UI/InfoNavBar");
        summary = Make<game::UIGeneralInfo>("Prefabs/UI/GeneralInfo");
        unavailable = Make<game::UITransitionUnavailable>("Prefabs/UI/Unavailable");
        Step();
        if (engine::Analytics::Recording()) engine::Analytics::Recording()->Clear();
    }

    // The shown shop button of a power, or none.
    game::UIPower* ShopButton(const std::string& power) {
        for (const auto& ref : shop->uiPowers)
            if (game::UIPower* b = ref.get(); b && b->gameObject()->activeInHierarchy() && b->powerRef() &&
                                              b->powerRef()->transformName == power)
                return b;
        return nullptr;
    }
    game::UIPower* LoadoutButton(const std::string& power) {
        for (const auto& ref : loadout->powerButtons)
            if (game::UIPower* b = ref.get(); b && b->gameObject()->activeInHierarchy() && b->powerRef() &&
                                              b->powerRef()->transformName == power)
                return b;
        return nullptr;
    }
    int PowerPrice(game::PlayerType player, const std::string& power) {
        const auto* info = game::SessionSettings::instance()->GetPower(player, power);
        EXPECT_TRUE(info) << power;
        return info ? info->goldCost : 0;
    }
    // Opens the shop on a character and lets its reveal finish.
    void OpenShopOn(game::PlayerType player) {
        switcher->Activate(player, game::UITransitionCharacterSwitcher::CharacterBackground::Justice);
        shop->Activate();
        Step(60);
    }

    game::UIPowerShop* shop = nullptr;
    game::UIPowerPurchased* popup = nullptr;
    game::UISelectPowers* loadout = nullptr;
    game::UIJusticeTerminal* terminal = nullptr;
    game::UIInfoNavBar* bar = nullptr;
    game::UIGeneralInfo* summary = nullptr;
    game::UITransitionUnavailable* unavailable = nullptr;
};

}  // namespace power_screens_test
