// The story steps of the chapter maps, each met as a player meets it: the save holds the chapter up to the
// step, the map is opened and its own steps run. The city's curfew notice and Doc's side mission, the armoury's
// sign flying into the hub, the roadblocks cleared once both side streets are won, the docks pointed out, the
// dawn the docks wrote into the save with the freighter that comes and goes; the refinery lit (icons cleared,
// the lit map rolled in, the old refinery pointed out, the smoke, the machines' ambience) and Seven's loadout;
// the landing's flare over the crater and the justice missions closed by the pole hall.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "campaign/graph/ActivityIconType.h"
#include "campaign/graph/MapActivityLevel.h"
#include "campaign/graph/MapActivitySideMission.h"
#include "campaign/graph/MapActivityTerminals.h"
#include "campaign/graph/MapLocation.h"
#include "campaign/hub/UIButtonSimpleMapCharacter.h"
#include "campaign/hub/UIMapTarget.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/StartUpDriver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "level/SessionSettings.h"
#include "save/CharacterKeys.h"
#include "save/SaveControl.h"
#include "ui/screens/UIMapMessages.h"

using namespace game;
using testing_support::BootIntroDriver;

namespace {

class MapStoryPlaythroughTest : public testing_support::StartUpFixture {
protected:
    BootIntroDriver pointer{[this] { Step(); }};
    std::string area;

    // The map of `chapter` opened on a save in which the levels `won` are won and the steps `done` complete.
    void OpenMap(Chapter chapter, const std::string& mapArea, std::initializer_list<const char*> won,
                 std::initializer_list<const char*> done,
                 const std::function<void(SaveControl&)>& more = nullptr) {
        area = mapArea;
        ASSERT_TRUE(world().LoadScene("Start"));
        Step(2);
        SaveControl* save = SaveControl::instance();
        ASSERT_TRUE(save);
        for (const char* level : won) save->SetLevelComplete(level, false);
        for (const char* step : done) save->SetBool(area + "_ActivityCompleted_" + step, true);
        save->SetHasShownMapIntroPages(chapter, true, false);
        if (more) more(*save);
        save->Save();
        SessionSettings::instance()->currentChapter = chapter;
        ASSERT_TRUE(world().LoadScene("Map"));
        Step(2);
    }

