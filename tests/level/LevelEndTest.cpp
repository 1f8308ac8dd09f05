// Whole levels won, lost and quit headless from the scene "Puzzle": the order of the level end, what is
// banked in the save, the skip and lower-difficulty offers after repeated failure, the analytics events and
// the change of scene.
#include <gtest/gtest.h>

#include "e2e/BootIntroDriver.h"

#include <memory>

#include "characters/PlayerStateControl.h"
#include "combat/WeaponMelee.h"
#include "combat/WeaponRecord.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "frontend/UITransitionLevelLoad.h"
#include "frontend/title/UIDifficulty.h"
#include "hud/UICardPanel.h"
#include "hud/UILowerDifficulty.h"
#include "hud/UISkipLevel.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "hud/UITransitionGameCompleteTokens.h"
#include "hud/UITransitionGameFail.h"
#include "hud/UITransitionGameFailed.h"
#include "items/CraftedGem.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "level/SessionSettings.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "support/LevelHarness.h"
#include "support/ScriptedCharacters.h"
#include "support/WorldFixture.h"

using game::CharacterStateControl;
using game::LevelControl;
using game::MasterControl;
using game::PlayerType;
using game::SaveControl;
using testing_support::Placement;
using testing_support::RegisterScriptedEnemy;
using testing_support::RegisterScriptedPlayer;
using testing_support::ScriptOf;
using testing_support::TurnJournal;

