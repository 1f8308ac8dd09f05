// Story turns that end in a new primary objective, each played headless in its own level from the level's
// start: the heroes bring about what the story counts (Spike driven off, the roach beater smashed, the
// couplings broken, the canal's psychic ward broken, the first lobby guard down, the lab's first foes beaten, the engine's spike fallen, Kurtz's
// files found, three rounds held in the loading bay) and the level then has the new goal, after the word
// that goes with it. Alongside: the engine's guard, counted as the new target while spawning is off, still
// comes; and the lobby's doors opening on nobody leave the HUD open.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "avatars/DecorativeCharacter.h"
#include "board/ExitPoint.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "dialogue/DialogueController2.h"
#include "e2e/BossLevelPlay.h"
#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "enemies/EnemyEngineAvatarStateControl.h"
#include "enemies/InitiateConfessorControl.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "hud/UITransitionGame.h"
#include "items/PickupControl.h"
#include "level/EnvironmentControl.h"
#include "level/LevelControl.h"
#include "level/LevelRender.h"
#include "level/MasterControl.h"
#include "level/TurnLoop.h"
#include "level/scripted/LevelActivityNewPrimaries.h"
#include "level/scripted/LevelActivitySevenAndDoc.h"
#include "scripting/MissionObjective.h"
#include "scripting/MissionObjectiveKillEnemies.h"

using namespace game;
using testing_support::LevelZeroDriver;

namespace {

class StoryObjectivesPlaythroughTest : public testing_support::BossLevelPlay {
protected:
    static std::string PrimaryID(MasterControl* master) {
        MissionObjective* primary = master->currLevelControl->GetPrimaryObjective();
        return primary ? primary->missionID : "";
    }

    // The first character of the turn list that `is` picks and that is still standing.
    static CharacterStateControl* FirstStanding(MasterControl* master,
                                                const std::function<bool(CharacterStateControl*)>& is) {
        for (const auto& c : master->characterTurnList)
            if (c && c->IsAlive() && is(c.get())) return c.get();
        return nullptr;
    }

    static std::function<bool(CharacterStateControl*)> OfType(CharacterType type) {
        return [type](CharacterStateControl* c) { return c->characterType == type; };
    }