    bool Done(const std::string& step) const {
        return SaveControl::instance()->GetBool(area + "_ActivityCompleted_" + step);
    }
    bool WaitDone(const std::string& step, int seconds = 10) {
        return StepUntil([&] { return Done(step); }, 64 * seconds);
    }
    static MapLocation* Location(const std::string& name) {
        for (const auto& ref : MapMasterControl::instance()->chapterSequence->mapLocations)
            if (ref && ref->gameObject()->name == name) return ref.get();
        return nullptr;
    }
    // The scene object of the chapter group at `path` (below the group's root).
    static engine::SceneObject* Object(const std::string& path) {
        engine::SceneObject* group = MapMasterControl::instance()->chapterSequence->gameObject()->parent();
        return group ? group->FindChild(path) : nullptr;
    }
    static bool At(MapLocation* location, const std::string& activity) {
        return location && location->mapActivity() && location->mapActivity()->gameObject()->name == activity;
    }
    // The marker stands over `place` with `term`'s text.
    static void ExpectMarkedAt(engine::SceneObject* place, const std::string& term) {
        UIMapTarget* marker = UIMapTarget::instance();
        ASSERT_TRUE(marker && place);
        const engine::Vec3 at = marker->gameObject()->transform().position();
        const engine::Vec3 want = place->transform().position();
        EXPECT_NEAR(at.x, want.x, 0.01f);
        EXPECT_NEAR(at.y, want.y, 0.01f);
        ASSERT_TRUE(marker->nameText);
        EXPECT_EQ(marker->nameText->text(), engine::Localization::Get(term));
        EXPECT_FALSE(marker->nameText->text().empty());
    }
    static std::string StateOf(const std::string& animatorPath) {
        engine::SceneObject* o = Object(animatorPath);
        engine::Animator* animator = o ? o->GetComponent<engine::Animator>() : nullptr;
        return animator ? animator->GetCurrentAnimatorStateInfo(0).name : std::string("(no animator)");
    }
};

// After the market a curfew notice holds the map until it is taken; then the branch opens, and Doc's lab
// stands beside it as his own side mission, marked by his portrait.
TEST_F(MapStoryPlaythroughTest, TheCityShowsTheCurfewAfterTheMarketAndDocsLabAsHisSideMission) {
    OpenMap(Chapter::Chapter2, "City", {"Training01", "Market01"},
            {"Intro", "Joins", "HubButtons", "NewPowers", "ArmouryOpens"});
    auto boxOn = [] {
        UIMapMessages* box = UIMapMessages::instance();
        return box && box->currentState() == UITransition::State::On;
    };
    ASSERT_TRUE(StepUntil(boxOn, 64 * 5)) << "no curfew notice";
    UIMapMessages* box = UIMapMessages::instance();
    EXPECT_EQ(box->titleLabel->text(), engine::Localization::Get("Map/Message/CurfewTitle"));
    EXPECT_EQ(box->textLabel->text(), engine::Localization::Get("Map/Message/Curfew"));
    EXPECT_NE(box->textLabel->text(), "Map/Message/Curfew");
    EXPECT_FALSE(Location("FrozenYard")->mapActivity()) << "the branch waits for the notice";
    EXPECT_TRUE(At(Location("Lab"), "Lab01"));
    Step(30);
    pointer.Click(BootIntroDriver::OkPoint());
    ASSERT_TRUE(WaitDone("CurfewNotice", 3));
    ASSERT_TRUE(StepUntil([&] { return At(Location("FrozenYard"), "Escape01"); }, 64 * 2));
    EXPECT_TRUE(At(Location("Rooftop"), "Rooftop01"));
    MapLocation* lab = Location("Lab");
    ASSERT_TRUE(StepUntil([&] { return lab->activityIconDisplayed == ActivityIconType::MissionDoc; }, 64 * 5));
    EXPECT_TRUE(lab->buttonCharacterIcon->gameObject()->activeSelf());
    // Won, the side mission is done and leaves its place.
    SaveControl::instance()->SetLevelComplete("Lab01", false);
    MapMasterControl::instance()->chapterSequence->EvaluateMap();
    EXPECT_FALSE(lab->mapActivity());
}

// The hub's return in the city: the armoury's sign flies from its place into the hub's armoury button, comes
// back without its icon, and the armoury terminal takes the place.
TEST_F(MapStoryPlaythroughTest, TheCityArmourysSignFliesIntoTheHubBeforeTheTerminalOpens) {
    OpenMap(Chapter::Chapter2, "City", {"Training01"}, {"Intro", "Joins", "HubButtons", "NewPowers"});
    MapLocation* armoury = Location("Armoury");
    ASSERT_TRUE(armoury);
    EXPECT_TRUE(At(armoury, "ArmouryOpens"));
    const engine::Vec3 start = armoury->gameObject()->transform().position();
    float farthest = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            farthest = std::max(farthest, (armoury->gameObject()->transform().position() - start).magnitude());
            return Done("ArmouryOpens");
        },
        64 * 12));
    EXPECT_GT(farthest, 20.0f) << "the sign did not fly";
    EXPECT_EQ(armoury->gameObject()->transform().position(), start);
    EXPECT_TRUE(SaveControl::instance()->GetBool("LocationArmouryUnlocked"));
    ASSERT_TRUE(StepUntil([&] { return At(armoury, "Armoury"); }, 64 * 2));
    EXPECT_TRUE(dynamic_cast<MapActivityArmoury*>(armoury->mapActivity()));
}

// The roadblock between the alley and the chapel stands until both side streets are won; then it goes at
// every visit, and the party's tokens step is passed.
TEST_F(MapStoryPlaythroughTest, TheCitysRoadblocksGoOnceBothSideStreetsAreSwept) {
    const auto before = {"Intro", "Joins", "HubButtons", "NewPowers", "ArmouryOpens", "CurfewNotice"};
    OpenMap(Chapter::Chapter2, "City", {"Training01", "Market01", "Escape01", "Alley01", "Street01"}, before);
    Step(64);
    ASSERT_TRUE(Object("StreetBarrier"));
    EXPECT_TRUE(Object("StreetBarrier")->activeSelf()) << "one street is still held";
    EXPECT_TRUE(At(Location("Barricades"), "Barricade01"));
    EXPECT_FALSE(Done("SweepTokens"));

    OpenMap(Chapter::Chapter2, "City",
            {"Training01", "Market01", "Escape01", "Alley01", "Street01", "Barricade01"}, before);
    ASSERT_TRUE(WaitDone("SweepTokens", 3));
    ASSERT_TRUE(StepUntil([&] { return !Object("StreetBarrier")->activeSelf(); }, 64 * 2));
    EXPECT_GT(SaveControl::instance()->GetInt(area + "_ActivityLaunched_ClearRoadblocks"), 0);
}