namespace {

// Six columns by two rows, just enough for the two players at (0, 0) and (1, 0) and the raider at
// (3, 1).
constexpr const char* kBoard =
    "......\n"
    "......\n";

enum class Outcome { Win, Fail };

// The harness and its save folder last for a whole test while each Run replaces the world. That is
// how failure counts and completed levels pass from one Run to the next.
class LevelEndTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        harness = std::make_unique<testing_support::LevelHarness>(saveFolder());
        // The events are read back through Analytics::Recording(). They are not cleared between
        // Runs, so counts add up over a test: three lost levels give three "missionEndFail"
        // events.
        engine::Analytics::SetSink(nullptr);
        rose = RegisterScriptedPlayer("Rose", 10, PlayerType::Rose);
        wolf = RegisterScriptedPlayer("Wolf", 9, PlayerType::Wolf);
        enemy = RegisterScriptedEnemy("Raider", 5);
    }
    void TearDown() override {
        // The reverse of the set-up: the world with its objects goes before the harness that
        // loaded it, and the base fixture comes last.
        worldPtr.reset();
        harness.reset();
        WorldFixture::TearDown();
    }

    SaveControl& save() { return *SaveControl::instance(); }
    const engine::RecordingAnalyticsSink& events() { return *engine::Analytics::Recording(); }

    // Starts a fresh world with Rose, Wolf and a raider; on the raider's first turn Wolf is killed and the
    // level is decided. `prepare` runs once the level's objects exist, before the first frame.
    MasterControl* Run(Outcome outcome, const std::function<void(MasterControl*)>& prepare = {},
                       std::function<void()> atDecision = {}) {
        // The old world is released before the new one is built. With the assignment alone, the
        // new world would be constructed while the old one still existed.
        worldPtr.reset();
        worldPtr = std::make_unique<engine::World>();
        TurnJournal::Clear();
        MasterControl* m = harness->LoadPuzzle(kBoard, {{rose, 0, 0}, {wolf, 1, 0}, {enemy, 3, 1}});
        // With the display times at zero the cards do not hold up the test, so the waits below can
        // use small frame limits.
        m->uiTransitionGameBegins->displaySeconds = 0;
        m->uiTransitionGameComplete->minimumShowSeconds = 0;
        m->uiTransitionGameFail->minimumShowSeconds = 0;
        auto* objective = harness->objective;
        auto* postWin = harness->AddActivity("postWin");
        auto* postFail = harness->AddActivity("postFail");
        // The lists are replaced with one activity for each outcome, so a single "activity:" entry
        // in the journal tells which of them ran.
        harness->level->postLevelActivities = {postWin};
        harness->level->postLevelFailActivities = {postFail};
        m->gameFinishedEvents.Add([] { TurnJournal::Add("finished"); });
        // Called before the first frame, so that a difficulty, replay flag or custom scene set
        // here is in place before the level starts to play.
        if (prepare) prepare(m);
        Step();
        // The script keeps its own copies of the outcome and the hook, since it runs from a later
        // step and not from this statement.
        ScriptOf(Find("Raider"))->onTurn = [m, objective, outcome, atDecision, this](CharacterStateControl*) {
            // The hook comes before the kill and the decision, so coins, gems or weapons it sets
            // up are there when the level end begins, and it still finds the whole party.
            if (atDecision) atDecision();
            if (CharacterStateControl* w = Find("Wolf")) m->CharacterKilled(w, true);
            (outcome == Outcome::Win ? objective->completed : objective->failed) = true;
        };
        // The skip offer holds the level end until it is answered.
        EXPECT_TRUE(
            StepUntil([&] { return m->levelEnded() || game::UISkipLevel::instance()->isActivated(); }, 3000));
        // The level may not have ended yet: with a skip offer up, levelEnded() is still false, and
        // the test has to answer the offer before it steps on.
        return m;
    }
    CharacterStateControl* Find(const std::string& name) {
        // Searches the current world at each call, since objects from an earlier Run went with
        // their world. Returns the first match, or null if no character has the name.
        for (CharacterStateControl* c : world().FindObjectsOfType<CharacterStateControl>(true))
            if (c->gameObject()->name == name) return c;
        return nullptr;
    }
    // Clicks the card that is up once it waits for the click, then steps until the level asks to leave.
    game::UITransitionLevelLoad* ClickThrough(MasterControl* m) {
        // The function returns a value, so the fatal ASSERT form cannot be used here. A wait that
        // times out marks the test as failed, and the code goes on.
        EXPECT_TRUE(StepUntil(
            [&] {
                return m->uiTransitionGameComplete->waitingForClick() ||
                       m->uiTransitionGameFail->waitingForClick();
            },
            500));
        // Only one of the two cards is waiting. Both get the click, so callers need not say how
        // the level ended.
        m->uiTransitionGameComplete->OnClick();
        m->uiTransitionGameFail->OnClick();
        return WaitForLeave();
    }
    static game::UITransitionGameFail* TryAgainScreen() {
        return engine::World::Current().FindObjectOfType<game::UITransitionGameFail>();
    }
    // A lost level offers to try again after its card; these levels are left.
    game::UITransitionLevelLoad* WaitForLeave() {
        EXPECT_TRUE(StepUntil(
            [] {
                // The quit happens inside the condition, on the first check that finds the screen
                // up. A test that wants to restart must therefore press that button before it
                // calls this function.
                if (auto* again = TryAgainScreen(); again && again->isActivated()) again->QuitClicked();
                auto* loader = game::UITransitionLevelLoad::storedInstance();
                // The loader's existence is not enough, since it can be there without having been
                // asked for a scene. Only a request means that the level wants to leave.
                return loader && loader->requestCount() > 0;
            },
            500));
        return game::UITransitionLevelLoad::storedInstance();
    }

    std::unique_ptr<testing_support::LevelHarness> harness;
    std::string rose, wolf, enemy;
};

