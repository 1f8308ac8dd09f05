// The training yard loaded headless from its own start scene on a fresh save: all four heroes stand on
// their starts against four raiders, each hero with aimed powers in the slots the battle HUD shows, and
// the level's objective is to clear the raiders.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "hud/UITransitionGame.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "powers/SpecialPowerSelectUnit.h"
#include "scripting/MissionObjectiveKillEnemies.h"
#include "support/GameWorldFixture.h"
#include "support/LevelLaunch.h"
#include "support/StartCardTimer.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

// Adds nothing to the fixture; it gives the test its own suite name and inherits the stepping
// helpers used to drive the level.
class TrainingLevelTest : public testing_support::GameWorldFixture {};

TEST_F(TrainingLevelTest, TheYardPutsAllFourHeroesWithAimedPowersAgainstFourRaiders) {
    // Opened before the level loads, so that errors logged during loading and start-up also reach
    // the check at the end.
    engine::LogCapture log;
    ASSERT_TRUE(testing_support::PlayLevel("Prefabs/LevelData/Training01"));
    ASSERT_TRUE(StepUntil(
        [] {
            // Runs on each poll, since the turns are awaited with no input to dismiss the card.
            // The master is tested for null before its turn loop is asked about.
            testing_support::LetTheStartCardCloseItself();
            return MasterControl::instance() && MasterControl::instance()->turnLoopRunning();
        },
        64 * 60))
        << "the training level never started its turns";
    MasterControl* master = MasterControl::instance();
    LevelControl* level = master->currLevelControl.get();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->gameObject()->name, "Training01");
    EXPECT_EQ(level->levelNameDisplayText(), "The Training Yard");

    // A set compares equal whatever order the turn list holds the heroes in, and an unexpected
    // extra hero type would still fail the comparison.
    std::set<PlayerType> heroes;
    int raiders = 0;
    for (const auto& c : master->characterTurnList) {
        if (auto* p = dynamic_cast<PlayerStateControl*>(c.get())) {
            heroes.insert(p->playerType);
            ASSERT_TRUE(p->characterFieldElement) << engine::EnumName(p->playerType) << " stands on a tile";
            int aimed = 0;
            // The cast gives null for an empty slot as well as for a power of another kind, so
            // neither is counted.
            for (const auto& power : p->specialPowers())
                if (dynamic_cast<SpecialPowerSelectUnit*>(power.get())) ++aimed;
            EXPECT_GE(aimed, 1) << engine::EnumName(p->playerType) << " carries an aimed power";
        } else if (auto* e = dynamic_cast<EnemyStateControl*>(c.get());
                   e && e->characterType == CharacterType::Zozezi) {
            // Enemies of another character type are passed over, so they neither count nor fail
            // here.
            ++raiders;
        }
    }
    EXPECT_EQ(heroes,
              (std::set<PlayerType>{PlayerType::Rose, PlayerType::Wolf, PlayerType::Doc, PlayerType::Seven}));
    EXPECT_EQ(raiders, 4);

    // Null if the primary objective is absent or of another kind; the assertion must therefore
    // precede the read of its kill count.
    auto* objective = dynamic_cast<MissionObjectiveKillEnemies*>(level->GetPrimaryObjective());
    ASSERT_TRUE(objective);
    EXPECT_EQ(objective->targetKillCount, 4);
    EXPECT_EQ(level->CheckLevelStatus(), LevelControl::LevelStatus::Playing);

    // The battle HUD shows the first hero's five slots.
    UITransitionGame* hud = UITransitionGame::instance();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->uiSpecialPowers.size(), 5u);

    // Joining the texts makes a failure print the errors themselves; messages of other levels are
    // ignored.
    std::string errors;
    for (const auto& m : log.Messages())
        if (m.level == engine::LogLevel::Error) errors += m.text + "\n";
    EXPECT_EQ(errors, "");
}

}  // namespace
