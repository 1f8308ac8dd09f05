// Tests of the small designer components: placeholders replaced in list order, the withdrawn helper's
// message, sorting layers, objects moved off screen on phones or switched off, the tap loader, the
// push-notification id left empty, and the line-of-sight edge record.
#include "scene/SceneMarkers.h"

#include <gtest/gtest.h>

#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformFlags.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Puts small scene components on fresh objects and checks the one effect each test names, right
// after creation or activation where the effect is immediate and after a step where it is not.
// Set-up loads a little translation table and selects English, so placeholder results are known
// strings. The last test uses no scene at all: it builds an edge record and follows its points
// through sorting and its direction into a normal.
class SceneMarkersTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Localization::LoadTable(
            "Term,English,German,French\n"
            "Test/Hero,Mira,Mira,Mira\n"
            "Test/HeroName,the hero Mira,der Held Mira,le héros Mira\n",
            "MarkersTest.csv");
        engine::Localization::SetLanguage("English");
    }
    void TearDown() override {
        // The platform flags are static and one test ends with the phone flags on, so they are
        // cleared here, where it also happens after a failed assertion.
        engine::PlatformFlags::Set(false, false);
        WorldFixture::TearDown();
    }
};

TEST_F(SceneMarkersTest, OverlappingPlaceholdersAreReplacedInListOrder) {
    // Replacements run one after another over the whole text. With the long placeholder first,
    // only the second "[HERO" is left for the short one, giving "Mira]". With the short one first,
    // it eats the start of "[HERO_NAME]", leaves "Mira_NAME]", and the long one no longer matches.
    // An empty placeholder must change nothing.
    struct Case {
        std::vector<Replacement> records;
        const char* text;
        const char* expected;
    } cases[] = {
        {{{"[HERO_NAME]", "Test/HeroName"}, {"[HERO", "Test/Hero"}},
         "[HERO_NAME] and [HERO]",
         "the hero Mira and Mira]"},
        {{{"[HERO", "Test/Hero"}, {"[HERO_NAME]", "Test/HeroName"}},
         "[HERO_NAME] and [HERO]",
         "Mira_NAME] and Mira]"},
        {{{"", "Test/Hero"}}, "unchanged", "unchanged"},
    };
    for (const auto& c : cases) {
        SceneObject* o = SceneObject::Create("Label");
        // The text and the records have to be in place before activation starts the component.
        o->SetActive(false);
        o->AddComponent<engine::Text>()->SetText(c.text);
        o->AddComponent<LocalizedStringSubstitute>()->replacements = c.records;
        o->SetActive(true);
        Step();
        EXPECT_EQ(o->GetComponent<engine::Text>()->text(), c.expected);
    }
}

TEST_F(SceneMarkersTest, CreationAndStartHelpersDoTheirOneThing) {
    // Has to exist before the first component is added, since it captures the message checked at
    // the end.
    engine::LogCapture log;
    SceneObject* old = SceneObject::Create("OldLabel");
    old->AddComponent<LocalizationHelper>();

    SceneObject* layered = SceneObject::Create("Layered");
    layered->SetActive(false);
    // The sprite sits on a child, so the setter must look below its own object.
    auto* sprite = SceneObject::Create("Sprite", layered)->AddComponent<engine::SpriteRenderer>();
    auto* setter = layered->AddComponent<SortLayerSetter>();
    setter->SortLayerName = "Foreground";
    setter->SortLayerOrder = 7;
    layered->SetActive(true);
    EXPECT_EQ(sprite->sortingLayerName, "Foreground");
    EXPECT_EQ(sprite->sortingOrder, 7);

    SceneObject* editorOnly = SceneObject::Create("EditorOnly");
    editorOnly->AddComponent<DeactivateAtRuntime>();
    // No step in between: adding the component already switches the object off.
    EXPECT_FALSE(editorOnly->activeSelf());

    // The desktop case leaves the panel alone; on a phone the whole position is replaced, so even
    // z goes from 3 to 0.
    for (bool phone : {false, true}) {
        engine::PlatformFlags::Set(phone, phone);
        SceneObject* panel = SceneObject::Create("DesktopOnly");
        panel->transform().SetLocalPosition(Vec3{1, 2, 3});
        panel->AddComponent<MoveOffscreenOnMobile>();
        Step();
        EXPECT_EQ(panel->transform().localPosition(), (phone ? Vec3{-100, -100, 0} : Vec3{1, 2, 3}));
    }
    EXPECT_TRUE(
        log.Contains("LocalizationHelper.Start(): This component has been deprecated and should not be "
                     "used. This is being used by: OldLabel"));
}

TEST_F(SceneMarkersTest, ATapLoadsTheNamedScene) {
    SceneObject::Create("Tap")->AddComponent<TapScreenLoader>()->SceneToLoad = "Splash";
    // Lets the loader start before the tap arrives.
    Step();
    engine::ScriptedInput::MouseDown(0, {10, 10});
    Step(2);
    EXPECT_EQ(world().ActiveScene().name(), "Splash");
}

TEST_F(SceneMarkersTest, NoPushNotificationIdIsBuiltIn) {
    EXPECT_TRUE(OneSignalInit{}.ONE_SIGNAL_ID.empty());
}

TEST_F(SceneMarkersTest, AnEdgeSortsItsPointsFromItsStartAndItsNormalIsAQuarterTurn) {
    EdgeLos edge({0, 0, 0}, {4, 0, 2});
    EXPECT_EQ(edge.parentEdge, &edge);
    EXPECT_EQ(edge.edgeSegmentsLength, 0);
    // Room for two points besides the two ends makes four slots; the ends fill the first two.
    edge.InitEdgeSegments(2);
    ASSERT_EQ(edge.edgeSegments.size(), 4u);
    EXPECT_EQ(edge.edgeSegmentsParentEdge[0], &edge);
    edge.edgeSegments[2] = {1, 0, 0};
    // Only three slots are in use, so sorting must drop the fourth as well as order by distance
    // from the start: 0, 1, then about 4.47.
    edge.edgeSegmentsLength = 3;
    edge.SortEdgeSegments();
    ASSERT_EQ(edge.edgeSegments.size(), 3u);
    EXPECT_EQ(edge.edgeSegments[0], (Vec3{0, 0, 0}));
    EXPECT_EQ(edge.edgeSegments[1], (Vec3{1, 0, 0}));
    EXPECT_EQ(edge.edgeSegments[2], (Vec3{4, 0, 2}));
    edge.SetEdgeDirection();
    EXPECT_EQ(edge.edgeDirection, (Vec3{4, 0, 2}));
    // The direction (x, z) = (4, 2) becomes (2, -4): z moves to x and x to z with its sign
    // changed. The result is not normalised, and its dot product with the direction is 8 - 8 = 0.
    EXPECT_EQ(edge.edgeNormal, (Vec3{2, 0, -4}));
}

}  // namespace
