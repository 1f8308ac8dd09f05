// A laser kill in ordinary play: on the chapter-1 map the player buys Wolf's EMP round in the power shop and
// equips it from the popup, all by pointer clicks; in the scrap workshop Wolf fires it from its HUD button at
// a cracked sentry turret, the beam overloads it, and the scene's laser death burns the machine away under a
// darkened world (no skeleton for a machine), leaving the board and the turn list without it.
#include <gtest/gtest.h>

#include <type_traits>

#include "avatars/Character.h"
#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "characters/PlayerStateControl.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "enemies/TurretStateControl.h"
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
#include "scene/FlashFXControl.h"
#include "shops/MapPowerShortcuts.h"
#include "shops/powers/UIPowerNotices.h"
#include "shops/powers/UIPowerShop.h"
#include "shops/powers/UIPowerWidgets.h"
#include "support/GameWorldFixture.h"
#include "ui/screens/UIButtonSimple.h"
#include "ui/screens/UIButtonSimpleAnim.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"
#include "ui/screens/UIMapMessages.h"

using namespace game;

namespace {

constexpr int kRangedSlot = 1;

class WorkshopLaserPlaythroughTest : public testing_support::GameWorldFixture {
protected:
    void Click(engine::SceneObject* object) {
        ASSERT_TRUE(object);
        pointer.Click(testing_support::BootIntroDriver::CentreOf(object));
        Step(2);
    }
    template <typename T>
    void Click(const engine::Ref<T>& component) {
        ASSERT_TRUE(component.get());
        if constexpr (std::is_same_v<T, engine::SceneObject>)
            Click(component.get());
        else
            Click(component->gameObject());
    }
    static UIPower* ShownButton(const std::vector<engine::Ref<UIPower>>& pool, const std::string& power) {
        for (const auto& ref : pool)
            if (UIPower* b = ref.get(); b && b->gameObject()->activeInHierarchy() && b->powerRef() &&
                                        b->powerRef()->transformName == power)
                return b;
        return nullptr;
    }
    SaveControl& save() { return *SaveControl::instance(); }