TEST_F(LevelEndTest, AWonLevelBanksItsResultsOnceAndGoesToTheMap) {
    engine::LogCapture log;
    // The coins and the shard are placed just before the level is decided, so what is banked below
    // comes from these values and not from play.
    MasterControl* m = Run(Outcome::Win, {}, [this] {
        harness->level->coinsPickedUpThisLevel = 3;
        game::GemInfo ruby;
        ruby.gemColour = game::GemColour::Red;
        ruby.gemSize = game::GemSize::Shard;
        harness->level->gemsPickedUpThisLevel = {ruby};
    });
    const int moneyBefore = 0;
    ASSERT_TRUE(StepUntil([&] { return m->uiTransitionGameComplete->waitingForClick(); }, 200));
    const game::UICardPanel* card = m->uiTransitionGameComplete->GetComponent<game::UICardPanel>();
    ASSERT_TRUE(card) << "the scene's victory card is built from its template";
    EXPECT_TRUE(card->isShown());
    EXPECT_EQ(card->titleText(), "Victory");
    // Three coins at 10 credits each make the 30 on the card, the same sum that is checked in the
    // save below.
    EXPECT_EQ(card->bodyText(), "TestLevel\nCredits earned: 30");

    // The card banked everything before the click, and the save holds it.
    ASSERT_TRUE(save().CreateDictionaries());
    EXPECT_TRUE(save().GetLevelComplete("TestLevel"));
    EXPECT_EQ(game::InventoryKeys::GetMoney(save()), moneyBefore + 3 * 10);
    EXPECT_EQ(game::InventoryKeys::GetGemShards(save(), game::GemColour::Red), 2);
    EXPECT_EQ(game::CharacterKeys::GetVictories(save(), PlayerType::Rose), 1);
    EXPECT_EQ(game::CharacterKeys::GetVictories(save(), PlayerType::Wolf), 1) << "killed players count too";
    EXPECT_FALSE(save().GetString("Wolf_STATS").empty());
    EXPECT_TRUE(save().GetBool("CAN_NAG_JUSTICE_POWER_CHARGED"));
    EXPECT_TRUE(game::SessionSettings::instance()->wonLastMission);

    // A second banking credits neither the coins nor the gems again.
    m->SaveLevelCompleted(true);
    EXPECT_EQ(game::InventoryKeys::GetMoney(save()), 30);
    EXPECT_EQ(game::InventoryKeys::GetGemShards(save(), game::GemColour::Red), 2);

    EXPECT_EQ(TurnJournal::With("activity:"), std::vector<std::string>{})
        << "post-mission steps wait for the click";
    game::UITransitionLevelLoad* loader = ClickThrough(m);
    // The click releases the post-mission steps, and they are finished by the time the level asks
    // for the next scene. The journal holds the win activity and not the fail one.
    EXPECT_EQ(TurnJournal::With("activity:"), std::vector<std::string>{"postWin"});
    EXPECT_EQ(loader->requestedScene(), "Map");
    EXPECT_TRUE(loader->requestedCloudAutoSave());
    // The slow or stopped time of a level end must not carry over into the next scene.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(StepUntil([this] { return world().ActiveScene().name() == "Map"; }, 64 * 5))
        << "the map takes over";
    // The map leads into a level again, so the game stays playable.
    testing_support::BootIntroDriver intro([this] { Step(); });
    ASSERT_TRUE(intro.ClickThrough(/*skip=*/true));
    EXPECT_TRUE(StepUntil([this] { return world().ActiveScene().name() == "Puzzle"; }, 64 * 5));
    // The controller is looked up anew because m belonged to the scene that was left.
    ASSERT_TRUE(MasterControl::instance());
    EXPECT_FALSE(MasterControl::instance()->levelEnded());

    const engine::AnalyticsEvent* start = events().Find("missionStart");
    const engine::AnalyticsEvent* end = events().Find("missionEndWin");
    ASSERT_TRUE(start && end);
    // Compared as a whole, so the names, their order and the values as text all count.
    EXPECT_EQ(start->values,
              (engine::AnalyticsValues{
                  {"map", "TestLevel"}, {"rose", "1"}, {"wolf", "0"}, {"doc", "0"}, {"seven", "0"}}));
    ASSERT_EQ(end->values.size(), 6u);
    EXPECT_EQ(end->values[0], (std::pair<std::string, std::string>{"map", "TestLevel"}));
    EXPECT_EQ(end->values[1].first, "dur");
    // The duration depends on how many frames the level took, so only its name, its place and a
    // value above zero are fixed.
    EXPECT_GT(std::stof(end->values[1].second), 0.0f);
    EXPECT_EQ(events().Count("missionEndFail"), 0);
}

