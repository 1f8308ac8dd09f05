// The talent screen headless: buying with exact tokens at the shown price, the too-few-tokens message on
// the third failed try, whose purse pays, and the hub's question whether anyone can buy.
#include <gtest/gtest.h>

#include "save/ZQAchievements.h"
#include "shops/TalentGemScreensFixture.h"

using namespace game;
using talent_gem_screens_test::TalentGemScreensFixture;

namespace {

// All helpers come from the fixture. A node's Clicked selects it on its tree, and UpgradeClicked
// or the pad's submit then tries to buy that selection, so each purchase needs a selection first.
// Tokens are set per character, which lets a test see whose balance moved.
class UITransitionPerksTest : public TalentGemScreensFixture {};

TEST_F(UITransitionPerksTest, ExactTokensBuyAtThePriceShownAndLeaveNone) {
    OpenTalentsOn(PlayerType::Rose);
    Perk* first = Node(PlayerType::Rose, Perk::PerkType::HP, 1);
    Perk* second = Node(PlayerType::Rose, Perk::PerkType::HP, 2);
    ASSERT_TRUE(first && second);
    // Read before buying, because the price is worked out from the character's stats and the
    // purchase changes those.
    const int shownCost = first->GetPurchaseCost(Stats(PlayerType::Rose));
    SetTokens(PlayerType::Rose, shownCost);
    first->Clicked();
    EXPECT_EQ(Text(perks->purchaseCostText), std::to_string(shownCost));
    // Tokens equal to the price must be enough, so the comparison has to include equality.
    ASSERT_TRUE(perks->purchaseButton->interactable());

    perks->UpgradeClicked();
    EXPECT_TRUE(first->purchased);
    EXPECT_EQ(Tokens(PlayerType::Rose), 0);
    // The line's next level is dearer; the first purchase was charged at the price it showed.
    EXPECT_GT(second->GetPurchaseCost(Stats(PlayerType::Rose)), shownCost);
    // The bought node is still selected: it has nothing left to sell, so the button goes off and a
    // dash replaces the price.
    EXPECT_FALSE(perks->purchaseButton->interactable());
    EXPECT_EQ(Text(perks->purchaseCostText), "-");
    EXPECT_EQ(Text(perks->tokensText), "0");
    const engine::AnalyticsEvent* bought = Event("mapTalentPurchase");
    // Stops here on null, since the next lines read through the pointer.
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->Value("player"), "Rose");
    EXPECT_EQ(bought->Value("perk"), "HP");
    EXPECT_EQ(bought->Value("cost"), std::to_string(shownCost));
    EXPECT_NE(CharacterKeys::GetPlayerPurchasedPerks(save(), PlayerType::Rose), "");
}

TEST_F(UITransitionPerksTest, TheMessageComesOnTheThirdFailedSubmitAfterEachSelection) {
    OpenTalentsOn(PlayerType::Rose);
    // With no tokens, every submit below is a failed try.
    SetTokens(PlayerType::Rose, 0);
    Perk* hp = Node(PlayerType::Rose, Perk::PerkType::HP, 1);
    Perk* regen = Node(PlayerType::Rose, Perk::PerkType::Regen, 1);
    ASSERT_TRUE(hp && regen);
    hp->Clicked();
    // The button is off, yet the pad's submit still reaches the screen and counts as a try.
    EXPECT_FALSE(perks->purchaseButton->interactable());
    pad->submitEvent.Invoke();
    // Two tries, one short of the message.
    pad->submitEvent.Invoke();
    EXPECT_FALSE(messages->isActivated());
    // A new selection starts the count again.
    regen->Clicked();
    pad->submitEvent.Invoke();
    // Four failed tries in all by now; a count kept across selections would have opened the
    // message already.
    pad->submitEvent.Invoke();
    EXPECT_FALSE(messages->isActivated());
    // The third try since regen was selected.
    pad->submitEvent.Invoke();
    EXPECT_TRUE(messages->isActivated());
    EXPECT_FALSE(regen->purchased);
    // The count rests at its limit once the message is up; it does not go back to 0 by itself.
    EXPECT_EQ(perks->clicksOnPurchaseCounter(), UITransitionPerks::clicksOnPurchaseBeforeInfo);
}

