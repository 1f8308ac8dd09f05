// The information hub's talents tab headless: one row per bought line, the empty note, the tabs' order
// without wrapping, the harvester toggle and the stranger overlay.
#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "shops/TalentGemScreensFixture.h"

using namespace game;
using talent_gem_screens_test::TalentGemScreensFixture;

namespace {

// Purchases go in through the perk tree, and the tab is then opened by way of the character
// switcher and the nav bar. The rows are read back from the summary itself, so purchase, category
// choice and row building are checked together. Buy has to come before OpenSummaryOn in a test
// that expects rows.
class UIPerkSummaryTest : public TalentGemScreensFixture {
protected:
    // Marks bought nodes on the tree and in the save, as purchases do.
    void Buy(PlayerType player, Perk::PerkType type, int level) {
        // A failed ASSERT_TRUE returns from Buy alone; the calling test runs on and fails at its
        // own checks.
        Perk* perk = Node(player, type, level);
        ASSERT_TRUE(perk);
        PerkControl* tree = perk->perkControl();
        // The node is selected first because SetCurrentPerkPurchased takes no argument and works
        // on the tree's current selection. No price is passed, so a test needs no tokens.
        tree->PerkClicked(perk);
        tree->SetCurrentPerkPurchased();
    }
    int ShownRows() {
        int n = 0;
        // The list can hold null or inactive rows, so its size says nothing about what is on
        // screen.
        for (const auto& row : summary->perkSummaries())
            if (row && row->gameObject()->activeSelf()) ++n;
        return n;
    }
    void OpenSummaryOn(PlayerType player) {
        // The switcher gets the character first, since the tab lists the talents of the character
        // it holds.
        switcher->Activate(player, UITransitionCharacterSwitcher::CharacterBackground::General);
        bar->Activate(UIInfoNavBar::Button::Perks);
        bar->ClickPerks();
        Step(10);
    }
};

TEST_F(UIPerkSummaryTest, ALineBoughtTwiceIsOneRowAtItsLevel) {
    // Both HP nodes end up bought, so one row per node would give 2 rows where 1 is expected.
    for (int level : {1, 2}) Buy(PlayerType::Rose, Perk::PerkType::HP, level);
    OpenSummaryOn(PlayerType::Rose);
    ASSERT_TRUE(summary->isActivated());
    summary->ClickButton(PerkCategory::Health);
    EXPECT_EQ(ShownRows(), 1);
    EXPECT_FALSE(summary->noPerksInfo->activeSelf());
    // Relies on shown rows being filled from the front of the list.
    const UIPerkSummaryEntry* row = summary->perkSummaries().front().get();
    EXPECT_EQ(row->perkType, Perk::PerkType::HP);
    // With levels 1 and 2 bought, the row carries the name of level 2, the highest.
    EXPECT_EQ(Text(row->description), Perk::GetPerkLocalisedName(Perk::PerkType::HP, 2, false));
    // Nothing was bought in Grid, so the Health row must be hidden again and the note must appear.
    summary->ClickButton(PerkCategory::Grid);
    EXPECT_EQ(ShownRows(), 0);
    EXPECT_TRUE(summary->noPerksInfo->activeSelf());
}

TEST_F(UIPerkSummaryTest, TheTabsRunStatsHealthCombatGridAndStopAtBothEnds) {
    OpenSummaryOn(PlayerType::Rose);
    summary->ClickButton(PerkCategory::Stats);
    // Stats is the left end: wrapping would land on Grid.
    pad->leftEvent.Invoke();
    EXPECT_EQ(summary->currentCategory, PerkCategory::Stats);
    // Four presses to the right from Stats; the repeated Grid is the press that finds no further
    // tab.
    const PerkCategory order[] = {PerkCategory::Health, PerkCategory::Combat, PerkCategory::Grid,
                                  PerkCategory::Grid};
    for (PerkCategory expected : order) {
        pad->rightEvent.Invoke();
        EXPECT_EQ(summary->currentCategory, expected);
    }
    // The tab of the open category is the one that cannot be pressed, here Grid after the loop.
    for (const auto& tab : summary->tabButtons)
        EXPECT_EQ(tab->interactable(), tab->perkCategory != PerkCategory::Grid);
    // The tab survives closing and opening again.
    summary->Deactivate();
    summary->Activate();
    EXPECT_EQ(summary->currentCategory, PerkCategory::Grid);
}

TEST_F(UIPerkSummaryTest, TheHarvesterRowStoresItsToggleForItsCharacter) {
    Buy(PlayerType::Rose, Perk::PerkType::Regen, 1);
    Buy(PlayerType::Rose, Perk::PerkType::Harvester, 1);
    OpenSummaryOn(PlayerType::Rose);
    // The category is asked of Perk, so the test holds wherever the harvester is filed.
    summary->ClickButton(Perk::GetCategory(Perk::PerkType::Harvester));
    UIPerkSummaryEntry* harvester = nullptr;
    // Searched by type, because other bought talents may share the category.
    for (const auto& row : summary->perkSummaries())
        if (row && row->gameObject()->activeSelf() && row->perkType == Perk::PerkType::Harvester)
            harvester = row.get();
    ASSERT_TRUE(harvester);
    ASSERT_TRUE(harvester->toggleGroup->activeSelf());
    EXPECT_TRUE(harvester->toggleRef->isOn) << "never touched: on";
    harvester->toggleRef->SetIsOn(false);
    // The setting is kept per character: Rose's goes off while Wolf's stays on.
    EXPECT_FALSE(CharacterKeys::GetPlayerHarvestEnabled(save(), PlayerType::Rose));
    EXPECT_TRUE(CharacterKeys::GetPlayerHarvestEnabled(save(), PlayerType::Wolf));
    ASSERT_TRUE(Event("mapInfoTalentHarvest"));
    // Event values are text, and a bool is written with a capital letter.
    EXPECT_EQ(Event("mapInfoTalentHarvest")->Value("on"), "False");
}

TEST_F(UIPerkSummaryTest, AStrangerIsCoveredAndTheTabBarCloses) {
    OpenSummaryOn(PlayerType::Rose);
    ASSERT_TRUE(bar->isActivated());
    switcher->currentPlayerType = PlayerType::Doc;
    // Setting the field alone tells no screen; this call makes the overlay and the bar follow the
    // new character.
    switcher->UpdateCharacterDetails(false, false);
    EXPECT_TRUE(unavailable->isActivated());
    EXPECT_FALSE(bar->isActivated());
    // Going back to a known character must undo both changes, with no call to the bar from the
    // test.
    switcher->currentPlayerType = PlayerType::Wolf;
    switcher->UpdateCharacterDetails(false, false);
    EXPECT_TRUE(bar->isActivated());
    EXPECT_FALSE(unavailable->isActivated());
}

}  // namespace
