// Selling a weapon: the full price back, the socketed gems back in the inventory, the default weapon equipped
// when the equipped one goes, a weapon not owned paying nothing, and No changing nothing.
#include <gtest/gtest.h>

#include "combat/Weapon.h"
#include "shops/weapons/WeaponScreensFixture.h"

using namespace game;
using weapon_screens_test::WeaponScreensFixture;

namespace {

using UIWeaponSellTest = WeaponScreensFixture;

// Follows one sale from the armoury tile through the popup to the save. The sabre is owned but not
// equipped, so the popup mentions the gems and says nothing of a default weapon.
TEST_F(UIWeaponSellTest, ASaleRefundsTheFullPriceAndReturnsEachSocketedGem) {
    Own(PlayerType::Rose, "RoseRivetSabre", 2, {"KineticBoost1", "LifeBoost1"});
    // Two already held and one in the weapon make 3 after the sale. LifeBoost1 starts at none and
    // ends at 1, so a gem not held before must be added too.
    Hold({{"KineticBoost1", 2}}, false);
    // 40 plus the refund of 300 gives the 340 checked below.
    InventoryKeys::SetMoney(save(), 40);
    OpenArmouryOn(PlayerType::Rose);
    UIShopWeapon* tile = Tile("RoseRivetSabre");
    ASSERT_TRUE(tile && tile->GetSellButtonEnabled());
    tile->ClickSellButton();
    ASSERT_TRUE(sell->isActivated());
    EXPECT_EQ(Text(sell->refundAmountLabel), "300");
    EXPECT_EQ(Text(sell->descriptionText), engine::Localization::Get("UI/SellWeaponRefundGems"));
    sell->ClickYesButton();
    EXPECT_EQ(InventoryKeys::GetMoney(save()), 340);
    EXPECT_EQ(Count("KineticBoost1"), 3);
    EXPECT_EQ(Count("LifeBoost1"), 1);
    // The helper answers with this marker for a weapon the character does not have, which keeps it
    // apart from an owned weapon with an empty gem list.
    EXPECT_EQ(Gems(PlayerType::Rose, "RoseRivetSabre"), std::vector<std::string>{"<not owned>"});
    EXPECT_EQ(CharacterKeys::GetEquippedWeapon(save(), PlayerType::Rose), "RoseAntiqueDotanuki");
    const engine::AnalyticsEvent* event = Event("mapArmouryPurchaseSell");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Value("weapon"), "RoseRivetSabre");
    EXPECT_FALSE(sell->isActivated());
    // The open tile changes at once, without the armoury being opened again, and the 340 credits
    // cover the price of 300.
    EXPECT_EQ(tile->buttonAppearance->state(), UIPowerPurchaseButtonAppearance::State::Purchase);
    EXPECT_FALSE(tile->GetSellButtonEnabled());
    Step(40);
    EXPECT_EQ(Text(armoury->bankBalance), "340") << "the balance counts up in 0.5 s";
}

TEST_F(UIWeaponSellTest, SellingTheEquippedWeaponEquipsTheCharactersDefault) {
    // The same katana is sold for all four characters. It is nobody's default, so the equipped
    // name has to change each time.
    const std::pair<PlayerType, const char*> table[] = {{PlayerType::Rose, "RoseAntiqueDotanuki"},
                                                        {PlayerType::Wolf, "WolfChokeGun"},
                                                        {PlayerType::Doc, "DocTuffGloves"},
                                                        {PlayerType::Seven, "SevenIronCrown"}};
    for (auto [player, fallback] : table) {
        EXPECT_STREQ(UIWeaponSell::DefaultWeapon(player), fallback);
        Own(player, "RoseLanternKatana", 3);
        // Equipped before the popup opens, because Activate settles whether the equipped weapon is
        // being sold and picks the wording from that.
        CharacterKeys::SetEquippedWeapon(save(), player, "RoseLanternKatana", false);
        // The popup is opened directly with the template, the owner and the name, so no armoury is
        // needed.
        sell->Activate(Template("RoseLanternKatana"), player, "RoseLanternKatana");
        EXPECT_TRUE(sell->sellingEquippedWeapon);
        EXPECT_EQ(Text(sell->descriptionText),
                  engine::Localization::Get("UI/SellWeaponRefundGemsEquipDefault"));
        sell->ClickYesButton();
        EXPECT_EQ(CharacterKeys::GetEquippedWeapon(save(), player), fallback) << engine::EnumName(player);
    }
    // No character gives an empty string and not a null pointer.
    EXPECT_STREQ(UIWeaponSell::DefaultWeapon(PlayerType::Undefined), "");
}

TEST_F(UIWeaponSellTest, AWeaponNotOwnedPaysNothingAndNoChangesNothing) {
    InventoryKeys::SetMoney(save(), 10);
    // A stale popup: the weapon was sold already.
    sell->Activate(Template("RoseRivetSabre"), PlayerType::Rose, "RoseRivetSabre");
    sell->ClickYesButton();
    // A refund paid anyway would show as 310. The popup still closes, so Yes does not hang on a
    // sale that cannot happen.
    EXPECT_EQ(InventoryKeys::GetMoney(save()), 10);
    EXPECT_FALSE(sell->isActivated());

    Own(PlayerType::Rose, "RoseRivetSabre", 2, {"KineticBoost1"});
    sell->Activate(Template("RoseRivetSabre"), PlayerType::Rose, "RoseRivetSabre");
    // The same popup, this time for a weapon that is owned, so only the answer No keeps it from
    // being sold.
    sell->ClickNoButton();
    EXPECT_EQ(InventoryKeys::GetMoney(save()), 10);
    EXPECT_EQ(Gems(PlayerType::Rose, "RoseRivetSabre"), std::vector<std::string>{"KineticBoost1"});
    // The gem is still in the weapon; a count of 1 here would mean it exists twice.
    EXPECT_EQ(Count("KineticBoost1"), 0);
    EXPECT_FALSE(sell->isActivated());
}

}  // namespace