TEST_F(LevelEndTest, ALostLevelSavesStatisticsRunsItsStepsInOrderAndBanksNothingElse) {
    engine::LogCapture log;
    // Four coins would be worth 40 credits if they were banked, so the zero money checked at the
    // end shows that a loss pays nothing.
    MasterControl* m = Run(Outcome::Fail, {}, [this] { harness->level->coinsPickedUpThisLevel = 4; });
    EXPECT_EQ(TurnJournal::With("finished").size(), 1u);
    ASSERT_TRUE(events().Find("missionEndFail"));
    EXPECT_FALSE(game::SessionSettings::instance()->wonLastMission);
    ASSERT_TRUE(save().CreateDictionaries()) << "the statistics were saved";
    EXPECT_FALSE(save().GetString("Rose_STATS").empty());
    EXPECT_FALSE(save().GetString("Wolf_STATS").empty());
    EXPECT_EQ(game::CharacterKeys::GetVictories(save(), PlayerType::Wolf), 1)
        << "fights count on failure too";
    // Nothing is stepped after Run, so the fail activity has already run when the level counts as
    // ended. On a win the activities wait for the click instead.
    EXPECT_EQ(TurnJournal::With("activity:"), std::vector<std::string>{"postFail"})
        << "before the failed card";
    EXPECT_TRUE(m->uiTransitionGameFail->isActivated());
    const game::UICardPanel* card = m->uiTransitionGameFail->GetComponent<game::UICardPanel>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isShown());
    EXPECT_EQ(card->titleText(), "Mission failed");

    // ClickThrough also quits the offer to try again, which is why the requested scene is the map
    // and not the same level.
    game::UITransitionLevelLoad* loader = ClickThrough(m);
    EXPECT_EQ(loader->requestedScene(), "Map");
    EXPECT_FALSE(loader->requestedCloudAutoSave());
    EXPECT_FALSE(save().GetLevelComplete("TestLevel"));
    EXPECT_EQ(game::InventoryKeys::GetMoney(save()), 0);
    EXPECT_EQ(events().Count("missionEndWin"), 0);
}

TEST_F(LevelEndTest, AfterTheFailedCardTryingAgainStartsTheSameLevelAndCountsTheFailure) {
    engine::LogCapture log;
    MasterControl* m = Run(Outcome::Fail);
    ASSERT_TRUE(StepUntil([&] { return m->uiTransitionGameFail->waitingForClick(); }, 100));
    game::UITransitionGameFail* again = TryAgainScreen();
    ASSERT_TRUE(again);
    // The screen already exists in the scene, so its being there says nothing; only isActivated()
    // tells whether it is up.
    EXPECT_FALSE(again->isActivated()) << "the card comes first";
    m->uiTransitionGameFail->OnClick();
    ASSERT_TRUE(StepUntil([again] { return again->isActivated(); }, 100));
    Step(5);
    const game::UITransitionLevelLoad* overlay = game::UITransitionLevelLoad::storedInstance();
    // The loader may not exist yet, or may exist without a request; both mean that nobody has
    // asked to leave.
    EXPECT_TRUE(!overlay || overlay->requestCount() == 0) << "the level waits for the choice";
    again->RestartClicked();
    EXPECT_FALSE(again->isActivated());
    // The restart has closed the screen, so the wait finds nothing to quit and just returns the
    // request for the same level.
    game::UITransitionLevelLoad* loader = WaitForLeave();
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->requestedScene(), "Puzzle") << "the same level again";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(save().GetNumTimesFailedLevel("TestLevel"), 1) << "the failure counts towards the offer";
    // One failure is too few for the lower-difficulty offer, which comes with the third in a row.
    EXPECT_FALSE(game::UILowerDifficulty::instance()->isActivated());
}

