// Tests of the achievement registry: the pending walk, the running totals, the start-up queue and the sender.
#include "save/ZQAchievements.h"

#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/services/FakeGameService.h"
#include "engine/services/ServiceLocator.h"
#include "save/PlayerProfiles.h"
#include "save/SaveControl.h"

namespace {

// Records the order it is called in and the tiles total it saw; earns itself on a path when asked to.
class ProbeAchievement : public game::Achievement {
public:
    // Set by MakeRegistry before the registry is added. The overrides use it unchecked, so a probe
    // made any other way must set it too.
    std::vector<std::string>* calls = nullptr;
    // Completing from inside PathMoved takes the probe off the pending list while the registry is
    // still walking that list.
    bool earnOnPath = false;
    // Stays -1 until the probe first hears of a path, so a real total of 0 can be told apart.
    int tilesSeen = -1;
    void PathMoved(const std::vector<game::FieldElement*>&) override {
        calls->push_back(achievementID);
        // Reads the total at the moment of the call, which shows whether the registry adds the
        // path before or after telling its achievements.
        tilesSeen = game::ZQAchievements::instance()->counts["tiles"];
        if (earnOnPath) OnCompleted();
    }
    // The "!" keeps an activation apart from a path call in the shared list.
    void ActivateByID(const std::string&) override { calls->push_back(achievementID + "!"); }
};

// Counts the increments the service is asked for.
class CountingService : public engine::FakeGameService {
public:
    int incrementCalls = 0;
    // Counts the call and still passes it on, so a test can check both the number of requests and
    // the sum of steps the fake holds.
    void IncrementAchievement(const std::string& id, int steps, engine::ServiceDone done) override {
        ++incrementCalls;
        FakeGameService::IncrementAchievement(id, steps, std::move(done));
    }
};

class ZQAchievementsTest : public save_test::SaveFixture {
protected:
    // One list for all probes, so the order of calls across achievements can be compared.
    std::vector<std::string> calls;

    // A registry with one probe child per id; the children exist before the registry looks for them.
    game::ZQAchievements* MakeRegistry(const std::vector<std::string>& ids) {
        // Has the save in place before the registry is added. The test that starts without a
        // chosen profile builds its registry by hand instead of calling this.
        save();
        auto* root = engine::SceneObject::Create("Achievements");
        for (const std::string& id : ids) {
            auto* child = engine::SceneObject::Create(id);
            child->transform().SetParent(&root->transform());
            auto* probe = child->AddComponent<ProbeAchievement>();
            probe->achievementID = id;
            // The service id differs from the achievement's own id, so a check on what was sent
            // shows which of the two the sender used.
            probe->googlePlayAchievementID = id.empty() ? "" : "svc-" + id;
            probe->calls = &calls;
        }
        auto* registry = root->AddComponent<game::ZQAchievements>();
        return registry;
    }
    ProbeAchievement* Probe(game::ZQAchievements* registry, const std::string& id) {
        // The cast holds because MakeRegistry makes only probes. The callers use the result
        // unchecked, so the id must be one that was given to MakeRegistry.
        return static_cast<ProbeAchievement*>(registry->GetAchievementByID(id));
    }
};

}  // namespace

VQZ_COMPONENT(ProbeAchievement, game::Achievement) {}

TEST_F(ZQAchievementsTest, TheWalkGoesFromLastToFirstAndOneEarnedMidWalkSkipsNoOther) {
    auto* registry = MakeRegistry({"a", "b", "c"});
    // "b" sits in the middle and leaves the list during its own call. Walking from the end, its
    // removal moves only "c", which has been called already, so "a" still gets its turn.
    Probe(registry, "b")->earnOnPath = true;
    // Only the length of the path matters here: three null elements count as three tiles.
    registry->PathMoved({nullptr, nullptr, nullptr});
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "b", "a"}));
    // The total already counts the path when the achievements hear of it.
    EXPECT_EQ(Probe(registry, "a")->tilesSeen, 3);
    EXPECT_EQ(registry->pendingAchievements.size(), 2u);
    EXPECT_TRUE(save().GetIsAchievementCompleted("b"));
    // Earning only queues the id; sending it to the service is a separate, later step.
    EXPECT_EQ(registry->achievementIDsToAward, std::vector<std::string>{"b"});
    calls.clear();
    registry->PathMoved({nullptr});
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "a"}));
}

TEST_F(ZQAchievementsTest, TotalsGrowAndEverySaveStoresThem) {
    auto* registry = MakeRegistry({});
    registry->PathMoved({nullptr, nullptr});
    registry->EnemyKilled(nullptr, nullptr);
    registry->EnemyKilled(nullptr, nullptr);
    registry->SpecialPowerUsed(nullptr, true);
    // Only uses flagged true add to justicePowers, so two uses give 1.
    registry->SpecialPowerUsed(nullptr, false);
    save().Save();
    // The exact text can be compared because the totals are a std::map, which keeps its keys in
    // alphabetical order.
    EXPECT_EQ(save().GetString("ACHIEVEMENT_COUNTS"), R"({"justicePowers":1,"kills":2,"tiles":2})");
    // The next run starts from the stored totals.
    EXPECT_EQ(MakeRegistry({})->counts["kills"], 2);
}

