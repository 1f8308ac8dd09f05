// Tests of recipes: affordability, a craft that pays, adds the gem, saves and reports it, refusals when the
// shards are short or the gem template is missing, and ingredient lists that are reported.
#include "items/Recipe.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "engine/services/Analytics.h"
#include "items/CraftedGem.h"
#include "items/PickupBoard.h"
#include "save/InventoryKeys.h"

namespace pickup_tests {
namespace {

using C = game::GemColour;
using game::InventoryKeys;

// Gives each test one recipe costing 5 red and 3 yellow shards, and helpers that read the results
// back from the save and the recorded analytics events. SetUp leaves Init to the tests, so that
// they can first change the gem name or the shards held.
class RecipeTest : public PickupBoard {
protected:
    void SetUp() override {
        PickupBoard::SetUp();
        Draw({"H"});
        engine::TemplateBuilder b("TestGem");
        // The itemID equals the template's name because Held() looks the gem up in the inventory
        // under that same string.
        b.root()->AddComponent<game::CraftedGem>()->itemID = "TestGem";
        b.Register("Prefabs/Gems/TestGem");
        recipe = engine::SceneObject::Create("Recipe")->AddComponent<game::Recipe>();
        recipe->gemResourceName = "TestGem";
        recipe->ingredients = {{C::Red, 5}, {C::Yellow, 3}};
        engine::Analytics::SetSink(nullptr);
    }
    game::SaveControl& save() { return *game::SaveControl::instance(); }
    int Shards(C c) { return InventoryKeys::GetGemShards(save(), c); }
    // A gem with no inventory entry and one stored with a count of 0 both read as 0 here.
    int Held() {
        const auto inventory = InventoryKeys::GetCraftedItemsInInventory(save());
        const int* n = inventory.Find("TestGem");
        return n ? *n : 0;
    }
    // Counts only gemCrafted events whose gemType is TestGem, so other recorded events do not
    // disturb the result.
    int Crafted() {
        int n = 0;
        for (const auto& e : engine::Analytics::Recording()->Events())
            if (e.name == "gemCrafted" && e.Value("gemType") == "TestGem") ++n;
        return n;
    }
    // Points to a component on the scene object created in SetUp; the fixture does not delete it.
    game::Recipe* recipe = nullptr;
};

TEST_F(RecipeTest, ACraftNeedsEveryShardThenPaysAddsTheGemAndReportsIt) {
    InventoryKeys::AddGemShards(save(), C::Red, 5, false);
    // With 2 of 3 yellow shards the recipe is one short, while red is exactly covered at 5. One
    // missing colour must be enough to refuse the craft.
    InventoryKeys::AddGemShards(save(), C::Yellow, 2, false);
    recipe->Init();
    EXPECT_FALSE(recipe->CanAfford());
    EXPECT_FALSE(recipe->Craft()) << "short of one yellow shard";
    // Red still being 5 shows that a refused craft takes nothing, not even the colour that was
    // fully covered.
    EXPECT_EQ(Shards(C::Red), 5);
    EXPECT_EQ(Held(), 0);
    EXPECT_EQ(Crafted(), 0);

    // Init is not called again after this shard arrives, so CanAfford and Craft have to work from
    // the shards held at the time of the call.
    InventoryKeys::AddGemShards(save(), C::Yellow, 1, false);
    EXPECT_TRUE(recipe->CanAfford());
    EXPECT_TRUE(recipe->Craft());
    // Both colours drop to exactly 0, 5 - 5 and 3 - 3, which also leaves the second Craft below
    // nothing to pay with.
    EXPECT_EQ(Shards(C::Red), 0);
    EXPECT_EQ(Shards(C::Yellow), 0);
    EXPECT_EQ(Held(), 1);
    EXPECT_EQ(Crafted(), 1);
    EXPECT_FALSE(recipe->Craft()) << "the shards are spent";
    EXPECT_EQ(Held(), 1);
}

TEST_F(RecipeTest, ARecipeWhoseGemIsMissingIsReportedAndNeverCrafted) {
    // 9 of each colour more than covers the 5 and 3 needed, so the refusal below can only come
    // from the missing gem.
    InventoryKeys::AddGemShards(save(), C::Red, 9, false);
    InventoryKeys::AddGemShards(save(), C::Yellow, 9, false);
    // The name has to change before Init, which looks the gem up and reports when it is not found.
    recipe->gemResourceName = "NoSuchGem";
    engine::LogCapture log;
    recipe->Init();
    EXPECT_TRUE(log.Contains(
        "Could not find resource for recipe - this will cause major problems, so investigate why."));
    EXPECT_TRUE(recipe->recipeName().empty());
    EXPECT_FALSE(recipe->Craft());
    // The gem is checked before payment counts: a craft that cannot yield a gem must leave the
    // shards at 9, not 4.
    EXPECT_EQ(Shards(C::Red), 9);
}

TEST_F(RecipeTest, EmptyAndOverlongIngredientListsAreReportedAndAnEmptyOneIsAffordable) {
    engine::LogCapture log;
    recipe->ingredients.clear();
    recipe->CheckRecipeContents();
    EXPECT_TRUE(log.Contains("RECIPE: Recipe CONTAINS NO INGREDIENTS!"));
    // No shards were added in this test. An empty list asks for none, so nothing can be short and
    // the recipe counts as affordable.
    EXPECT_TRUE(recipe->CanAfford());
    // Four entries of the same colour still exceed the limit, so the check counts entries and not
    // distinct colours.
    recipe->ingredients = {{C::Red, 1}, {C::Red, 1}, {C::Red, 1}, {C::Red, 1}};
    recipe->CheckRecipeContents();
    EXPECT_TRUE(log.Contains("RECIPE: Recipe CONTAINS MORE THAN 3 INGREDIENTS!"));
}

TEST_F(RecipeTest, MeltingDownAGemNoLongerHeldNeitherCountsDownNorRefunds) {
    InventoryKeys::CraftedItemInventory inventory;
    // Stores an explicit entry with count 0, the state of a gem that was held once and is now used
    // up.
    inventory.Set("TestGem", 0);
    InventoryKeys::SaveCraftedItems(save(), inventory, false);
    engine::LogCapture log;
    // The ingredients are passed in so that a wrong refund would show, as 5 red shards instead of
    // the 0 expected below. Likewise a count taken below zero would make Held() return -1.
    InventoryKeys::RemoveCraftedItem(save(), "TestGem", &recipe->ingredients, true, false);
    EXPECT_EQ(Held(), 0);
    EXPECT_EQ(Shards(C::Red), 0);
    EXPECT_TRUE(
        log.Contains("Went to remove a Crafted Item: TestGem, but player has none. How could this be?"));
}

// The game's own crafting list: every recipe names a gem that loads with its texts, and each of the
// crafted gems is made by exactly one recipe.
TEST_F(RecipeTest, TheGamesRecipesEachMakeAKnownGemWithItsTexts) {
    // Capturing starts before the list is loaded, so errors from loading, Init and the gem lookups
    // all reach the count checked at the end.
    engine::LogCapture log;
    engine::SceneObject* list = engine::TemplateLoader::Load("Prefabs/UI/CraftingRecipes");
    ASSERT_TRUE(list);
    std::vector<std::string> made;
    // The loop variable hides the fixture's recipe member, so the TestGem recipe from SetUp plays
    // no part here.
    for (game::Recipe* recipe : list->GetComponentsInChildren<game::Recipe>(true)) {
        recipe->Init();
        EXPECT_TRUE(recipe->HasGem()) << recipe->gemResourceName;
        EXPECT_FALSE(recipe->recipeName().empty()) << recipe->gemResourceName;
        // A name that is just its own lookup key, such as Gem/Name/Burn, would pass the check for
        // empty text above, so it is ruled out separately.
        EXPECT_NE(recipe->recipeName(), "Gem/Name/" + recipe->gemResourceName) << "a missing name term";
        EXPECT_FALSE(recipe->recipeDescription().empty()) << recipe->gemResourceName;
        // One to three entries is the range that CheckRecipeContents accepts without a report.
        EXPECT_GE(recipe->ingredients.size(), 1u);
        EXPECT_LE(recipe->ingredients.size(), 3u);
        game::CraftedGem* gem = game::CraftedGem::LoadCraftedGem(recipe->gemResourceName);
        // Stops the test here on a null gem, since the next line reads through the pointer.
        ASSERT_TRUE(gem);
        EXPECT_EQ(gem->itemID, recipe->gemResourceName) << "the id is also the template's name";
        made.push_back(recipe->gemResourceName);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // Sorting makes the order of recipes in the template irrelevant. Comparing the whole vectors
    // then catches a missing gem, an unknown one and a gem made by two recipes, which would appear
    // twice.
    std::sort(made.begin(), made.end());
    // Must stay in sorted order, as it is compared with a sorted list. A new gem goes in at its
    // place: a LifeBoost3, for example, would belong between LifeBoost2 and LifeLeech1.
    const std::vector<std::string> expected = {"AntiCombustion1",
                                               "AntiCombustion2",
                                               "AntiCombustion3",
                                               "AntidoteBoost1",
                                               "AntidoteBoost2",
                                               "AntidoteBoost3",
                                               "Bleed",
                                               "Burn",
                                               "CoagulantBoost1",
                                               "CoagulantBoost2",
                                               "CoagulantBoost3",
                                               "KineticBoost1",
                                               "KineticBoost2",
                                               "KineticBoost3",
                                               "KineticDampening1",
                                               "KineticDampening2",
                                               "KineticDampening3",
                                               "LifeBoost1",
                                               "LifeBoost2",
                                               "LifeLeech1",
                                               "LifeLeech2",
                                               "MentalFortitude",
                                               "PhysicalFortitude",
                                               "Poison"};
    EXPECT_EQ(made, expected);
}

}  // namespace
}  // namespace pickup_tests
