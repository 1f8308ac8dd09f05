// The base of the window tests that load a level built in code through the level harness and look at it
// once the first player waits for input: the game's content, a folder for the level file, and the start.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "e2e/LevelZeroDriver.h"
#include "engine/content/Assets.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/World.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "support/LevelHarness.h"
#include "support/WorldFixture.h"
#include "window/WindowTest.h"

namespace testing_support {

class CodeBuiltLevelWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        engine::Assets::SetContentRoot(VQZ_SOURCE_DATA_DIR);
    }

    // Skips the start card and steps until a player waits for input; false (with a failure) when none
    // does within thirty seconds of game time.
    static bool StepUntilAPlayerWaits(engine::World& world, game::MasterControl* master) {
        master->uiTransitionGameBegins->displaySeconds = 0;
        for (int frame = 0; frame < 64 * 30 && !LevelZeroDriver::WaitingPlayer(); ++frame) world.Step();
        EXPECT_TRUE(LevelZeroDriver::WaitingPlayer()) << "the level never started";
        return LevelZeroDriver::WaitingPlayer() != nullptr;
    }

    // A board of `cols` x `rows` plain tiles with Rose at (1, 1), dressed in the scenery `levelRender`,
    // started until she waits: what a test of a level's scenery looks at. Null (with a failure) when it never
    // starts.
    static game::MasterControl* StartSceneryLevel(engine::World& world, LevelHarness& harness, int cols,
                                                  int rows, const std::string& levelRender) {
        std::string board;
        for (int row = 0; row < rows; ++row) board += std::string(cols, '.') + "\n";
        game::MasterControl* master =
            harness.LoadPuzzle(board, {{"Prefabs/PlayerControl/RosePlayerControl", 1, 1}});
        EXPECT_TRUE(master);
        if (!master) return nullptr;
        harness.level->levelRenderResource = levelRender;
        return StepUntilAPlayerWaits(world, master) ? master : nullptr;
    }

    TempFolder temp;
};

}  // namespace testing_support
