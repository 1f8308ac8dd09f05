// The map hub in a real window under a private Xvfb: the hub bar's buttons and its credits counter over the
// map, the character switcher's background gradient from the character's top colour down, and the map
// darkened under the info overlay with its info buttons up.
#include <gtest/gtest.h>

#include <cstdlib>

#include "campaign/MapMasterControl.h"
#include "campaign/graph/MapLocation.h"
#include "campaign/hub/MapInfoOverlay.h"
#include "campaign/hub/UITransitionCharacterSwitcher.h"
#include "campaign/hub/UITransitionMapNavigation.h"
#include "engine/core/World.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/SessionSettings.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "shops/UITransitionCash.h"
#include "ui/screens/GradientGeneric.h"
#include "ui/screens/UIButtonOutlineColor.h"
#include "ui/screens/UIButtonSimpleAnim.h"
#include "window/GameTextsWindowTest.h"

using namespace engine;
using testing_support::CountPixels;
using testing_support::Near;
using testing_support::ScreenRectOf;
using testing_support::Shot;

namespace {

class MapHubWindowTest : public testing_support::GameTextsWindowTest {
protected:
    static int Area(Rect r) { return static_cast<int>((r.width - 1) * (r.height - 1)); }
};

const Color kButton{0.16f, 0.2f, 0.3f, 1};
const Color kGround{0.55f, 0.42f, 0.27f, 1};

TEST_F(MapHubWindowTest, TheHubTheSwitcherGradientAndTheDarkenedOverlayAreDrawn) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    game::SaveControl::instance()->SetHasShownMapIntroPages(game::Chapter::Chapter1, true, false);
    // And the chapter's intro conversation has been read.
    game::SaveControl::instance()->SetBool("Outskirts_ActivityCompleted_Intro", true);
    // Credits earned since the map last showed them: the counter counts up to them.
    game::InventoryKeys::SetMoneyDisplayedInMap(*game::SaveControl::instance(), 1000, false);
    game::InventoryKeys::SetMoney(*game::SaveControl::instance(), 1250);
    ASSERT_TRUE(world.LoadScene("Map"));
    ASSERT_TRUE(RunUntil(
        world,
        [] {
            auto* hub = game::UITransitionMapNavigation::instance();
            return hub && hub->currentState() == game::UITransition::State::On;
        },
        64 * 5));
    world.Run(40);
    game::UITransitionMapNavigation* hub = game::UITransitionMapNavigation::instance();
    auto first = Shot("hub");
    ASSERT_TRUE(first);
    // A button's middle, away from its label and outline.
    auto middle = [](Rect r) { return Rect{r.x + 4, r.y + 4, 14, r.height - 8}; };
    const Rect back = middle(ScreenRectOf(hub->backButton->gameObject(), "back"));
    const Rect info = middle(ScreenRectOf(hub->infoButton->gameObject(), "info"));
    EXPECT_GT(CountPixels(*first, back, Near(kButton)), Area(back) / 2) << "the back button";
    EXPECT_GT(CountPixels(*first, info, Near(kButton)), Area(info) / 2) << "the info button";
    game::UITransitionCash* cash = game::UITransitionCash::instance();
    ASSERT_TRUE(cash && cash->cashLabel);
    ASSERT_TRUE(RunUntil(
        world, [cash] { return !cash->isLerping && cash->cashLabel->text() == "1250"; }, 64 * 3))
        << cash->cashLabel->text();
    world.Run(2);
    auto counted = Shot("hub-credits");
    ASSERT_TRUE(counted);
    // The number's light glyphs on the counter's dark box, top right.
    const Rect counter = ScreenRectOf(cash->gameObject(), "credits counter");
    EXPECT_GT(counter.x, 1280 * 0.75f);
    EXPECT_GT(CountPixels(*counted, counter, Near(cash->cashLabel->color())), 40) << "the counted credits";

    auto* switcher = game::UITransitionCharacterSwitcher::instance();
    ASSERT_TRUE(switcher);
    switcher->Activate(game::PlayerType::Rose,
                       game::UITransitionCharacterSwitcher::CharacterBackground::General);
    world.Run(40);
    auto second = Shot("switcher");
    ASSERT_TRUE(second);
    const game::UICharacterSwitcherGradientFader* fader = switcher->uiCharacterSwitcherGradientFader.get();
    const Rect bg = ScreenRectOf(fader->gameObject(), "switcher background");
    const Rect top{bg.x + bg.width * 0.8f, bg.yMax() - 8, bg.width * 0.15f, 7};
    const Rect lower{bg.x + bg.width * 0.8f, bg.yMax() - bg.height * 0.7f - 4, bg.width * 0.15f, 7};
    // The gradient's first colour (the fader's bottom colour) at the top edge, its second further down.
    const game::GradientGeneric* gradient = fader->gradientGeneric.get();
    EXPECT_GT(CountPixels(*second, top, Near(gradient->firstColor())), Area(top) / 2)
        << "the first colour on top";
    const Color down = Color::Lerp(gradient->firstColor(), gradient->secondColor(), 0.7f);
    EXPECT_GT(CountPixels(*second, lower, Near(down)), Area(lower) / 2)
        << "towards the second colour lower down";
    EXPECT_EQ(CountPixels(*second, lower, Near(gradient->firstColor())), 0);
    EXPECT_EQ(gradient->firstColor(), fader->colorBottomRose) << "Rose's colours";

    switcher->Deactivate();
    world.Run(40);
    const Rect ground = [&] {
        for (const auto& ref : game::MapMasterControl::instance()->chapterSequence->mapLocations)
            if (ref && ref->gameObject()->name == "PumpHouse")
                return ScreenRectOf(ref->buttonMainMission->gameObject(), "pump house");
        return Rect{};
    }();
    auto before = Shot("before-overlay");
    ASSERT_TRUE(before);
    // The drawn map at the pump house: its picture, not the flat colour of an empty panel.
    ASSERT_GT(Area(ground), 0);
    ASSERT_LT(CountPixels(*before, ground, Near(kGround)), Area(ground) / 2) << "the map is drawn";
    hub->ClickedMapInfoButton();
    world.Run(40);
    auto third = Shot("overlay");
    ASSERT_TRUE(third);
    const game::MapInfoOverlay* overlay = game::MapInfoOverlay::instance();
    ASSERT_TRUE(overlay && overlay->isShowing());
    // Each pixel of the map under the overlay is the pixel before it, darkened by the overlay's colour.
    const Color shade = overlay->darkenOverlay->color();
    int darkened = 0;
    for (int y = int(ground.y); y < int(ground.yMax()); ++y)
        for (int x = int(ground.x); x < int(ground.xMax()); ++x) {
            Color expected = Color::Lerp(before->GetPixel(x, y), shade, overlay->darkenAlpha);
            expected.a = 1;
            if (Near(expected)(third->GetPixel32(x, y))) ++darkened;
        }
    EXPECT_GT(darkened, Area(ground) / 2) << "the map darkens";
    const Rect infoButton = ScreenRectOf(overlay->locationImages[1]->gameObject(), "pump house info");
    EXPECT_GT(CountPixels(*third, infoButton, Near(Color::white())), Area(infoButton) / 3)
        << "the info button over the pump house";
}

}  // namespace