// Rose's sword: a gem made in code for each socket; the saved record must name a weapon template, since
// reading the save back refreshes the records from the templates.
struct GemSpec {
    const char* id;
    bool singleUseOnly, shouldDestroy;
};
game::Weapon* ArmWithGems(CharacterStateControl* rose, std::initializer_list<GemSpec> gems) {
    // The sword hangs under Rose and the gems under the sword, so all of them belong to this Run's
    // world and the returned pointer must not be used after the next Run.
    auto* sword = engine::SceneObject::Create("RoseAntiqueDotanuki", rose->gameObject())
                      ->AddComponent<game::WeaponMelee>();
    rose->weapon = sword;
    sword->numItemSlots = static_cast<int>(gems.size());
    for (const GemSpec& spec : gems) {
        auto* gem =
            engine::SceneObject::Create(spec.id, sword->gameObject())->AddComponent<game::CraftedGem>();
        // The id serves as object name and as itemID; the tests compare the saved record by
        // itemID.
        gem->itemID = spec.id;
        gem->singleUseOnly = spec.singleUseOnly;
        gem->shouldDestroy = spec.shouldDestroy;
        sword->craftedItems.emplace_back(gem);
    }
    // The record is written from the finished weapon and saved at once, so a later reload finds
    // all the gems until the game itself saves a changed record.
    game::CharacterKeys::SetWeapons(*SaveControl::instance(), PlayerType::Rose,
                                    {game::WeaponInfoFrom(*sword)});
    SaveControl::instance()->Save();
    return sword;
}

std::vector<std::string> SavedGems() {
    auto record = game::CharacterKeys::GetWeaponInfoFor(*SaveControl::instance(), PlayerType::Rose,
                                                        "RoseAntiqueDotanuki");
    // The marker keeps a missing record apart from one without gems, which would otherwise both
    // look like an empty list.
    return record ? record->itemIDs : std::vector<std::string>{"(no record)"};
}

// A spent single-use gem leaves the weapon at the level end, which rewrites the weapon's record and
// saves, whether the level was won or lost; an unspent one stays.
TEST_F(LevelEndTest, SpentSingleUseGemsLeaveTheWeaponsAtTheLevelEndWonOrLost) {
    // The same checks run for both outcomes, because removing spent gems belongs to the level end
    // as such and not to winning.
    for (Outcome outcome : {Outcome::Win, Outcome::Fail}) {
        SCOPED_TRACE(outcome == Outcome::Win ? "won" : "lost");
        engine::LogCapture log;
        game::Weapon* sword = nullptr;
        bool equippedBeforeTheEnd = false;
        MasterControl* m = Run(outcome, {}, [&] {
            // Both gems are single-use, but only the second is marked for destruction, so exactly
            // one must go.
            sword = ArmWithGems(Find("Rose"), {{"Fresh", true, false}, {"Spent", true, true}});
            // Asked during the fight, since the level end is about to remove one of the gems the
            // question is about.
            equippedBeforeTheEnd = MasterControl::instance()->HasSingleShotGemsEquipped();
        });
        ASSERT_TRUE(m->levelEnded());
        EXPECT_TRUE(equippedBeforeTheEnd);
        ASSERT_TRUE(sword);
        // Removing a gem empties its entry and does not shrink the list: the size stays 2, entry 1
        // is empty, and SocketedGems() counts the one that is left.
        ASSERT_EQ(sword->craftedItems.size(), 2u) << "the socket stays";
        EXPECT_FALSE(sword->craftedItems[1]);
        EXPECT_EQ(sword->SocketedGems().size(), 1u);
        EXPECT_TRUE(log.Contains("Destroying gem: Spent"));
        EXPECT_FALSE(log.Contains("Destroying gem: Fresh"));
        ASSERT_TRUE(save().CreateDictionaries()) << "read back what was saved";
        EXPECT_EQ(SavedGems(), std::vector<std::string>{"Fresh"});
        // Plays the level out to its request to leave before the next pass of the loop replaces
        // the world.
        ClickThrough(m);
    }
}

