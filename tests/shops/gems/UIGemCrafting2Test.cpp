// The refinery headless: a recipe is refinable exactly when the shards cover it, owned counts take loose
// and socketed gems, refining pays and shows the gem, and the meltdown button waits for its unlock.
#include <gtest/gtest.h>

#include "items/Recipe.h"
#include "save/WeaponInfo.h"
#include "shops/TalentGemScreensFixture.h"

using namespace game;
using talent_gem_screens_test::TalentGemScreensFixture;

namespace {

// Drives the refinery from shard counts and items written to the save, then checks both what the
// screen shows and what refining writes back. Open turns the switcher to its refinery case and
// activates the screen, which picks up whatever the save holds by then. Changes made while the
// screen is open need RefreshMenu and some steps before the rows are read. KineticBoost1, at three
// yellow shards and one red, is the sample recipe.
class UIGemCrafting2Test : public TalentGemScreensFixture {
protected:
    // The save can only be added to here, so the target becomes a difference: going from 9 held to
    // 3 adds -6.
    void SetShards(GemColour c, int n) { InventoryKeys::AddGemShards(save(), c, n - Shards(c), false); }
    void Open() {
        switcher->ActivateSpecialCase(UITransitionCharacterSwitcher::SpecialCaseCharacter::ServitorRefinery,
                                      UITransitionCharacterSwitcher::CharacterBackground::Justice,
                                      PlayerType::Undefined);
        refinery->Activate();
        Step(20);
    }
};

TEST_F(UIGemCrafting2Test, ARecipeIsRefinableExactlyWhenEveryIngredientIsCovered) {
    // Each refused case is one shard short in one ingredient while the other is covered, so
    // neither can make up for the other. The last case shows that a surplus does no harm.
    const struct {
        int yellow, red;
        bool refinable;
    } cases[] = {{3, 1, true}, {2, 1, false}, {3, 0, false}, {9, 9, true}};
    Open();
    UIRecipe* row = RowFor("KineticBoost1");
    ASSERT_TRUE(row);
    for (const auto& c : cases) {
        SetShards(GemColour::Yellow, c.yellow);
        SetShards(GemColour::Red, c.red);
        refinery->RefreshMenu();
        Step(90);
        EXPECT_EQ(row->refineButton->interactable(), c.refinable) << c.yellow << "/" << c.red;
        // The share is capped at full: 2 yellow of 3 gives about 0.67, while 9 of 3 would give 3
        // and is held at 1.
        EXPECT_EQ(row->scrollBars[0]->fillAmount(), std::min(1.0f, c.yellow / 3.0f));
    }
    SetShards(GemColour::Yellow, 3);
    SetShards(GemColour::Red, 1);
    refinery->RefreshMenu();
    Step(90);
    // This reads the foreground image that grows over time, not the bar's own value checked in the
    // loop, hence the steps before it.
    EXPECT_EQ(row->scrollBars[0]->foreground->fillAmount(), 1.0f) << "the bar has grown to full";
    EXPECT_EQ(Text(row->scrollBars[2]->label), "-") << "the recipe has two ingredients";
}

TEST_F(UIGemCrafting2Test, TheOwnedCountTakesLooseAndSocketedGems) {
    InventoryKeys::AddCraftedItem(save(), "KineticBoost1", false);
    auto weapons = CharacterKeys::GetWeapons(save(), PlayerType::Wolf).value_or(std::vector<WeaponInfo>{});
    ASSERT_FALSE(weapons.empty());
    // The list is a copy, so the socketed gem counts only once SetWeapons has written it back. One
    // loose gem and one in Wolf's first weapon make the 2 expected below.
    weapons[0].itemIDs = {"KineticBoost1"};
    CharacterKeys::SetWeapons(save(), PlayerType::Wolf, weapons);
    EXPECT_EQ(UIGemCrafting2::BuildDictionaryOfAllGemQuantities()["KineticBoost1"], 2);
    Open();
    std::string expected = engine::Localization::Get("UI/XOwned");
    // The localized text must contain a '#' for the number; without one, find gives npos and
    // replace throws.
    expected.replace(expected.find('#'), 1, "2");
    EXPECT_EQ(Text(RowFor("KineticBoost1")->ownedLabel), expected);
}

TEST_F(UIGemCrafting2Test, RefiningPaysTheShardsAddsTheGemAndShowsIt) {
    // Four yellow and one red pay for exactly one gem, leaving 1 and 0, so a second refine is
    // short of both colours.
    SetShards(GemColour::Yellow, 4);
    SetShards(GemColour::Red, 1);
    Open();
    EXPECT_TRUE(refinery->CanAffordAGem());
    EXPECT_TRUE(MapShopScreens::CanAfford(ShopType::Refinery));
    UIRecipe* row = RowFor("KineticBoost1");
    row->CraftMe();
    EXPECT_EQ(Held("KineticBoost1"), 1);
    EXPECT_EQ(Shards(GemColour::Yellow), 1);
    EXPECT_EQ(Shards(GemColour::Red), 0);
    ASSERT_TRUE(Event("gemCrafted"));
    EXPECT_EQ(Event("gemCrafted")->Value("gemType"), "KineticBoost1");
    EXPECT_TRUE(result->isActivated());
    EXPECT_EQ(Text(result->itemNameLabel), row->recipeRef()->recipeName());
    EXPECT_EQ(refinery->itemsCraftedThisSession(), 1);
    // The button is not clickable any more, and a refine forced past it makes nothing.
    result->Dismiss();
    Step(90);
    EXPECT_FALSE(row->refineButton->interactable());
    row->CraftMe();
    EXPECT_EQ(Held("KineticBoost1"), 1);
    EXPECT_EQ(Shards(GemColour::Red), 0);
    // The one yellow shard left over covers no recipe at all, not just this one.
    EXPECT_FALSE(refinery->CanAffordAGem());
}

TEST_F(UIGemCrafting2Test, TheShardCountersCountToTheHeldShards) {
    SetShards(GemColour::Green, 7);
    Open();
    // The counters run up to their value over time, so the extra steps let them arrive before the
    // number and its label are compared.
    Step(120);
    UIGemCraftingQuantity* green = nullptr;
    for (const auto& q : refinery->uiGemCraftingQuantities)
        if (q && q->gemColor == GemColour::Green) green = q.get();
    ASSERT_TRUE(green);
    EXPECT_EQ(green->currentQuantity(), 7);
    EXPECT_EQ(Text(green->shardQuantity), "7");
}

TEST_F(UIGemCrafting2Test, TheMeltdownButtonWaitsForItsUnlockAndFlashesOnce) {
    Open();
    EXPECT_FALSE(refinery->gemMeltdownButton->gameObject()->activeSelf());
    // The unlock is set while the refinery is closed, and the button is looked at again only after
    // a second opening.
    refinery->Deactivate();
    Step(30);
    InventoryKeys::SetGemMeltdownUnlocked(save(), true);
    Open();
    EXPECT_TRUE(refinery->gemMeltdownButton->gameObject()->activeSelf());
    // The flash itself is not observed; the test checks the mark that it leaves in the save.
    EXPECT_TRUE(save().GetBool(UIGemCrafting2::kFlashedMeltdownKey));
}

TEST_F(UIGemCrafting2Test, ARecipeIsFoundByItsGemIgnoringLetterCase) {
    // The refinery has not been opened in this test, so the lookup must work on a screen that has
    // only been made.
    ASSERT_TRUE(refinery->FindRecipeForItem("kineticboost1"));
    EXPECT_EQ(refinery->FindRecipeForItem("KINETICBOOST1")->gemResourceName, "KineticBoost1");
    EXPECT_FALSE(refinery->FindRecipeForItem("NoSuchGem"));
}

}  // namespace
