// The supply depot played headless from its own start scene by scripted pointer input: the heroes break
// the barrels by the north wall (the blast fells its neighbours), smash the gem crate, and the hover mine
// blows; the raiders come in two waves, the first with the turret on its post, and the second does not
// wait for the turret to fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterView.h"
#include "characters/PlayerStateControl.h"
#include "e2e/BootIntroDriver.h"
#include "e2e/LevelZeroDriver.h"
#include "enemies/DestructibleBarrierKinds.h"
#include "enemies/DestructibleGemCrateStateControl.h"
#include "enemies/HoverMineStateControl.h"
#include "enemies/TurretStateControl.h"
#include "engine/content/Assets.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/render/MediaSystems.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "level/LevelControl.h"
#include "level/LevelControlManageEnemiesWaves.h"
#include "level/MasterControl.h"
#include "save/SaveControl.h"
#include "save/ZQPlayerPrefs.h"
#include "support/GameWorldFixture.h"
#include "support/LevelLaunch.h"
#include "support/WorldFixture.h"

using namespace game;
using testing_support::LevelZeroDriver;

namespace {

// Plays the Depot01 level from its start card to its end by scripted clicks, drags and key taps.
// Tiles are looked up by footer index to get handles on the barrels, crate and mine, and a loop
// then acts whenever a hero waits for orders and steps the world otherwise. Each pass also samples
// the wave number, the turn list and the barrels' state, because the checks after the loop ask
// what happened along the way as well as what is left.
class DepotPlaythroughTest : public testing_support::GameWorldFixture {
protected:
    // The object standing on a tile given by its footer index (line * 11 + column) on the 11 x 9 depot.
    template <typename T>
    static T* ObjectAtIndex(GameField* board, int index) {
        const int col = index % 11, row = 8 - index / 11;
        // An empty tile and an object of another type both come back as null.
        CharacterView* view = CharacterView::On(board->GetElement(col, row));
        return view ? dynamic_cast<T*>(view->CharacterLogic()) : nullptr;
    }
};

TEST_F(DepotPlaythroughTest, BarrelsChainTheMineBlowsTheCrateBreaksAndTheWavesAdvance) {
    engine::LogCapture log;
    ASSERT_TRUE(testing_support::PlayLevel("Prefabs/LevelData/Depot01"));
    testing_support::BootIntroDriver pointer([this] { Step(); });
    LevelZeroDriver driver([this] { Step(); });
    auto* startCard = StepUntilTheStartCardWaits();
    ASSERT_TRUE(startCard);
    // The turn loop is waited for only after this click, as the start card waits for its continue
    // button.
    pointer.Click(testing_support::BootIntroDriver::CentreOf(startCard->continueButton.get()));
    ASSERT_TRUE(StepUntilTheTurnLoopRuns());
    MasterControl* master = MasterControl::instance();
    LevelControl* level = master->currLevelControl.get();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->gameObject()->name, "Depot01");
    auto* waves = level->GetComponent<LevelControlManageEnemiesWavesWithIgnoreType>();
    ASSERT_TRUE(waves);
    // Precondition for the wave checks below: with turrets ignored, a turret still standing does
    // not hold back the second wave.
    ASSERT_TRUE(waves->IsIgnoringType(CharacterType::Turret));
    GameField* board = GameField::instance();
    ASSERT_TRUE(board);

    // The board's objects, by their footer index.
    engine::Ref<ExplosiveBarrelStateControl> west = ObjectAtIndex<ExplosiveBarrelStateControl>(board, 15);
    engine::Ref<ExplosiveBarrelStateControl> east = ObjectAtIndex<ExplosiveBarrelStateControl>(board, 16);
    engine::Ref<DestructibleBarrierStateControl> flaming =
        ObjectAtIndex<DestructibleBarrierStateControl>(board, 27);
    engine::Ref<DestructibleGemCrateStateControl> crate =
        ObjectAtIndex<DestructibleGemCrateStateControl>(board, 38);
    engine::Ref<HoverMineStateControl> mine = ObjectAtIndex<HoverMineStateControl>(board, 35);
    engine::Ref<DestructibleBarrierStateControl> heavy =
        ObjectAtIndex<DestructibleBarrierStateControl>(board, 82);
    // All six must be found here, because killed() below counts an empty handle as dead and a
    // missing object would pass for a destroyed one.
    ASSERT_TRUE(west && east && flaming && crate && mine && heavy);
    EXPECT_EQ(crate->numGemsSpawn, 3) << "the crate took the level's yellow shards";
    EXPECT_EQ(heavy->maxHealth, 10) << "the footer's health";
    EXPECT_FALSE(mine->effectors.empty()) << "the mine's ring is laid once the collectibles are down";

