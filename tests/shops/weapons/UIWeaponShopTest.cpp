// The armoury: the stock (available names of the character's list, cheapest first, six tiles, locked names
// kept back until a chapter unlocks them), buying with exact and short credits, the equip popup and when the
// purchase is saved, equipping an owned weapon, sell buttons, stat requirements, greetings and the badge.
#include <gtest/gtest.h>

#include "campaign/graph/MapChapterGroup.h"
#include "combat/Weapon.h"
#include "engine/content/TemplateLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "shops/weapons/WeaponScreensFixture.h"

using namespace game;
using weapon_screens_test::WeaponScreensFixture;

namespace {

using UIWeaponShopTest = WeaponScreensFixture;
using State = UIPowerPurchaseButtonAppearance::State;

// Eight names, two more than the armoury has tiles, so the cut to six can be seen. The expected
// order is worked out from the templates' prices, not taken from this list.
const std::vector<std::string> kRoseStock = {
    "RoseAntiqueDotanuki", "RoseHarbourMachete", "RoseRivetSabre",     "RoseNightshadeTanto",
    "RoseStormCleaver",    "RoseLanternKatana",  "RoseGlassfangBlade", "RoseWardenGreatsword"};

TEST_F(UIWeaponShopTest, EightAvailableWeaponsShowTheSixCheapestCheapestFirst) {
    // Stored back to front, so a stock that merely kept the order of the list would fail.
    CharacterKeys::SetAvailableWeapons(save(), {kRoseStock.rbegin(), kRoseStock.rend()});
    CharacterKeys::MakeWeaponAvailable(save(), "WolfScrapRevolver");  // another character's
    OpenArmouryOn(PlayerType::Rose);
    const auto shown = ShownStock();
    ASSERT_EQ(shown.size(), 6u);
    // Pairs sort by cost and then by name, which makes the expected order definite even when two
    // prices are equal.
    std::vector<std::pair<int, std::string>> all;
    for (const auto& name : kRoseStock) all.emplace_back(Template(name)->cost, name);
    std::sort(all.begin(), all.end());
    // The first six of the eight sorted pairs. The ASSERT on the size above keeps the tile index
    // within both lists.
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], all[i].second) << "tile " << i;
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "WolfScrapRevolver"), shown.end());
}

TEST_F(UIWeaponShopTest, ALockedWeaponIsOfferedOnlyOnceAChapterMakesItAvailable) {
    // Read before the test changes anything: these are the names a new save starts with.
    const auto available = CharacterKeys::GetAllAvailableWeapons(save());
    ASSERT_TRUE(available);
    for (const char* name : {"RoseHarbourMachete", "WolfScrapRevolver", "SevenHaloCirclet"})
        EXPECT_NE(std::find(available->begin(), available->end(), name), available->end()) << name;
    EXPECT_EQ(std::find(available->begin(), available->end(), "RoseWardenGreatsword"), available->end());
    // Plenty of credits, so the greatsword's absence cannot be a matter of price.
    InventoryKeys::SetMoney(save(), 100000);
    OpenArmouryOn(PlayerType::Rose);
    EXPECT_EQ(Tile("RoseWardenGreatsword"), nullptr);
    armoury->Deactivate();

    // The second chapter's map unlocks it.
    engine::SceneObject* chapter = engine::TemplateLoader::Load("Prefabs/ChapterGroups/Chapter2Group");
    ASSERT_TRUE(chapter);
    const auto* unlocker = chapter->GetComponent<ChapterResourceUnlocker>();
    ASSERT_TRUE(unlocker);
    // A bare object receives the chapter's weapon list, so the unlocker runs without the rest of
    // the chapter group.
    auto* placed = engine::SceneObject::Create("Chapter")->AddComponent<ChapterResourceUnlocker>();
    placed->weaponsAvailable = unlocker->weaponsAvailable;
    Step();
    // The two dearest are beyond the six tiles; the locked one shows among a short stock.
    CharacterKeys::SetAvailableWeapons(save(), {"RoseAntiqueDotanuki"});
    // Started only after the list was cut to one name; the other way round the cut would wipe out
    // what the unlocker adds.
    placed->Start();
    Step(30);
    OpenArmouryOn(PlayerType::Rose);
    EXPECT_EQ(ShownStock(), (std::vector<std::string>{"RoseAntiqueDotanuki", "RoseWardenGreatsword"}));
}

