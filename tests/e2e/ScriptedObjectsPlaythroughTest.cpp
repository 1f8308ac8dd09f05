// The levels of the script-driven objects played headless from their start cards by scripted pointer
// input: at the justice terminal Rose strikes the generator (it shrugs the blow off and she says so), walks
// up to it and hacks it through her justice button: a turret takes its tile, the first hack conversation
// plays, the level is won and the save records the terminal as done; at the engine's entry the crystal
// shows and Seven joins the next round, after the arrival that lit the grid; at the core's entry the
// platforms give way once the guards fall; in the core room the core is exposed, Rose and Wolf are called
// away and Doc returns hurt to blow it and beams up to the ship; on the train Kurtz falls first, his last
// subject beams aboard, and only then the three controls can be broken, under the timed goal.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "board/FieldElement.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "dialogue/DialogueController2.h"
#include "e2e/BossLevelPlay.h"
#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "enemies/JusticeEngineGeneratorStateControl.h"
#include "enemies/PowerCoreStateControl.h"
#include "enemies/TrainControlsStateControl.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "hud/UISpecialPower.h"
#include "hud/UITransitionGame.h"
#include "hud/UITransitionPower.h"
#include "level/EnvironmentControl.h"
#include "level/LevelControl.h"
#include "level/LevelControlManageEnemiesStory.h"
#include "level/MasterControl.h"
#include "powers/SpecialHack.h"
#include "powers/SpecialPowerControl.h"
#include "save/SaveControl.h"
#include "scripting/LevelActivityJusticeTerminalAttacked.h"
#include "scripting/MissionObjectiveKillKinds.h"
#include "support/GameWorldFixture.h"

using namespace game;
using testing_support::LevelZeroDriver;

namespace {

// On the boss levels' fixture for its turn-list look-up; Start and Play here read the opening conversation.
class ScriptedObjectsPlaythroughTest : public testing_support::BossLevelPlay {
protected:
    static constexpr int kJusticeSlot = 4;

    // The level's opening conversation plays before its start card: read it, then start as the map does.
    MasterControl* Start(const std::string& level) {
        LevelZeroDriver reader([this] { Step(); });
        MasterControl* master = testing_support::StartLevel("Prefabs/LevelData/" + level, [this, &reader] {
            if (!reader.ReadConversation()) Step();
        });
        LevelControl* loaded = master ? master->currLevelControl.get() : nullptr;
        return loaded && loaded->gameObject()->name == level ? master : nullptr;
    }

    // Plays until the level ends or `done` holds: conversations are read, `act` makes the waiting player's
    // move (false: none of its own, the driver's ordinary one follows), and a player with nothing to do ends
    // its turn. Returns the driver's journal.
    std::string Play(MasterControl* master, LevelZeroDriver& driver,
                     const std::function<bool(PlayerStateControl*)>& act, const std::function<bool()>& done,
                     int seconds = 900) {
        int idle = 0;
        for (int frame = 0; frame < 64 * seconds && !master->levelEnded() && !done(); ++frame) {
            if (driver.ReadConversation()) continue;
            PlayerStateControl* player = LevelZeroDriver::WaitingPlayer();
            if (!player) {
                idle = 0;
                Step();
                continue;
            }
            driver.EndTurnWhenIdle(act(player) || driver.Act(player), idle);
            Step();
        }
        std::string journal;
        for (const std::string& line : driver.journal) journal += line + "; ";
        return journal;
    }