TEST_F(UITransitionPerksTest, TheTokensComeFromTheCharacterWhoseTreeIsShown) {
    OpenTalentsOn(PlayerType::Rose);
    Perk* hp = Node(PlayerType::Rose, Perk::PerkType::HP, 1);
    ASSERT_TRUE(hp);
    const int cost = hp->GetPurchaseCost(Stats(PlayerType::Rose));
    // Two different balances show who pays: Rose's must fall to 0 while Wolf's keeps its 50.
    SetTokens(PlayerType::Rose, cost);
    SetTokens(PlayerType::Wolf, 50);
    hp->Clicked();
    // The switcher's character moves on without the screen being told.
    switcher->currentPlayerType = PlayerType::Wolf;
    // No UpdateCharacterDetails came before this, so the screen still shows Rose's tree and must
    // charge her.
    perks->UpgradeClicked();
    EXPECT_TRUE(hp->purchased);
    EXPECT_EQ(Tokens(PlayerType::Rose), 0);
    EXPECT_EQ(Tokens(PlayerType::Wolf), 50);
}

TEST_F(UITransitionPerksTest, AnyoneCanBuyCountsOnlyCharactersKnownToThePlayer) {
    // All four start at 0, so a later yes can come only from Doc's tokens.
    for (PlayerType p : {PlayerType::Rose, PlayerType::Wolf, PlayerType::Doc, PlayerType::Seven})
        SetTokens(p, 0);
    EXPECT_FALSE(perks->PlayerCanAffordToBuyAPerk());
    SetTokens(PlayerType::Doc, 100);
    EXPECT_FALSE(perks->PlayerCanAffordToBuyAPerk()) << "Doc is not known yet";
    // Nothing but the known flag changes between the two answers.
    save().SetPlayerIsKnownToUser(PlayerType::Doc, true, false);
    EXPECT_TRUE(perks->PlayerCanAffordToBuyAPerk());
    // The hub asks through MapShopScreens and must get the same answer as the screen gives.
    EXPECT_TRUE(MapShopScreens::CanAfford(ShopType::Talents));
}

TEST_F(UITransitionPerksTest, SwitchingCharactersShowsTheirTreeAndClearsTheSelection) {
    OpenTalentsOn(PlayerType::Rose);
    // Leaves a selection on Rose's tree for the switch to clear.
    Node(PlayerType::Rose, Perk::PerkType::HP, 1)->Clicked();
    ASSERT_TRUE(perks->activePerkControl()->currentActivePerk());
    // Set before the switch, so the 7 appears only if the switch refreshes the token text.
    SetTokens(PlayerType::Wolf, 7);
    switcher->currentPlayerType = PlayerType::Wolf;
    switcher->UpdateCharacterDetails(false, false);
    EXPECT_EQ(perks->activePerkControl(), perks->GetPerkControl(PlayerType::Wolf));
    // A selection is what a purchase acts on, so none may stay behind on the tree that was left.
    EXPECT_FALSE(perks->GetPerkControl(PlayerType::Rose)->currentActivePerk());
    EXPECT_TRUE(perks->wolfPerkRoot->activeSelf());
    EXPECT_FALSE(perks->rosePerkRoot->activeSelf());
    EXPECT_EQ(Text(perks->tokensText), "7");
    // A stranger's tree takes no pad input.
    switcher->currentPlayerType = PlayerType::Doc;
    switcher->UpdateCharacterDetails(false, false);
    // The amount that let Doc afford a perk once he was known; here he is still a stranger, so
    // submit must do nothing.
    SetTokens(PlayerType::Doc, 100);
    Node(PlayerType::Doc, Perk::PerkType::HP, 1)->Clicked();
    pad->submitEvent.Invoke();
    EXPECT_FALSE(Node(PlayerType::Doc, Perk::PerkType::HP, 1)->purchased);
}

}  // namespace