TEST_F(UIWeaponShopTest, ExactCreditsBuyLeavingNoneAndOneLessRefusesSilently) {
    const int price = Template("RoseRivetSabre")->cost;
    struct Case {
        int credits;
        State state;
        bool buys;
    };
    // One credit short and the exact price, the two sides of the boundary. The refused case comes
    // first, so no event from a successful purchase is on record when its absence is checked.
    for (const Case& c : {Case{price - 1, State::TooExpensive, false}, Case{price, State::Purchase, true}}) {
        InventoryKeys::SetMoney(save(), c.credits);
        OpenArmouryOn(PlayerType::Rose);
        UIShopWeapon* tile = Tile("RoseRivetSabre");
        ASSERT_TRUE(tile) << c.credits;
        EXPECT_EQ(tile->buttonAppearance->state(), c.state) << c.credits;
        EXPECT_EQ(tile->purchaseButton->interactable(), c.buys) << c.credits;
        // Calls the handler directly even when the button cannot be pressed, so the handler itself
        // has to refuse.
        tile->ClickPurchaseButton();  // as a click that reached it
        EXPECT_EQ(InventoryKeys::GetMoney(save()), c.buys ? 0 : c.credits);
        // An empty list means owned: a new weapon has no gems, while a weapon not owned gives a
        // one-entry marker.
        EXPECT_EQ(Gems(PlayerType::Rose, "RoseRivetSabre").empty(), c.buys) << "owned after a purchase";
        EXPECT_EQ(bought->isActivated(), c.buys);
        EXPECT_EQ(Event("mapArmouryPurchase") != nullptr, c.buys);
        // Popup and armoury are closed so that the second case opens on its own credits. A No
        // leaves the equipped weapon alone.
        if (bought->isActivated()) bought->ClickNoButton();
        armoury->Deactivate();
        Step(30);
    }
}

TEST_F(UIWeaponShopTest, APurchasePlaysRecordsAndAsksButIsSavedOnlyByYesOrOnClosing) {
    const int price = Template("RoseRivetSabre")->cost;
    // 50 more than the price, so the balance after buying is a known number that is not 0.
    InventoryKeys::SetMoney(save(), price + 50);
    save().Save();
    OpenArmouryOn(PlayerType::Rose);
    // Taken from what was written, not from the live save; the two differ between a purchase and
    // the next save.
    const std::string storedMoney = Stored(SaveControl::masterIntKey(), "MONEY");
    ASSERT_EQ(storedMoney, std::to_string(price + 50));
    // Counted as a difference, since the sound may have played before the purchase.
    const int purchasesBefore = Played("Confirm");
    Tile("RoseRivetSabre")->ClickPurchaseButton();
    EXPECT_EQ(Played("Confirm"), purchasesBefore + 1) << "the \"Purchase\" group";
    const engine::AnalyticsEvent* event = Event("mapArmouryPurchase");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Value("player"), "Rose");
    EXPECT_EQ(event->Value("weapon"), "RoseRivetSabre");
    ASSERT_TRUE(bought->isActivated());
    // The live save has already paid, but the stored balance must still be the old one and the old
    // weapon must stay equipped.
    bought->ClickNoButton();
    Step(5);
    EXPECT_EQ(CharacterKeys::GetEquippedWeapon(save(), PlayerType::Rose), "RoseAntiqueDotanuki");
    EXPECT_EQ(Stored(SaveControl::masterIntKey(), "MONEY"), storedMoney) << "No saves nothing";
    armoury->Deactivate();
    Step(5);
    // Price plus 50, less the price, leaves 50, written only when the armoury closes.
    EXPECT_EQ(Stored(SaveControl::masterIntKey(), "MONEY"), "50") << "closing saves the purchase";

    // Another purchase answered Yes equips and saves at once.
    InventoryKeys::SetMoney(save(), 1000);
    OpenArmouryOn(PlayerType::Rose);
    Tile("RoseHarbourMachete")->ClickPurchaseButton();
    // The armoury stays open this time, so the new stored balance comes from the Yes and not from
    // closing.
    bought->ClickYesButton();
    Step(5);
    EXPECT_EQ(CharacterKeys::GetEquippedWeapon(save(), PlayerType::Rose), "RoseHarbourMachete");
    EXPECT_EQ(Stored(SaveControl::masterIntKey(), "MONEY"),
              std::to_string(1000 - Template("RoseHarbourMachete")->cost));
    EXPECT_TRUE(Event("mapArmouryPurchaseEquip"));
}

