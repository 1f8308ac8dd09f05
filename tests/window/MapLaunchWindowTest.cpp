// The road from the map to a level in a real window under a private Xvfb: the mission summary drawn with
// its title, objective rows, enemy tokens and the shard colours left; Begin clicked with the mouse opens the
// party screen with its available and roster icons and its count-down title; two picks make it ready.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "campaign/hub/UIEnemyTypeToken.h"
#include "campaign/hub/UIGemShardPreviewController.h"
#include "campaign/hub/UIMapSelectPartyIcon.h"
#include "campaign/hub/UITransitionMapMissionSummary.h"
#include "campaign/hub/UITransitionMapSelectParty.h"
#include "e2e/BootIntroDriver.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "items/PickupControl.h"
#include "level/LevelControl.h"
#include "scripting/MissionObjective.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/screens/UIButtonOutlineColor.h"
#include "ui/screens/UIButtonSimple.h"
#include "window/GameTextsWindowTest.h"

using namespace engine;
using testing_support::CountPixels;
using testing_support::ScreenRectOf;
using testing_support::Shot;

namespace {

// One World holds both the mission summary and the party screen, and the single test walks from
// one to the other. A level template is put together in code and registered under a path; the
// summary gets that path, and the party screen then opens through a click on Begin, not through a
// call from the test. Expected rows, tokens, shards, icons and title count follow from the values
// put into that template, so the two must change together. Drawing is judged by counting pixels of
// a colour inside a widget's screen rectangle.
class MapLaunchWindowTest : public testing_support::GameTextsWindowTest {
protected:
    // Move, press and release each get their own frame, so the UI sees them as separate states.
    // The centre is read once, before the move, so the target must already have come to rest.
    void Click(World& world, SceneObject* target) {
        const Vec2 at = testing_support::BootIntroDriver::CentreOf(target);
        ScriptedInput::MouseMove(at);
        world.Run(1);
        ScriptedInput::MouseDown(0, at);
        world.Run(1);
        ScriptedInput::MouseUp(0, at);
        world.Run(1);
    }
    // Pixels near a template colour (the frame's fades have ended, so colours are as authored).
    static std::function<bool(Color32)> Near(Color c) {
        // The tolerance is strict and counted in bytes: kShardRed's green of 0.2 becomes 51, so 40
        // to 62 match. Alpha is not compared. The wanted colour is captured by value because the
        // predicate outlives this call.
        const Color32 want = Color32::From(c);
        return [want](Color32 p) {
            return std::abs(p.r - want.r) < 12 && std::abs(p.g - want.g) < 12 && std::abs(p.b - want.b) < 12;
        };
    }
};

const Color kGold{0.98f, 0.8f, 0.3f, 1};
const Color kShardRed{0.9f, 0.2f, 0.2f, 1};
const Color kShardGreen{0.3f, 0.85f, 0.35f, 1};
const Color kShardBlue{0.3f, 0.5f, 1, 1};
const Color kIconBackdrop{0.16f, 0.2f, 0.3f, 1};
const Color kReady{0.35f, 0.9f, 0.45f, 1};

TEST_F(MapLaunchWindowTest, TheSummaryAndThePartyScreenAreDrawnAndDriveTheLaunch) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    testing_support::AddMainCamera();
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    SceneObject::Create("Pad")->AddComponent<game::GamepadInputManagerMap>();
    auto* summary = Instantiate(TemplateLoader::Load("Prefabs/UI/MapMissionSummary"))
                        ->GetComponent<game::UITransitionMapMissionSummary>();
    auto* party = Instantiate(TemplateLoader::Load("Prefabs/UI/MapSelectParty"))
                      ->GetComponent<game::UITransitionMapSelectParty>();
    ASSERT_TRUE(summary && party);

    // The level lives in memory only. Its components are all in place before Register, and the
    // path given there must equal the one passed to Activate.
    TemplateBuilder b("WindowYard");
    auto* level = b.root()->AddComponent<game::LevelControl>();
    level->levelNameKey = "Level0";
    // Three allowed characters and a party of two give three available icons, two roster places
    // and the "2" in the party title.
    level->allowedCharacters = {game::PlayerType::Rose, game::PlayerType::Wolf, game::PlayerType::Doc};
    level->partyMaxSize = 2;
    level->canChangeCharacters = true;
    // Two preview flags, so tokens 0 and 1 are lit and token 2 must stay empty.
    level->enemyPreviewMutant = level->enemyPreviewSniper = true;
    auto* primary = b.root()->AddComponent<game::MissionObjective>();
    primary->isPrimaryObjective = true;
    primary->optionalCustomMissionNameKey = "Primary";
    b.root()->AddComponent<game::MissionObjective>()->optionalCustomMissionNameKey = "Optional";
    // Blue is listed with zero on purpose: a colour with none left must not be drawn, while red
    // and green must.
    b.root()->AddComponent<game::PickupControl>()->defaultShardBucket = {
        {game::GemColour::Red, 2}, {game::GemColour::Blue, 0}, {game::GemColour::Green, 1}};
    b.Register("Prefabs/LevelData/Test/WindowYard");
    world.Run(2);

