// The Weapons tab and the gem inventory: sockets a weapon has and lacks, setting a gem from the inventory,
// giving it back (saved together with the weapon's gem list), effect lines without gaps, a displaced gem
// returning to the inventory, and the inventory's tiles, order and faded empties.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "items/CraftedGem.h"
#include "shops/weapons/WeaponScreensFixture.h"

using namespace game;
using weapon_screens_test::WeaponScreensFixture;

namespace {

// A weapon is put in the save and equipped, then the tab is opened on it. Clicking an empty socket
// opens the inventory, where a gem's tile fills that socket; clicking a filled one hands the gem
// back. Tests follow a gem through three places that must agree: the weapon's gem list, the
// inventory count and the stored save text.
class UIWeaponInfoTest : public WeaponScreensFixture {
protected:
    // The weapon has to be owned and equipped before the tab opens, since the tab shows the
    // equipped weapon of the switcher's character.
    void OpenTabWith(const std::string& weapon, int sockets, std::vector<std::string> gems = {}) {
        Own(PlayerType::Rose, weapon, sockets, std::move(gems));
        CharacterKeys::SetEquippedWeapon(save(), PlayerType::Rose, weapon, false);
        switcher->Activate(PlayerType::Rose, UITransitionCharacterSwitcher::CharacterBackground::General);
        tab->Activate();
        Step(30);
    }
    // No bounds check: the tab has three sockets, so i runs from 0 to 2. The pointer stays owned
    // by the tab.
    UIItemSocket* Socket(int i) { return tab->itemSockets[static_cast<size_t>(i)].get(); }
    std::string Line(int i) { return Text(tab->weaponGemEffects[static_cast<size_t>(i)]); }
    static std::string Description(const std::string& gem) {
        // The loaded gem is used without a null check, so the name must be that of an existing
        // gem.
        return CraftedGem::LoadCraftedGem(gem)->GetLocalizedDescription();
    }
    static std::string NoSpaces(std::string s) {
        // Stored text is compared without spaces, so a search for a name followed by its count
        // matches whether or not the writer puts a space after the colon.
        s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
        return s;
    }
};

TEST_F(UIWeaponInfoTest, ATwoSocketWeaponOnAThreeSocketTabLeavesTheThirdAsNoSlot) {
    OpenTabWith("RoseRivetSabre", 2);
    ASSERT_EQ(tab->itemSockets.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Sockets 0 and 1 are open and empty; socket 2 is beyond the weapon's two, so it is locked
        // and has a picture of its own.
        EXPECT_EQ(Socket(i)->GetIsLocked(), i == 2) << i;
        EXPECT_EQ(Socket(i)->image->sprite(), i == 2 ? Socket(i)->noSlotSprite : Socket(i)->noItemSprite)
            << i;
    }
    EXPECT_TRUE(tab->itemSocketsLabel->gameObject()->activeSelf());
    Socket(2)->Click();
    EXPECT_FALSE(inventory->isActivated()) << "the missing socket ignores clicks";

    // The switch covers sockets as a whole: even the two the weapon has are locked and the label
    // goes away. The tab shows the change after UpdatePlayer.
    CharacterKeys::SetWeaponSocketsEnabled(save(), false, false);
    tab->UpdatePlayer();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Socket(i)->GetIsLocked()) << i;
    EXPECT_FALSE(tab->itemSocketsLabel->gameObject()->activeSelf());
}