TEST_F(UIWeaponShopTest, OwnedWeaponsEquipFromTheirTileAndSellableOnesShowTheSellButton) {
    Own(PlayerType::Rose, "RoseRivetSabre", 2);
    // No credits at all: equipping an owned weapon must cost nothing.
    InventoryKeys::SetMoney(save(), 0);
    OpenArmouryOn(PlayerType::Rose);
    UIShopWeapon* sabre = Tile("RoseRivetSabre");
    UIShopWeapon* old = Tile("RoseAntiqueDotanuki");
    ASSERT_TRUE(sabre && old);
    EXPECT_EQ(old->buttonAppearance->state(), State::IsEquipped);
    // The equipped tile is also set apart by its background, in the tile's own colour for that
    // state.
    EXPECT_EQ(old->backgroundImage->color(), old->backgroundColorEquipped);
    EXPECT_FALSE(old->GetSellButtonEnabled()) << "not sellable, also when equipped and owned";
    EXPECT_EQ(sabre->buttonAppearance->state(), State::CanEquip);
    EXPECT_TRUE(sabre->GetSellButtonEnabled());
    // The one button buys or equips depending on the tile's state; with CanEquip it equips.
    sabre->ClickPurchaseButton();
    EXPECT_EQ(CharacterKeys::GetEquippedWeapon(save(), PlayerType::Rose), "RoseRivetSabre");
    EXPECT_TRUE(Event("mapArmouryEquip"));
    EXPECT_EQ(sabre->buttonAppearance->state(), State::IsEquipped);
    EXPECT_TRUE(sabre->GetSellButtonEnabled()) << "a sellable weapon sells also when equipped";
    // Only one weapon is equipped at a time, so the old tile has to change although it was not the
    // one clicked.
    EXPECT_EQ(old->buttonAppearance->state(), State::CanEquip);
    EXPECT_FALSE(Tile("RoseHarbourMachete")->GetSellButtonEnabled()) << "not owned";
}

TEST_F(UIWeaponShopTest, AStatRequirementNotMetShowsItAndRefusesClickAndPad) {
    // More than the price, so only the stat can be the reason for the refusal.
    InventoryKeys::SetMoney(save(), 100000);
    OpenArmouryOn(PlayerType::Rose);
    UIShopWeapon* cleaver = Tile("RoseStormCleaver");
    ASSERT_TRUE(cleaver);
    EXPECT_EQ(cleaver->buttonAppearance->state(), State::NeedsRequiredStat);
    // 18 is refused and 14 is met, so Rose's strength lies from 14 to 17. Undefined stands for no
    // requirement and passes whatever number comes with it, even 99.
    EXPECT_FALSE(UIShopWeapon::MeetsRequiredStats(PlayerType::Rose, CharacterStat::Strength, 18));
    EXPECT_TRUE(UIShopWeapon::MeetsRequiredStats(PlayerType::Rose, CharacterStat::Strength, 14));
    EXPECT_TRUE(UIShopWeapon::MeetsRequiredStats(PlayerType::Rose, CharacterStat::Undefined, 99));
    cleaver->ClickPurchaseButton();
    // The pad selects by position, so the tile's index is looked up from its pointer.
    for (size_t i = 0; i < armoury->weaponButtons.size(); ++i)
        if (armoury->weaponButtons[i].get() == cleaver) armoury->SelectButtonForGamepad(static_cast<int>(i));
    // The second way to buy: the pad's submit must refuse just as the click did, with credits
    // untouched and no popup.
    armoury->KeySubmit();
    EXPECT_EQ(InventoryKeys::GetMoney(save()), 100000);
    EXPECT_FALSE(bought->isActivated());
}