TEST_F(ZQAchievementsTest, ActivateByIdCallsOnlyTheLastEntryWithThatId) {
    auto* registry = MakeRegistry({"luckyShotJackpot", "other", "luckyShotJackpot"});
    // Two probes carry this id, yet the single entry in calls shows that one was activated. The
    // unknown id that follows is ignored.
    registry->ActivateByID("luckyShotJackpot");
    registry->ActivateByID("nobody");
    EXPECT_EQ(calls, std::vector<std::string>{"luckyShotJackpot!"});
}

TEST_F(ZQAchievementsTest, EarnedOnesAreSentAgainAfterEachStartAndRepairsAreQueued) {
    // These are stored before a registry exists, so to the registry they look like achievements
    // earned in an earlier run.
    save().AchievementCompleted("a", false);
    save().AchievementCompleted("ep1DefaultWolfWeapon", false);
    save().SetLevelComplete("Ch4.24-EscapePods", false, true, true);
    auto* registry = MakeRegistry({"a", "b"});
    // The first two ids come from the earned list. The repairs add ep1DefaultWolfWeapon a second
    // time, and ep4Completed, which follows from the completed level since nothing here earned it.
    // The queue does not remove duplicates.
    EXPECT_EQ(
        registry->achievementIDsToAward,
        (std::vector<std::string>{"a", "ep1DefaultWolfWeapon", "ep1DefaultWolfWeapon", "ep4Completed"}));
    // The flag stored with the save marks this repair as done.
    EXPECT_TRUE(save().GetBool("Fixed_ep1DefaultWolfWeapon"));
    // "a" was earned already and is no longer pending. The size is asserted because front() on an
    // empty list is undefined.
    ASSERT_EQ(registry->pendingAchievements.size(), 1u);
    EXPECT_EQ(registry->pendingAchievements.front()->achievementID, "b");
}

TEST_F(ZQAchievementsTest, TheSenderWaitsForASignInAndSendsQueuedStepsAsOneSum) {
    engine::ScopedService<engine::GameService, CountingService> service;
    auto* registry = MakeRegistry({"a", "b"});
    // Steps for one id add up while they wait, here 2 + 3 = 5, and steps with an empty id are
    // dropped.
    registry->IncrementStepsOnAndroidAchievement("svc-tiles", 2);
    registry->IncrementStepsOnAndroidAchievement("svc-tiles", 3);
    registry->IncrementStepsOnAndroidAchievement("", 4);
    Probe(registry, "a")->OnCompleted();
    // An id that no achievement has must leave the queue without an unlock, or the wait below
    // would never see the queue empty.
    registry->achievementIDsToAward.push_back("unknown");
    // No account is signed in yet, so both queues must stay unsent however long the game runs.
    Step(120);
    EXPECT_TRUE((*service).unlocked.empty());
    EXPECT_EQ((*service).incrementCalls, 0);

    (*service).account = (*service).accountOnSignIn;
    // Sending takes several frames, so the test steps until the queue is empty or the limit is
    // reached.
    ASSERT_TRUE(StepUntil([&] { return registry->achievementIDsToAward.empty(); }, 180));
    EXPECT_EQ((*service).unlocked, std::vector<std::string>{"svc-a"});
    EXPECT_EQ((*service).incrementCalls, 1);
    EXPECT_EQ((*service).steps["svc-tiles"], 5);
    EXPECT_TRUE(registry->googleAchievementsStepsToUpload.empty());
}

TEST_F(ZQAchievementsTest, TheDemoBuildEarnsAndCountsNothing) {
    auto* registry = MakeRegistry({"a"});
    Probe(registry, "a")->earnOnPath = true;
    game::ZQAchievements::demoBuild = true;
    registry->PathMoved({nullptr});
    // The switch is static and would carry over into later tests, so it is turned back before the
    // checks.
    game::ZQAchievements::demoBuild = false;
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(registry->counts["tiles"], 0);
}