    testing_support::BootIntroDriver pointer{[this] { Step(); }};
    testing_support::LevelZeroDriver board{[this] { Step(); }};
};

TEST_F(WorkshopLaserPlaythroughTest, AnEmpRoundBoughtOnTheMapBurnsACrackedSentryAwayInTheWorkshop) {
    // The chapter's intro conversation has been read.
    save().SetBool("Outskirts_ActivityCompleted_Intro", true);
    ASSERT_TRUE(world().LoadScene("Map"));
    ASSERT_TRUE(pointer.ClickThroughPages());
    ASSERT_TRUE(StepUntil(
        [] {
            UIMapMessages* box = testing_support::BootIntroDriver::Box();
            return testing_support::BootIntroDriver::LocationOf("Level0") != nullptr &&
                   !(box && box->currentState() != UITransition::State::Off);
        },
        640));
    const int price = SessionSettings::instance()->GetPower(PlayerType::Wolf, "SpecialEMPRound")->goldCost;
    InventoryKeys::SetMoney(save(), price);

    // The shop, turned to Wolf: the chapter offers the EMP round; bought and equipped from the popup.
    auto* shortcuts = engine::World::Current().FindObjectOfType<MapPowerShortcuts>();
    ASSERT_TRUE(shortcuts);
    Click(shortcuts->justiceButton);
    UIPowerShop* shop = UIPowerShop::instance();
    ASSERT_TRUE(StepUntil([shop] { return shop->currentState() == UITransition::State::On; }, 120));
    Step(60);
    UITransitionCharacterSwitcher* switcher = UITransitionCharacterSwitcher::instance();
    switcher->currentPlayerType = PlayerType::Wolf;
    switcher->UpdateCharacterDetails(false, false);
    Step(60);
    UIPower* emp = ShownButton(shop->uiPowers, "SpecialEMPRound");
    ASSERT_TRUE(emp) << "the chapter unlocked Wolf's EMP round";
    Click(emp->gameObject());
    Click(shop->purchaseButton);
    UIPowerPurchased* popup = UIPowerPurchased::instance();
    ASSERT_TRUE(popup->isActivated());
    Step(30);
    Click(popup->yesButton);
    EXPECT_EQ(InventoryKeys::GetMoney(save()), 0);
    ASSERT_EQ(CharacterKeys::GetPlayerSpecialPower(save(), PlayerType::Wolf, kRangedSlot), "SpecialEMPRound");
    switcher->KeyCancel();
    Step(30);

    // The workshop: Wolf carries the round on its ranged button.
    MasterControl* master = testing_support::StartLevel("Prefabs/LevelData/Workshop01", [this] { Step(); });
    ASSERT_TRUE(master);
    PlayerStateControl* wolf = nullptr;
    for (const auto& c : master->characterTurnList)
        if (auto* p = dynamic_cast<PlayerStateControl*>(c.get()); p && p->playerType == PlayerType::Wolf)
            wolf = p;
    ASSERT_TRUE(wolf);
    SpecialPower* round = wolf->specialPowers()[kRangedSlot].get();
    ASSERT_TRUE(round);
    EXPECT_EQ(round->GetPowerID(), "SpecialEMPRound");
    ASSERT_TRUE(StepUntil(
        [wolf] {
            PlayerStateControl* waiting = testing_support::LevelZeroDriver::WaitingPlayer();
            if (waiting && waiting != wolf) engine::ScriptedInput::KeyTap(engine::KeyCode::E);
            return waiting == wolf;
        },
        64 * 60))
        << "Wolf's turn comes";

    auto* environment = dynamic_cast<EnvironmentControl*>(EnvironmentEffects::instance());
    ASSERT_TRUE(environment && environment->explodeLaserController);
    ExplodeLaserController* laser = environment->explodeLaserController.get();
    int burns = 0, skeletons = 0;
    laser->burnFX->activateEvents.Add([&burns] { ++burns; });
    laser->skeletonFX->activateEvents.Add([&skeletons] { ++skeletons; });

    // The nearest cracked sentry.
    TurretStateControl* sentry = nullptr;
    for (const auto& c : master->characterTurnList)
        if (auto* t = dynamic_cast<TurretStateControl*>(c.get());
            t && (!sentry || testing_support::LevelZeroDriver::Distance(t->characterFieldElement.get(),
                                                                        wolf->characterFieldElement.get()) <
                                 testing_support::LevelZeroDriver::Distance(
                                     sentry->characterFieldElement.get(), wolf->characterFieldElement.get())))
            sentry = t;
    ASSERT_TRUE(sentry);
    EXPECT_EQ(sentry->maxHealth, 10) << "the workshop's sentries are cracked";
    engine::Ref<CharacterStateControl> sentryRef(sentry);
    auto* body = dynamic_cast<Character*>(sentry->characterModelRef.get());
    ASSERT_TRUE(body);
    engine::Ref<Character> bodyRef(body);

    // The round is charged as tiles would charge it; the button, the panel and the sentry are clicked.
    round->SetReadyInstantly();
    Step(10);
    UISpecialPower* button = UITransitionGame::instance()->uiSpecialPowers[kRangedSlot].get();
    ASSERT_TRUE(
        StepUntil([button, round] { return button->isActive() && button->specialPower() == round; }, 120));
    Click(button->visual);
    UITransitionPower* panel = UITransitionPower::instance();
    ASSERT_TRUE(StepUntil(
        [panel] { return panel->currentState() == UITransition::State::On && panel->activateInteractable(); },
        120));
    Click(panel->uiActivateButton);
    Step(10);
    board.Click(sentry->characterFieldElement.get());

    ASSERT_TRUE(StepUntil([&burns] { return burns > 0; }, 64 * 5)) << "the beam never burnt the sentry";
    EXPECT_EQ(laser->lastTarget(), sentryRef.get());
    FlashFXControl* tint = FlashFXControl::instance();
    ASSERT_TRUE(tint);
    EXPECT_TRUE(tint->effectShown()) << "the world darkens";
    ASSERT_TRUE(StepUntil([&bodyRef] { return !bodyRef || !bodyRef->gameObject()->activeSelf(); }, 64 * 2))
        << "the burnt sentry is taken away";
    EXPECT_EQ(skeletons, 0) << "a machine shows no skeleton";
    Step(64 * 3);
    for (const auto& c : master->characterTurnList) EXPECT_NE(c.get(), sentryRef.get()) << "out of the turns";
    EXPECT_FALSE(master->levelEnded()) << "one sentry is left";
}

}  // namespace
