// The map's small screens: the new-location effects come from the pool, the UI root switches its objects on,
// the highlight marker moves, names and fires with one callback, the demo switch swaps the preview chapters,
// and the location panel sizes its picture and ignores a close inside the overlay's click debounce.
#include "campaign/hub/MapScreens.h"

#include <gtest/gtest.h>

#include "board/triggers/TriggerPool.h"
#include "board/triggers/TriggerStandard.h"
#include "campaign/hub/MapInfoOverlay.h"
#include "campaign/hub/UIMapTarget.h"
#include "campaign/hub/UITransitionDemoButtons.h"
#include "campaign/hub/UITransitionLocationInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/UITransitionLevelLoad.h"
#include "level/SessionSettings.h"
#include "support/GameWorldFixture.h"
#include "ui/screens/UIButtonSimpleRaw.h"

using namespace game;

namespace {

using MapScreensTest = testing_support::GameWorldFixture;

// Builds the map's small screen components by hand on bare scene objects, drives them through
// their public calls and checks the state they leave. Inactive makes an object that is already
// switched off, so a component added to it can have its fields filled in before SetActive(true)
// starts it; the pool, the UI root and the location panel are built in that order. Game time moves
// only through Step, at 64 frames to the second, so the frame counts below stand for delays.
engine::SceneObject* Inactive(const char* name) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->SetActive(false);
    return object;
}

TEST_F(MapScreensTest, NewLocationEffectsComeFromThePoolAndTheUIRootSwitchesItsObjectsOn) {
    engine::SceneObject* fx = engine::SceneObject::Create("FX");
    engine::SceneObject* poolObject = Inactive("Pool");
    auto* pool = poolObject->AddComponent<TriggerPool>();
    pool->Init(fx->AddComponent<TriggerStandard>());
    poolObject->SetActive(true);
    auto* map = engine::SceneObject::Create("Map")->AddComponent<UITransitionMap>();
    map->newLocationFXPool = pool;
    ASSERT_EQ(UITransitionMap::instance(), map);
    TriggerStandard* first = map->GetNewLocationFX();
    ASSERT_TRUE(first);
    // The first effect is started before the second request, because only a busy one has to be
    // passed over; an idle effect could rightly be handed out again.
    first->Activate();
    TriggerStandard* second = map->GetNewLocationFX();
    ASSERT_TRUE(second);
    EXPECT_NE(first, second) << "a busy effect is not handed out again";

    engine::SceneObject* hidden = Inactive("Hidden");
    engine::SceneObject* root = Inactive("Root");
    auto* master = root->AddComponent<UIMasterMap>();
    master->enableGameObjectsAtRuntime = {hidden};
    // Adding the component to an inactive root must not switch anything on yet; this check ties
    // the change below to the root's own activation.
    EXPECT_FALSE(hidden->activeSelf());
    root->SetActive(true);
    EXPECT_TRUE(hidden->activeSelf());
}

TEST_F(MapScreensTest, TheHighlightMarkerMovesNamesAndFiresWithOnlyTheGivenCallback) {
    engine::SceneObject* markerObject = engine::SceneObject::Create("Marker");
    auto* marker = markerObject->AddComponent<UIMapTarget>();
    marker->nameText = markerObject->AddComponent<engine::Text>();
    marker->triggerStandard = engine::SceneObject::Create("Trigger")->AddComponent<TriggerStandard>();
    int earlier = 0, given = 0;
    // This listener is there before Activate, which replaces it with the callback it is given, so
    // its count has to stay at 0.
    marker->triggerStandard->completeEvents.Add([&earlier] { ++earlier; });
    ASSERT_EQ(UIMapTarget::instance(), marker);
    marker->Activate(
        {3, 0, 7}, "Depot", [&given] { ++given; }, 0.5f);
    EXPECT_EQ(markerObject->transform().position(), (engine::Vec3{3, 0, 7}));
    EXPECT_EQ(marker->nameText->text(), "Depot");
    // 20 frames are 0.31 s, short of the 0.5 s delay; the 30 after them bring the total to 0.78 s.
    Step(20);
    EXPECT_EQ(marker->triggerStandard->activationSteps(), 0) << "the delay is half a second";
    Step(30);
    EXPECT_EQ(marker->triggerStandard->activationSteps(), 1);
    Step(5);
    EXPECT_EQ(given, 1);
    EXPECT_EQ(earlier, 0);
    marker->Activate({0, 0, 0}, "Yard", nullptr, 0.0f);
    Step(5);
    EXPECT_EQ(given, 1) << "no callback clears the old one";
}

