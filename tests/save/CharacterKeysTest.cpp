// Tests of the per-character save keys: statistics records, powers, weapons, tokens, coins and victories.
#include "save/CharacterKeys.h"

#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "engine/core/Log.h"
#include "save/InventoryKeys.h"
#include "save/SaveJson.h"

using game::CharacterInfo;
using game::CharacterKeys;
using game::InventoryKeys;
using game::PlayerType;
using game::WeaponInfo;

namespace {

// Drives CharacterKeys, and InventoryKeys for refunded gems, against the save that SaveFixture
// provides. Results are checked through the getters, by raw key, and in the packed text held by
// ZQPlayerPrefs, which shows whether a call really saved or only changed the values in memory.
// Weapon() builds the records for the weapon test and Stored() fetches the packed strings.
class CharacterKeysTest : public save_test::SaveFixture {
protected:
    WeaponInfo Weapon(const std::string& name, std::vector<std::string> gems = {}) {
        WeaponInfo w;
        w.weaponName = name;
        // The slots are counted before the list is moved away on the next line; after the move its
        // size could no longer be relied on. Two gems give two slots.
        w.numItemSlots = static_cast<int>(gems.size());
        w.itemIDs = std::move(gems);
        return w;
    }
    // Reads the stored settings, not the live dictionary, so a change that has not been saved does
    // not show up here.
    std::string Stored() { return game::ZQPlayerPrefs::GetString(game::SaveControl::masterStringKey(), ""); }
};

TEST_F(CharacterKeysTest, KeysAreBuiltFromThePlayerTypeName) {
    EXPECT_EQ(CharacterKeys::StatsKey(PlayerType::Rose), "Rose_STATS");
    EXPECT_EQ(CharacterKeys::WeaponsKey(PlayerType::Rose), "WEAPONS-Rose");
    EXPECT_EQ(CharacterKeys::TokensKey(PlayerType::Rose), "TokensEarned_Rose");
    EXPECT_EQ(CharacterKeys::PowerSlotKey(PlayerType::Seven, 4), "Seven_PowerName_4");
    // This key has the player name in capitals, unlike the ones above.
    EXPECT_EQ(CharacterKeys::HarvestEnabledKey(PlayerType::Rose), "HARVEST_ENABLED_ROSE");
    EXPECT_TRUE(CharacterKeys::GetPlayerHarvestEnabled(save(), PlayerType::Wolf)) << "on while absent";
}

TEST_F(CharacterKeysTest, StatisticsRecordRoundTripsAndTakesTheTemplatesBaseHealth) {
    EXPECT_FALSE(CharacterKeys::LoadPlayerStats(save(), PlayerType::Servitor));
    CharacterInfo info;
    info.playerType = PlayerType::Rose;
    // The base maximum health is left unset so that the load has to fill it in from the character
    // template.
    info.maxHealth = 130;
    info.weaponName = "Cleaver";
    CharacterKeys::SavePlayerStats(save(), info, false);
    EXPECT_TRUE(save().GetBool("HAS_STATS_Rose"));

    auto loaded = CharacterKeys::LoadPlayerStats(save(), PlayerType::Rose);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->maxHealth, 130);
    EXPECT_EQ(loaded->baseMaxHealth, CharacterKeys::GetPlayerBaseMaxHealth(PlayerType::Rose));
    EXPECT_GT(loaded->baseMaxHealth, 0);
    EXPECT_NE(Stored().find("Rose_STATS"), std::string::npos) << "the repaired record is saved at once";

    // "NONE" is stored and returned as an ordinary name. A player with no statistics record, such
    // as Servitor, gives an empty string instead.
    CharacterKeys::SetEquippedWeapon(save(), PlayerType::Rose, "NONE", false);
    EXPECT_EQ(CharacterKeys::GetEquippedWeapon(save(), PlayerType::Rose), "NONE");
    EXPECT_EQ(CharacterKeys::GetEquippedWeapon(save(), PlayerType::Servitor), "");
    EXPECT_EQ(CharacterKeys::GetPlayerBaseMaxHealth(PlayerType::Servitor), 0);
}

TEST_F(CharacterKeysTest, BuyingAPowerThatIsAlreadyOwnedChangesNothingAndDoesNotSave) {
    // A Doc who owns no power yet (a fresh save gives him his defaults).
    save().SetString(CharacterKeys::PowersKey(PlayerType::Doc), "");
    save().SetString(CharacterKeys::PowersUnlockedKey(PlayerType::Doc), "");
    // An empty stored text reads as no list at all, not as a list without entries.
    EXPECT_FALSE(CharacterKeys::GetPurchasedSpecialPowers(save(), PlayerType::Doc));
    CharacterKeys::PurchaseSpecialPower(save(), PlayerType::Doc, "Overwatch", true);
    EXPECT_TRUE(CharacterKeys::GetPowerUnlocked(save(), PlayerType::Doc, "Overwatch"));
    EXPECT_EQ(CharacterKeys::GetPurchasedSpecialPowers(save(), PlayerType::Doc),
              (std::vector<std::string>{"Overwatch"}));

    // The marker exists only in memory. If either purchase below saved, the marker would reach the
    // stored text and the comparison would fail. The second purchase shows that an empty power
    // name is ignored as well.
    save().SetString("UNSAVED_MARKER", "x");
    std::string before = Stored();
    CharacterKeys::PurchaseSpecialPower(save(), PlayerType::Doc, "Overwatch", true);
    CharacterKeys::PurchaseSpecialPower(save(), PlayerType::Doc, "", true);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(CharacterKeys::GetAllUnlockedPowers(save(), PlayerType::Doc).size(), 1u);
}

