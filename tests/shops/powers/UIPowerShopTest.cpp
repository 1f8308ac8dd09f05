// The power shop: the grid by school, buying with exact and short money, equipping an owned power, the
// purchase button's captions and the stranger lock.
#include <gtest/gtest.h>

#include "shops/PowerScreensFixture.h"

using namespace game;
using power_screens_test::PowerScreensFixture;

namespace {

using UIPowerShopTest = PowerScreensFixture;

TEST_F(UIPowerShopTest, ColumnsAreTheSchoolsInSaveSlotOrderAndJusticeHasNone) {
    // The number is both the grid column and the index of the saved slot. -1 marks a school that
    // has neither.
    const std::pair<SpecialType, int> table[] = {{SpecialType::Melee, 0},
                                                 {SpecialType::Ranged, 1},
                                                 {SpecialType::Health, 2},
                                                 {SpecialType::Will, 3},
                                                 {SpecialType::Justice, -1}};
    for (auto [school, column] : table) {
        EXPECT_EQ(UIPowerShop::ColumnForSchool(school), column) << engine::EnumName(school);
        // The shop and the popup each have their own mapping. If they drifted apart, a power shown
        // in one column would be equipped into another school's slot.
        EXPECT_EQ(UIPowerPurchased::SlotForSchool(school), column) << engine::EnumName(school);
    }
}

TEST_F(UIPowerShopTest, EveryCharactersGridHoldsItsListBySchoolInListOrderWithoutJustice) {
    SessionSettings* settings = SessionSettings::instance();
    for (PlayerType player : {PlayerType::Rose, PlayerType::Wolf, PlayerType::Doc, PlayerType::Seven}) {
        // Bound by reference so that the entries keep their addresses: the grid is compared below
        // with pointers into this very list.
        const auto& list = player == PlayerType::Rose   ? settings->rosePowers
                           : player == PlayerType::Wolf ? settings->wolfPowers
                           : player == PlayerType::Doc  ? settings->docPowers
                                                        : settings->sevenPowers;
        ASSERT_TRUE(list.has_value());
        // Holds the next free row of each school. A list of Melee, Will, Melee should land at
        // column 0 row 0, column 3 row 0 and column 0 row 1.
        int rows[4] = {0, 0, 0, 0};
        bool hasJustice = false;
        for (const auto& power : *list) {
            const int column = UIPowerShop::ColumnForSchool(power.powerType);
            // Justice gives -1, which must be skipped before it is used as an index into rows.
            if (column < 0) {
                hasJustice = true;
                continue;
            }
            // The grid has room for ten rows a school, so a longer list stops the test before it
            // looks up a cell beyond them.
            ASSERT_LT(rows[column], 10) << engine::EnumName(player) << ": more than ten of a school";
            // Compares addresses, so the cell has to point at the cached entry itself and not at
            // an equal copy. The row count goes up only after the lookup.
            EXPECT_EQ(shop->GridCell(player, column, rows[column]++), &power) << power.transformName;
        }
        EXPECT_TRUE(hasJustice) << engine::EnumName(player) << " lists its justice power";
        const int longest = *std::max_element(std::begin(rows), std::end(rows));
        // The longest school sets how many rows are laid out. Counts of 3, 2, 1 and 4 give four
        // rows, with blanks under the first three schools.
        EXPECT_EQ(shop->GetLongestRowForPlayer(player), longest);
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(shop->GridCell(player, column, rows[column]), nullptr)
                << "a blank below a short school";
    }
}

TEST_F(UIPowerShopTest, LayingOutRoseFillsRowsAcrossTheSchoolsWithBlanksAndReusesThePools) {
    // Taken before the shop opens, to be compared after three layouts. The pools must therefore be
    // filled up front.
    const size_t pooled = shop->pooledObjectCount();
    EXPECT_EQ(pooled, 80u) << "4 x 10 buttons and 4 x 10 blanks";
    OpenShopOn(PlayerType::Rose);
    engine::Transform* grid = shop->gridLayoutGroup->gameObject()->transform().GetChild(0)->parent();
    // Unused cells can sit in the grid switched off, so only active children are collected. Their
    // child order is the order in which the layout places them.
    std::vector<engine::SceneObject*> shown;
    for (int i = 0; i < grid->childCount(); ++i)
        if (grid->GetChild(i)->gameObject()->activeSelf()) shown.push_back(grid->GetChild(i)->gameObject());
    const int longest = shop->GetLongestRowForPlayer(PlayerType::Rose);
    // Each row has a cell for each of the four schools, blank or not: a longest school of 3 means
    // 12 cells. The check is fatal because the loop below indexes by this size.
    ASSERT_EQ(static_cast<int>(shown.size()), 4 * longest);
    for (int row = 0; row < longest; ++row)
        for (int column = 0; column < 4; ++column) {
            // Cells run along a row before going down, so row 2, column 1 is cell 2 * 4 + 1 = 9. A
            // missing blank would shift each later cell into the wrong school.
            engine::SceneObject* cell = shown[static_cast<size_t>(row * 4 + column)];
            // A null entry means that a blank belongs here, and a blank carries no UIPower
            // component.
            const CachedSpecialPowerInformation* expected = shop->GridCell(PlayerType::Rose, column, row);
            UIPower* button = cell->GetComponent<UIPower>();
            if (expected) {
                ASSERT_TRUE(button) << "row " << row << " column " << column;
                EXPECT_EQ(button->powerRef(), expected);
            } else {
                EXPECT_FALSE(button) << "row " << row << " column " << column << " is a blank";
            }
        }
    // Goes to another list and back, with time to settle after each pick. A layout that created
    // cells instead of taking them from the pools would raise the count checked below.
    for (PlayerType other : {PlayerType::Wolf, PlayerType::Rose}) {
        PickCharacter(other);
        Step(60);
    }
    EXPECT_EQ(shop->pooledObjectCount(), pooled);
}

TEST_F(UIPowerShopTest, ExactMoneyBuysSavesRecordsAndOffersToEquip) {
    // Unlocked but not bought: a locked power could not be purchased, and an owned one would be
    // equipped instead.
    CharacterKeys::SetPowerUnlocked(save(), PlayerType::Rose, "SpecialCoreStrike", true, false);
    const int price = PowerPrice(PlayerType::Rose, "SpecialCoreStrike");
    // Exactly the price, so the comparison must accept equality and the purchase must leave 0.
    InventoryKeys::SetMoney(save(), price);
    // Slot 4 holds justice, which the shop does not sell. It is remembered here to prove that
    // buying a melee power leaves it alone.
    const std::string justice = CharacterKeys::GetPlayerSpecialPower(save(), PlayerType::Rose, 4);
    OpenShopOn(PlayerType::Rose);
    UIPower* button = ShopButton("SpecialCoreStrike");
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->GetLockedState());
    // The click only selects the power. ClickPurchase then acts on the selection, so the order of
    // the two calls matters.
    shop->ClickPowerButton(button);
    EXPECT_EQ(shop->purchaseButtonAppearance->state(), UIPowerPurchaseButtonAppearance::State::Purchase);
    shop->ClickPurchase();