TEST_F(MapScreensTest, TheDemoSwitchSwapsThePreviewChaptersAndReloadsTheMapAsADemo) {
    struct Case {
        Chapter from, to;
    };
    // A chapter outside the preview pair keeps its value, yet the click still sets the demo flag
    // and asks for the map.
    const Case cases[] = {{Chapter::DemoEp3Preview, Chapter::DemoEp4Preview},
                          {Chapter::DemoEp4Preview, Chapter::DemoEp3Preview},
                          {Chapter::Chapter2, Chapter::Chapter2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.from));
        // The old world is destroyed before the new one is built. Assigning straight from
        // make_unique would construct the second while the first still exists.
        worldPtr.reset();
        worldPtr = std::make_unique<engine::World>();
        // The fixture's SetUp ran for the first world only, so the replacement gets its media
        // systems here.
        engine::EnsureMediaSystems(world());
        SessionSettings* session = SessionSettings::instance();
        ASSERT_TRUE(session);
        session->currentChapter = c.from;
        session->demoBuild = false;
        auto* demo = engine::SceneObject::Create("Demo")->AddComponent<UITransitionDemoButtons>();
        demo->ClickOtherSceneButton();
        EXPECT_EQ(session->currentChapter, c.to);
        EXPECT_TRUE(session->demoBuild);
        EXPECT_EQ(UITransitionLevelLoad::instance()->requestedScene(), "Map");
    }
}

TEST_F(MapScreensTest, TheLocationPanelScalesItsPictureAndIgnoresACloseInsideTheDebounce) {
    auto* overlay = engine::SceneObject::Create("Overlay")->AddComponent<MapInfoOverlay>();
    engine::SceneObject* buttonObject = engine::SceneObject::Create("Info");
    auto* button = buttonObject->AddComponent<MapInfoOverlayLocationButton>();
    button->img = buttonObject->AddComponent<engine::Image>();
    button->idRoot = engine::SceneObject::Create("Label");
    overlay->locationImages = {button};

    engine::SceneObject* panelObject = Inactive("Panel");
    auto* panel = panelObject->AddComponent<UITransitionLocationInfo>();
    engine::SceneObject* picture = engine::SceneObject::Create("Picture");
    picture->AddComponent<engine::RectTransform>();
    panel->locationImage = picture->AddComponent<engine::Image>();
    panel->locationTitle = panelObject->AddComponent<engine::Text>();
    panel->closeBackgroundButton = panelObject->AddComponent<UIButtonSimpleRaw>();
    panelObject->SetActive(true);
    Step();

    auto sprite = std::make_shared<engine::Sprite>();
    sprite->rect = {0, 0, 80, 40};
    panel->Activate(sprite, "Old Depot", "Crates.", 1.0f);
    // The size at scale 1 is the baseline for the half-scale check at the end, so the test need
    // not know how a sprite's 80 by 40 rect becomes a panel size.
    const engine::Vec2 native = picture->GetComponent<engine::RectTransform>()->sizeDelta();
    EXPECT_GT(native.x, 0.0f);
    EXPECT_TRUE(panel->isActivated());
    EXPECT_FALSE(button->img->raycastTarget());
    EXPECT_FALSE(button->idRoot->activeSelf());
    ASSERT_NE(engine::Analytics::Recording(), nullptr);
    EXPECT_EQ(engine::Analytics::Recording()->Events().back().name, "mapLocInfo");

    // No frame has passed since Activate, so this click falls inside the debounce and must change
    // nothing.
    panel->closeBackgroundButton->clickEvents.Invoke();
    EXPECT_TRUE(panel->isActivated()) << "within 0.2 s of the opening";
    // 14 frames are 0.219 s, just over the 0.2 s debounce; 12 would be 0.188 s and still too
    // early.
    Step(14);
    panel->closeBackgroundButton->clickEvents.Invoke();
    EXPECT_FALSE(panel->isActivated());
    EXPECT_TRUE(button->img->raycastTarget());
    EXPECT_TRUE(button->idRoot->activeSelf());

    // The same wait again keeps the reopening more than 0.2 s away from the close.
    Step(14);
    panel->Activate(sprite, "Old Depot", "Crates.", 0.5f);
    EXPECT_EQ(picture->GetComponent<engine::RectTransform>()->sizeDelta(), native * 0.5f);
}

}  // namespace