TEST_F(CharacterKeysTest, RemovingASharedWeaponNameRemovesTheLaterRecordAndRefundsItsGems) {
    // Two records share the name Injector but carry different gems, so the test can tell which one
    // was removed.
    CharacterKeys::SetWeapons(
        save(), PlayerType::Doc,
        {Weapon("Injector", {"RubyChip"}), Weapon("Longshot"), Weapon("Injector", {"Opal", "Opal"})});
    engine::LogCapture log;
    CharacterKeys::RemoveWeapon(save(), "Injector", PlayerType::Doc, false, true);
    auto left = CharacterKeys::GetWeapons(save(), PlayerType::Doc);
    ASSERT_TRUE(left);
    ASSERT_EQ(left->size(), 2u);
    // The first Injector keeps its RubyChip, and both Opals of the removed one are counted in the
    // inventory.
    EXPECT_EQ((*left)[0].itemIDs, (std::vector<std::string>{"RubyChip"}));
    auto crafted = InventoryKeys::GetCraftedItemsInInventory(save());
    ASSERT_NE(crafted.Find("Opal"), nullptr);
    EXPECT_EQ(*crafted.Find("Opal"), 2);
    EXPECT_TRUE(log.Contains("--- removing weapon: Injector"));

    // An unknown name is only logged; the two remaining weapons stay.
    CharacterKeys::RemoveWeapon(save(), "Nothing", PlayerType::Doc, false, false);
    EXPECT_TRUE(log.Contains("couldnt find weapon to remove: Nothing"));
    CharacterKeys::AddWeapon(save(), Weapon("Longshot", {"Extra"}), PlayerType::Doc);
    EXPECT_EQ(CharacterKeys::GetWeapons(save(), PlayerType::Doc)->size(), 2u) << "a known name is not added";
    // The Longshot already owned still has no gems, so the refused record did not overwrite it
    // either.
    EXPECT_EQ(CharacterKeys::GetWeaponInfoFor(save(), PlayerType::Doc, "Longshot")->itemIDs.size(), 0u);
}

TEST_F(CharacterKeysTest, ATopUpReachesTheCapButNeverLowersAPlayersCoins) {
    struct Case {
        int held, expect;
    };
    // With 4 held, adding 10 would make 14, which is cut to the cap of 10. With 15 held the player
    // is already above the cap and keeps all 15.
    for (const Case& c : {Case{0, 10}, Case{4, 10}, Case{10, 10}, Case{15, 15}}) {
        save().SetInt(CharacterKeys::JusticeKey(PlayerType::Doc), c.held);
        CharacterKeys::TopUpJusticeCoins(save(), PlayerType::Doc, 10, 10);
        EXPECT_EQ(CharacterKeys::GetJusticeCoins(save(), PlayerType::Doc), c.expect) << c.held;
    }
}

TEST_F(CharacterKeysTest, TokensAndCoinsStayWithinTheirBounds) {
    CharacterKeys::SetTokenCount(save(), PlayerType::Seven, 30, false);
    // 30 less 50 would be -20; the count stops at 0.
    CharacterKeys::AddTokensForPlayer(save(), PlayerType::Seven, -50, false);
    EXPECT_EQ(CharacterKeys::GetTokenCount(save(), PlayerType::Seven), 0);
    // The grant reaches Seven, whose count is 0, as well as Rose, who had no count set.
    CharacterKeys::AddTokensAll(save(), 2, false);
    EXPECT_EQ(CharacterKeys::GetTokenCount(save(), PlayerType::Rose), 2);
    EXPECT_EQ(CharacterKeys::GetTokenCount(save(), PlayerType::Seven), 2);

    // Five coins against a maximum of 3 leave 3, and taking 9 away further down stops at 0 instead
    // of -6.
    CharacterKeys::AddJusticeCoins(save(), PlayerType::Rose, 5, 3);
    EXPECT_EQ(CharacterKeys::GetJusticeCoins(save(), PlayerType::Rose), 3);
    CharacterKeys::JusticeCoinPickedUp(save(), PlayerType::Rose, 3);
    EXPECT_EQ(CharacterKeys::GetJusticeCoins(save(), PlayerType::Rose), 3) << "at the maximum it stays";
    CharacterKeys::AddJusticeCoins(save(), PlayerType::Rose, -9, 3);
    EXPECT_EQ(CharacterKeys::GetJusticeCoins(save(), PlayerType::Rose), 0);

    CharacterKeys::AddVictory(save(), PlayerType::Wolf);
    // The first victory needs no counter set up beforehand, so two calls give 2.
    CharacterKeys::AddVictory(save(), PlayerType::Wolf);
    EXPECT_EQ(save().GetInt("Wolf-VICTORIES"), 2);
}

TEST_F(CharacterKeysTest, OneShotFlagsReadTrueOnceAndSave) {
    EXPECT_FALSE(CharacterKeys::GetPowerAvailPopupAndReset(save()));
    CharacterKeys::SetShowPowersAvail(save(), true);
    EXPECT_TRUE(CharacterKeys::GetPowerAvailPopupAndReset(save()));
    EXPECT_FALSE(CharacterKeys::GetPowerAvailPopupAndReset(save()));
    // The reset itself must be saved, or the popup would return in the next run. The packed text
    // holds the name, an exclamation mark and 0 for false.
    EXPECT_NE(
        game::ZQPlayerPrefs::GetString(game::SaveControl::masterBoolKey(), "").find("ShowPowersAvail!0"),
        std::string::npos);
}

}  // namespace