    // No step has run since ClickPurchase, so the money, the purchased list, the button and the
    // popup must all have changed within that one call.
    EXPECT_EQ(InventoryKeys::GetMoney(save()), 0);
    auto bought = CharacterKeys::GetPurchasedSpecialPowers(save(), PlayerType::Rose);
    ASSERT_TRUE(bought);
    EXPECT_NE(std::find(bought->begin(), bought->end(), "SpecialCoreStrike"), bought->end());
    EXPECT_TRUE(button->isPurchased);
    EXPECT_TRUE(popup->isActivated());
    EXPECT_EQ(popup->playerRef(), PlayerType::Rose);
    const engine::AnalyticsEvent* event = Event("mapPowerPurchase");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Value("player"), "Rose");
    EXPECT_EQ(event->Value("power"), button->powerRef()->powerName);
    EXPECT_EQ(CharacterKeys::GetPlayerSpecialPower(save(), PlayerType::Rose, 4), justice);
    // The saved money was 0 at once, but the shown balance is given time to catch up.
    Step(40);
    EXPECT_EQ(Text(shop->bankBalance), "0");
}

TEST_F(UIPowerShopTest, ShortMoneyRefusesAndSavesNothing) {
    CharacterKeys::SetPowerUnlocked(save(), PlayerType::Rose, "SpecialCoreStrike", true, false);
    const int price = PowerPrice(PlayerType::Rose, "SpecialCoreStrike");
    // One credit short, the nearest amount that has to be refused.
    InventoryKeys::SetMoney(save(), price - 1);
    OpenShopOn(PlayerType::Rose);
    UIPower* button = ShopButton("SpecialCoreStrike");
    ASSERT_TRUE(button);
    shop->ClickPowerButton(button);
    EXPECT_EQ(shop->purchaseButtonAppearance->state(), UIPowerPurchaseButtonAppearance::State::TooExpensive);
    EXPECT_FALSE(shop->purchaseButton->interactable());
    // Calls the handler directly, past the disabled button. The refusal must therefore live in
    // ClickPurchase too, not just in the button's state.
    shop->ClickPurchase();
    EXPECT_EQ(InventoryKeys::GetMoney(save()), price - 1);
    auto bought = CharacterKeys::GetPurchasedSpecialPowers(save(), PlayerType::Rose);
    EXPECT_EQ(std::find(bought->begin(), bought->end(), "SpecialCoreStrike"), bought->end());
    EXPECT_FALSE(popup->isActivated());
    // The failed attempt has an event of its own, and the ordinary purchase event must stay absent
    // so that the two are not counted together.
    ASSERT_TRUE(Event("mapPowerPurchaseCantAfford"));
    EXPECT_EQ(Event("mapPowerPurchaseCantAfford")->Value("player"), "Rose");
    EXPECT_FALSE(Event("mapPowerPurchase"));
}

