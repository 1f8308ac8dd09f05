// The loadout: its save of all four characters' slots on closing, the empty list of a character without
// bought powers, the pad's school moves, and the justice terminal's roads through shop and loadout.
#include <gtest/gtest.h>

#include "characters/PlayerStateControl.h"
#include "hud/PowerSelectionScreen.h"
#include "shops/PowerScreensFixture.h"

using namespace game;
using power_screens_test::PowerScreensFixture;

namespace {

using UISelectPowersTest = PowerScreensFixture;
// The characters whose slots the loadout saves together, whichever one is on screen.
constexpr PlayerType kFour[] = {PlayerType::Rose, PlayerType::Wolf, PlayerType::Seven, PlayerType::Doc};

TEST_F(UISelectPowersTest, ClosingWritesSlotsZeroToThreeOfAllFourFromTheWorkingCopiesAndLeavesJustice) {
    // Bought before the snapshot and before the loadout opens, so the dart is there to be listed
    // for Wolf.
    CharacterKeys::PurchaseSpecialPower(save(), PlayerType::Wolf, "SpecialIronDart", true);
    // Takes all five slots of each character. Slot 4 is justice, which the loadout does not edit.
    std::map<PlayerType, std::array<std::string, 5>> before;
    for (PlayerType p : kFour)
        for (int slot = 0; slot < 5; ++slot)
            before[p][slot] = CharacterKeys::GetPlayerSpecialPower(save(), p, slot);
    switcher->Activate(PlayerType::Rose, UITransitionCharacterSwitcher::CharacterBackground::General);
    loadout->Activate(SpecialType::Ranged);
    Step(10);
    // Slots changed behind the open screen are overwritten by its working copies.
    CharacterKeys::SetPlayerSpecialPower(save(), PlayerType::Doc, 2, "SpecialRegen", false);
    // Doc is never picked, yet his slot 2 must go back to its old value: closing writes the copies
    // of characters who were not shown as well.
    PickCharacter(PlayerType::Wolf);
    Step(10);
    UIPower* dart = LoadoutButton("SpecialIronDart");
    ASSERT_TRUE(dart) << "Wolf's bought ranged powers are listed";
    // Clicking changes only the working copy. The save is compared with the snapshot straight
    // after, to show that it still holds the old power.
    dart->Clicked();
    EXPECT_EQ(loadout->wolfCurrentPowers.ranged, "SpecialIronDart");
    EXPECT_EQ(CharacterKeys::GetPlayerSpecialPower(save(), PlayerType::Wolf, 1), before[PlayerType::Wolf][1])
        << "nothing is saved before closing";
    loadout->DoneButtonClicked();
    for (PlayerType p : kFour)
        for (int slot = 0; slot < 5; ++slot) {
            // Only Wolf's slot 1 may differ from the snapshot. The SpecialRegen put into Doc's
            // slot 2 in the meantime must be gone, and each justice slot must be as it was.
            std::string expected = before[p][slot];
            if (p == PlayerType::Wolf && slot == 1) expected = "SpecialIronDart";
            EXPECT_EQ(CharacterKeys::GetPlayerSpecialPower(save(), p, slot), expected)
                << engine::EnumName(p) << " slot " << slot;
        }
    // Closing again without a change rewrites the same values.
    loadout->Activate();
    Step(5);
    // Closes through Deactivate this time instead of the Done button. The working copies must have
    // been reloaded with the dart, or this save would undo it.
    loadout->Deactivate();
    EXPECT_EQ(CharacterKeys::GetPlayerSpecialPower(save(), PlayerType::Wolf, 1), "SpecialIronDart");
}

TEST_F(UISelectPowersTest, ACharacterWithoutBoughtPowersShowsNoButtonsAndAsksToBuy) {
    CharacterKeys::SetPurchasedSpecialPowers(save(), PlayerType::Seven, {});
    // Seven has to be known, otherwise the empty screen could come from the stranger case and not
    // from the empty list.
    save().SetPlayerIsKnownToUser(PlayerType::Seven, true, false);
    switcher->Activate(PlayerType::Seven, UITransitionCharacterSwitcher::CharacterBackground::General);
    loadout->Activate();
    Step(30);
    // Buttons may exist in advance, so the check is that each one is switched off, not that the
    // list is empty.
    for (const auto& ref : loadout->powerButtons) EXPECT_FALSE(ref->gameObject()->activeSelf());
    EXPECT_EQ(Text(loadout->powerDescriptionLabel), engine::Localization::Get("UI/PurchasePowersToAssign"));
    EXPECT_EQ(Event("mapInfoPowers")->Value("known"), "True");
}

TEST_F(UISelectPowersTest, PadLeftOnMeleeAndRightOnWillDoNothing) {
    switcher->Activate(PlayerType::Rose, UITransitionCharacterSwitcher::CharacterBackground::General);
    loadout->Activate(SpecialType::Melee);
    Step(5);
    // Melee is the first school, so left must neither wrap round to Will nor leave the tabs.
    pad->leftEvent.Invoke();
    EXPECT_EQ(loadout->currentPowerType(), SpecialType::Melee);
    for (SpecialType next : {SpecialType::Ranged, SpecialType::Health, SpecialType::Will}) {
        pad->rightEvent.Invoke();
        EXPECT_EQ(loadout->currentPowerType(), next);
    }
    pad->rightEvent.Invoke();
    EXPECT_EQ(loadout->currentPowerType(), SpecialType::Will);
    // The lock is tested with left on Will because that move would otherwise go to Health. Right
    // would prove nothing at this end.
    loadout->SetCatergoriesEnabled(false);
    pad->leftEvent.Invoke();
    EXPECT_EQ(loadout->currentPowerType(), SpecialType::Will) << "locked tabs ignore the pad";
}

using UIJusticeTerminalTest = PowerScreensFixture;

TEST_F(UIJusticeTerminalTest, BackFromShopOrLoadoutReturnsToTheHubAndOnlyTheHubsBackRunsTheCallback) {
    // Counts the runs of the leave callback. It must stay 0 while a cancel only goes back to the
    // hub.
    int left = 0;
    switcher->Activate(PlayerType::Wolf, UITransitionCharacterSwitcher::CharacterBackground::General);
    terminal->Activate([&left] { ++left; });
    Step(10);
    EXPECT_TRUE(switcher->inSpecialCaseMode);
    terminal->ClickPurchaseButton();
    Step(10);
    EXPECT_TRUE(shop->isActivated());
    // The switcher stood on Wolf before, so Rose shows that opening the shop sets the character
    // itself.
    EXPECT_EQ(switcher->currentPlayerType, PlayerType::Rose) << "the shop starts on Rose";
    // The same cancel key means different things by what is open: over the shop it returns to the
    // hub, and on the hub alone it leaves.
    switcher->KeyCancel();
    Step(10);
    EXPECT_FALSE(shop->isActivated());
    EXPECT_TRUE(terminal->isActivated());
    EXPECT_EQ(left, 0);

    // Puts Wolf back under the special case, so that Rose in the loadout is again a change and not
    // left over from the shop.
    switcher->ActivateSpecialCase(UITransitionCharacterSwitcher::SpecialCaseCharacter::Servitor,
                                  UITransitionCharacterSwitcher::CharacterBackground::Justice,
                                  PlayerType::Wolf);
    terminal->ClickEquipButton();
    Step(10);
    EXPECT_TRUE(loadout->isActivated());
    EXPECT_EQ(switcher->currentPlayerType, PlayerType::Rose) << "the loadout starts on Rose";
    switcher->KeyCancel();
    Step(10);
    EXPECT_FALSE(loadout->isActivated());
    EXPECT_TRUE(terminal->isActivated());
    EXPECT_EQ(left, 0);

    // The third cancel finds nothing open above the hub, so this one runs the callback, once, and
    // closes the hub and the switcher.
    switcher->KeyCancel();
    Step(10);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(terminal->isActivated());
    EXPECT_FALSE(switcher->isActivated());
}

TEST_F(UIJusticeTerminalTest, WithoutACallbackLeavingClosesTheSwitcherAndTheHub) {
    // No callback is passed, so closing must not depend on having one to run.
    terminal->Activate();
    Step(5);
    switcher->KeyCancel();
    Step(10);
    EXPECT_FALSE(terminal->isActivated());
    EXPECT_FALSE(switcher->isActivated());
}

}  // namespace

