// Tests of recipes: affordability, a craft that pays, adds the gem, saves and reports it, refusals when the
// shards are short or the gem template is missing, and ingredient lists that are reported.
#include "items/Recipe.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "items/CraftedGem.h"
#include "items/PickupBoard.h"
#include "save/InventoryKeys.h"

namespace pickup_tests {
namespace {

using C = game::GemColour;
using game::InventoryKeys;

class RecipeTest : public PickupBoard {
protected:
    void SetUp() override {
        PickupBoard::SetUp();
        Draw({"H"});
        engine::TemplateBuilder b("TestGem");
        b.root()->AddComponent<game::CraftedGem>()->itemID = "TestGem";
        b.Register("Prefabs/Gems/TestGem");
        recipe = engine::SceneObject::Create("Recipe")->AddComponent<game::Recipe>();
        recipe->gemResourceName = "TestGem";
        recipe->ingredients = {{C::Red, 5}, {C::Yellow, 3}};
        engine::Analytics::SetSink(nullptr);
    }
    game::SaveControl& save() { return *game::SaveControl::instance(); }
    int Shards(C c) { return InventoryKeys::GetGemShards(save(), c); }
    int Held() {
        const int* n = InventoryKeys::GetCraftedItemsInInventory(save()).Find("TestGem");
        return n ? *n : 0;
    }
    int Crafted() {
        int n = 0;
        for (const auto& e : engine::Analytics::Recording()->Events())
            if (e.name == "gemCrafted" && e.Value("gemType") == "TestGem") ++n;
        return n;
    }
    game::Recipe* recipe = nullptr;
};

TEST_F(RecipeTest, ACraftNeedsEveryShardThenPaysAddsTheGemAndReportsIt) {
    InventoryKeys::AddGemShards(save(), C::Red, 5, false);
    InventoryKeys::AddGemShards(save(), C::Yellow, 2, false);
    recipe->Init();
    EXPECT_FALSE(recipe->CanAfford());
    EXPECT_FALSE(recipe->Craft()) << "short of one yellow shard";
    EXPECT_EQ(Shards(C::Red), 5);
    EXPECT_EQ(Held(), 0);
    EXPECT_EQ(Crafted(), 0);

    InventoryKeys::AddGemShards(save(), C::Yellow, 1, false);
    EXPECT_TRUE(recipe->CanAfford());
    EXPECT_TRUE(recipe->Craft());
    EXPECT_EQ(Shards(C::Red), 0);
    EXPECT_EQ(Shards(C::Yellow), 0);
    EXPECT_EQ(Held(), 1);
    EXPECT_EQ(Crafted(), 1);
    EXPECT_FALSE(recipe->Craft()) << "the shards are spent";
    EXPECT_EQ(Held(), 1);
}

TEST_F(RecipeTest, ARecipeWhoseGemIsMissingIsReportedAndNeverCrafted) {
    InventoryKeys::AddGemShards(save(), C::Red, 9, false);
    InventoryKeys::AddGemShards(save(), C::Yellow, 9, false);
    recipe->gemResourceName = "NoSuchGem";
    engine::LogCapture log;
    recipe->Init();
    EXPECT_TRUE(log.Contains(
        "Could not find resource for recipe - this will cause major problems, so investigate why."));
    EXPECT_TRUE(recipe->recipeName().empty());
    EXPECT_FALSE(recipe->Craft());
    EXPECT_EQ(Shards(C::Red), 9);
}

TEST_F(RecipeTest, EmptyAndOverlongIngredientListsAreReportedAndAnEmptyOneIsAffordable) {
    engine::LogCapture log;
    recipe->ingredients.clear();
    recipe->CheckRecipeContents();
    EXPECT_TRUE(log.Contains("RECIPE: Recipe CONTAINS NO INGREDIENTS!"));
    EXPECT_TRUE(recipe->CanAfford());
    recipe->ingredients = {{C::Red, 1}, {C::Red, 1}, {C::Red, 1}, {C::Red, 1}};
    recipe->CheckRecipeContents();
    EXPECT_TRUE(log.Contains("RECIPE: Recipe CONTAINS MORE THAN 3 INGREDIENTS!"));
}

TEST_F(RecipeTest, MeltingDownAGemNoLongerHeldNeitherCountsDownNorRefunds) {
    InventoryKeys::CraftedItemInventory inventory;
    inventory.Set("TestGem", 0);
    InventoryKeys::SaveCraftedItems(save(), inventory, false);
    engine::LogCapture log;
    InventoryKeys::RemoveCraftedItem(save(), "TestGem", &recipe->ingredients, true, false);
    EXPECT_EQ(Held(), 0);
    EXPECT_EQ(Shards(C::Red), 0);
    EXPECT_TRUE(
        log.Contains("Went to remove a Crafted Item: TestGem, but player has none. How could this be?"));
}

}  // namespace
}  // namespace pickup_tests