TEST_F(UIPowerShopTest, AnOwnedPowerEquipsIntoItsSchoolsSlotAndMovesTheTick) {
    CharacterKeys::PurchaseSpecialPower(save(), PlayerType::Rose, "SpecialCoreStrike", true);
    // Owning the power has not equipped it: the default still fills the melee slot, so the change
    // seen later comes from the shop.
    ASSERT_EQ(CharacterKeys::GetPlayerSpecialPower(save(), PlayerType::Rose, 0), "SpecialFireBlade");
    OpenShopOn(PlayerType::Rose);
    UIPower* core = ShopButton("SpecialCoreStrike");
    UIPower* fire = ShopButton("SpecialFireBlade");
    ASSERT_TRUE(core && fire);
    EXPECT_TRUE(fire->equippedTickShown());
    EXPECT_FALSE(core->equippedTickShown());
    shop->ClickPowerButton(core);
    EXPECT_EQ(shop->purchaseButtonAppearance->state(), UIPowerPurchaseButtonAppearance::State::CanEquip);
    // The same call that buys a new power equips an owned one. Which of the two happens depends on
    // the selected power.
    shop->ClickPurchase();
    EXPECT_EQ(CharacterKeys::GetPlayerSpecialPower(save(), PlayerType::Rose, 0), "SpecialCoreStrike");
    // A school has one slot, so setting the new tick must also clear the old one. Checking both
    // buttons catches a tick left behind.
    EXPECT_TRUE(core->equippedTickShown());
    EXPECT_FALSE(fire->equippedTickShown());
    EXPECT_EQ(shop->purchaseButtonAppearance->state(), UIPowerPurchaseButtonAppearance::State::IsEquipped);
    // Once equipped there is nothing left to do with this power, so the button goes dead.
    EXPECT_FALSE(shop->purchaseButton->interactable());
    ASSERT_TRUE(Event("mapPowerEquip"));
}

TEST_F(UIPowerShopTest, ThePurchaseButtonsCaptionsAndClickabilityFollowItsState) {
    using State = UIPowerPurchaseButtonAppearance::State;
    UIPowerPurchaseButtonAppearance* look = shop->purchaseButtonAppearance.get();
    struct Case {
        State state;
        const char* caption;
        bool clickable;
    };
    // Only the two states in which a press does something are clickable. TooExpensive stands last
    // on purpose, because the check after the loop relies on the caption it leaves.
    const Case cases[] = {{State::Purchase, "PURCHASE", true},
                          {State::CanEquip, "EQUIP", true},
                          {State::IsEquipped, "EQUIPPED", false},
                          {State::UnknownCharacter, "-", false},
                          {State::TooExpensive, "NEED CREDITS", false}};
    for (const Case& c : cases) {
        look->SetState(c.state);
        EXPECT_EQ(Text(look->buttonText), c.caption) << engine::EnumName(c.state);
        EXPECT_EQ(look->uiButtonTintSwap->interactable(), c.clickable) << engine::EnumName(c.state);
    }
    // The text expected next is left over from the loop's last case. Moving TooExpensive up the
    // table would change it.
    look->SetState(State::NeedsRequiredStat);
    EXPECT_EQ(Text(look->buttonText), "NEED CREDITS") << "the stat state leaves the caption alone";
}