TEST_F(ZQAchievementsTest, ClearingForgetsTheEarnedOnesAndSavesZeroTotalsExceptInTheDemoBuild) {
    // The demo round goes first and must leave the save as it was, so the second round starts with
    // "a" and some totals already stored.
    for (bool demo : {true, false}) {
        SCOPED_TRACE(demo);
        auto* registry = MakeRegistry({"a", "b"});
        Probe(registry, "a")->OnCompleted();
        registry->EnemyKilled(nullptr, nullptr);
        registry->PathMoved({nullptr, nullptr});
        save().Save();
        const std::string earned = save().GetString("ACHIEVEMENTS_COMPLETED");
        const std::string totals = save().GetString("ACHIEVEMENT_COUNTS");
        // Turned on only after something was earned, counted and saved, since a demo build would
        // have recorded nothing to clear.
        game::ZQAchievements::demoBuild = demo;
        engine::LogCapture log;
        registry->ClearAchievements();
        game::ZQAchievements::demoBuild = false;
        if (demo) {
            EXPECT_EQ(save().GetString("ACHIEVEMENTS_COMPLETED"), earned) << "a demo clears nothing";
            EXPECT_EQ(save().GetString("ACHIEVEMENT_COUNTS"), totals);
            continue;
        }
        EXPECT_TRUE(log.Contains("PLEASE NOTE: Clearing notifications is not supported on Android."));
        EXPECT_EQ(registry->pendingAchievements.size(), 2u);
        EXPECT_TRUE(registry->achievementIDsToAward.empty());
        EXPECT_EQ(registry->counts["kills"], 0);
        EXPECT_FALSE(save().GetIsAchievementCompleted("a"));
        // The clear stores the zeros itself. The save after it collects the registry's totals
        // again, so those must be zero as well or the old ones would come back.
        EXPECT_EQ(save().GetString("ACHIEVEMENT_COUNTS"), R"({"justicePowers":0,"kills":0,"tiles":0})");
        save().Save();
        EXPECT_EQ(save().GetString("ACHIEVEMENT_COUNTS"), R"({"justicePowers":0,"kills":0,"tiles":0})")
            << "the next save keeps the zeros";
    }
}

TEST_F(ZQAchievementsTest, UnsentStepsOutliveARestart) {
    // Nobody is signed in, so the 7 steps stay queued and the save has to carry them into the next
    // run.
    MakeRegistry({})->IncrementStepsOnAndroidAchievement("svc-tiles", 7);
    save().Save();
    Restart();
    EXPECT_EQ(MakeRegistry({})->googleAchievementsStepsToUpload,
              (std::map<std::string, int>{{"svc-tiles", 7}}));
    // A broken stored value starts an empty queue.
    save().SetString("ACHIEVEMENT_STEPS_UNSENT", "[1,");
    engine::LogCapture log;
    EXPECT_TRUE(MakeRegistry({})->googleAchievementsStepsToUpload.empty());
}

TEST_F(ZQAchievementsTest, BeforeAProfileIsChosenTheRegistryMakesNoneAndLaterReadsTheChosenOnesTotals) {
    engine::SceneObject::Create("Achievements")->AddComponent<game::ZQAchievements>();
    // Gives the registry time for work it does some frames after it was added, not only at its
    // start.
    Step(70);
    EXPECT_TRUE(game::PlayerProfiles::GetPlayerProfileList().empty())
        << "the registry made a default profile";
    Restart();

    const std::string mira = game::PlayerProfiles::CreatePlayerProfile("Mira", "", true).profileID;
    ASSERT_TRUE(game::PlayerProfiles::SelectPlayerProfile(mira));
    // No registry exists in this world, so the save keeps these totals instead of collecting
    // others.
    save().SetPersistAchievementCounts({{"tiles", 9}, {"kills", 4}, {"justicePowers", 1}});
    save().Save();
    Restart();
    // The selection is static, so it is emptied by hand to stand for a title screen where nobody
    // has chosen yet.
    game::SaveControl::SelectedPlayerProfile.clear();

    // The title's registry, before the player picked a profile.
    auto* registry = engine::SceneObject::Create("Achievements")->AddComponent<game::ZQAchievements>();
    Step(70);
    EXPECT_EQ(game::PlayerProfiles::GetPlayerProfileList().size(), 1u) << "the registry made a profile";

    ASSERT_TRUE(game::PlayerProfiles::SelectPlayerProfile(mira));
    Step(70);
    // The registry was already running when the profile was chosen, so it must take over that
    // profile's totals late. Had it gone on from 0, the save after one kill would hold 1 instead
    // of 4 + 1 = 5.
    EXPECT_EQ(registry->counts.at("kills"), 4);
    registry->EnemyKilled(nullptr, nullptr);
    save().Save();
    EXPECT_EQ(save().GetPersistAchievementCounts().at("kills"), 5);
}

TEST_F(ZQAchievementsTest, TheServiceScreenOpensOnlyForASignedInPlayerAndAFailureIsLogged) {
    engine::ScopedService<engine::GameService, engine::FakeGameService> service;
    auto* registry = MakeRegistry({});
    // Without an account the request ends quietly, and the screen count stays 0.
    registry->ShowAndroidAchievementsScreen();
    Step(3);
    EXPECT_EQ(service->achievementScreensShown, 0);
    service->account = service->accountOnSignIn;
    // The fake still counts the request when it fails, so the count of 1 below goes together with
    // the logged failure.
    service->failAchievements = true;
    engine::LogCapture log;
    registry->ShowAndroidAchievementsScreen();
    Step(3);
    EXPECT_EQ(service->achievementScreensShown, 1);
    EXPECT_TRUE(log.ContainsSubstring("Failed to Get Achievements Intent"));
}
