// The levels' hazards, state setters, conversation triggers and the ship's hangar, each played headless in
// the level it belongs to, seeded, from the level's start card: the zeridid crate in Zero's hall, the air
// plant's life support unit, the hurt Wolf, the drained and charged powers, the haywire turret and the dawn
// written to the save, Zero marked, the watcher's pacing, the words over kills, rages, arrivals and curses,
// and the hangar's teleporter pad that takes one hero a round.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "board/ExitPoint.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/PlayerStateControl.h"
#include "e2e/BossLevelPlay.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/input/ScriptedInput.h"
#include "enemies/PotPlantStateControl.h"
#include "hud/UIInfo.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "level/scripted/LevelActivityEntrances.h"
#include "level/scripted/LevelActivityStateSetters.h"
#include "powers/SpecialPower.h"
#include "save/SaveControl.h"
#include "scene/triggers/LevelMachineryTriggers.h"
#include "scripting/MissionObjective.h"
#include "scripting/MissionObjectiveExitKinds.h"

using namespace game;

namespace {

// Adds lookups over a running level's turn list to the shared level-play fixture, plus a banner
// tally. The lookups read the list as it stands at the call, so a character who joins later is
// found only by asking again.
class StoryActivitiesPlaythroughTest : public testing_support::BossLevelPlay {
protected:
    // The cast gives null both for an empty entry and for a character of another kind, so one test
    // skips both. The result is a separate list in turn order, which the caller can walk even if
    // the turn list changes meanwhile.
    template <typename Kind>
    static std::vector<engine::Ref<Kind>> AllOnTheBoard(MasterControl* master) {
        std::vector<engine::Ref<Kind>> found;
        for (const auto& c : master->characterTurnList)
            if (auto* k = dynamic_cast<Kind*>(c.get())) found.emplace_back(k);
        return found;
    }

    // Gives the first match in turn order, or null when no such character is in the list; callers
    // assert on the result before using it.
    static CharacterStateControl* OfType(MasterControl* master, CharacterType type) {
        for (const auto& c : master->characterTurnList)
            if (c && c->characterType == type) return c.get();
        return nullptr;
    }

    // Null means that no hero of this type is in the turn list right now. The hangar test relies
    // on that to show that Doc has not arrived yet.
    static PlayerStateControl* Hero(MasterControl* master, PlayerType type) {
        for (const auto& hero : AllOnTheBoard<PlayerStateControl>(master))
            if (hero->playerType == type) return hero.get();
        return nullptr;
    }

    template <typename Activity>
    static Activity* PlacedActivity(MasterControl* master) {
        return master->currLevelControl->gameObject()->template GetComponentInChildren<Activity>(true);
    }

