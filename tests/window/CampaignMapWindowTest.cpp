// The first chapter's map in a real window under a private Xvfb: the ground and the yard's gold mission icon
// drawn once it has grown; the empty places show no icon; after Level0 is won the two branch icons are drawn
// and the yard's is gone.
#include <gtest/gtest.h>

#include <cstdlib>

#include "campaign/MapMasterControl.h"
#include "campaign/graph/MapLocation.h"
#include "e2e/BootIntroDriver.h"
#include "engine/core/World.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/ScreenCapture.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "ui/screens/UIButtonSimpleAnim.h"
#include "window/GameTextsWindowTest.h"

using namespace engine;
using testing_support::CountPixels;
using testing_support::ScreenRectOf;
using testing_support::Shot;

namespace {

class CampaignMapWindowTest : public testing_support::GameTextsWindowTest {
protected:
    static game::MapLocation* Location(const char* name) {
        for (const auto& ref : game::MapMasterControl::instance()->chapterSequence->mapLocations)
            if (ref && ref->gameObject()->name == name) return ref.get();
        return nullptr;
    }
    // The area of a location's mission button, whether it is shown or not.
    static Rect IconRect(const char* name) {
        game::MapLocation* location = Location(name);
        return location ? ScreenRectOf(location->buttonMainMission->gameObject(), name) : Rect{};
    }
    static bool Settled(const char* name) {
        game::MapLocation* location = Location(name);
        return location && location->activityIconDisplayed != game::ActivityIconType::None &&
               !location->locationInTransition();
    }
};

// The mission's sign is a gold shield; nothing else on chapter 1's map is that gold.
bool Gold(Color32 c) {
    return c.r > 200 && c.g > 150 && c.g < 225 && c.b < 130;
}

TEST_F(CampaignMapWindowTest, TheMissionIconsAreDrawnWhereTheGraphPutsThem) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    // The map's intro pages have been seen: the map is shown at once.
    game::SaveControl::instance()->SetHasShownMapIntroPages(game::Chapter::Chapter1, true, false);
    // And the chapter's intro conversation has been read; the tutorial levels before the yard are won.
    game::SaveControl::instance()->SetBool("Outskirts_ActivityCompleted_Intro", true);
    testing_support::BootIntroDriver::TakeTheTutorialLevels();
    ASSERT_TRUE(world.LoadScene("Map"));
    ASSERT_TRUE(RunUntil(
        world, [] { return game::MapMasterControl::instance() && Settled("Yard"); }, 64 * 5));
    world.Run(40);  // the overlay's reveal
    auto first = Shot("map-first");
    ASSERT_TRUE(first);
    const Rect yard = IconRect("Yard");
    const int icon = static_cast<int>(yard.width * yard.height);
    // The sign's shield covers a good part of the icon's square.
    EXPECT_GT(CountPixels(*first, yard, Gold), icon / 5) << "the yard's mission icon";
    EXPECT_LT(CountPixels(*first, IconRect("PumpHouse"), Gold), icon / 40) << "nothing at the pump house";
    EXPECT_LT(CountPixels(*first, IconRect("Cistern"), Gold), icon / 40);

    // Level0 won (as the level scene records it): the next visit swaps the icons.
    game::SaveControl::instance()->SetLevelComplete("Level0", true);
    // The justice and armoury lessons after the yard have their own playthroughs; here they count as taken.
    game::SaveControl::instance()->SetBool("Outskirts_ActivityCompleted_JusticeTutorial", true);
    game::SaveControl::instance()->SetBool("Outskirts_ActivityCompleted_InsideJusticeEngine", true);
    game::SaveControl::instance()->SetBool("Outskirts_ActivityCompleted_ArmouryTutorial", true);
    ASSERT_TRUE(world.LoadScene("Map"));
    ASSERT_TRUE(RunUntil(
        world,
        [] {
            return game::MapMasterControl::instance() && Settled("PumpHouse") && Settled("Cistern") &&
                   !Location("Yard")->locationInTransition() &&
                   Location("Yard")->activityIconDisplayed == game::ActivityIconType::None;
        },
        64 * 6));
    world.Run(40);
    auto second = Shot("map-branch");
    ASSERT_TRUE(second);
    EXPECT_LT(CountPixels(*second, IconRect("Yard"), Gold), icon / 40) << "the won mission is gone";
    EXPECT_GT(CountPixels(*second, IconRect("PumpHouse"), Gold), icon / 5);
    EXPECT_GT(CountPixels(*second, IconRect("Cistern"), Gold), icon / 5);
}

}  // namespace