TEST_F(LevelEndTest, DestroyingSingleUseGemsTakesOnlySpentSingleUseOnesAndSavesOnlyWhenAsked) {
    MasterControl* m = Run(Outcome::Win);
    CharacterStateControl* rose = Find("Rose");
    // Armed after the level has ended, so the removal that belongs to the level end is over and
    // only the direct call below can change the weapon. "Lasting" is marked for destruction but is
    // not single-use, so both flags are needed to lose a gem.
    game::Weapon* sword = ArmWithGems(rose, {{"Lasting", false, true}, {"Spent", true, true}});
    EXPECT_TRUE(m->HasSingleShotGemsEquipped());

    m->DestroySingleUseGems(false);
    EXPECT_EQ(SavedGems(), std::vector<std::string>{"Lasting"}) << "a gem that is not single-use stays";
    EXPECT_EQ(rose->weapon.get(), sword);
    EXPECT_FALSE(m->HasSingleShotGemsEquipped());
    // The reload replaces the changed record in memory with the stored one from ArmWithGems.
    // "Spent" comes back, which proves that the call with false did not save.
    ASSERT_TRUE(save().CreateDictionaries());
    EXPECT_EQ(SavedGems(), (std::vector<std::string>{"Lasting", "Spent"})) << "not saved";
}

TEST_F(LevelEndTest, OnEasyTheThirdFailureOffersTheSkipWhichWinsTheLevel) {
    engine::LogCapture log;
    // Passed to each Run as its preparation, so that the save of the new world is on easy before
    // the level plays.
    auto easy = [this](MasterControl*) { save().SetDifficulty(SaveControl::Difficulty::Easy); };
    for (int failure = 1; failure <= 2; ++failure) {
        SCOPED_TRACE(failure);
        MasterControl* m = Run(Outcome::Fail, easy);
        EXPECT_FALSE(game::UISkipLevel::instance()->isActivated());
        // The count rises with each lost level and is kept in the save, although the world is
        // replaced between the two passes.
        EXPECT_EQ(save().GetNumTimesFailedLevel("TestLevel"), failure);
        ClickThrough(m);
    }
    // Declined: the level fails, and the next failure offers again.
    MasterControl* m = Run(Outcome::Fail, easy);
    // The offer is up and the level end waits for it, so neither a win nor a loss has been settled
    // yet.
    ASSERT_FALSE(m->levelEnded());
    ASSERT_TRUE(game::UISkipLevel::instance()->isActivated());
    game::UISkipLevel::instance()->No();
    ASSERT_TRUE(StepUntil([&] { return m->levelEnded(); }, 10));
    // Two failures from the loop and the declined one. An offer that is turned down ends as an
    // ordinary loss.
    EXPECT_EQ(events().Count("missionEndFail"), 3);
    ClickThrough(m);

    // Declining did not start the count again, otherwise this fourth failure would pass without an
    // offer.
    m = Run(Outcome::Fail, easy);
    ASSERT_TRUE(game::UISkipLevel::instance()->isActivated());
    game::UISkipLevel::instance()->Yes();
    ASSERT_TRUE(StepUntil([&] { return m->levelEnded(); }, 10));
    // The objective has failed, yet accepting the skip reports a win, clears the failure count and
    // marks the level complete.
    EXPECT_EQ(events().Count("missionEndWin"), 1);
    EXPECT_EQ(save().GetNumTimesFailedLevel("TestLevel"), 0);
    game::UITransitionLevelLoad* loader = ClickThrough(m);
    EXPECT_TRUE(save().GetLevelComplete("TestLevel"));
    EXPECT_TRUE(loader->requestedCloudAutoSave());

    // Won once, the level never counts failures again.
    ClickThrough(Run(Outcome::Fail, easy));
    EXPECT_EQ(save().GetNumTimesFailedLevel("TestLevel"), 0);
    EXPECT_FALSE(game::UISkipLevel::instance()->isActivated());
}