// The chapel won, the map points out the docks; the docks won (their story wrote "Dawn" into the save), the
// city's sky turns to the dawn the save names, the freighter comes in; the loading bay won, it has sailed.
TEST_F(MapStoryPlaythroughTest, TheDocksArePointedOutAndBringTheDawnTheSaveNamesAndTheFreighter) {
    const std::initializer_list<const char*> steps = {"Intro", "Joins", "HubButtons", "NewPowers", "ArmouryOpens",
                                                      "CurfewNotice"};
    OpenMap(Chapter::Chapter2, "City", {"Training01", "Market01", "Escape01", "Alley01", "Chapel01"}, steps);
    EXPECT_FALSE(Location("Docks")->mapActivity()) << "the docks wait for the pointer";
    ASSERT_TRUE(WaitDone("PointToDocks", 6));
    ExpectMarkedAt(Object("Docks"), "Map/Highlight/Docks");
    EXPECT_TRUE(StepUntil([&] { return At(Location("Docks"), "Docks01"); }, 64));
    EXPECT_FALSE(Object("Sky")->activeSelf()) << "night until the docks";
    EXPECT_FALSE(Object("Freighter")->activeSelf());

    engine::LogCapture log;
    OpenMap(Chapter::Chapter2, "City", {"Training01", "Market01", "Escape01", "Alley01", "Chapel01", "Docks01"},
            {"Intro", "Joins", "HubButtons", "NewPowers", "ArmouryOpens", "CurfewNotice", "PointToDocks"},
            [](SaveControl& save) { save.SetString("MapSunriseCurrentAnim", "Dawn"); });
    EXPECT_TRUE(log.Contains("sunrise playing anim: Dawn"));
    EXPECT_TRUE(Done("DawnBreaks")) << "saved at launch";
    ASSERT_TRUE(StepUntil([&] { return StateOf("Sky") == "Dawn"; }, 64 * 2));
    EXPECT_TRUE(Object("Sky")->activeSelf());
    EXPECT_TRUE(log.Contains("Playing an animation: Dawn"));
    ASSERT_TRUE(StepUntil([&] { return Object("Freighter")->activeSelf(); }, 64 * 2)) << "no freighter";
    ASSERT_TRUE(StepUntil([&] { return At(Location("LoadingBay"), "Depot02"); }, 64 * 6));
    EXPECT_TRUE(At(Location("AmbushLane"), "Ambush01"));

    // A later visit: the sky is the dawn's at once, the freighter moored.
    OpenMap(Chapter::Chapter2, "City", {"Training01", "Market01", "Escape01", "Alley01", "Chapel01", "Docks01"},
            {"Intro", "Joins", "HubButtons", "NewPowers", "ArmouryOpens", "CurfewNotice", "PointToDocks"});
    EXPECT_TRUE(Object("Sky")->activeSelf());
    EXPECT_TRUE(Object("Freighter")->activeSelf());

    OpenMap(Chapter::Chapter2, "City",
            {"Training01", "Market01", "Escape01", "Alley01", "Chapel01", "Docks01", "Depot02"},
            {"Intro", "Joins", "HubButtons", "NewPowers", "ArmouryOpens", "CurfewNotice", "PointToDocks"});
    Step(64 * 2);
    EXPECT_FALSE(Object("Freighter")->activeSelf()) << "the freighter sailed with the loading bay won";
}