    summary->Activate("Prefabs/LevelData/Test/WindowYard", nullptr, nullptr, false);
    // The picture is taken only once the summary is fully On, as a running fade would shift the
    // colours that Near compares.
    ASSERT_TRUE(RunUntil(
        world, [&] { return summary->currentState() == game::UITransition::State::On; }, 64));
    world.Run(2);
    auto shot = Shot("map-summary");
    ASSERT_TRUE(shot);
    // Only unwraps the reference to its object; no size is worked out here.
    const auto area = [](const Ref<SceneObject>& o) { return o.get(); };
    EXPECT_GT(CountPixels(*shot, ScreenRectOf(summary->missionName->gameObject(), "title"), Near(kGold)), 100)
        << "the mission title";
    EXPECT_GT(CountPixels(*shot, ScreenRectOf(summary->objectives[1]->gameObject(), "optional row"),
                          Near({0.92f, 0.93f, 0.96f, 1})),
              30)
        << "the optional objective's text";
    // The level has two objectives, rows 0 and 1, so the third row's group is switched off.
    EXPECT_FALSE(area(summary->objectiveGroups[2])->activeSelf());
    // The enemy tokens are the kinds' coloured badges (the mutant's green, the sniper's violet) on the dark
    // frame; the third is not shown.
    const auto colourful = [](Color32 c) {
        // A wide spread between the strongest and weakest channel means a saturated colour. The
        // dark kIconBackdrop, about 41, 51, 77, spreads only 36 and is not counted; kShardGreen,
        // about 77, 217, 89, spreads 140 and is.
        return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 60;
    };
    for (int i = 0; i < 2; ++i) {
        const Rect token = ScreenRectOf(summary->enemyTokenIcons[i]->gameObject(), "token");
        EXPECT_GT(CountPixels(*shot, token, colourful), int(token.width * token.height) / 8)
            << "enemy token " << i;
    }
    EXPECT_EQ(
        CountPixels(*shot, ScreenRectOf(summary->enemyTokenIcons[2]->gameObject(), "token 2"), colourful), 0);
    SceneObject* shards = summary->gemShardsController->gameObject();
    // The colour word is both the child's name to look up and the label for the rectangle, so the
    // children must be named Red, Green and Blue.
    const auto shardRect = [shards](const char* colour) {
        return ScreenRectOf(shards->transform().Find(colour)->gameObject(), colour);
    };
    EXPECT_GT(CountPixels(*shot, shardRect("Red"), Near(kShardRed)), 300);
    EXPECT_GT(CountPixels(*shot, shardRect("Green"), Near(kShardGreen)), 300);
    EXPECT_EQ(CountPixels(*shot, shardRect("Blue"), Near(kShardBlue)), 0);

    Click(world, summary->beginButton->gameObject());
    ASSERT_TRUE(RunUntil(
        world, [&] { return party->currentState() == game::UITransition::State::On; }, 200));
    world.Run(2);
    shot = Shot("map-party");
    ASSERT_TRUE(shot);
    // The text is compared with its markup. FACC4C is 250, 204, 76, which lies within Near's
    // tolerance of kGold, so the pixel count below finds the digit.
    EXPECT_EQ(party->titleText->text(), "SELECT <color=#FACC4CFF>2</color> TEAM MEMBERS");
    EXPECT_GT(CountPixels(*shot, ScreenRectOf(party->titleText->gameObject(), "party title"), Near(kGold)),
              20)
        << "the count in the title's colour";
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(CountPixels(*shot, ScreenRectOf(party->selectableCharacterIcons[i]->gameObject(), "icon"),
                              Near(kIconBackdrop)),
                  3000)
            << "available icon " << i;
    EXPECT_FALSE(party->selectableCharacterIcons[3]->gameObject()->activeSelf());
    EXPECT_TRUE(party->finalPartyIcons[1]->gameObject()->activeSelf());
    EXPECT_FALSE(party->finalPartyIcons[2]->gameObject()->activeSelf());
    // This rectangle is used again after the picks, so both checks look at the same spot on the
    // screen.
    const Rect begin = ScreenRectOf(party->beginButton->gameObject(), "begin");
    EXPECT_EQ(CountPixels(*shot, begin, Near({0.2f, 0.51f, 0.32f, 1})), 0) << "not ready yet";

    // Picking 0 and 2 skips Wolf, so the expected Rose and Doc show that each icon stands for its
    // own character and not just the next in the list.
    Click(world, party->selectableCharacterIcons[0]->gameObject());
    Click(world, party->selectableCharacterIcons[2]->gameObject());
    world.Run(30);
    EXPECT_EQ(party->party(), (std::vector<game::PlayerType>{game::PlayerType::Rose, game::PlayerType::Doc}));
    EXPECT_EQ(party->titleText->text(), "READY");
    shot = Shot("map-party-ready");
    ASSERT_TRUE(shot);
    // The glow is tested by green's lead over the other channels, not by one fixed colour. A pixel
    // of 51, 130, 82 passes, since 130 exceeds both 91 and 107; the dark backdrop's 41, 51, 77
    // does not.
    EXPECT_GT(CountPixels(*shot, begin, [](Color32 p) { return p.g > p.r + 40 && p.g > p.b + 25; }), 1000)
        << "the ready glow over the launch button";
    EXPECT_GT(CountPixels(*shot, ScreenRectOf(party->finalPartyIcons[1]->gameObject(), "roster 1"),
                          Near(kIconBackdrop)),
              3000);
}

}  // namespace