// The offer waits for the player across frames; a save that goes away meanwhile is not touched afterwards.
TEST_F(LevelEndTest, TheSkipOfferOutlivesASaveThatGoesAwayWhileItWaits) {
    engine::LogCapture log;
    auto easy = [this](MasterControl*) { save().SetDifficulty(SaveControl::Difficulty::Easy); };
    for (int failure = 1; failure <= 2; ++failure) ClickThrough(Run(Outcome::Fail, easy));
    MasterControl* m = Run(Outcome::Fail, easy);
    ASSERT_TRUE(game::UISkipLevel::instance()->isActivated());
    // From here on save() must not be called, as it would dereference an instance that is gone;
    // the test reads only the level and the events.
    engine::Destroy(SaveControl::instance()->gameObject());
    // Gives the destruction time to take effect before the offer is answered.
    Step(2);
    game::UISkipLevel::instance()->Yes();
    ASSERT_TRUE(StepUntil([&] { return m->levelEnded(); }, 10));
    EXPECT_EQ(events().Count("missionEndWin"), 1) << "the answer still counts";
}

TEST_F(LevelEndTest, OnNormalTheThirdFailureOffersTheLowerDifficultyAfterTheCard) {
    engine::LogCapture log;
    for (int failure = 1; failure <= 2; ++failure) ClickThrough(Run(Outcome::Fail));
    EXPECT_EQ(save().GetNumTimesFailedLevel("TestLevel"), 2);
    // Failing another level in between starts the count again for that level.
    EXPECT_EQ(save().GetNumTimesFailedLevelAndIncrement("OtherLevel"), 1);
    // These two failures bring TestLevel to 2 again, so the next one is its third in a row and
    // brings the offer, though it is the fifth in all.
    for (int failure = 1; failure <= 2; ++failure) ClickThrough(Run(Outcome::Fail));

    MasterControl* m = Run(Outcome::Fail);
    ASSERT_TRUE(StepUntil([&] { return m->uiTransitionGameFail->waitingForClick(); }, 100));
    EXPECT_FALSE(game::UILowerDifficulty::instance()->isActivated()) << "the card comes first";
    m->uiTransitionGameFail->OnClick();
    ASSERT_TRUE(StepUntil([] { return TryAgainScreen()->isActivated(); }, 100));
    EXPECT_FALSE(game::UILowerDifficulty::instance()->isActivated()) << "the offer to try again comes first";
    // Trying again would restart the level; it is quitting that leads on to the lower-difficulty
    // offer.
    TryAgainScreen()->QuitClicked();
    ASSERT_TRUE(StepUntil([] { return game::UILowerDifficulty::instance()->isActivated(); }, 100));
    EXPECT_EQ(save().GetNumTimesFailedLevel("TestLevel"), 0) << "reset when the offer is shown";
    Step(5);
    const game::UITransitionLevelLoad* overlay = game::UITransitionLevelLoad::storedInstance();
    EXPECT_TRUE(!overlay || overlay->requestCount() == 0) << "the level waits for the answer";
    game::UILowerDifficulty::instance()->Yes();
    // Yes opens the difficulty chooser; the level goes on when it closes.
    game::UIDifficulty* chooser = game::UIDifficulty::instance();
    ASSERT_TRUE(chooser && chooser->isActivated());
    Step(5);
    overlay = game::UITransitionLevelLoad::storedInstance();
    EXPECT_TRUE(!overlay || overlay->requestCount() == 0) << "the level waits for the choice";
    // Choosing a difficulty does not release the level by itself; the level goes on when the
    // chooser closes.
    chooser->ClickedEasy();
    chooser->Close();
    game::UITransitionLevelLoad* loader = WaitForLeave();
    EXPECT_EQ(loader->requestedScene(), "Map");
    EXPECT_EQ(save().GetDifficulty(), SaveControl::Difficulty::Easy);
}