TEST_F(UIPowerShopTest, AStrangerLocksTheGridUntilAKnownCharacterReturns) {
    // Set before the shop opens on Rose, so the lock has to come from the switch to Doc.
    save().SetPlayerIsKnownToUser(PlayerType::Doc, false, false);
    OpenShopOn(PlayerType::Rose);
    PickCharacter(PlayerType::Doc);
    Step();
    EXPECT_TRUE(shop->interactionLocked());
    EXPECT_TRUE(shop->charUnavailable->isActive());
    EXPECT_EQ(Text(shop->purchaseButtonAppearance->buttonText), "-");
    // Passes a real button straight to the handler, which must ignore it while the grid is locked
    // and leave nothing selected.
    shop->ClickPowerButton(shop->uiPowers.front().get());
    EXPECT_EQ(shop->currentSelectedButton(), nullptr);
    // Returning to a known character does not unlock at once. Ten steps fall inside the delay, and
    // the sixty after them reach past it.
    PickCharacter(PlayerType::Rose);
    Step(10);
    EXPECT_TRUE(shop->interactionLocked()) << "the overlay waits half a second";
    Step(60);
    EXPECT_FALSE(shop->interactionLocked());
    EXPECT_FALSE(shop->charUnavailable->isActive());
}

}  // namespace

namespace {

// Every power a hero can buy: in the shop once unlocked, with its name and price on the panel, and once
// bought in the loadout's list of its school.
TEST_F(UIPowerShopTest, EveryHerosPowersShowInTheShopAndOnceBoughtInTheLoadout) {
    for (PlayerType hero : {PlayerType::Rose, PlayerType::Wolf, PlayerType::Doc, PlayerType::Seven}) {
        SCOPED_TRACE(engine::EnumName(hero));
        // A stranger would lock the grid, and the clicks below would then select nothing.
        save().SetPlayerIsKnownToUser(hero, true, false);
        const std::vector<std::string> names =
            SpecialPowerResourceControl::instance()->GetPowerResourcePaths(hero, false);
        // All the powers are unlocked before the shop opens, so the buttons are laid out from the
        // final state.
        for (const std::string& name : names)
            CharacterKeys::SetPowerUnlocked(save(), hero, name, true, false);
        OpenShopOn(hero);
        for (const std::string& name : names) {
            const CachedSpecialPowerInformation* info = SessionSettings::instance()->GetPower(hero, name);
            ASSERT_TRUE(info) << name;
            // Justice has no column in the grid, so looking for its button would fail.
            if (info->powerType == SpecialType::Justice) continue;
            UIPower* button = ShopButton(name);
            ASSERT_TRUE(button) << name << " has no button in the shop";
            EXPECT_FALSE(button->GetLockedState()) << name;
            // Selecting fills the panel whose title and cost are compared below. Nothing is bought
            // here, so the hero's money plays no part.
            shop->ClickPowerButton(button);
            if (button->isPurchased) continue;  // a hero's own start powers are owned already
            EXPECT_EQ(Text(shop->powerTitle), info->powerName);
            EXPECT_EQ(Text(shop->powerMoneyCost), std::to_string(info->goldCost));
        }
        // The shop and the switcher are both closed and given time to settle before the loadout
        // takes over.
        shop->Deactivate();
        switcher->Deactivate();
        Step(60);
        // Ownership is written straight to the save, without paying. It comes after the shop part,
        // where owned powers skip the price check and would have left nothing to compare.
        for (const std::string& name : names) CharacterKeys::PurchaseSpecialPower(save(), hero, name, false);
        // The switcher goes first because the loadout lists the powers of its current character.
        switcher->Activate(hero, UITransitionCharacterSwitcher::CharacterBackground::General);
        loadout->Activate(SpecialType::Melee);
        Step(10);
        for (SpecialType school :
             {SpecialType::Melee, SpecialType::Ranged, SpecialType::Health, SpecialType::Will}) {
            // The loadout lists one school at a time, so each is shown in turn and only the powers
            // of that school are looked for.
            loadout->ShowCurrentPlayersPowers(school);
            Step(10);
            for (const std::string& name : names)
                if (SessionSettings::instance()->GetPower(hero, name)->powerType == school)
                    EXPECT_TRUE(LoadoutButton(name))
                        << name << " is not in the loadout's " << engine::EnumName(school);
        }
        // Leaves no screen open, so that the next hero starts like the first.
        loadout->Deactivate();
        switcher->Deactivate();
        Step(60);
    }
}

}  // namespace
