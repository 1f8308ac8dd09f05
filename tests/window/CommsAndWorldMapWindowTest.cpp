// The comms inbox, a bulletin and the world map in a real window under a private Xvfb: the unread row in its
// category's colour with its red mark, the wanted layout's banner and mugshot, and the world map's chapter
// pins (the locked one hidden) with the marker on the furthest chapter.
#include <gtest/gtest.h>

#include <cstdlib>

#include "campaign/graph/WorldMap.h"
#include "campaign/hub/BulletinControl.h"
#include "campaign/hub/UIBulletinScreens.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Image.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "window/GameTextsWindowTest.h"

using namespace engine;
using testing_support::CountPixels;
using testing_support::ScreenRectOf;
using testing_support::Shot;

namespace {

// Drives one game session through three screens and judges each by counting the pixels of a
// screenshot that fall inside an object's screen rectangle and match an expected colour. The save
// and the delivered bulletin are set up before the Map scene loads, the inbox row is then clicked
// to open the bulletin, and chapter 2 is unlocked just before the WorldMap scene loads. The stages
// share one world and one save, so their order matters. Most thresholds are fractions of the
// rectangle's area, which keeps them independent of the layout's exact size.
class CommsAndWorldMapWindowTest : public testing_support::GameTextsWindowTest {
protected:
    // The test is strict and per channel, so the default of 14 accepts a difference of up to 13 in
    // each of red, green and blue. Alpha is ignored. The wanted colour is captured by value
    // because the returned function outlives this call.
    static std::function<bool(Color32)> Near(Color c, int tolerance = 14) {
        const Color32 want = Color32::From(c);
        return [want, tolerance](Color32 p) {
            return std::abs(p.r - want.r) < tolerance && std::abs(p.g - want.g) < tolerance &&
                   std::abs(p.b - want.b) < tolerance;
        };
    }
    // Drops the fraction, so a rectangle of 10.5 by 3 counts as 31 pixels.
    static int Area(Rect r) { return static_cast<int>(r.width * r.height); }
};

TEST_F(CommsAndWorldMapWindowTest, TheInboxABulletinAndTheWorldMapAreDrawn) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    game::SaveControl::instance()->SetHasShownMapIntroPages(game::Chapter::Chapter1, true, false);
    // Both save entries and the bulletin are in place before LoadScene, so the scene finds them
    // from its first step.
    game::SaveControl::instance()->SetBool("Outskirts_ActivityCompleted_Intro", true);
    game::BulletinControl::Deliver("Bulletins/Justice/Wanted01");
    ASSERT_TRUE(world.LoadScene("Map"));
    world.Run(64 * 2);  // the scene's reveal

    game::UICommsButtons* menu = game::UICommsButtons::instance();
    ASSERT_TRUE(menu);
    menu->Activate();
    menu->ClickCategory1();
    game::UIBulletinInbox* inbox = game::UIBulletinInbox::instance();
    // The click only starts the screen's transition, so the test steps until the state is On. A
    // screen that never arrives fails here instead of giving a misleading picture.
    ASSERT_TRUE(RunUntil(
        world, [&] { return inbox->currentState() == game::UITransition::State::On; }, 64));
    world.Run(10);
    auto inboxShot = Shot("comms-inbox");
    ASSERT_TRUE(inboxShot);
    game::UIBulletinItem* row = inbox->inboxBulletinItems[0].get();
    const Rect rowRect = ScreenRectOf(row->gameObject(), "row");
    // The expected colour comes from the inbox itself, so the test follows a change of the
    // category's palette.
    const Color unreadJustice = inbox->GetColourForCategory("Justice", true);
    // A third is enough because the row's other contents cover part of its background.
    EXPECT_GT(CountPixels(*inboxShot, rowRect, Near(unreadJustice)), Area(rowRect) / 3)
        << "the unread row's colour";
    const Rect mark = ScreenRectOf(row->unreadImage->gameObject(), "unread mark");
    EXPECT_GT(CountPixels(*inboxShot, mark, Near({0.95f, 0.15f, 0.15f, 1})), Area(mark) / 2)
        << "the unread mark";
    // The row object at index 1 exists even with a single bulletin, so its emptiness shows as an
    // almost complete lack of the unread colour, under a twentieth of its area.
    const Rect second = ScreenRectOf(inbox->inboxBulletinItems[1]->gameObject(), "second row");
    EXPECT_LT(CountPixels(*inboxShot, second, Near(unreadJustice)), Area(second) / 20)
        << "one bulletin, one row";

    row->Click();
    game::UIBulletin* viewer = game::UIBulletin::instance();
    ASSERT_TRUE(RunUntil(
        world, [&] { return viewer->currentState() == game::UITransition::State::On; }, 64));
    world.Run(20);
    auto bulletinShot = Shot("comms-bulletin");
    ASSERT_TRUE(bulletinShot);
    SceneObject* wanted = viewer->gameObject()->FindChild("Panel/Frame/Wanted");
    ASSERT_TRUE(wanted);
    const Rect banner = ScreenRectOf(wanted->FindChild("Banner"), "banner");
    EXPECT_GT(CountPixels(*bulletinShot, banner, Near({0.98f, 0.45f, 0.3f, 1})), Area(banner) / 2);
    const Rect mugshot = ScreenRectOf(wanted->FindChild("Mugshot"), "mugshot");
    // The face and the coat are small parts of the picture, hence the low share of a twentieth and
    // the wider tolerance of 20.
    EXPECT_GT(CountPixels(*bulletinShot, mugshot, Near({214 / 255.0f, 170 / 255.0f, 140 / 255.0f, 1}, 20)),
              Area(mugshot) / 20)
        << "the face of the wanted man";
    EXPECT_GT(CountPixels(*bulletinShot, mugshot, Near({70 / 255.0f, 50 / 255.0f, 90 / 255.0f, 1}, 20)),
              Area(mugshot) / 20)
        << "his coat";

    game::SaveControl::instance()->SetChapterUnlocked(game::Chapter::Chapter2);
    ASSERT_TRUE(world.LoadScene("WorldMap"));
    world.Run(64 * 2);  // the globe settles
    auto mapShot = Shot("world-map");
    ASSERT_TRUE(mapShot);
    game::UITransitionWorldMap* map = game::UITransitionWorldMap::instance();
    ASSERT_TRUE(map);
    const Color gold{0.98f, 0.8f, 0.3f, 1};
    // Each element says itself whether it is unlocked, and the picture has to agree: over half of
    // its rectangle gold when unlocked, under a twentieth when not.
    for (const auto& ref : map->worldMapElements) {
        const Rect r = ScreenRectOf(ref->gameObject(), "chapter");
        const int shown = CountPixels(*mapShot, r, Near(gold));
        if (ref->unlocked())
            EXPECT_GT(shown, Area(r) / 2) << engine::EnumName(ref->chapter) << " shows its pin";
        else
            EXPECT_LT(shown, Area(r) / 20) << engine::EnumName(ref->chapter) << " is hidden";
    }
    const Rect marker = ScreenRectOf(map->latestChapterLocator.get(), "marker");
    EXPECT_GT(CountPixels(*mapShot, marker, Near({0.95f, 0.2f, 0.2f, 1})), Area(marker) / 2)
        << "the marker over chapter 2";
}

}  // namespace