TEST_F(UIWeaponInfoTest, AGemPickedForAnEmptySocketFillsItAfterAQuarterSecondAndIsSaved) {
    // Two held, so after one is used a count of 1 can be told from an emptied tile.
    Hold({{"KineticBoost1", 2}}, true);
    OpenTabWith("RoseRivetSabre", 2);
    Socket(0)->Click();
    ASSERT_TRUE(inventory->isActivated());
    EXPECT_EQ(tab->currentSocket.get(), Socket(0)) << "the clicked socket stays marked";
    UIItem* tile = inventory->GetUIItemFor("KineticBoost1");
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->currentQuantity(), 2);
    // Taken before the click, to recognise the gem's picture later in the socket.
    const auto gemIcon = tile->icon->sprite();
    ASSERT_TRUE(gemIcon);
    tile->Click();
    // The inventory count drops at once; only the socket's picture waits.
    EXPECT_EQ(tile->currentQuantity(), 1);
    const engine::AnalyticsEvent* event = Event("gemInserted");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Value("gem"), "KineticBoost1");
    EXPECT_EQ(event->Value("weapon"), "RoseRivetSabre");
    EXPECT_FALSE(inventory->isActivated());
    Step(6);  // 0.1 s
    // At 0.1 s the quarter second has not passed. The next 60 steps bring the total to 1.1 s, well
    // beyond it.
    EXPECT_NE(Socket(0)->image->sprite(), gemIcon);
    Step(60);
    EXPECT_EQ(Socket(0)->image->sprite(), gemIcon);
    EXPECT_EQ(Gems(PlayerType::Rose, "RoseRivetSabre"), std::vector<std::string>{"KineticBoost1"});
    EXPECT_EQ(Count("KineticBoost1"), 1);
    // Reads the stored text as well as the live values: the weapon must hold the gem and the
    // inventory must be down to 1 in what was written.
    EXPECT_NE(StoredString(CharacterKeys::WeaponsKey(PlayerType::Rose)).find("KineticBoost1"),
              std::string::npos);
    EXPECT_NE(NoSpaces(StoredString("CRAFTED_ITEM_INVENTORY")).find("KineticBoost1\":1"), std::string::npos);
    EXPECT_EQ(Line(0), Description("KineticBoost1"));
}

TEST_F(UIWeaponInfoTest, AFilledSocketGivesItsGemBackInTheSameSaveAsTheWeaponsNewList) {
    OpenTabWith("RoseRivetSabre", 2, {"KineticBoost1"});
    // Stores the state with the gem in its socket, so the later search of the stored text can tell
    // an updated list from the old one.
    save().Save();
    Step(2);
    ASSERT_FALSE(Socket(0)->IsEmpty());
    Socket(0)->Click();
    // A change right away packs whatever the last save asked for: both must show the gem out.
    save().SetInt("PROBE", 1);
    EXPECT_EQ(StoredString(CharacterKeys::WeaponsKey(PlayerType::Rose)).find("KineticBoost1"),
              std::string::npos);
    // Both entries must change together. If only the weapon's list were stored the gem would be
    // lost; if only the inventory were, it would exist twice.
    EXPECT_NE(NoSpaces(StoredString("CRAFTED_ITEM_INVENTORY")).find("KineticBoost1\":1"), std::string::npos);
    EXPECT_TRUE(Socket(0)->IsEmpty());
    EXPECT_EQ(Count("KineticBoost1"), 1);
    EXPECT_TRUE(Gems(PlayerType::Rose, "RoseRivetSabre").empty());
    EXPECT_FALSE(inventory->isActivated()) << "giving back does not open the inventory";
    EXPECT_EQ(Line(0), engine::Localization::Get("UI/NoGemAssigned"));
}

TEST_F(UIWeaponInfoTest, EffectLinesListTheSocketedGemsWithoutGaps) {
    OpenTabWith("RoseLanternKatana", 3, {"KineticBoost1", "LifeBoost1", "MentalFortitude"});
    Socket(1)->Click();  // gives LifeBoost1 back: gems in sockets 0 and 2
    ASSERT_TRUE(Socket(1)->IsEmpty());
    EXPECT_EQ(Line(0), Description("KineticBoost1"));
    EXPECT_EQ(Line(1), Description("MentalFortitude"));
    EXPECT_EQ(Line(2), engine::Localization::Get("UI/NoGemAssigned"));
    // The saved list is packed the same way, two names with no placeholder for the empty socket.
    EXPECT_EQ(Gems(PlayerType::Rose, "RoseLanternKatana"),
              (std::vector<std::string>{"KineticBoost1", "MentalFortitude"}));
}

