// The level camera of the scene "Puzzle" frames the first level's walled yard at narrow, square and wide
// window shapes: every tile and the space a character takes over it is in view, the board fills the view
// in one direction, and no wall hides half of a tile behind it.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "level/MasterControl.h"
#include "scene/BoardCameraFraming.h"
#include "support/LevelHarness.h"
#include "support/ScriptedCharacters.h"
#include "support/WorldFixture.h"

using engine::Vec3;

namespace {

struct WindowShape {
    int width, height;
};

class BoardCameraFramingTest : public testing_support::WorldFixture,
                               public testing::WithParamInterface<WindowShape> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Screen::SetResolution(GetParam().width, GetParam().height, false);
        engine::EnsureMediaSystems(world());
        harness = std::make_unique<testing_support::LevelHarness>(saveFolder());
    }
    void TearDown() override {
        worldPtr.reset();
        harness.reset();
        engine::Screen::ResetToDefaults();
        WorldFixture::TearDown();
    }
    static std::string LevelZero() {
        std::ifstream in(std::string(VQZ_SOURCE_DATA_DIR) + "/Levels/Level0.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::unique_ptr<testing_support::LevelHarness> harness;
};

TEST_P(BoardCameraFramingTest, TheWholeYardIsInViewAndNoWallHidesATile) {
    std::string player = testing_support::RegisterScriptedPlayer("Framed", 10);
    game::MasterControl* master = harness->LoadPuzzle(LevelZero(), {{player, 1, 1}});
    ASSERT_TRUE(master);
    master->uiTransitionGameBegins->displaySeconds = 0;
    Step(3);
    Step(90);  // the rig's intro move has played out
    game::GameField* board = game::GameField::instance();
    ASSERT_EQ(board->GameFieldCols(), 11);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(camera && camera->GetComponentInParent<game::BoardCameraFraming>()) << "the rig frames its camera";

    std::vector<game::FieldElement*> floors;
    std::vector<engine::Bounds> walls;
    float lowX = 1, highX = 0, lowY = 1, highY = 0;
    for (int row = 0; row < board->GameFieldRows(); ++row) {
        for (int col = 0; col < board->GameFieldCols(); ++col) {
            game::FieldElement* tile = board->GetElement(col, row);
            SCOPED_TRACE(testing::Message() << "tile " << col << "," << row);
            Vec3 at = tile->transform().position();
            std::vector<Vec3> points{at + Vec3(0, 1.8f, 0)};
            for (float dx : {-0.5f, 0.5f})
                for (float dz : {-0.5f, 0.5f}) points.push_back(at + Vec3(dx, 0, dz));
            for (Vec3 p : points) {
                Vec3 v = camera->WorldToViewportPoint(p);
                EXPECT_GT(v.z, 0.0f);
                EXPECT_TRUE(v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) << "seen at " << v.x << ", " << v.y;
                lowX = std::min(lowX, v.x), highX = std::max(highX, v.x);
                lowY = std::min(lowY, v.y), highY = std::max(highY, v.y);
            }
            if (tile->terrain != game::FieldElement::TerrainType::Wall) {
                floors.push_back(tile);
                continue;
            }
            for (auto* renderer : tile->terrainGO->GetComponentsInChildren<engine::MeshRenderer>())
                walls.push_back(renderer->bounds());
        }
    }
    EXPECT_TRUE(highX - lowX > 0.8f || highY - lowY > 0.8f)
        << "the board fills the view one way: x " << lowX << ".." << highX << ", y " << lowY << ".." << highY;
    ASSERT_FALSE(walls.empty());

    // More than half of every floor tile is seen over every wall block: the ray to a point just in front
    // of its middle passes above them.
    const Vec3 eye = camera->transform().position();
    for (game::FieldElement* tile : floors) {
        // More than half of the tile: a point a little in front of its middle, on the camera's side.
        Vec3 at = tile->transform().position();
        Vec3 towards(eye.x - at.x, 0, eye.z - at.z);
        Vec3 middle = at + towards * (0.05f / towards.magnitude()) + Vec3(0, 0.02f, 0);
        for (const engine::Bounds& wall : walls) {
            // Where the ray from the middle to the eye is above the wall's footprint, it is above its top.
            const int samples = 200;
            for (int i = 1; i < samples; ++i) {
                Vec3 p = middle + (eye - middle) * (static_cast<float>(i) / samples);
                bool over =
                    p.x > wall.min().x && p.x < wall.max().x && p.z > wall.min().z && p.z < wall.max().z;
                if (over && p.y < wall.max().y) {
                    ADD_FAILURE() << "tile " << tile->FieldElementCol() << "," << tile->FieldElementRow()
                                  << " is hidden by the wall at " << wall.center.x << ", " << wall.center.z;
                    i = samples;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, BoardCameraFramingTest,
                         testing::Values(WindowShape{600, 900}, WindowShape{900, 900}, WindowShape{1280, 720},
                                         WindowShape{1600, 700}),
                         [](const testing::TestParamInfo<WindowShape>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