namespace {

using LevelPowerSwapTest = PowerScreensFixture;

TEST_F(LevelPowerSwapTest, TheLevelsSwapOpensTheLoadoutOnThePlayerAndItsBackButtonSavesAndReturns) {
    CharacterKeys::PurchaseSpecialPower(save(), PlayerType::Wolf, "SpecialIronDart", true);
    // The level's side needs no more than a player object with its type set, since that tells the
    // loadout whom to show.
    auto* wolf = engine::SceneObject::Create("Wolf")->AddComponent<PlayerStateControl>();
    wolf->playerType = PlayerType::Wolf;
    // The level reaches the loadout through this interface, so the loadout must have registered
    // itself as the current screen.
    ASSERT_EQ(PowerSelectionScreen::Current(), loadout);
    int closed = 0;
    ASSERT_TRUE(PowerSelectionScreen::Current()->OpenForPlayer(wolf, [&closed] { ++closed; }));
    Step(10);
    EXPECT_TRUE(loadout->isActivated());
    EXPECT_EQ(switcher->currentPlayerType, PlayerType::Wolf);
    EXPECT_EQ(loadout->currentPowerType(), SpecialType::Melee);
    // The refused call brings a callback that raises the same counter. The final count of 1
    // therefore also proves that it was dropped and not queued.
    EXPECT_FALSE(PowerSelectionScreen::Current()->OpenForPlayer(wolf, [&closed] { ++closed; }))
        << "one swap at a time";
    loadout->ShowCurrentPlayersPowers(SpecialType::Ranged);
    Step(10);
    ASSERT_TRUE(LoadoutButton("SpecialIronDart"));
    LoadoutButton("SpecialIronDart")->Clicked();
    // Cancel stands for the back button here, and it must save the choice just as Done does before
    // it returns to the level.
    switcher->KeyCancel();
    Step(10);
    EXPECT_FALSE(loadout->isActivated());
    EXPECT_FALSE(switcher->isActivated());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(CharacterKeys::GetPlayerSpecialPower(save(), PlayerType::Wolf, 1), "SpecialIronDart");
}

}  // namespace
