// The sorting plant played headless from its level template: behind the board its machinery runs while the
// heroes take their turns: the side wall is one merged mesh whose blocks slide, the floor strip moves each
// time the wall releases it, crates ride the conveyor and come back, the drone visits once the start card is
// gone, and scrap drops behind the conveyor.
#include <gtest/gtest.h>

#include <vector>

#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "level/MasterControl.h"
#include "scene/effects/AnimatedWall.h"
#include "scene/effects/AnimatedWallAnimData.h"
#include "scene/effects/ConveyorBeltSequence.h"
#include "scene/effects/FallingDebrisController.h"
#include "scene/effects/HologramProjector.h"
#include "support/GameWorldFixture.h"

using namespace game;
using testing_support::LevelZeroDriver;

namespace {

class SortingPlantPlaythroughTest : public testing_support::GameWorldFixture {};

TEST_F(SortingPlantPlaythroughTest, TheMachineryRunsBehindTheBoardWhileTheHeroesPlay) {
    MasterControl* master = testing_support::StartLevel("Prefabs/LevelData/Plant01", [this] { Step(); });
    ASSERT_TRUE(master) << "the sorting plant never started";
    engine::World& w = engine::World::Current();
    std::vector<AnimatedWall*> walls = w.FindObjectsOfType<AnimatedWall>();
    ASSERT_EQ(walls.size(), 2u) << "the side wall and the floor strip";
    AnimatedWall* side = walls[0]->role == AnimatedWall::Role::Wall ? walls[0] : walls[1];
    AnimatedWall* strip = side == walls[0] ? walls[1] : walls[0];
    EXPECT_EQ(side->rowCount(), 3);
    EXPECT_EQ(strip->rowCount(), 2);
    EXPECT_EQ(side->transform().childCount(), 1) << "the blocks were merged away";
    auto* stripSequence = strip->GetComponent<AnimatedWallAnimData>();
    ASSERT_TRUE(stripSequence);
    auto* belt = w.FindObjectOfType<ConveyorBeltSequence>();
    auto* drone = w.FindObjectOfType<HologramProjector>();
    auto* debris = w.FindObjectOfType<FallingDebrisController>();
    ASSERT_TRUE(belt && drone && debris);

    const std::vector<engine::Vec3> wallAtStart = side->combinedMesh->vertices();
    bool wallMoved = false, stripMoved = false, droneShown = false;
    const int stripStart = stripSequence->currentStep();
    int turnsEnded = 0;
    LevelZeroDriver driver([this] { Step(); });
    int idle = 0;
    for (int frame = 0; frame < 64 * 40 && !master->levelEnded(); ++frame) {
        if (driver.ReadConversation()) continue;
        if (LevelZeroDriver::WaitingPlayer()) {
            if (++idle % 64 == 1) {
                engine::ScriptedInput::KeyTap(engine::KeyCode::E);
                ++turnsEnded;
            }
        } else {
            idle = 0;
        }
        Step();
        wallMoved = wallMoved || side->combinedMesh->vertices() != wallAtStart;
        stripMoved = stripMoved || stripSequence->currentStep() != stripStart;
        droneShown = droneShown || (drone->transform().childCount() > 0 &&
                                    drone->transform().GetChild(0)->gameObject()->activeSelf());
    }
    EXPECT_TRUE(wallMoved);
    EXPECT_TRUE(stripMoved) << "released by the side wall";
    EXPECT_GT(belt->returns(), 0) << "a crate came round";
    EXPECT_TRUE(droneShown);
    EXPECT_GT(debris->dropped(), 0);
    EXPECT_GT(turnsEnded, 0) << "the heroes had turns meanwhile";
}

}  // namespace