TEST_F(UIWeaponInfoTest, AGemDisplacedFromItsSocketReturnsToTheInventory) {
    Hold({{"LifeBoost1", 1}}, true);
    OpenTabWith("RoseRivetSabre", 2, {"KineticBoost1"});
    // Socket 0 is marked and the inventory opened by hand, because a click on the filled socket
    // would give its gem back first.
    tab->MoveSelectedSocketIndicator(0);
    inventory->ActivateForWeaponSockets();
    UIItem* life = inventory->GetUIItemFor("LifeBoost1");
    ASSERT_TRUE(life);
    life->Click();
    // A straight swap: LifeBoost1 goes from 1 held to 0, KineticBoost1 from 0 to 1.
    EXPECT_EQ(Gems(PlayerType::Rose, "RoseRivetSabre"), std::vector<std::string>{"LifeBoost1"});
    EXPECT_EQ(Count("LifeBoost1"), 0);
    EXPECT_EQ(Count("KineticBoost1"), 1) << "the gem that left the socket";
}

TEST_F(UIWeaponInfoTest, TheInventoryHasATilePerRecipeMostHeldFirstAndEmptiesFaded) {
    Hold({{"KineticBoost1", 1}, {"LifeBoost1", 3}}, true);
    OpenTabWith("RoseRivetSabre", 2);
    Socket(1)->Click();
    ASSERT_TRUE(inventory->isActivated());
    // Tiles come from the recipes and not from what is held: two kinds of gem held, still at least
    // twelve tiles.
    const size_t recipes = inventory->RecipeGemIds().size();
    EXPECT_GE(recipes, 12u);
    ASSERT_EQ(inventory->uiItems.size(), recipes);
    UIItem* first = inventory->uiItems[0].get();
    UIItem* second = inventory->uiItems[1].get();
    UIItem* third = inventory->uiItems[2].get();
    // Ordered by quantity, 3 then 1 then 0, although KineticBoost1 was listed first.
    EXPECT_EQ(first->currentQuantity(), 3);
    EXPECT_EQ(inventory->GetUIItemFor("LifeBoost1"), first);
    EXPECT_EQ(second->currentQuantity(), 1);
    EXPECT_EQ(third->currentQuantity(), 0);
    EXPECT_FLOAT_EQ(first->opacity(), 1.0f);
    EXPECT_FLOAT_EQ(third->opacity(), UIItem::kEmptyOpacity);
    third->Click();
    EXPECT_TRUE(inventory->isActivated()) << "a gem not held does nothing";
    EXPECT_TRUE(Socket(1)->IsEmpty());
    // Takes the only KineticBoost1. The same tile is read afterwards, so it must stay in place and
    // fade, not vanish.
    second->Click();
    EXPECT_FLOAT_EQ(second->opacity(), UIItem::kEmptyOpacity) << "the last one taken";
}

TEST_F(UIWeaponInfoTest, TheWeaponsTabOpensItAndTheSwitchersBackClosesItWithTheInventory) {
    // No weapon is set up here; the one Rose has equipped from the start must offer an open first
    // socket.
    switcher->Activate(PlayerType::Rose, UITransitionCharacterSwitcher::CharacterBackground::General);
    bar->Activate();
    bar->ClickWeapons();
    Step(10);
    EXPECT_TRUE(tab->isActivated());
    // Choosing another tab closes this one, so it is opened again before the back button is tried.
    bar->ClickSummary();
    EXPECT_FALSE(tab->isActivated());
    EXPECT_TRUE(summary->isActivated());
    bar->ClickWeapons();
    Step(10);
    Socket(0)->Click();
    ASSERT_TRUE(inventory->isActivated());
    // One press closes the tab and the inventory above it, not the inventory alone.
    switcher->ClickedBackButton();
    EXPECT_FALSE(tab->isActivated());
    EXPECT_FALSE(inventory->isActivated());
}

}  // namespace
