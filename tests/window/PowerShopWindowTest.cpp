// The power shop and the summary tab in a real window under a private Xvfb: the grid's cells in their
// schools' colours with a blank where a school is short, and the summary's equipped-power icons and
// sockets.
#include <gtest/gtest.h>

#include <cstdlib>

#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "engine/core/World.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Image.h"
#include "level/CachedSpecialPowerInformation.h"
#include "powers/SpecialPowerResourceControl.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "shops/info/UIGeneralInfo.h"
#include "shops/info/UIInfoNavBar.h"
#include "shops/powers/UIPowerNotices.h"
#include "shops/powers/UIPowerShop.h"
#include "shops/powers/UIPowerWidgets.h"
#include "shops/weapons/UIItemSocket.h"
#include "window/ShopWindowTest.h"

using namespace engine;
using testing_support::CountPixels;
using testing_support::Near;
using testing_support::ScreenRectOf;
using testing_support::Shot;

namespace {

// Builds the shop scene in a real window, opens the power shop and then the summary, and judges
// each from a screenshot. Object lookups find where a cell or icon lies on the screen, and the
// count of pixels near an expected colour inside that rectangle decides the check. Both screens
// share one world and save, so the unlock written at the start has to come before the shop is made
// and opened.
class PowerShopWindowTest : public testing_support::ShopWindowTest {};

TEST_F(PowerShopWindowTest, TheGridShowsTheSchoolsColumnsAndTheSummaryItsPowersAndSockets) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    game::SaveControl* save = AddShopScene(world);
    game::CharacterKeys::SetPowerUnlocked(*save, game::PlayerType::Rose, "SpecialCoreStrike", true, false);
    auto* switcher = Make<game::UITransitionCharacterSwitcher>("Prefabs/UI/CharacterSwitcher");
    auto* shop = Make<game::UIPowerShop>("Prefabs/UI/PowerShop");
    auto* summary = Make<game::UIGeneralInfo>("Prefabs/UI/GeneralInfo");
    Make<game::UIInfoNavBar>("Prefabs/UI/InfoNavBar");
    Make<game::UITransitionUnavailable>("Prefabs/UI/Unavailable");
    ASSERT_TRUE(switcher && shop && summary);
    // Two frames pass between making the prefabs and the first Activate, so the new objects have
    // been through the world's loop before one is opened.
    world.Run(2);

    shop->Activate();
    world.Run(90);
    auto shot = Shot("power-shop");
    ASSERT_TRUE(shot);
    // The expected colours come from the same catalogue that holds the schools' colours, so a
    // recoloured school needs no change here.
    game::SpecialPowerResourceControl* catalogue = game::SpecialPowerResourceControl::instance();
    const Color melee = catalogue->GetColForPowerType(game::SpecialType::Melee);
    const Color heart = catalogue->GetColForPowerType(game::SpecialType::Health);
    game::UIPower* core = nullptr;
    // Inactive cells and cells without a power are passed over before the name is read; if several
    // matched, the last would be kept.
    for (const auto& ref : shop->uiPowers)
        if (ref->gameObject()->activeInHierarchy() && ref->powerRef() &&
            ref->powerRef()->transformName == "SpecialCoreStrike")
            core = ref.get();
    ASSERT_TRUE(core);
    EXPECT_GT(CountPixels(*shot, ScreenRectOf(core->gameObject(), "core strike"), Near(melee)), 300)
        << "an unlocked melee power in the melee colour";
    // Rose has four heart powers and ten of each other school: the heart column's fifth row is a blank.
    int shownCells = 0;
    SceneObject* fifthRowHeart = nullptr;
    Transform* grid = shop->uiPowerBlankTemplate->transform().parent();
    for (int i = 0; i < grid->childCount(); ++i) {
        SceneObject* cell = grid->GetChild(i)->gameObject();
        // Hidden children of the grid take no place in the layout, so counting them would shift
        // the row and column worked out below.
        if (!cell->activeSelf()) continue;
        // Cells run row by row, four to a row: index 4 * 4 + 2 = 18 is the fifth row's third
        // column, the nineteenth active cell. With fewer active cells the pointer stays null and
        // the assertion below fails.
        if (shownCells++ == 4 * 4 + 2) fifthRowHeart = cell;
    }
    ASSERT_TRUE(fifthRowHeart);
    EXPECT_EQ(fifthRowHeart->GetComponent<game::UIPower>(), nullptr);
    EXPECT_EQ(CountPixels(*shot, ScreenRectOf(fifthRowHeart, "blank"), Near(heart)), 0);

    // The shop is closed first and 60 frames run, so that the second screenshot is taken with the
    // summary as the open screen.
    shop->Deactivate();
    summary->Activate();
    world.Run(60);
    shot = Shot("power-summary");
    ASSERT_TRUE(shot);
    EXPECT_GT(
        CountPixels(*shot, ScreenRectOf(summary->powerIcons[0]->gameObject(), "melee icon"), Near(melee)),
        300)
        << "the equipped melee power";
    EXPECT_GT(CountPixels(*shot, ScreenRectOf(summary->powerIcons[1]->gameObject(), "ranged icon"),
                          Near({0.25f, 0.25f, 0.25f, 1})),
              300)
        << "an empty slot";
    // The expected colour is read from the socket itself, and the threshold is 20 pixels instead
    // of the 300 asked of the icons.
    EXPECT_GT(CountPixels(*shot, ScreenRectOf(summary->itemSockets[2]->image->gameObject(), "socket"),
                          Near(summary->itemSockets[2]->noSlotColor)),
              20)
        << "the no-slot mark of a socket the weapon lacks";
}

}  // namespace