    // Counts, per banner caption, the banners raised over the heroes from now on.
    void CountHeroBanners(MasterControl* master) {
        // Only heroes present at this call are subscribed, so it has to run after the level has
        // started and before the event under test. A second call in the same level would count
        // each banner twice.
        for (const auto& hero : AllOnTheBoard<PlayerStateControl>(master))
            hero->bannerEvents.Add([this](CharacterStateControl*, const std::string& text, bool) { ++banners[text]; });
    }
    // Reading a caption that was never raised inserts it with 0, so the wait conditions can poll a
    // caption before its first banner.
    std::map<std::string, int> banners;
};

TEST_F(StoryActivitiesPlaythroughTest, InZerosHallTheBrokenCrateFillsTheAirThatBurnsTheHeroesAtTheRoundsEnd) {
    MasterControl* master = Start("Reactor01");
    ASSERT_TRUE(master) << "the reactor hall never started";
    // Held as a Ref because the fight removes the crate: the checks below take an empty reference
    // and a dead crate alike as broken.
    engine::Ref<CharacterStateControl> crate(OfType(master, CharacterType::ZerididBox));
    TriggerStandard* cloud = master->LevelRenderCustomTrigger();
    ASSERT_TRUE(crate && cloud) << "the hall has its crate and its haze";
    // Read before anyone strikes the crate; without this the later check that the haze is active
    // would not show that breaking the crate caused it.
    EXPECT_FALSE(cloud->isActivated);
    CountHeroBanners(master);
    // Zero is kept busy elsewhere: the heroes go for the crate.
    crate->SetHealth(1);
    std::string journal = Play(master, crate.get(), [&] { return !crate || !crate->IsAlive(); });
    ASSERT_TRUE(!crate || !crate->IsAlive()) << journal;
    // The banner and the conversation may come in either order, so play goes on until both have
    // been seen. No target is named this time, since the crate is gone.
    journal += Play(master, [] { return nullptr; },
                    [&] { return banners["ZERIDID EXPOSURE"] > 0 && Played("Comic/Reactor01/CrateBurst"); });
    EXPECT_TRUE(Played("Comic/Reactor01/CrateBurst")) << journal;
    EXPECT_TRUE(cloud->isActivated) << "the haze is in the hall";
    EXPECT_GT(banners["ZERIDID EXPOSURE"], 0) << "the air burned a hero: " << journal;
}

TEST_F(StoryActivitiesPlaythroughTest, InTheAirPlantTheFoulUnitHurtsTheHeroesUntilItIsBrokenAndItsVentLightsUp) {
    MasterControl* master = Start("Holdout01");
    ASSERT_TRUE(master) << "the air plant never started";
    engine::Ref<CharacterStateControl> unit(OfType(master, CharacterType::DestructibleLifeSupport));
    // The cast gives null if the level's trigger is of another kind, and the assertion below then
    // stops the test before its vents are read.
    auto* vents = dynamic_cast<TriggerDestroyedLifeSupport*>(master->LevelRenderCustomTrigger());
    ASSERT_TRUE(unit && vents) << "the plant has its unit and its vents";
    ASSERT_TRUE(vents->lifeSupportTrigger0);
    CountHeroBanners(master);
    // Only those who breathe: the servitor beside Rose and Wolf is a machine.
    const auto party = AllOnTheBoard<PlayerStateControl>(master);
    const int heroes = static_cast<int>(std::count_if(party.begin(), party.end(), [](const auto& p) {
        return p->characterRace == CharacterRace::ORGANIC;
    }));
    // At least one party member must be a machine, otherwise the count above would filter nothing
    // out.
    EXPECT_LT(heroes, static_cast<int>(party.size()));
    // The round's end has two passes of bad air while the unit stands: the plant's and the unit's.
    std::string journal = Play(master, [] { return nullptr; }, [&] { return master->roundCount >= 1; });
    // The tally is per caption and not per hero, so the threshold is two passes times the
    // breathing heroes: with two of them it is 4. Counting a machine as well would raise it to 6
    // and wait for banners that are not due. Further passes may push the tally higher, hence at
    // least and not exactly.
    ReadUntil([&] { return banners["OXYGEN DEPLETION"] >= 2 * heroes; }, 10);
    EXPECT_GE(banners["OXYGEN DEPLETION"], 2 * heroes) << journal;
    // From the second round on the zozezis go for the plant's air plants too.
    const std::vector<PotPlantStateControl*> plants =
        engine::World::Current().FindObjectsOfType<PotPlantStateControl>();
    // With no plants the loop below would check nothing and still pass.
    EXPECT_FALSE(plants.empty());
    for (PotPlantStateControl* plant : plants) EXPECT_TRUE(plant->enemiesTryToAttack && !plant->invincible);

    // Weakened only now, because the unit has to stand through the round's end for its own pass of
    // bad air to be counted above.
    unit->SetHealth(1);
    // Waits for the conversation and not just for the unit's death, as the words may come some
    // frames after the breaking blow.
    journal += Play(master, unit.get(), [&] { return Played("Comic/Holdout01/UnitDown"); });
    EXPECT_TRUE(!unit || !unit->IsAlive()) << journal;
    EXPECT_TRUE(Played("Comic/Holdout01/UnitDown")) << journal;
    EXPECT_TRUE(vents->lifeSupportTrigger0->isActivated) << "the vent at the broken unit is lit";
}

// Three levels are started one after another in the same test. Each has its own block, so that
// pointers into one level cannot be used by mistake after the next has started.
TEST_F(StoryActivitiesPlaythroughTest, LevelsSetTheirHeroesUpHurtDrainedOrChargedAndSayItAsTheFightBegins) {
    {
        MasterControl* master = Start("Clinic01");
        ASSERT_TRUE(master);
        PlayerStateControl* wolf = Hero(master, PlayerType::Wolf);
        ASSERT_TRUE(wolf);
        // The expected value comes from the level's own activity, so the test follows a change to
        // its setting. The next check is still needed, as a setting that yields full health would
        // satisfy this one.
        EXPECT_EQ(wolf->currHealth, PlacedActivity<LevelActivitySetHealth>(master)->HealthFor(wolf->maxHealth));
        EXPECT_LT(wolf->currHealth, wolf->maxHealth) << "Wolf comes in hurt";
        ReadUntil([] { return Played("Comic/Clinic01/WolfHurt"); }, 10);
        EXPECT_TRUE(Played("Comic/Clinic01/WolfHurt"));
    }
    {
        MasterControl* master = Start("EngineCore01");
        ASSERT_TRUE(master);
        // Counts over all heroes and skips empty power slots; one drained power anywhere is
        // enough.
        int drained = 0;
        for (const auto& hero : AllOnTheBoard<PlayerStateControl>(master))
            for (const auto& power : hero->specialPowers())
                if (power && power->disabledByLevelActivity) ++drained;
        EXPECT_GT(drained, 0) << "the engine's heart drinks the justice powers";
        ReadUntil([] { return Played("Comic/EngineCore01/JusticeDrained"); }, 10);
        EXPECT_TRUE(Played("Comic/EngineCore01/JusticeDrained"));
    }
    {
        MasterControl* master = Start("Finale01");
        ASSERT_TRUE(master);
        PlayerStateControl* rose = Hero(master, PlayerType::Rose);
        ASSERT_TRUE(rose);
        // Counts the powers that were checked, not those that passed, so a Rose with nothing but
        // Justice powers fails below instead of passing unchecked. A power costing 5 needs at
        // least 5 collected.
        int ready = 0;
        for (const auto& power : rose->specialPowers())
            if (power && power->powerType != SpecialType::Justice) {
                EXPECT_GE(power->powerCollected(), power->powerCost) << power->gameObject()->name;
                ++ready;
            }
        EXPECT_GT(ready, 0);
        ReadUntil([] { return Played("Comic/Finale01/GardenCharge"); }, 10);
        EXPECT_TRUE(Played("Comic/Finale01/GardenCharge"));
    }
}

TEST_F(StoryActivitiesPlaythroughTest, OnTheDocksTheTurretGoesHaywireAfterTheFirstRoundAndTheWonDocksWriteTheDawn) {
    MasterControl* master = Start("Docks01");
    ASSERT_TRUE(master);
    auto* haywire = PlacedActivity<LevelActivitySetTurretsAttackAnything>(master);
    ASSERT_TRUE(haywire);
    // The starting state has to be seen as false, or the check after the first round would not
    // prove a change.
    EXPECT_FALSE(haywire->applied()) << "the turret behaves in the first round";
    std::string journal = Play(master, [] { return nullptr; }, [] { return Played("Comic/Docks01/TurretHaywire"); });
    EXPECT_TRUE(Played("Comic/Docks01/TurretHaywire")) << journal;
    EXPECT_TRUE(haywire->applied()) << journal;

    SaveControl* save = SaveControl::instance();
    ASSERT_TRUE(save);
    // The default is false, so a missing key and a stored false read the same here; only the
    // closing activity's write can turn the later check true.
    EXPECT_FALSE(save->GetBool("Docks01_NightOver", false));
    ASSERT_TRUE(StartClosing<LevelActivitySetSaveData>(master));
    Step(4);
    EXPECT_TRUE(save->GetBool("Docks01_NightOver", false)) << "the save says the night is over";
    EXPECT_EQ(save->GetString("MapSunriseCurrentAnim"), "Dawn") << "the map turns to dawn";
}

TEST_F(StoryActivitiesPlaythroughTest, ZeroIsMarkedInTheAmbushAndTheStreetsWatcherStopsPacingOnceTheFightIsWon) {
    {
        MasterControl* master = Start("Ambush01");
        ASSERT_TRUE(master);
        // The info panel may not exist yet on the first polls, so each poll tests the instance
        // before asking it for labels.
        ReadUntil([&] { return UIInfo::instance() && UIInfo::instance()->primaryObjectiveLabelsShown() > 0; }, 10);
        // The wait above can run out without the panel ever appearing, so it is tested again
        // before use.
        ASSERT_TRUE(UIInfo::instance());
        EXPECT_GT(UIInfo::instance()->primaryObjectiveLabelsShown(), 0) << "Zero wears the goal's label";
    }
    {
        MasterControl* master = Start("Street01");
        ASSERT_TRUE(master);
        auto* walk = PlacedActivity<LevelActivityIntroCharacterOnGrid>(master);
        ASSERT_TRUE(walk);
        EXPECT_TRUE(walk->looping) << "the watcher paces while the fight goes on";
        ASSERT_TRUE(StartClosing<LevelActivityStopLoopingDecoratives>(master));
        Step(4);
        EXPECT_FALSE(walk->looping);
    }
}

TEST_F(StoryActivitiesPlaythroughTest, KillsRagesArrivalsAndCursesHaveTheirWordWhereTheyHappen) {
    // Each level is paired with the conversation that its own event should bring up. The levels
    // are played in this order, each from a new start.
    const std::vector<std::pair<const char*, const char*>> words = {
        {"Alley01", "Comic/Alley01/WolfFirstKill"},    {"Sewer01", "Comic/Sewer01/SlicerRages"},
        {"Foundry01", "Comic/Foundry01/BombsOnTheFloor"},
        {"Lab02", "Comic/Lab02/ForcedMutation"},
    };
    for (const auto& [level, conversation] : words) {
        // Adds the level's name to any failure inside this pass, since all four share the same
        // assertions.
        SCOPED_TRACE(level);
        MasterControl* master = Start(level);
        ASSERT_TRUE(master);
        const std::string journal = Play(master, [] { return nullptr; }, [&] { return Played(conversation); });
        EXPECT_TRUE(Played(conversation)) << journal;
    }
    // Kurtz's curse has his word over whichever hero it reaches.
    MasterControl* ward = Start("Lab02");
    ASSERT_TRUE(ward);
    // Either hero will do, because the curse's target is not fixed. The same condition ends the
    // play and is checked afterwards, so running out of time shows up as a failure.
    auto cursed = [] { return Played("Comic/Lab02/CursedRose") || Played("Comic/Lab02/CursedWolf"); };
    const std::string journal = Play(ward, [] { return nullptr; }, cursed);
    EXPECT_TRUE(cursed()) << journal;
}

TEST_F(StoryActivitiesPlaythroughTest, InTheHangarThePadOpensOnceARoundDocBeamsDownAndTheHeroesLeaveOneByOne) {
    MasterControl* master = StartReading("Hangar01");
    ASSERT_TRUE(master) << "the hangar never started";
    EXPECT_TRUE(Played("Comic/Hangar01/Intro"));
    ExitPoint* pad = GameField::instance()->GetFirstExitInLevel();
    ASSERT_TRUE(pad);
    // The exit is known only as an object, so its tile is found by searching the field for the one
    // that holds it; the paths below need the tile.
    FieldElement* padTile =
        GameField::instance()->FindFieldElement([pad](FieldElement* t) { return t->GetObject() == pad; }, false);
    ASSERT_TRUE(padTile);
    EXPECT_TRUE(pad->IsLocked()) << "the pad is dark until the teleporter comes on line";
    EXPECT_EQ(master->currLevelControl->GetPrimaryObjective()->missionID, "Hangar01-Wait");
    EXPECT_EQ(Hero(master, PlayerType::Doc), nullptr);

    // The heroes fight until the teleporter comes on line; then they gather by the pad, and whoever moves
    // first after it opens walks onto it.
    testing_support::LevelZeroDriver driver([this] { Step(); });
    // Counts changes from locked to open, not frames spent open: locked, open, open, locked, open
    // makes 2. The flag starts as locked, which matches the check above.
    int idle = 0, padOpenings = 0;
    bool wasLocked = true;
    for (int frame = 0; frame < 64 * 900 && !master->levelEnded(); ++frame) {
        // Sampled before conversations are read, because that branch skips the rest of the pass
        // and an opening seen then would otherwise be noticed late or lost.
        if (wasLocked && !pad->IsLocked()) ++padOpenings;
        wasLocked = pad->IsLocked();
        if (driver.ReadConversation()) continue;
        PlayerStateControl* player = testing_support::LevelZeroDriver::WaitingPlayer();
        if (!player) {
            idle = 0;
            Step();
            continue;
        }
        bool acted = false;
        // Asked again on every pass, since the objective changes from waiting to escaping during
        // the fight. Until then the path stays empty, both pad branches fail on its size, and the
        // hero fights.
        const bool leaving = master->currLevelControl->GetPrimaryObjective()->missionID == "Hangar01-Escape";
        std::vector<FieldElement*> path =
            leaving ? testing_support::LevelZeroDriver::PathToTile(player, padTile, 8) : std::vector<FieldElement*>{};
        // The path must really end on the pad; one that stops short is not dragged, and the hero
        // acts normally.
        if (!pad->IsLocked() && path.size() >= 2 && path.back() == padTile) {
            driver.journal.push_back("onto the pad");
            driver.Drag(path);
            acted = true;
        } else if (pad->IsLocked() && path.size() >= 3) {
            // A path of 3 tiles leaves 2 to drag. A path of 2 would leave a single tile, which is
            // no move, so the condition asks for at least 3 and a hero that close falls through to
            // an ordinary action.
            path.pop_back();  // the pad itself is shut
            driver.journal.push_back("towards the pad");
            driver.Drag(path);
            acted = true;
        }
        if (!acted) acted = driver.Act(player);
        if (acted) {
            idle = 0;
        } else if (++idle % 64 == 1) {
            // With nothing left to do, the key is tapped on idle pass 1 and again on 65 and 129 if
            // the same wait goes on. This gives the game time to take the tap before it is
            // repeated.
            driver.journal.push_back("end turn");
            engine::ScriptedInput::KeyTap(engine::KeyCode::E);
        }
        Step();
    }
    std::string journal;
    for (const std::string& line : driver.journal) journal += line + "; ";
    // The cast fails if the objective is still the wait, so this assertion must come before the
    // list of heroes who left is read.
    auto* escape = dynamic_cast<MissionObjectiveGetToExit*>(master->currLevelControl->GetPrimaryObjective());
    ASSERT_TRUE(escape) << "the wait became the way out: " << journal;
    std::vector<PlayerType> left;
    for (const auto& hero : escape->exitedPlayers)
        if (hero) left.push_back(hero->playerType);
    // Only Rose and Wolf are required; anyone else who left, Doc included, does not affect the
    // result.
    EXPECT_NE(std::find(left.begin(), left.end(), PlayerType::Rose), left.end()) << journal;
    EXPECT_NE(std::find(left.begin(), left.end(), PlayerType::Wolf), left.end()) << journal;
    EXPECT_TRUE(Played("Comic/Hangar01/TeleporterOnline")) << journal;
    EXPECT_TRUE(Played("Comic/Hangar01/DocBeamsIn")) << journal;
    EXPECT_GE(padOpenings, 2) << "the pad opens again each round: " << journal;
    // The loop also stops at its frame limit, so the level must be shown to have ended; the status
    // below then tells a completed level from any other ending.
    ASSERT_TRUE(master->levelEnded()) << journal;
    EXPECT_EQ(master->currLevelControl->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted) << journal;
}

}  // namespace