    // A handle may be empty once its object is gone, so empty counts as killed as well as the
    // Killed state.
    auto killed = [](const auto& ref) { return !ref || ref->state == CharacterStateControl::State::Killed; };
    bool chained = false;
    int waveSeen = 0;
    bool turretSeen = false;
    // Every raider that entered the board; a handle of one that is gone no longer matches a newcomer.
    std::vector<engine::Ref<CharacterStateControl>> raiders;
    int idleFrames = 0;
    // The limit of 64 * 1200 = 76800 counts passes of the loop and ends a playthrough that gets
    // stuck; the levelEnded check at the bottom then fails.
    for (int frame = 0; frame < 64 * 1200 && !master->levelEnded(); ++frame) {
        // Taken before anything acts, so the difference later in the pass is what fell during this
        // pass: 0 before and 2 after sets chained, while 0 to 1 and then 1 to 2 in separate passes
        // does not.
        const int barrelsBefore = int(killed(west)) + int(killed(east)) + int(killed(flaming));
        waveSeen = std::max(waveSeen, waves->wave);
        for (const auto& c : master->characterTurnList) {
            if (dynamic_cast<TurretStateControl*>(c.get())) turretSeen = true;
            // Entries are never removed, so the final size counts every raider seen, including the
            // fallen.
            if (c && c->characterType == CharacterType::Zozezi &&
                std::none_of(raiders.begin(), raiders.end(), [&](const auto& r) { return r.get() == c.get(); }))
                raiders.emplace_back(c.get());
        }
        if (driver.ReadConversation()) continue;
        PlayerStateControl* player = LevelZeroDriver::WaitingPlayer();
        if (!player) {
            Step();
            // A blast can also play out while no hero waits for orders, so the count is compared
            // on this path too.
            if (int(killed(west)) + int(killed(east)) + int(killed(flaming)) - barrelsBefore >= 2)
                chained = true;
            continue;
        }
        // The barrels by the north wall first, then the crate, then whatever is nearest.
        CharacterStateControl* goal = !killed(west)    ? west.get()
                                      : !killed(east)  ? east.get()
                                      : !killed(crate) ? static_cast<CharacterStateControl*>(crate.get())
                                                       : nullptr;
        // The flaming barrel is never a goal itself. Once west, east and crate are dead the goal
        // is null, and both goal branches give way to driver.Act.
        if (goal && goal->characterFieldElement->IsShowingTargetIndicator()) {
            driver.journal.push_back("strike " + goal->gameObject()->name);
            driver.Click(goal->characterFieldElement.get());
            // Any action resets the count, so a later idle stretch can end the turn again.
            idleFrames = 0;
        } else if (std::vector<FieldElement*> path = LevelZeroDriver::PathTowards(player, goal, 6);
                   goal && path.size() >= 2) {
            // A path needs at least two tiles to be a move, hence the size check before the drag.
            driver.journal.push_back("towards " + goal->gameObject()->name);
            driver.Drag(path);
            idleFrames = 0;
        } else if (driver.Act(player)) {
            idleFrames = 0;
        } else if (++idleFrames == 1) {
            driver.journal.push_back("end turn");
            // Tapped on the first idle pass only, so that passes spent waiting for the turn to end
            // do not repeat the key.
            engine::ScriptedInput::KeyTap(engine::KeyCode::E);
        }
        if (int(killed(west)) + int(killed(east)) + int(killed(flaming)) - barrelsBefore >= 2) chained = true;
        Step();
    }
    std::string journal;
    // Keeps the last 30 entries: 50 entries start at 20, 12 start at 0. The comparison comes first
    // because the unsigned subtraction would wrap on a short journal.
    for (size_t i = driver.journal.size() > 30 ? driver.journal.size() - 30 : 0; i < driver.journal.size();
         ++i)
        journal += driver.journal[i] + "; ";

    EXPECT_TRUE(killed(west) && killed(east) && killed(flaming)) << journal;
    EXPECT_TRUE(chained) << "one blow felled two or more barrels at once; " << journal;
    EXPECT_TRUE(killed(mine)) << "the mine went off; " << journal;
    EXPECT_TRUE(killed(crate)) << journal;
    // Waves count from 0, so a highest value of 1 means the second wave came and no third.
    EXPECT_EQ(waveSeen, 1) << "the second wave came; " << journal;
    EXPECT_EQ(raiders.size(), 4u) << "two with the turret, then two; " << journal;

    EXPECT_TRUE(turretSeen) << "the turret took its post with the first wave";
    EXPECT_TRUE(master->levelEnded()) << journal;
}

}  // namespace
