// Every story chapter's map, every shop open: no location's marker or buttons lie under a hub button, so
// each icon of the map can be seen and clicked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/graph/MapLocation.h"
#include "campaign/hub/UITransitionMapNavigation.h"
#include "engine/content/Enum.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "level/SessionSettings.h"
#include "save/SaveControl.h"
#include "support/FreshSaveFixture.h"
#include "support/ScreenRects.h"
#include "ui/screens/UIButtonOutlineColor.h"
#include "ui/screens/UIButtonSimpleAnim.h"

using namespace game;

namespace {

// Loads the Map scene for story chapters 1 to 4 and compares screen rectangles: the active hub
// buttons against the markers and buttons of the map's locations. The save and the session's
// chapter are prepared before the load, and the rectangles are taken once the map has run and its
// canvases are laid out. An overlap is reported with the names of the location, the part and the
// hub button.
class MapLayoutTest : public testing_support::FreshSaveFixture {};

TEST_F(MapLayoutTest, NoLocationOfAChapterMapLiesUnderAHubButton) {
    SaveControl* save = SaveControl::instance();
    ASSERT_TRUE(save);
    for (ShopType shop : {ShopType::Info, ShopType::Justice, ShopType::Talents, ShopType::Armoury,
                          ShopType::Refinery, ShopType::Conversation, ShopType::Replay})
        save->UnlockShopLocation(shop, false);
    for (Chapter chapter : {Chapter::Chapter1, Chapter::Chapter2, Chapter::Chapter3, Chapter::Chapter4}) {
        SCOPED_TRACE(engine::EnumName(chapter));
        // The intro pages count as seen, so they do not come up over the map.
        save->SetHasShownMapIntroPages(chapter, true, false);
        SessionSettings::instance()->currentChapter = chapter;
        ASSERT_TRUE(world().LoadScene("Map"));
        Step(64 * 2);
        // Brings the layout up to date, since the rectangles are measured straight after.
        engine::Canvas::ForceUpdateCanvases();
        UITransitionMapNavigation* hub = UITransitionMapNavigation::instance();
        ASSERT_TRUE(hub);
        std::vector<std::pair<std::string, engine::Rect>> buttons;
        for (const auto* ref : {&hub->infoButton, &hub->justiceButton, &hub->armouryButton, &hub->talentButton,
                                &hub->refineryButton, &hub->conversationButton, &hub->replayButton})
            if (UIButtonOutlineColor* b = ref->get(); b && b->gameObject()->activeInHierarchy())
                buttons.emplace_back(b->gameObject()->name, testing_support::ScreenRect(b->gameObject()));
        // Without buttons the loops below would compare nothing and the test would pass unchecked.
        ASSERT_FALSE(buttons.empty());
        MapMissionSequence* sequence = MapMasterControl::instance()->chapterSequence.get();
        ASSERT_TRUE(sequence);
        // Locations sit under the sequence's parent, not under the sequence, so the search starts
        // there; true takes in inactive ones.
        for (MapLocation* location : sequence->gameObject()->transform().parent()->gameObject()
                                         ->GetComponentsInChildren<MapLocation>(true)) {
            // A location without a marker, or with an empty button slot, just adds fewer parts.
            std::vector<engine::SceneObject*> parts;
            if (engine::SceneObject* marker = location->gameObject()->FindChild("Marker")) parts.push_back(marker);
            for (const auto& b : location->allButtons)
                if (b) parts.push_back(b->gameObject());
            for (engine::SceneObject* part : parts)
                for (const auto& [name, button] : buttons)
                    EXPECT_FALSE(testing_support::Overlap(testing_support::ScreenRect(part), button))
                        << location->gameObject()->name << "/" << part->name << " lies under " << name;
        }
    }
}

}  // namespace
