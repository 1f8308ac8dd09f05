// The talent screen and the refinery in a real window under a private Xvfb: Rose's tree with an open, a
// bought and a locked talent in their colours, and the refinery's full ingredient bar in its gem colour
// beside an empty one, and its refine button in the clickable look.
#include <gtest/gtest.h>

#include <cstdlib>

#include "board/VQZColors.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "engine/core/World.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Image.h"
#include "items/Perk.h"
#include "items/PerkControl.h"
#include "items/Recipe.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "shops/gems/UIGemCrafting2.h"
#include "shops/gems/UIRecipe.h"
#include "shops/talents/UITransitionPerks.h"
#include "ui/screens/UIButtonSimpleTintSwap.h"
#include "window/ShopWindowTest.h"

using namespace engine;
using testing_support::CountPixels;
using testing_support::Near;
using testing_support::ScreenRectOf;
using testing_support::Shot;

namespace {

class TalentsAndRefineryWindowTest : public testing_support::ShopWindowTest {};

TEST_F(TalentsAndRefineryWindowTest, TheTreeShowsItsTalentStatesAndTheRefineryItsBars) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    game::SaveControl* save = AddShopScene(world);
    auto* switcher = Make<game::UITransitionCharacterSwitcher>("Prefabs/UI/CharacterSwitcher");
    auto* perks = Make<game::UITransitionPerks>("Prefabs/UI/Talents");
    auto* refinery = Make<game::UIGemCrafting2>("Prefabs/UI/Refinery");
    ASSERT_TRUE(switcher && perks && refinery);
    world.Run(2);

    // Rose's first hit-point talent is bought; its second is open, her special stays locked.
    game::PerkControl* tree = perks->GetPerkControl(game::PlayerType::Rose);
    game::Perk* hp1 = tree->GetPerk(game::Perk::PerkType::HP, 1);
    game::Perk* hp2 = tree->GetPerk(game::Perk::PerkType::HP, 2);
    game::Perk* special = tree->GetPerk(game::Perk::PerkType::SpecialRose, 1);
    ASSERT_TRUE(hp1 && hp2 && special);
    tree->PerkClicked(hp1);
    tree->SetCurrentPerkPurchased();
    switcher->Activate(game::PlayerType::Rose,
                       game::UITransitionCharacterSwitcher::CharacterBackground::Solar);
    perks->Activate();
    world.Run(90);
    auto shot = Shot("talents");
    ASSERT_TRUE(shot);
    ASSERT_FALSE(hp2->locked);
    ASSERT_TRUE(special->locked);
    EXPECT_GT(CountPixels(*shot, ScreenRectOf(hp2->imageBackground->gameObject(), "open talent"),
                          Near(hp2->imageBackground->color())),
              100)
        << "an open talent in its line's look";
    EXPECT_GT(CountPixels(*shot, ScreenRectOf(special->imageBackground->gameObject(), "locked talent"),
                          Near(special->colorLocked)),
              100)
        << "a locked talent greyed";

    perks->Deactivate();
    world.Run(30);
    // The list's first recipe, an orange ward, is covered exactly.
    game::InventoryKeys::AddGemShards(*save, game::GemColour::Orange, 4, false);
    game::InventoryKeys::AddGemShards(*save, game::GemColour::White, 1, false);
    refinery->Activate();
    world.Run(120);
    shot = Shot("refinery");
    ASSERT_TRUE(shot);
    game::UIRecipe* row = refinery->uiRecipes().front().get();
    ASSERT_TRUE(row && row->recipeRef());
    ASSERT_EQ(row->recipeRef()->ingredients.front().color, game::GemColour::Orange);
    ASSERT_TRUE(row->gameObject()->activeInHierarchy());
    const Color orange = game::VQZColors::instance()->GetGemColor(game::GemColour::Orange, false);
    EXPECT_GT(CountPixels(*shot, ScreenRectOf(row->scrollBars[0]->gameObject(), "orange bar"), Near(orange)),
              500)
        << "the orange shards fill their bar";
    EXPECT_EQ(CountPixels(*shot, ScreenRectOf(row->scrollBars[2]->gameObject(), "empty bar"), Near(orange)),
              0)
        << "the recipe's third bar is empty";
    EXPECT_GT(CountPixels(*shot, ScreenRectOf(row->refineButton->gameObject(), "refine"),
                          Near({0.35f, 0.8f, 0.45f, 1})),
              500)
        << "the refine button in its clickable look";
}

}  // namespace