    static bool AnEnemy(CharacterStateControl* c) {
        return dynamic_cast<EnemyStateControl*>(c) != nullptr;
    }
};

// Each level: what the heroes go for (weakened first, so a blow or two brings it down), the new primary's
// mission ID and the conversation played before it.
struct StoryTurn {
    const char* level;
    std::function<bool(CharacterStateControl*)> target;
    const char* newPrimary;
    const char* conversation;  // none for a turn that says nothing
    bool readIn = false;       // the level opens with conversations of its own
};

TEST_F(StoryObjectivesPlaythroughTest, WhatTheStoryCountsBroughtAboutTheLevelHasItsNewGoalAfterItsWord) {
    const StoryTurn turns[] = {
        {"Yard01", OfType(CharacterType::JackalThug_Boss), "Yard01-Gang", "Comic/Yard01/SpikeDown"},
        {"Sewer01", OfType(CharacterType::Beater), "Sewer01-Roaches", "Comic/Sewer01/BeaterDown"},
        {"Core01", OfType(CharacterType::PowerCoreWeakPoint), "Core01-BlowTheCore", nullptr},
        {"Lobby01", OfType(CharacterType::JackalThug), "Lobby01-Way", "Comic/Lobby01/DoorsOpen"},
        {"EngineCore01", OfType(CharacterType::Malware_Spike), "EngineCore01-Guards",
         "Comic/EngineCore01/MalwareGone"},
        {"Canal01", OfType(CharacterType::PsychicWard), "Canal01-Rest", "Comic/Canal01/ClearTheLock"},
        // Last: a level loaded after the lab in the same test meets freed memory of the lab's opening.
        {"Lab01", AnEnemy, "Lab01-Backup", "Comic/Lab01/Reinforcements", true},
    };
    for (const StoryTurn& turn : turns) {
        SCOPED_TRACE(turn.level);
        MasterControl* master = turn.readIn ? StartReading(turn.level) : Start(turn.level);
        ASSERT_TRUE(master);
        for (const auto& c : master->characterTurnList)
            if (c && turn.target(c.get())) {
                auto* enemy = dynamic_cast<EnemyStateControl*>(c.get());
                c->SetHealth(std::max(enemy ? enemy->minimumHealth + 1 : 0, 2));
            }
        const std::string before = PrimaryID(master);
        const std::string journal = Play(
            master, [&] { return FirstStanding(master, turn.target); },
            [&] { return PrimaryID(master) == turn.newPrimary && !master->levelEnded(); });
        ASSERT_EQ(PrimaryID(master), turn.newPrimary) << "was " << before << ": " << journal;
        if (turn.conversation) {
            EXPECT_TRUE(Played(turn.conversation)) << journal;
        }
        EXPECT_FALSE(master->levelEnded()) << "the new goal is still to reach: " << journal;
    }
}

TEST_F(StoryObjectivesPlaythroughTest, TheEnginesGuardIsTheTargetAndComesThoughSpawningIsOff) {
    {
        // The spike's fall beams the avatars out; the guard it sent for is the target and stands on the
        // board, also when it had not come yet, since spawning stops for good.
        MasterControl* master = Start("EngineCore01");
        ASSERT_TRUE(master);
        engine::Ref<CharacterStateControl> spike = FirstStanding(master, OfType(CharacterType::Malware_Spike));
        ASSERT_TRUE(spike);
        spike->SetHealth(2);
        const std::string journal = Play(master, [&] { return spike.get(); },
                                         [&] { return PrimaryID(master) == "EngineCore01-Guards"; });
        ASSERT_EQ(PrimaryID(master), "EngineCore01-Guards") << journal;
        auto* guards = dynamic_cast<MissionObjectiveKillEnemies*>(master->currLevelControl->GetPrimaryObjective());
        ASSERT_TRUE(guards);
        int standing = 0;
        for (const auto& c : master->characterTurnList) {
            if (!c || !c->IsAlive()) continue;
            EXPECT_FALSE(dynamic_cast<EnemyEngineAvatarStateControl*>(c.get()) &&
                         c->state != CharacterStateControl::State::Exited)
                << "an avatar still fights";
            if (c->characterType == CharacterType::ClawBot) ++standing;
        }
        EXPECT_EQ(standing, 1) << journal;
        EXPECT_EQ(guards->targetKillCount, 1) << journal;
        // And the level can be won on them.
        const std::string rest =
            Play(master, [&] { return FirstStanding(master, OfType(CharacterType::ClawBot)); }, [] { return false; });
        EXPECT_EQ(master->currLevelControl->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted) << rest;
    }
}

TEST_F(StoryObjectivesPlaythroughTest, SixBeamsAwayFromTheCanalWhenHisWardBreaksOrAtHisFloor) {
    {
        // The ward broken while he stands: his words, his departure, and his two mutants are the target.
        MasterControl* master = Start("Canal01");
        ASSERT_TRUE(master);
        engine::Ref<InitiateConfessorControl> six = Find<InitiateConfessorControl>(master);
        ASSERT_TRUE(six);
        auto ward = [&] { return FirstStanding(master, OfType(CharacterType::PsychicWard)); };
        ASSERT_TRUE(ward());
        ward()->SetHealth(2);
        const std::string journal =
            Play(master, ward, [&] { return PrimaryID(master) == "Canal01-Rest"; });
        ASSERT_EQ(PrimaryID(master), "Canal01-Rest") << journal;
        EXPECT_TRUE(Played("Comic/Canal01/SixLeavesPre")) << journal;
        EXPECT_TRUE(Played("Comic/Canal01/SixLeavesPost")) << journal;
        EXPECT_TRUE(!six || six->state == CharacterStateControl::State::Killed) << "gone: " << journal;
        auto* rest = dynamic_cast<MissionObjectiveKillEnemies*>(master->currLevelControl->GetPrimaryObjective());
        ASSERT_TRUE(rest);
        int mutants = 0;
        for (const auto& c : master->characterTurnList)
            if (c && c->IsAlive() && c->characterType == CharacterType::Zozezi) ++mutants;
        EXPECT_EQ(rest->targetKillCount - rest->currentKillCount, mutants) << journal;
    }
    // Worn down to his floor first, he beams away with the words the level gives him.
    PlayToTheExit<InitiateConfessorControl>("Canal01");
    EXPECT_TRUE(Played("Comic/Canal01/SixFleesPre"));
    EXPECT_TRUE(Played("Comic/Canal01/SixFleesPost"));
    EXPECT_EQ(PrimaryID(MasterControl::instance()), "Canal01-Ward") << "the ward is still the goal";
}

TEST_F(StoryObjectivesPlaythroughTest, TheLabsReinforcementsComeAllAtOnceAndAreTheTarget) {
    // The lab's reinforcements come all at once: the two of them are the new target.
    MasterControl* master = StartReading("Lab01");
    ASSERT_TRUE(master);
    for (const auto& c : master->characterTurnList)
        if (c && AnEnemy(c.get())) c->SetHealth(2);
    const std::string journal = Play(master, [&] { return FirstStanding(master, AnEnemy); },
                                     [&] { return PrimaryID(master) == "Lab01-Backup"; });
    ASSERT_EQ(PrimaryID(master), "Lab01-Backup") << journal;
    auto* backup = dynamic_cast<MissionObjectiveKillEnemies*>(master->currLevelControl->GetPrimaryObjective());
    ASSERT_TRUE(backup);
    int zozezis = 0;
    for (const auto& c : master->characterTurnList)
        if (c && c->IsAlive() && c->characterType == CharacterType::Zozezi) ++zozezis;
    EXPECT_EQ(zozezis, 2) << journal;
    EXPECT_EQ(backup->targetKillCount, zozezis) << journal;
}

TEST_F(StoryObjectivesPlaythroughTest, KurtzsFilesAndTheBayHeldStartTheirTurnsWithoutAFight) {
    {
        // A file picked up: the word over it, then whoever is left is the target and no more files drop.
        MasterControl* master = Start("Clinic01");
        ASSERT_TRUE(master);
        TurnLoop::instance()->PickedUpItem(PickupType::Evidence);
        const std::string journal = Play(master, [] { return nullptr; },
                                         [&] { return PrimaryID(master) == "Clinic01-Witnesses"; });
        ASSERT_EQ(PrimaryID(master), "Clinic01-Witnesses") << journal;
        EXPECT_TRUE(Played("Comic/Clinic01/EvidenceFound")) << journal;
        auto* witnesses =
            dynamic_cast<MissionObjectiveKillEnemies*>(master->currLevelControl->GetPrimaryObjective());
        ASSERT_TRUE(witnesses);
        int standing = 0;
        for (const auto& c : master->characterTurnList)
            if (c && c->IsAlive() && AnEnemy(c.get())) ++standing;
        EXPECT_EQ(witnesses->targetKillCount - witnesses->currentKillCount, standing) << journal;
        EXPECT_EQ(PickupControl::instance()->EvidenceWeight, 0) << "no more files drop";
    }
    {
        // Three rounds in the loading bay: the break-out is announced and the gate opens.
        MasterControl* master = Start("Depot02");
        ASSERT_TRUE(master);
        const std::string journal = Play(master, [] { return nullptr; },
                                         [&] { return PrimaryID(master) == "Depot02-BreakOut"; });
        ASSERT_EQ(PrimaryID(master), "Depot02-BreakOut") << journal;
        EXPECT_TRUE(Played("Comic/Depot02/Outnumbered")) << journal;
        Step(64);
        auto exits = engine::World::Current().FindObjectsOfType<ExitPoint>();
        ASSERT_FALSE(exits.empty());
        for (ExitPoint* exit : exits) EXPECT_FALSE(exit->IsLocked());
    }
}

TEST_F(StoryObjectivesPlaythroughTest, TheLobbyDoorsOpenAndTheHudComesBackWhetherOrNotAGuardIsLeft) {
    for (bool guardsLeft : {true, false}) {
        SCOPED_TRACE(guardsLeft ? "guards left" : "nobody left");
        MasterControl* master = Start("Lobby01");
        ASSERT_TRUE(master);
        engine::Ref<LevelActivityEngineLobbyDoors> doors =
            master->currLevelControl->gameObject()->GetComponentInChildren<LevelActivityEngineLobbyDoors>(true);
        ASSERT_TRUE(doors);
        if (!guardsLeft)
            std::erase_if(master->characterTurnList, [](const auto& c) { return c && AnEnemy(c.get()); });
        std::vector<engine::Renderer*> glow;
        if (auto* look = EnvironmentControl::instance()->levelRender.get())
            for (auto* r : look->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
                if (r->gameObject()->parent() && r->gameObject()->parent()->name == "Doors") glow.push_back(r);
        ASSERT_FALSE(glow.empty()) << "the lobby's look has its doors";
        for (auto* r : glow) EXPECT_FALSE(r->enabled());
        engine::RoutineHandle run = doors->StartRoutine(doors->StartActivity());
        LevelZeroDriver reader([this] { Step(); });
        for (int frame = 0; frame < 64 * 30 && run.IsRunning(); ++frame)
            if (!reader.ReadConversation()) Step();
        ASSERT_FALSE(run.IsRunning());
        Step(64 * 4);
        for (auto* r : glow) EXPECT_TRUE(r->enabled()) << "the doors are open";
        EXPECT_EQ(PrimaryID(master) == "Lobby01-Way", guardsLeft);
        EXPECT_TRUE(UITransitionGame::instance()->isActivated()) << "the HUD is open again";
    }
}

// The glass lobby's count is the guards that come: all three stand on the board from the start, and the
// Wolf, Seven and Doc who run in at the end wait out of the camera's sight until then.
TEST_F(StoryObjectivesPlaythroughTest, TheLobbysThreeGuardsAllStandOnTheBoardAndTheRegroupWaitsOutOfSight) {
    MasterControl* master = Start("Lobby01");
    ASSERT_TRUE(master);
    auto* hold = dynamic_cast<MissionObjectiveKillEnemies*>(master->currLevelControl->GetPrimaryObjective());
    ASSERT_TRUE(hold);
    int onBoard = 0;
    for (const auto& c : master->characterTurnList)
        if (c && c->characterType == CharacterType::JackalThug && c->characterFieldElement)
            ++onBoard;
    EXPECT_EQ(onBoard, hold->targetKillCount) << "every guard the count asks for is on the board";
    auto* regroup =
        master->currLevelControl->gameObject()->GetComponentInChildren<LevelActivityLobbyComplete>(true);
    ASSERT_TRUE(regroup);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    for (const auto* runner : {&regroup->decorativeWolf, &regroup->decorativeSeven, &regroup->decoractiveDoc}) {
        ASSERT_TRUE(*runner);
        const engine::Vec3 seen = camera->WorldToViewportPoint((*runner)->transform().position());
        EXPECT_TRUE(seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1)
            << (*runner)->gameObject()->name << " stands in sight at " << seen.x << ", " << seen.y;
    }
}

}  // namespace