    // Rose's hack through the justice button and the power screen, then a click on the generator's tile.
    bool Hack(LevelZeroDriver& driver, SpecialHack* hack, FieldElement* generatorTile) {
        UISpecialPower* button = UITransitionGame::instance()->uiSpecialPowers[kJusticeSlot].get();
        if (!button || button->specialPower() != hack) return false;
        hack->SetReadyInstantly();
        Step(2);
        button->ClickedImage();
        UITransitionPower* panel = UITransitionPower::instance();
        if (!StepUntil([&] { return panel->isActivated() && panel->activateInteractable(); }, 64 * 3))
            return false;
        panel->ClickedActivate();
        if (!StepUntil([&] { return hack->isPicking(); }, 64 * 3)) return false;
        // The picking listens for clicks once its tint and markers are up.
        Step(40);
        driver.journal.push_back("hack");
        driver.Click(generatorTile);
        return true;
    }
};

TEST_F(ScriptedObjectsPlaythroughTest, TheHackOpensTheGeneratorAndTheTerminalIsRecordedDone) {
    MasterControl* master = Start("Terminal01");
    ASSERT_TRUE(master) << "the level never started";
    LevelControl* level = master->currLevelControl.get();
    engine::Ref<JusticeEngineGeneratorStateControl> generator =
        Find<JusticeEngineGeneratorStateControl>(master);
    ASSERT_TRUE(generator);
    ASSERT_TRUE(generator->justiceAttackedActivity) << "the generator found the level's listener";
    engine::Ref<FieldElement> tile = generator->characterFieldElement;
    const int generatorHealth = generator->currHealth;
    SaveControl* save = SaveControl::instance();
    ASSERT_TRUE(save);
    EXPECT_FALSE(save->GetJusticeTerminalTutorialComplete());

    // The engine's interior: its two guards stand from the start, and engine avatars answer the first hurts.
    auto* interior = level->GetComponent<LevelControlManageEnemiesJusticeInterior>();
    ASSERT_TRUE(interior);
    EXPECT_TRUE(interior->allEnemiesSpawned);
    int guards = 0;
    for (const auto& c : master->characterTurnList)
        if (c && c->characterType == CharacterType::GhostThug) ++guards;
    EXPECT_EQ(guards, 2);
    bool avatarsSeen = false;

    // Prime walks in beside Rose with the powers the level gives him (he has no shop of his own, and no
    // justice power here); Rose keeps the level's hack.
    PlayerStateControl* rose = LevelZeroDriver::PartyMember(master, PlayerType::Rose);
    PlayerStateControl* prime = LevelZeroDriver::PartyMember(master, PlayerType::Prime);
    ASSERT_TRUE(rose && prime);
    EXPECT_TRUE(prime->usePrefabStatsOnly);
    const std::vector<std::string> primePowers = {"SpecialShockStrike", "SpecialStunningBlow",
                                                  "SpecialHealMyself", "SpecialPrisonerTransfer", ""};
    EXPECT_EQ(LevelZeroDriver::SlotPowers(prime), primePowers);
    EXPECT_EQ(LevelZeroDriver::SlotPowers(rose).at(kJusticeSlot), "SpecialHack");
    std::vector<std::string> primeButtons;

    LevelZeroDriver driver([this] { Step(); });
    bool hacked = false;
    int healthBeforeHack = -1;
    // Rose strikes the generator once (it shrugs the blow off), then walks up and hacks it.
    const std::string journal = Play(
        master, driver,
        [&](PlayerStateControl* player) {
            for (const auto& c : master->characterTurnList)
                if (c && c->characterType == CharacterType::Engine_Avatar) avatarsSeen = true;
            if (player == prime && primeButtons.empty())
                for (const auto& button : UITransitionGame::instance()->uiSpecialPowers) {
                    SpecialPower* shown = button ? button->specialPower() : nullptr;
                    primeButtons.push_back(shown ? shown->GetPowerID() : "");
                }
            auto* hack = dynamic_cast<SpecialHack*>(
                player->specialPowerControl ? player->specialPowerControl->specialPowers[kJusticeSlot].get()
                                            : nullptr);
            if (hacked || player->playerType != PlayerType::Rose || !hack || !generator) return false;
            const bool struck =
                generator->justiceAttackedActivity && generator->justiceAttackedActivity->roseConvoPlayed;
            if (!struck && tile->IsShowingTargetIndicator()) {
                driver.journal.push_back("strike the generator");
                driver.Click(tile.get());
                return true;
            }
            if (struck && hack->AnyValidTargetInRange()) {
                healthBeforeHack = generator->currHealth;
                return hacked = Hack(driver, hack, tile.get());
            }
            auto path = LevelZeroDriver::PathToTile(player, tile.get(), 6);
            if (path.size() < 2) return false;
            driver.journal.push_back("towards the generator");
            driver.Drag(path);
            return true;
        },
        [] { return false; });
    ASSERT_TRUE(master->levelEnded()) << journal;
    EXPECT_TRUE(hacked) << journal;
    EXPECT_EQ(level->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted) << journal;
    EXPECT_TRUE(save->GetJusticeTerminalTutorialComplete()) << journal;
    EXPECT_NE(journal.find("read Comic/Terminal01/RoseStrikes"), std::string::npos) << journal;
    EXPECT_NE(journal.find("read Comic/Terminal01/Hack1"), std::string::npos) << journal;
    ASSERT_TRUE(generator);
    EXPECT_FALSE(generator->IsAlive());
    EXPECT_EQ(healthBeforeHack, generatorHealth) << "the blows took nothing";
    CharacterStateControl* standing = tile ? tile->GetCharacterStateControl() : nullptr;
    ASSERT_TRUE(standing) << "a turret stands where the generator was";
    EXPECT_EQ(standing->characterType, CharacterType::Turret);
    EXPECT_TRUE(avatarsSeen) << "a hurt called an engine avatar in: " << journal;
    EXPECT_EQ(primeButtons, primePowers) << "Prime's turn shows his own powers";
}

TEST_F(ScriptedObjectsPlaythroughTest, AtTheEnginesEntryTheCrystalShowsAndSevenComesThroughItANextRound) {
    MasterControl* master = Start("EngineEntry01");
    ASSERT_TRUE(master) << "the level never started";
    auto seven = [master]() -> PlayerStateControl* {
        for (const auto& c : master->characterTurnList)
            if (auto* p = dynamic_cast<PlayerStateControl*>(c.get()); p && p->playerType == PlayerType::Seven)
                return p;
        return nullptr;
    };
    ASSERT_FALSE(seven());
    // The arrival walked Rose and the servitor in and lit the grid, which waited for it.
    const auto& opening = DialogueController2::instance()->playedDialogues();
    EXPECT_NE(std::find(opening.begin(), opening.end(), "Comic/EngineEntry01/Arrival"), opening.end());
    EXPECT_NE(std::find(opening.begin(), opening.end(), "Comic/EngineEntry01/FloorLights"), opening.end());
    EXPECT_FALSE(master->currLevelControl->manualSpawnCollectibleGrid) << "the arrival lit the grid";
    LevelZeroDriver driver([this] { Step(); });
    const std::string journal = Play(
        master, driver, [](PlayerStateControl*) { return false; }, [&] { return seven() != nullptr; });
    ASSERT_TRUE(seven()) << journal;
    EXPECT_EQ(master->roundCount, 2) << journal;
    EXPECT_TRUE(seven()->characterFieldElement && seven()->characterFieldElement->HasTag("Seven"));
    const size_t crystal = journal.find("read Comic/EngineEntry01/Crystal");
    EXPECT_NE(crystal, std::string::npos) << journal;
    // Seven's own conversation follows his arrival by five seconds.
    Play(
        master, driver, [](PlayerStateControl*) { return false; },
        [&] {
            const auto& played = DialogueController2::instance()->playedDialogues();
            return std::find(played.begin(), played.end(), "Comic/EngineEntry01/SevenJoins") != played.end();
        },
        30);
    const auto& played = DialogueController2::instance()->playedDialogues();
    EXPECT_NE(std::find(played.begin(), played.end(), "Comic/EngineEntry01/SevenJoins"), played.end());
}

TEST_F(ScriptedObjectsPlaythroughTest, OnceTheCoreEntrysGuardsFallThePlatformsGiveWayUnderEveryone) {
    MasterControl* master = Start("CoreEntry01");
    ASSERT_TRUE(master) << "the level never started";
    LevelControl* level = master->currLevelControl.get();
    LevelZeroDriver driver([this] { Step(); });
    const std::string journal = Play(
        master, driver, [](PlayerStateControl*) { return false; }, [] { return false; });
    ASSERT_TRUE(master->levelEnded()) << journal;
    EXPECT_EQ(level->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted) << journal;
    EXPECT_NE(journal.find("read Comic/CoreEntry01/Collapse"), std::string::npos) << journal;
    EXPECT_TRUE(EnvironmentControl::instance()->disableFieldGridFlash) << "the platforms fell";
    for (const auto& c : master->characterTurnList)
        if (c && c->characterModelRef)
            EXPECT_FALSE(c->characterModelRef->rotatesWhenMoving) << c->gameObject()->name;
}

TEST_F(ScriptedObjectsPlaythroughTest, TheCoreRoomsCoreShowsItsBarOnlyOnceExposedAndFallsToTheFirstBlow) {
    MasterControl* master = Start("PowerCore01");
    ASSERT_TRUE(master) << "the level never started";
    LevelControl* level = master->currLevelControl.get();
    engine::Ref<PowerCoreStateControl> core = Find<PowerCoreStateControl>(master);
    ASSERT_TRUE(core);
    EXPECT_TRUE(core->showHealthBar);
    EXPECT_EQ(core->currHealth, 1);
    EXPECT_TRUE(core->disableUIInfoMessages);
    LevelZeroDriver driver([this] { Step(); });
    bool exposedBeforeItFell = false;
    const std::string journal = Play(
        master, driver,
        [&](PlayerStateControl*) {
            exposedBeforeItFell = exposedBeforeItFell || (core && core->isHostile);
            return false;
        },
        [] { return false; });
    ASSERT_TRUE(master->levelEnded()) << journal;
    EXPECT_EQ(level->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted) << journal;
    EXPECT_TRUE(exposedBeforeItFell) << journal;
    EXPECT_NE(journal.find("read Comic/PowerCore01/Exposed"), std::string::npos) << journal;
    // The weakened core called Rose and Wolf away and Doc came back, hurt, for the last blow.
    const PlayerStateControl* doc = nullptr;
    for (const auto& c : master->characterTurnList)
        if (auto* player = dynamic_cast<PlayerStateControl*>(c.get())) {
            if (player->playerType == PlayerType::Doc)
                doc = player;
            else
                EXPECT_TRUE(player->HasLeftBoard()) << player->gameObject()->name;
        }
    ASSERT_TRUE(doc) << journal;
    EXPECT_LE(doc->currHealth, (doc->currMaxHealth() + 1) / 2);
    // Doc ran to a relay mark and beamed up to the ship before the victory.
    engine::Ref<CharacterView> docAvatar = doc->characterModelRef;
    ASSERT_TRUE(docAvatar);
    EXPECT_TRUE(StepUntil([&] { return !docAvatar || !docAvatar->gameObject()->activeSelf(); }, 64 * 20))
        << journal;
}

TEST_F(ScriptedObjectsPlaythroughTest, OnTheTrainTheControlsOpenOnlyOnceKurtzIsBeatenAndBreakingThemWins) {
    MasterControl* master = Start("Train01");
    ASSERT_TRUE(master) << "the level never started";
    LevelControl* level = master->currLevelControl.get();
    std::vector<engine::Ref<TrainControlsStateControl>> controls;
    for (const auto& c : master->characterTurnList)
        if (auto* found = dynamic_cast<TrainControlsStateControl*>(c.get())) controls.emplace_back(found);
    ASSERT_EQ(controls.size(), 3u);
    LevelZeroDriver driver([this] { Step(); });
    bool openedWhileKurtzStood = false;
    const std::string journal = Play(
        master, driver,
        [&](PlayerStateControl*) {
            bool kurtzStands = false;
            for (const auto& c : master->characterTurnList)
                if (c && c->characterType == CharacterType::Kurtz &&
                    c->state != CharacterStateControl::State::Killed)
                    kurtzStands = true;
            for (const auto& c : controls)
                if (c && c->GetVulnerable() && kurtzStands) openedWhileKurtzStood = true;
            return false;
        },
        [] { return false; });
    ASSERT_TRUE(master->levelEnded()) << journal;
    EXPECT_EQ(level->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted) << journal;
    EXPECT_FALSE(openedWhileKurtzStood) << journal;
    EXPECT_NE(journal.find("read Comic/Train01/KurtzBeaten"), std::string::npos) << journal;
    // Kurtz's fall beamed his last subject aboard.
    EXPECT_NE(journal.find("read Comic/Train01/SubjectsArrive"), std::string::npos) << journal;
    std::set<const CharacterStateControl*> subjects;
    for (const auto* list : {&master->characterTurnList, &LevelSession::instance()->charactersKilled})
        for (const auto& c : *list)
            if (c && c->characterType == CharacterType::Elevated) subjects.insert(c.get());
    EXPECT_EQ(subjects.size(), 1u) << journal;
    for (const auto& c : controls) EXPECT_TRUE(!c || c->state == CharacterStateControl::State::Killed);
    // The rounds fought against Kurtz do not count against the timed goal.
    auto* timed = engine::World::Current().FindObjectOfType<MissionObjectiveKillEnemiesTimed>();
    ASSERT_TRUE(timed);
    EXPECT_EQ(level->GetPrimaryObjective(), timed);
    EXPECT_EQ(timed->currentKillCount, 3);
    EXPECT_LT(timed->turnCount, timed->turnLimit);
}

}  // namespace