TEST_F(UIWeaponShopTest, AStrangerShowsUnavailableAndAKnownCharacterWithoutStockComeBackLater) {
    // Doc is the stranger here, and being unknown is checked ahead of the stock: he gets the
    // unavailable text.
    OpenArmouryOn(PlayerType::Doc);
    EXPECT_TRUE(armoury->greetingsScreen->isActive());
    EXPECT_EQ(Text(armoury->greetingsText), engine::Localization::Get("UI/ArmouryUnavailable"));
    // The greeting takes the clicks, so none reach the tiles beneath it.
    EXPECT_TRUE(armoury->greetingsCanvasGroup->blocksRaycasts);
    armoury->Deactivate();
    // Only a weapon of Rose's is on offer, which leaves Wolf, who is known, with an empty stock.
    CharacterKeys::SetAvailableWeapons(save(), {"RoseAntiqueDotanuki"});
    OpenArmouryOn(PlayerType::Wolf);
    EXPECT_TRUE(armoury->greetingsScreen->isActive());
    EXPECT_EQ(Text(armoury->greetingsText), engine::Localization::Get("UI/ArmouryComeBackLater"));
    EXPECT_TRUE(ShownStock().empty());
    // Changes character with the armoury open: the greeting must go and the same list now gives
    // one tile.
    PickCharacter(PlayerType::Rose);
    Step(30);
    EXPECT_FALSE(armoury->greetingsScreen->isActive());
    EXPECT_EQ(ShownStock(), std::vector<std::string>{"RoseAntiqueDotanuki"});
    // The coin read-out fades away while a greeting speaks over the open armoury and comes back with the
    // stock.
    auto* coins = armoury->coinDisplay->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(coins, nullptr);
    EXPECT_NEAR(coins->alpha, 1.0f, 1e-4f);
    PickCharacter(PlayerType::Doc);
    // Four steps land in the middle of the fade. An alpha strictly between 0 and 1 shows that the
    // read-out fades and does not jump.
    Step(4);
    EXPECT_GT(coins->alpha, 0.0f);
    EXPECT_LT(coins->alpha, 1.0f);
    // Enough further steps for the fade to finish.
    Step(30);
    EXPECT_NEAR(coins->alpha, 0.0f, 1e-4f);
    PickCharacter(PlayerType::Rose);
    Step(30);
    EXPECT_NEAR(coins->alpha, 1.0f, 1e-4f);
}

TEST_F(UIWeaponShopTest, TheBadgeAsksForAnAffordableAvailableWeaponNobodyOwns) {
    // The price the credits are measured against, taken from the template so the test follows a
    // price change.
    const int cheapest = Template("RoseHarbourMachete")->cost;
    struct Case {
        int credits;
        std::vector<std::string> available;
        bool affordable;
    };
    // No credits, the exact price, and one below it bracket the limit. In the last case 100000
    // credits buy nothing new, because each listed weapon already has an owner.
    const Case cases[] = {{0, {"RoseHarbourMachete"}, false},
                          {cheapest, {"RoseHarbourMachete"}, true},
                          {cheapest - 1, {"RoseHarbourMachete"}, false},
                          {100000, {"RoseAntiqueDotanuki", "WolfChokeGun"}, false}};  // owned already
    for (const Case& c : cases) {
        InventoryKeys::SetMoney(save(), c.credits);
        CharacterKeys::SetAvailableWeapons(save(), c.available);
        // Asked without opening the armoury, so the answer has to come from the save and the
        // templates and not from filled tiles.
        EXPECT_EQ(armoury->PlayerCanAffordAWeapon(), c.affordable) << c.credits << " " << c.available.front();
    }
}

TEST_F(UIWeaponShopTest, PadMovesStopAtTheFirstAndTheLastFilledTile) {
    // Three of the six tiles are filled, so the last filled index is 2 and the last tile's would
    // be 5.
    CharacterKeys::SetAvailableWeapons(save(),
                                       {"RoseAntiqueDotanuki", "RoseHarbourMachete", "RoseRivetSabre"});
    OpenArmouryOn(PlayerType::Rose);
    // Already at the first tile, so the selection stays at 0 and does not wrap to the end.
    armoury->KeyUp();
    EXPECT_EQ(armoury->currentSelectedWeaponIndex, 0);
    // Five presses give 1, 2, 2, 2, 2: the selection stops at the last weapon and neither enters
    // the empty tiles nor wraps.
    for (int i = 0; i < 5; ++i) armoury->KeyDown();
    EXPECT_EQ(armoury->currentSelectedWeaponIndex, 2);
}

}  // namespace
