// The mission graph: the auto-activity choice, groups, branches, nested evaluations, and the map state.
#include "campaign/MapMissionSequence.h"

#include <gtest/gtest.h>

#include "campaign/MapFixture.h"
#include "campaign/graph/MapActivityBranch.h"
#include "campaign/graph/MapActivityGroup.h"
#include "campaign/graph/MapActivityLevel.h"
#include "campaign/graph/MapActivityLevelShutsDownJusticeMissions.h"
#include "campaign/graph/MapActivityTerminals.h"
#include "engine/content/Reflection.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Text.h"
#include "level/LevelControl.h"

using namespace game;
using campaign_test::TestAutoActivity;

// Checks how a sequence evaluates its graph from the seed activity: which locations become
// occupied and which auto activity is launched. Tests build the graph with the fixture, write
// saved progress before opening, and compare locations, launch counts and save keys afterwards.
// Further evaluations come from a finished activity, a cancelled briefing, a group's completion
// poll, a mission that skips others, or the test itself. The saved map state closes the circle, as
// the next visit starts its icons from it.
VQZ_COMPONENT(TestAutoActivity, game::MapActivity) {}

namespace {

class MapMissionSequenceTest : public campaign_test::MapFixture {
protected:
    // A level template of the test's own under the levels folder.
    static void RegisterLevel(const std::string& name) {
        // The template is a root with a LevelControl and nothing else. It is registered under the
        // same folder prefix that AddLevel writes into levelResource; the two strings must agree
        // for the mission to find its level.
        engine::TemplateBuilder level(name);
        level.root()->AddComponent<LevelControl>();
        level.Register(std::string(MapActivityLevel::kLevelFolder) + name);
    }
    // The activity and its level have different names: AddLevel("A", ...) makes an activity A with
    // the template ALevel. Activity keys in the save use the first, level completion goes through
    // LevelName(). T allows a derived mission type with the same set-up.
    template <typename T = MapActivityLevel>
    T* AddLevel(const std::string& name, MapLocation* at, MapActivity* parent = nullptr) {
        RegisterLevel(name + "Level");
        T* mission = Add<T>(name, parent);
        mission->levelResource = std::string(MapActivityLevel::kLevelFolder) + name + "Level";
        mission->mapLocation = at;
        return mission;
    }
};

TEST_F(MapMissionSequenceTest, ActivityKeysAreTheAreaTheKindOfKeyAndTheName) {
    auto* branch = Add<MapActivityBranch>("Mission_A");
    Open(branch);
    branch->SetNumTimesLaunched(2);
    branch->SetLocked(true);
    // The area is "Test" and the activity's name goes in unchanged, underscore included.
    EXPECT_EQ(save->GetInt("Test_ActivityLaunched_Mission_A"), 2);
    EXPECT_TRUE(save->GetBool("Test_ActivityLocked_Mission_A"));
    EXPECT_TRUE(branch->isLocked());
}

TEST_F(MapMissionSequenceTest, TheFirstAutoActivityWinsUnlessALaterOneIsAPriorityMission) {
    struct Case {
        const char* what;
        bool firstPriority, secondPriority;
        int expectedWinner;
    };
    auto* first = Add<TestAutoActivity>("First");
    auto* second = Add<TestAutoActivity>("Second");
    for (const Case& c :
         {Case{"neither is a priority", false, false, 0}, Case{"the later one is", false, true, 1},
          Case{"both are", true, true, 0}, Case{"only the first is", true, false, 0}}) {
        // The winner outlives a row, so without the reset the next row would start with an
        // activity already chosen.
        sequence->autoActivateThisActivity.Reset();
        first->priorityMission = c.firstPriority;
        second->priorityMission = c.secondPriority;
        // The order of the two calls is part of the test: the first registered holds the place,
        // and the second takes it only if it is a priority mission and the holder is not. With
        // both flags set the first therefore stays.
        sequence->RegisterAutoActivity(first);
        sequence->RegisterAutoActivity(second);
        MapActivity* expected = c.expectedWinner == 0 ? static_cast<MapActivity*>(first) : second;
        EXPECT_EQ(sequence->autoActivateThisActivity.get(), expected) << c.what;
    }
}

TEST_F(MapMissionSequenceTest, AutoActivitiesLaunchOneAtATimeAndHoldTheirChildrenBack) {
    auto* root = Add<MapActivityGroup>("Root");  // empty, so complete: it evaluates every child
    auto* talk = Add<TestAutoActivity>("Talk", root);
    auto* unlock = Add<TestAutoActivity>("Unlock", root);
    MapLocation* north = AddLocation("North");
    auto* terminal = Add<MapActivityArmoury>("Armoury", talk);
    terminal->mapLocation = north;
    Open(root);
    EXPECT_EQ(talk->launches, 1);
    // Both siblings are reached by the same evaluation, but only the winner launches.
    EXPECT_EQ(unlock->launches, 0);
    EXPECT_FALSE(north->locationOccupied()) << "a child waits for its auto activity";
    // Finish leads to a new evaluation within the call, with no frame between. Talk is complete by
    // then, so its child takes North, and Unlock is the auto activity left to launch.
    talk->Finish();
    EXPECT_EQ(talk->launches, 1);
    EXPECT_EQ(unlock->launches, 1) << "the second one launches at the evaluation the first one asks for";
    EXPECT_EQ(north->mapActivity(), terminal);
    EXPECT_EQ(talk->numTimesLaunched(), 1);
}

TEST_F(MapMissionSequenceTest, GroupsCompleteWithTheirMembersAndPollOnceForIt) {
    auto* root = Add<MapActivityBranch>("Root");
    auto* empty = Add<MapActivityGroup>("Empty");
    EXPECT_TRUE(empty->IsCompleted()) << "an empty group is complete";

    auto* group = Add<MapActivityGroup>("Group", root);
    auto* member = Add<TestAutoActivity>("Member");
    // The member is listed in the group but not parented to it: the list decides when the group is
    // complete, while the group's children wait until it is.
    group->groupActivities.emplace_back(member);
    auto* after = Add<TestAutoActivity>("After", group);
    Open(root);
    EXPECT_EQ(member->launches, 1);
    EXPECT_EQ(after->launches, 0) << "the group's children wait for the group";
    EXPECT_TRUE(group->completionPollRunning());
    // Further evaluations while the group is incomplete keep one poll, so the map is evaluated once when
    // it completes and the next auto activity launches once.
    sequence->EvaluateMap();
    sequence->EvaluateMap();
    // An unfinished auto activity launches again at each evaluation: one at Open and two more
    // here.
    EXPECT_EQ(member->launches, 3);
    // Written straight to the save, the completion asks for no evaluation itself, so it is left to
    // the group's poll to notice it.
    save->SetMapActivityComplete(member, true, false);
    const int before = sequence->evaluationCount();
    Step();
    EXPECT_EQ(sequence->evaluationCount(), before)
        << "the poll re-evaluates a frame after it sees completion";
    // Two frames leave room for the expected evaluation and for a surplus one to show: the count
    // must be before + 1, not before + 2.
    Step(2);
    EXPECT_EQ(sequence->evaluationCount(), before + 1);
    EXPECT_EQ(after->launches, 1);
    EXPECT_FALSE(group->completionPollRunning());
}

TEST_F(MapMissionSequenceTest, ABranchFollowsItsFirstLaunchedChildThenItsFirstCompleteOneElseAll) {
    struct Case {
        const char* what;
        bool closesOthers;
        int launchedChild;        // -1: none
        int completeChild;        // -1: none
        std::vector<bool> shown;  // per child location
    };
    // Take the third row: child 2 was launched and child 0 is complete, and a closing branch
    // follows the launch, so only Place2 is occupied. The last row has the same progress without
    // closing: the launch is ignored, child 0 is followed, and as a complete mission it leaves its
    // own place empty.
    const std::vector<Case> cases = {
        {"nothing started: every branch is offered", true, -1, -1, {true, true, true}},
        {"a cancelled briefing closes the others", true, 1, -1, {false, true, false}},
        {"a launched child beats a complete one", true, 2, 0, {false, false, true}},
        {"a complete child alone", true, -1, 1, {false, false, false}},
        {"not closing: launches do not count", false, 1, -1, {true, true, true}},
        {"not closing: the first complete child", false, 2, 0, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Progress saved for one row would steer the branch in the next, so world and graph are
        // made anew.
        TearDown();
        SetUp();
        auto* branch = Add<MapActivityBranch>("Branch");
        branch->startingBranchClosesOthers = c.closesOthers;
        std::vector<MapLocation*> at;
        std::vector<MapActivityLevel*> children;
        for (int i = 0; i < 3; ++i) {
            at.push_back(AddLocation("Place" + std::to_string(i)));
            children.push_back(AddLevel("Mission" + std::to_string(i), at.back(), branch));
        }
        // A complete child's own follow-up marks that it was the one evaluated.
        MapLocation* follow = AddLocation("FollowUp");
        // The three follow-ups share one location, so the name of the activity found there tells
        // which child was followed.
        for (auto* child : children) AddLevel("After" + child->gameObject()->name, follow, child);
        // Progress has to be saved before Open, which evaluates the branch. The launch key below
        // spells out the area and must match the names Mission0 to Mission2 given above.
        if (c.completeChild >= 0) save->SetLevelComplete(children[c.completeChild]->LevelName(), false);
        if (c.launchedChild >= 0)
            save->SetInt("Test_ActivityLaunched_Mission" + std::to_string(c.launchedChild), 1);
        Open(branch);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(at[i]->locationOccupied(), c.shown[i]) << "child " << i;
        // Only rows where the complete child decides are checked. In the third row the launch of
        // child 2 outranks it, so no AfterMission0 is expected.
        if (c.completeChild >= 0 && (c.launchedChild < 0 || !c.closesOthers)) {
            EXPECT_EQ(follow->mapActivity()->gameObject()->name,
                      "AfterMission" + std::to_string(c.completeChild));
        }
    }
}

TEST_F(MapMissionSequenceTest, ACancelledBriefingClosesTheOtherBranchesAtOnce) {
    auto* branch = Add<MapActivityBranch>("Branch");
    MapLocation* west = AddLocation("West");
    MapLocation* east = AddLocation("East");
    auto* first = AddLevel("First", west, branch);
    AddLevel("Second", east, branch);
    Open(branch);
    // Without this starting point the later check that East is empty would prove nothing.
    ASSERT_TRUE(east->locationOccupied());
    // What a click on the mission and Cancel on its briefing leave behind.
    first->SetNumTimesLaunched(1);
    // The launch count must be set before the cancel, because the evaluation that follows reads it
    // to choose the branch.
    first->LevelCancelled();
    EXPECT_TRUE(west->locationOccupied());
    EXPECT_FALSE(east->locationOccupied()) << "not left to be started until the next visit";
    EXPECT_TRUE(west->buttonMainMission->interactable());
}

TEST_F(MapMissionSequenceTest, AMissionThatSkipsOthersReEvaluatesWithoutLaunchingTheAutoActivityTwice) {
    auto* root = Add<MapActivityGroup>("Root");
    MapLocation* east = AddLocation("East");
    MapLocation* west = AddLocation("West");
    auto* justice = AddLevel("Justice", west, root);
    auto* main = AddLevel<MapActivityLevelShutsDownJusticeMissions>("Main", east, root);
    main->completingSkipsTheseLevels.emplace_back(justice);
    auto* talk = Add<TestAutoActivity>("Talk", root);
    save->SetLevelComplete(main->LevelName(), false);
    // One opening runs the whole chain: Main is already complete, so it marks Justice as skipped
    // and asks for another evaluation while the first is under way. Talk is met by both, and must
    // not launch for each.
    Open(root);
    EXPECT_EQ(talk->launches, 1) << "one launch although the skip asked for a second evaluation";
    // A skip leaves two marks, one under the level's name and one under the activity's, and the
    // graph needs the second to treat Justice as complete.
    EXPECT_TRUE(save->GetLevelSkipped(justice->LevelName()));
    EXPECT_TRUE(Key("_ActivityCompleted_", "Justice"));
    EXPECT_FALSE(west->locationOccupied()) << "the map ends up evaluated with the skipped mission complete";
    EXPECT_FALSE(main->AreJusticeMissionsLeft());
}

TEST_F(MapMissionSequenceTest, TheMapStateFollowsTheLocationsAndASecondVisitAnimatesNothing) {
    auto* root = Add<MapActivityBranch>("Root");
    root->startingBranchClosesOthers = false;
    MapLocation* north = AddLocation("North");
    // A location without an activity stands between the two others to show that it gets no entry
    // in the saved lists.
    AddLocation("Empty");
    MapLocation* south = AddLocation("South");
    auto* a = AddLevel("A", north, root);
    a->levelIconType = ActivityIconType::MissionRoseWolf;
    AddLevel("B", south, root);
    Open(root);
    EXPECT_TRUE(save->GetString("MapState").empty()) << "saved once the icons have been shown";
    SettleIcons();
    // The three lists run in parallel: index 0 describes North, index 1 South. The icon types are
    // stored as enum numbers, 12 for MissionRoseWolf and 1 for the Level icon that B has by
    // default.
    EXPECT_EQ(save->GetString("MapState"),
              R"({"activeMapLocations":["North","South"],"activeMapLocationsIconType":[12,1],)"
              R"("activeMapLocationsMissionName":["A","B"]})");

    // The next visit starts from the saved picture: nothing scales.
    TearDown();
    SetUp();
    // Location, icon type and mission name all match what the graph below produces. A different
    // mission name would count as a changed activity and make the icon swap.
    const std::string saved = R"({"activeMapLocations":["North"],"activeMapLocationsIconType":[1],)"
                              R"("activeMapLocationsMissionName":["A"]})";
    save->SetString("MapState", saved);
    root = Add<MapActivityBranch>("Root");
    north = AddLocation("North");
    AddLevel("A", north, root);
    Open(root);
    EXPECT_EQ(north->activityIconDisplayed, ActivityIconType::Level);
    bool animated = false;
    // The transition is looked at in every frame of two seconds, since an animation in between
    // would be over by the end and leave no trace.
    for (int frame = 0; frame < 64 * 2; ++frame) {
        Step();
        animated = animated || north->locationInTransition();
    }
    EXPECT_FALSE(animated);
    EXPECT_EQ(save->GetString("MapState"), saved);
}

TEST_F(MapMissionSequenceTest, TheAreaNameIsShownInTitleCase) {
    sequence->localisedNameKey = "Map/Chapter1Area";
    EXPECT_EQ(sequence->GetLocalizedName(), "The Dry Outskirts");
    // Letters after the first of a word are lowered, so a word in capitals does not stay that way.
    EXPECT_EQ(engine::ToTitleCase("die trockenen AUSSENBEZIRKE"), "Die Trockenen Aussenbezirke");
    // The input is UTF-8 with accented letters of two bytes each; they must change case like plain
    // ones, both at the start of a word and inside it.
    EXPECT_EQ(engine::ToTitleCase("\xc3\xa9glise \xc3\x89T\xc3\x89"), "\xc3\x89glise \xc3\x89t\xc3\xa9");
}

}  // namespace
