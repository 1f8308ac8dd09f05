// A laser kill in ordinary play: on the chapter-1 map the player buys Rose's shock dart and Wolf's EMP round
// in the power shop and equips both from the popup, all by pointer clicks; in the scrap workshop Rose stuns a
// spider bot with the dart and Wolf fires the round at the held machine, each from its HUD button, panel and
// a click on the bot; the beam overloads it, and the scene's laser death burns the machine away under a
// darkened world (no skeleton for a machine), leaving the board and the turn list without it.
#include <gtest/gtest.h>

#include <type_traits>

#include "avatars/Character.h"
#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "campaign/hub/UITransitionMapNavigation.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "e2e/MapPointerFixture.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "hud/UISpecialPower.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionPower.h"
#include "level/EnvironmentControl.h"
#include "level/MasterControl.h"
#include "level/SessionSettings.h"
#include "powers/SpecialPower.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "scene/ExplodeLaserController.h"
#include "shops/powers/UIPowerNotices.h"
#include "shops/powers/UIPowerShop.h"
#include "shops/powers/UIPowerWidgets.h"
#include "support/GameWorldFixture.h"
#include "ui/screens/UIButtonOutlineColor.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UIButtonSimpleAnim.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"
#include "ui/screens/UIMapMessages.h"

using namespace game;

namespace {

constexpr int kRangedSlot = 1;

class WorkshopLaserPlaythroughTest : public testing_support::MapPointerFixture {
protected:
    // Buys the shown power of the shop's current character and equips it from the popup.
    void BuyAndEquip(UIPowerShop* shop, const std::string& power) {
        UIPower* button = ShownButton(shop->uiPowers, power);
        ASSERT_TRUE(button) << "the chapter unlocked " << power;
        Click(button->gameObject());
        Click(shop->purchaseButton);
        UIPowerPurchased* popup = UIPowerPurchased::instance();
        ASSERT_TRUE(popup->isActivated());
        Step(30);
        Click(popup->yesButton);
        Step(30);
    }
    static bool Stunned(CharacterStateControl* c) {
        return c && c->persistentStateControl &&
               c->persistentStateControl->HasEffect(PersistentEffectType::Stun);
    }
    // The hero's ranged power, charged as tiles would charge it, from its HUD button and the power panel at
    // the target; then the wait until the hero may act again or its turn has passed on.
    void Fire(PlayerStateControl* hero, CharacterStateControl* target) {
        SpecialPower* power = hero->specialPowers()[kRangedSlot].get();
        ASSERT_TRUE(power);
        power->SetReadyInstantly();
        Step(10);
        UISpecialPower* button = UITransitionGame::instance()->uiSpecialPowers[kRangedSlot].get();
        ASSERT_TRUE(StepUntil(
            [button, power] { return button->isActive() && button->specialPower() == power; }, 120));
        Click(button->visual);
        UITransitionPower* panel = UITransitionPower::instance();
        ASSERT_TRUE(StepUntil(
            [panel] {
                return panel->currentState() == UITransition::State::On && panel->activateInteractable();
            },
            120));
        Click(panel->uiActivateButton);
        Step(10);
        board.Click(target->characterFieldElement.get());
        ASSERT_TRUE(StepUntil(
            [hero] {
                return hero->GetCurrentInputState() !=
                       PlayerStateControl::EvaluateTurnInputState::WaitingForInput;
            },
            64 * 2))
            << power->GetPowerID() << " never started";
        for (int frame = 0; frame < 64 * 8 && !testing_support::LevelZeroDriver::WaitingPlayer(); ++frame)
            if (!board.ReadConversation()) Step();
        Step(16);
    }