// Seven joins the refinery with his first loadout; the foundry won, every icon is cleared at once, the lit
// map rolls in over the cold one and points out the old refinery, the chimneys smoke and the machines'
// ambience is stored; a later visit shows the lit map at once.
TEST_F(MapStoryPlaythroughTest, TheRefineryLightsUpAfterTheFoundryAndSevenComesWithHisLoadout) {
    // The visit before the foundry is won leaves the terminals' icons in the saved map state.
    OpenMap(Chapter::Chapter3, "Refinery", {"Workshop01"}, {"Intro", "Joins", "HubButtons", "NewPowers"});
    ASSERT_TRUE(StepUntil([&] { return Location("Station")->activityIconDisplayed != ActivityIconType::None &&
                                       Location("Armoury")->activityIconDisplayed != ActivityIconType::None; },
                          64 * 6));
    Step(64);
    OpenMap(Chapter::Chapter3, "Refinery", {"Workshop01", "Foundry01"}, {"Intro", "Joins", "HubButtons", "NewPowers"});
    SaveControl& save = *SaveControl::instance();
    EXPECT_TRUE(Done("SevenLoadout"));
    const std::pair<int, const char*> loadout[] = {{0, "SpecialKnockbackPunch"}, {1, ""},
                                                   {2, "SpecialTransfusion"}, {3, "SpecialDismiss"},
                                                   {4, "SpecialWormHole"}};
    for (const auto& [slot, power] : loadout)
        EXPECT_EQ(CharacterKeys::GetPlayerSpecialPower(save, PlayerType::Seven, slot), power) << slot;
    for (MapLocation* location : {Location("Station"), Location("Armoury"), Location("TalentHall")})
        EXPECT_EQ(location->activityIconDisplayed, ActivityIconType::None) << location->gameObject()->name;
    EXPECT_TRUE(Object("Lights/GroundLit")->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return StateOf("Lights") == "LightsUp"; }, 64));
    ASSERT_TRUE(StepUntil([&] { return UIMapTarget::instance()->nameText->text() ==
                                       engine::Localization::Get("Map/Marker/Refinery"); },
                          64 * 3));
    ExpectMarkedAt(Object("RefineryLocator"), "Map/Marker/Refinery");
    ASSERT_TRUE(StepUntil([&] { return !Object("Ground")->activeSelf(); }, 64 * 4));
    ASSERT_TRUE(StepUntil([&] { return Object("Smoke")->activeSelf(); }, 64 * 2));
    EXPECT_EQ(save.GetString("RefineryAmbience"), "RefineryWorking");
    ASSERT_TRUE(StepUntil([&] { return At(Location("SortingPlant"), "Plant01"); }, 64 * 2));

    OpenMap(Chapter::Chapter3, "Refinery", {"Workshop01", "Foundry01"},
            {"Intro", "Joins", "HubButtons", "NewPowers"});
    EXPECT_FALSE(Object("Ground")->activeSelf()) << "the lit map at once";
    EXPECT_TRUE(Object("Lights/GroundLit")->activeSelf());
    EXPECT_TRUE(Object("Smoke")->activeSelf());
    Step(2);
    EXPECT_EQ(StateOf("Lights"), "Sunrise01Idle");
}

// The landing's flare rises over the crater and the landing site is pointed out before the first mission; the
// pole hall won, the justice missions not yet won are skipped and leave the map.
TEST_F(MapStoryPlaythroughTest, TheLandingsFlarePointsOutTheSiteAndThePoleHallClosesTheJusticeMissions) {
    OpenMap(Chapter::Chapter4, "Landing", {}, {"Intro"});
    ASSERT_TRUE(StepUntil([&] { return StateOf("Landing") == "FlareRises"; }, 64 * 2));
    ASSERT_TRUE(WaitDone("FlareRises", 1));
    ASSERT_TRUE(StepUntil([&] { return UIMapTarget::instance()->nameText->text() ==
                                       engine::Localization::Get("Map/Marker/FirstLanding"); },
                          64 * 3));
    ExpectMarkedAt(Object("FirstLandingLocator"), "Map/Marker/FirstLanding");
    ASSERT_TRUE(StepUntil([&] { return At(Location("GlassLobby"), "Lobby01"); }, 64 * 5));

    OpenMap(Chapter::Chapter4, "Landing",
            {"Lobby01", "Yard01", "Terminal01", "CoreEntry01", "Core01", "FreeFall01", "EngineEntry01",
             "EngineCore01"},
            {"Intro", "FlareRises", "HubButtons"});
    Step(64);
    EXPECT_TRUE(At(Location("Arena"), "Arena01"));
    EXPECT_TRUE(At(Location("ServitorHall"), "ServitorHall01"));

    OpenMap(Chapter::Chapter4, "Landing",
            {"Lobby01", "Yard01", "Terminal01", "CoreEntry01", "Core01", "FreeFall01", "EngineEntry01",
             "EngineCore01", "Reactor01"},
            {"Intro", "FlareRises", "HubButtons"});
    SaveControl& save = *SaveControl::instance();
    EXPECT_TRUE(save.GetLevelSkipped("Arena01"));
    EXPECT_TRUE(save.GetLevelSkipped("ServitorHall01"));
    EXPECT_FALSE(save.GetLevelSkipped("Terminal01")) << "won before, not skipped";
    EXPECT_FALSE(Location("Arena")->mapActivity());
    EXPECT_FALSE(Location("ServitorHall")->mapActivity());
    EXPECT_TRUE(At(Location("LastStand"), "Finale01"));
}

}  // namespace
