// On the chapter-1 map a player buys a power with exact money and equips it from the popup, buys another for
// Wolf and picks it in the loadout, all by pointer clicks; the next level's power buttons hold the chosen
// powers, and the bought one is used from its button.
#include <gtest/gtest.h>

#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "campaign/hub/UITransitionMapNavigation.h"
#include "characters/PlayerStateControl.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "e2e/MapPointerFixture.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/Analytics.h"
#include "engine/ui/RectTransform.h"
#include "hud/UISpecialPower.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionPower.h"
#include "level/SessionSettings.h"
#include "powers/SpecialPower.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "shops/info/UIGeneralInfo.h"
#include "shops/info/UIInfoNavBar.h"
#include "shops/powers/UIPowerNotices.h"
#include "shops/powers/UIPowerShop.h"
#include "shops/powers/UIPowerWidgets.h"
#include "shops/powers/UISelectPowers.h"
#include "support/GameWorldFixture.h"
#include "ui/screens/UIButtonOutlineColor.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UIButtonSimpleAnim.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"
#include "ui/screens/UITransitionElement.h"

using namespace game;

namespace {

class PowerShopPlaythroughTest : public testing_support::MapPointerFixture {
protected:
    static PlayerStateControl* Hero(PlayerType type) {
        for (const auto& c : MasterControl::instance()->characterTurnList)
            if (auto* p = dynamic_cast<PlayerStateControl*>(c.get()); p && p->playerType == type) return p;
        return nullptr;
    }
    static std::string Dump(const engine::LogCapture& log) {
        std::string out;
        for (const auto& m : log.Messages()) out += m.text + "\n";
        return out;
    }
};

TEST_F(PowerShopPlaythroughTest, ABoughtAndEquippedPowerAndWolfsLoadoutChoiceReachTheLevelsPowerButtons) {
    engine::LogCapture log;
    // The chapter's intro conversation has been read: this test is about the shops.
    save().SetBool("Outskirts_ActivityCompleted_Intro", true);
    // ... and the story has reached the Justice station.
    save().UnlockShopLocation(ShopType::Justice, false);
    testing_support::BootIntroDriver::TakeTheTutorialLevels();
    ASSERT_TRUE(world().LoadScene("Map"));
    ASSERT_TRUE(pointer.ClickThroughPages());
    // The intro's message box fades out over the map first; a click meanwhile would land on it.
    ASSERT_TRUE(StepUntil(
        [] {
            UIMapMessages* box = testing_support::BootIntroDriver::Box();
            return testing_support::BootIntroDriver::LocationOf("Level0") != nullptr &&
                   !(box && box->currentState() != UITransition::State::Off);
        },
        640));

    const int healPrice =
        SessionSettings::instance()->GetPower(PlayerType::Rose, "SpecialHealMyself")->goldCost;
    const int dartPrice =
        SessionSettings::instance()->GetPower(PlayerType::Wolf, "SpecialIronDart")->goldCost;
    InventoryKeys::SetMoney(save(), healPrice + dartPrice);

    // The hub bar's Powers button opens the shop on Rose.
    UITransitionMapNavigation* hub = UITransitionMapNavigation::instance();
    ASSERT_TRUE(hub && hub->justiceButton);
    ASSERT_TRUE(StepUntil(
        [hub] {
            return hub->currentState() == UITransition::State::On && hub->clickTimerLeft() <= 0 &&
                   hub->justiceButton->gameObject()->activeInHierarchy();
        },
        120))
        << "the story unlocked the Justice station";
    Click(hub->justiceButton);
    UIPowerShop* shop = UIPowerShop::instance();
    UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance();
    ASSERT_TRUE(StepUntil([shop] { return shop->currentState() == UITransition::State::On; }, 120))
        << "shop " << static_cast<int>(shop->currentState()) << " " << Dump(log);
    Step(60);
    ASSERT_EQ(switcher->currentPlayerType, PlayerType::Rose);

    // Rose: the self-heal, bought and equipped from the popup.
    UIPower* heal = ShownButton(shop->uiPowers, "SpecialHealMyself");
    ASSERT_TRUE(heal) << "the chapter unlocked Rose's self-heal";
    Click(heal->gameObject());
    ASSERT_EQ(shop->currentSelectedButton(), heal);
    Click(shop->purchaseButton);
    UIPowerPurchased* popup = UIPowerPurchased::instance();
    ASSERT_TRUE(popup->isActivated());
    Step(30);
    Click(popup->yesButton);
    EXPECT_EQ(CharacterKeys::GetPlayerSpecialPower(save(), PlayerType::Rose, 2), "SpecialHealMyself");
    Step(30);

    // Wolf: the iron dart with the money that is left, exactly its price; not equipped yet.
    // The carousel offers the characters the campaign has reached; the test turns it to Wolf as a later
    // chapter's arrows would.
    switcher->currentPlayerType = PlayerType::Wolf;
    switcher->UpdateCharacterDetails(false, false);
    ASSERT_EQ(switcher->currentPlayerType, PlayerType::Wolf);
    Step(60);
    UIPower* dart = ShownButton(shop->uiPowers, "SpecialIronDart");
    ASSERT_TRUE(dart);
    Click(dart->gameObject());
    ASSERT_EQ(InventoryKeys::GetMoney(save()), dartPrice);
    Click(shop->purchaseButton);
    EXPECT_EQ(InventoryKeys::GetMoney(save()), 0);
    Step(30);
    Click(popup->noButton);
    EXPECT_EQ(CharacterKeys::GetPlayerSpecialPower(save(), PlayerType::Wolf, 1), "SpecialPointBlankShot");
    Step(30);

    // The shop's shortcut leads to the information hub's Powers tab: Wolf's loadout.
    Click(shop->powersShortcutButton);
    UISelectPowers* loadout = UISelectPowers::instance();
    ASSERT_TRUE(StepUntil([loadout] { return loadout->currentState() == UITransition::State::On; }, 120));
    EXPECT_EQ(UIInfoNavBar::instance()->currentButton, UIInfoNavBar::Button::Powers);
    Click(loadout->SchoolButton(SpecialType::Ranged)->gameObject());
    Step(30);
    ASSERT_EQ(loadout->currentPowerType(), SpecialType::Ranged);
    UIPower* choice = ShownButton(loadout->powerButtons, "SpecialIronDart");
    ASSERT_TRUE(choice);
    Click(choice->gameObject());
    Click(loadout->doneButton);
    EXPECT_EQ(CharacterKeys::GetPlayerSpecialPower(save(), PlayerType::Wolf, 1), "SpecialIronDart");
    Click(switcher->backButton);
    Step(30);
    EXPECT_FALSE(switcher->isActivated());

    // Back on the map, the hub bar's info button opens Rose's summary; the switcher's back closes it.
    auto hubReady = [hub] {
        return hub->currentState() == UITransition::State::On && hub->clickTimerLeft() <= 0 &&
               !hub->shopLocationButtons->inTransition;
    };
    ASSERT_TRUE(StepUntil(hubReady, 120));
    Click(hub->infoButton);
    UIGeneralInfo* summary = UIGeneralInfo::instance();
    ASSERT_TRUE(summary);
    ASSERT_TRUE(StepUntil([summary] { return summary->currentState() == UITransition::State::On; }, 120));
    Step(30);
    Click(switcher->backButton);
    ASSERT_TRUE(StepUntil(hubReady, 120)) << "the summary closed and the hub came back";
    EXPECT_FALSE(summary->isActivated());

    // The next level: Rose and Wolf carry the chosen powers on their buttons.
    ASSERT_TRUE(testing_support::StartLevel("Prefabs/LevelData/Level1", [this] { Step(); }));
    PlayerStateControl* rose = Hero(PlayerType::Rose);
    PlayerStateControl* wolf = Hero(PlayerType::Wolf);
    ASSERT_TRUE(rose && wolf);
    ASSERT_TRUE(rose->specialPowers()[2] && wolf->specialPowers()[1]);
    EXPECT_EQ(rose->specialPowers()[2]->GetPowerID(), "SpecialHealMyself");
    EXPECT_EQ(wolf->specialPowers()[1]->GetPowerID(), "SpecialIronDart");
    // Another player's turn is passed on with the end-turn key until Rose's comes.
    ASSERT_TRUE(StepUntil(
        [rose] {
            PlayerStateControl* waiting = testing_support::LevelZeroDriver::WaitingPlayer();
            if (waiting && waiting != rose) engine::ScriptedInput::KeyTap(engine::KeyCode::E);
            return waiting == rose;
        },
        64 * 60))
        << "Rose's turn comes";
    UITransitionGame* hud = UITransitionGame::instance();
    ASSERT_TRUE(hud);
    UISpecialPower* button = hud->uiSpecialPowers[2].get();
    ASSERT_TRUE(StepUntil(
        [button, rose] {
            return button->isActive() && button->specialPower() == rose->specialPowers()[2].get();
        },
        120));

    // Charged, the self-heal is used from its button and the panel's activate button.
    SpecialPower* bought = rose->specialPowers()[2].get();
    bought->SetReadyInstantly();
    // A self-heal waits for a wound.
    rose->SetHealth(rose->maxHealth / 2);
    bool used = false;
    rose->powerUsedEvents.Add(
        [&used, bought](PlayerStateControl*, SpecialPower* power) { used |= power == bought; });
    Step(10);
    Click(button->visual);
    UITransitionPower* panel = UITransitionPower::instance();
    ASSERT_TRUE(panel && panel->isActivated());
    EXPECT_EQ(panel->shownPower(), bought);
    ASSERT_TRUE(StepUntil([panel] { return panel->currentState() == UITransition::State::On; }, 120));
    EXPECT_TRUE(panel->activateInteractable());
    Click(panel->uiActivateButton);
    const engine::AnalyticsEvent* activated = engine::Analytics::Recording()->Find("gamePowerActivate");
    ASSERT_TRUE(activated) << "the panel started the power";
    EXPECT_EQ(activated->Value("name"), bought->powerID);
    EXPECT_TRUE(StepUntil([&used] { return used; }, 64 * 10)) << "the bought power was used";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