    testing_support::LevelZeroDriver board{[this] { Step(); }};
};

TEST_F(WorkshopLaserPlaythroughTest, ADartStunsASpiderBotAndWolfsEmpRoundBurnsItAwayInTheWorkshop) {
    // The chapter's intro conversation has been read and the story has reached the Justice station.
    save().SetBool("Outskirts_ActivityCompleted_Intro", true);
    save().UnlockShopLocation(ShopType::Justice, false);
    testing_support::BootIntroDriver::TakeTheTutorialLevels();
    ASSERT_TRUE(world().LoadScene("Map"));
    ASSERT_TRUE(pointer.ClickThroughPages());
    ASSERT_TRUE(StepUntil(
        [] {
            UIMapMessages* box = testing_support::BootIntroDriver::Box();
            return testing_support::BootIntroDriver::LocationOf("Level0") != nullptr &&
                   !(box && box->currentState() != UITransition::State::Off);
        },
        640));
    const int dart = SessionSettings::instance()->GetPower(PlayerType::Rose, "SpecialShockDart")->goldCost;
    const int round = SessionSettings::instance()->GetPower(PlayerType::Wolf, "SpecialEMPRound")->goldCost;
    InventoryKeys::SetMoney(save(), dart + round);

    // The shop opens on Rose: the shock dart; turned to Wolf: the EMP round.
    UITransitionMapNavigation* hub = UITransitionMapNavigation::instance();
    ASSERT_TRUE(hub && hub->justiceButton);
    ASSERT_TRUE(StepUntil(
        [hub] {
            return hub->currentState() == UITransition::State::On && hub->clickTimerLeft() <= 0 &&
                   hub->justiceButton->gameObject()->activeInHierarchy();
        },
        120));
    Click(hub->justiceButton);
    UIPowerShop* shop = UIPowerShop::instance();
    ASSERT_TRUE(StepUntil([shop] { return shop->currentState() == UITransition::State::On; }, 120));
    Step(60);
    UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance();
    ASSERT_EQ(switcher->currentPlayerType, PlayerType::Rose);
    BuyAndEquip(shop, "SpecialShockDart");
    switcher->currentPlayerType = PlayerType::Wolf;
    switcher->UpdateCharacterDetails(false, false);
    Step(60);
    BuyAndEquip(shop, "SpecialEMPRound");
    EXPECT_EQ(InventoryKeys::GetMoney(save()), 0);
    ASSERT_EQ(CharacterKeys::GetPlayerSpecialPower(save(), PlayerType::Rose, kRangedSlot),
              "SpecialShockDart");
    ASSERT_EQ(CharacterKeys::GetPlayerSpecialPower(save(), PlayerType::Wolf, kRangedSlot), "SpecialEMPRound");
    switcher->KeyCancel();
    Step(30);

    // The workshop: both heroes carry their bought powers.
    MasterControl* master = testing_support::StartLevel("Prefabs/LevelData/Workshop01", [this] { Step(); });
    ASSERT_TRUE(master);
    PlayerStateControl *rose = nullptr, *wolf = nullptr;
    CharacterStateControl* bot = nullptr;
    for (const auto& c : master->characterTurnList) {
        if (auto* p = dynamic_cast<PlayerStateControl*>(c.get())) {
            if (p->playerType == PlayerType::Rose) rose = p;
            if (p->playerType == PlayerType::Wolf) wolf = p;
        }
        if (c && c->characterType == CharacterType::SpiderBot && !bot) bot = c.get();
    }
    ASSERT_TRUE(rose && wolf && bot);
    ASSERT_TRUE(wolf->specialPowers()[kRangedSlot]);
    EXPECT_EQ(wolf->specialPowers()[kRangedSlot]->GetPowerID(), "SpecialEMPRound");
    engine::Ref<CharacterStateControl> botRef(bot);
    auto* body = dynamic_cast<Character*>(bot->characterModelRef.get());
    ASSERT_TRUE(body);
    engine::Ref<Character> bodyRef(body);

    auto* environment = dynamic_cast<EnvironmentControl*>(EnvironmentEffects::instance());
    ASSERT_TRUE(environment && environment->explodeLaserController);
    ExplodeLaserController* laser = environment->explodeLaserController.get();
    int burns = 0, skeletons = 0;
    laser->burnFX->activateEvents.Add([&burns] { ++burns; });
    laser->skeletonFX->activateEvents.Add([&skeletons] { ++skeletons; });

    // Rose stuns the bot, Wolf fires at it while it is held; other turns are passed on with the end-turn key.
    bool fired = false;
    for (int frame = 0; frame < 64 * 240 && !fired && botRef && botRef->IsAlive(); ++frame) {
        PlayerStateControl* waiting = testing_support::LevelZeroDriver::WaitingPlayer();
        if (!waiting) {
            if (!board.ReadConversation()) Step();
            continue;
        }
        if (waiting == rose && !Stunned(bot)) {
            Fire(rose, bot);
            EXPECT_TRUE(Stunned(bot)) << "the dart holds the bot";
        } else if (waiting == wolf && Stunned(bot)) {
            Fire(wolf, bot);
            fired = true;
        } else {
            engine::ScriptedInput::KeyTap(engine::KeyCode::E);
            Step(4);
        }
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(fired) << "Wolf never fired at the held bot";
    EXPECT_GT(burns, 0) << "the beam burnt the bot";
    EXPECT_EQ(laser->lastTarget(), botRef.get());
    EXPECT_TRUE(!bodyRef || !bodyRef->gameObject()->activeSelf()) << "the burnt bot is taken away";
    EXPECT_EQ(skeletons, 0) << "a machine shows no skeleton";
    for (const auto& c : master->characterTurnList) EXPECT_NE(c.get(), botRef.get()) << "out of the turns";
    EXPECT_FALSE(master->levelEnded()) << "the other bot is left";
}

}  // namespace