TEST_F(LevelEndTest, PostLevelScenesReplaysAndQuitting) {
    engine::LogCapture log;
    struct Case {
        const char* name;
        bool demo;
        const char* expected;
    };
    // Both cases set the same custom scene, so the demo flag alone decides: without it the win
    // leads to "Epilogue", with it to the map.
    for (const Case& k : {Case{"custom scene", false, "Epilogue"}, Case{"demo build", true, "Map"}}) {
        SCOPED_TRACE(k.name);
        MasterControl* m = Run(Outcome::Win, [&k, this](MasterControl*) {
            // Set on the level of the new world, before its first frame; the previous case's level
            // and its settings went with the old world.
            harness->level->customPostLevelSuccessScene = "Epilogue";
            save().SetLevelComplete("TestLevel", false, false);  // a won level's own scene is not shown again
            game::SessionSettings::instance()->demoBuild = k.demo;
            game::SessionSettings::instance()->isReplayLevel = true;
        });
        EXPECT_EQ(ClickThrough(m)->requestedScene(), k.expected);
        EXPECT_TRUE(events().Find("replayStart"));
        EXPECT_TRUE(events().Find("replayEndWin"));
        // Cleared so that neither flag can reach the next case or the quitting part below, which
        // expects a "missionEnd" event and not a "replayEnd" one.
        game::SessionSettings::instance()->demoBuild = false;
        game::SessionSettings::instance()->isReplayLevel = false;
    }

    // Quitting from the options: reported, nothing banked, back to the map without a cloud save.
    worldPtr.reset();
    worldPtr = std::make_unique<engine::World>();
    // Wolf is left out and no script decides the level, so it is still being played when the test
    // quits.
    MasterControl* m = harness->LoadPuzzle(kBoard, {{rose, 0, 0}, {enemy, 3, 1}});
    m->uiTransitionGameBegins->displaySeconds = 0;
    Step(5);
    // Quitting starts from a paused game, so the time scale of 1 checked below shows that the quit
    // undoes the pause.
    m->Pause();
    // The test reports the end itself, before it asks to quit.
    m->AnalyticsLevelEndEvent(MasterControl::LevelEndType::Quit);
    m->QuitGame_UserRequested();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    game::UITransitionLevelLoad* loader = WaitForLeave();
    EXPECT_EQ(loader->requestedScene(), "Map");
    EXPECT_FALSE(loader->requestedCloudAutoSave());
    EXPECT_TRUE(events().Find("missionEndQuit"));
    // A level that is quit is no failure and must not bring the skip or lower-difficulty offers
    // nearer.
    EXPECT_EQ(save().GetNumTimesFailedLevel("TestLevel"), 0);

    // Without a level definition the events are skipped with a warning.
    m->currLevelControl.Reset();
    m->AnalyticsLevelEndEvent(MasterControl::LevelEndType::Restart);
    EXPECT_EQ(events().Count("missionEndRestart"), 0);
    EXPECT_TRUE(log.Contains(
        "MasterControl.AnalyticsLevelStartEvent() - Unable to log analytics. No currLevelControl!"));
}

}  // namespace

namespace {

// A player's build carries neither the victory cheat nor its button.
TEST(LevelEndCheat, TheVictoryCheatExistsOnlyInDeveloperBuilds) {
    // Reads the type registry alone, so the test needs neither a world nor a loaded level.
    const engine::TypeInfo* options = engine::TypeRegistry::Find("UITransitionOptions");
    ASSERT_NE(options, nullptr);
#ifdef VQZ_DEVELOPER_BUILD
    // The operation is looked up by name, as data that refers to it would do, so the result
    // depends on the build flag and not on any object in a scene.
    EXPECT_NE(options->FindOperation("CheatNextTurnVictory"), nullptr);
#else
    EXPECT_EQ(options->FindOperation("CheatNextTurnVictory"), nullptr);
#endif
}

}  // namespace
