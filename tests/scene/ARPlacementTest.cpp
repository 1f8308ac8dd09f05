// ARPlacement: the grid's looks by texture offset, the floating glitches, the pulsing ring once placed, the
// ring-by-ring despawn, small grids and a look outside the four.
#include "scene/ar/ARPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "support/WorldFixture.h"

namespace {

using game::ARPlacement;
using Look = ARPlacement::ARTileType;

// The tests read the grid's state from its geometry: a tile's look is the shift of its texture
// coordinates, its size the distance between its vertices, both measured against the authored
// mesh. Most calls take effect at once, while glitches, pulse and despawn need Step(), with 64
// frames to the second.
class ARPlacementTest : public testing_support::WorldFixture {
protected:
    ARPlacement* MakeGrid(int cols = 8, int rows = 8) {
        engine::SceneObject* object = engine::SceneObject::Create("Grid");
        // Kept inactive while the fields are filled in, so the component starts with its meshes
        // and dimensions already set.
        object->SetActive(false);
        auto* filter = object->AddComponent<engine::MeshFilter>();
        filter->sharedMesh = engine::Mesh::Named("Meshes/ARPlacementGrid8");
        // A plain pointer that owns nothing; it is the unchanged reference that Offset() and
        // Scale() compare with.
        source = filter->sharedMesh.get();
        grid = object->AddComponent<ARPlacement>();
        grid->meshFilter = filter;
        grid->collectibleTemplate = engine::Mesh::Named("Meshes/ARPlacementTile");
        grid->colLength = cols;
        grid->rowLength = rows;
        object->SetActive(true);
        return grid;
    }
    // Tiles are numbered column by column: in the 8 x 8 grid, (2, 5) is 2 * 8 + 5 = 21. With four
    // vertices to a tile, its first vertex is 84.
    int Block(int col, int row) const { return col * grid->rowLength + row; }
    // The horizontal texture offset a tile shows now.
    float Offset(int col, int row) const {
        const size_t i = static_cast<size_t>(Block(col, row) * 4);
        return grid->staticGrid()->uv()[i].x - source->uv()[i].x;
    }
    // The tile's size against its authored size (1: as authored, 0: gone).
    float Scale(int col, int row) const {
        const size_t i = static_cast<size_t>(Block(col, row) * 4);
        const auto& now = grid->staticGrid()->vertices();
        const auto& was = source->vertices();
        // The distance between two vertices of the same tile, so moving the tile does not change
        // the result.
        return (now[i + 2] - now[i]).magnitude() / (was[i + 2] - was[i]).magnitude();
    }
    // Square rings around the centre of the 8 x 8 grid at 3.5: (3, 3) gives 0.5 - 0.5 = 0, (2, 3)
    // gives 1, and an edge tile such as (0, 5) gives 3.
    static int Ring(int col, int row) {
        return static_cast<int>(std::max(std::abs(col - 3.5f), std::abs(row - 3.5f)) - 0.5f);
    }
    // Frames of 1/64 s for a time, rounded up.
    static int Frames(double seconds) { return static_cast<int>(std::ceil(seconds * 64.0)); }

    ARPlacement* grid = nullptr;
    const engine::Mesh* source = nullptr;
};

TEST_F(ARPlacementTest, FloatsOrangeAtCreationAndVanishesAtOnceWhenMadeInvisible) {
    MakeGrid();
    ASSERT_TRUE(grid->staticGrid());
    EXPECT_EQ(grid->gridState(), ARPlacement::GridState::Floating);
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 8; ++row) {
            EXPECT_NEAR(Offset(col, row), 0.5f, 1e-5f);
            EXPECT_NEAR(Scale(col, row), 1.0f, 1e-5f);
        }
    // No frame passes before the checks: look, size and state all change within the call.
    grid->SetInvisible();
    EXPECT_EQ(grid->gridState(), ARPlacement::GridState::Init);
    EXPECT_NEAR(Offset(2, 5), 0.25f, 1e-5f);
    EXPECT_NEAR(Scale(2, 5), 0.0f, 1e-5f);

    // Brings one tile back by hand, so a second SetInvisible() that did its work again would be
    // noticed.
    grid->SetCollectibleScale(2, 5, 1.0f, {});
    grid->SetInvisible();
    EXPECT_NEAR(Scale(2, 5), 1.0f, 1e-5f) << "made invisible again in Init, the tiles stay as they are";
}

TEST_F(ARPlacementTest, LooksAreQuarterOffsetsAndAnUnknownOneLogsAndShowsTheBlueOutline) {
    MakeGrid();
    grid->SetInvisible();
    const std::pair<Look, float> looks[] = {{Look::BlueOutline, 0.0f},
                                            {Look::BlueOutlineFill, 0.25f},
                                            {Look::OrangeOutline, 0.5f},
                                            {Look::OrangeGlitch, 0.75f}};
    for (auto [look, offset] : looks) {
        grid->SetCollectibleToType(1, 6, look);
        EXPECT_NEAR(Offset(1, 6), offset, 1e-5f);
    }
    engine::LogCapture log;
    // The tile still shows the 0.75 of the last look, so an offset of 0 proves that the unknown
    // value was handled and not just ignored.
    grid->SetCollectibleToType(1, 6, static_cast<Look>(9));
    EXPECT_NEAR(Offset(1, 6), 0.0f, 1e-5f);
    EXPECT_TRUE(log.Contains("Unhandled collectible type when getting UV offset for static grid? New type defined?"));

    // Scaled about its own centre, then shifted.
    grid->SetCollectibleScale(1, 6, 0.5f, {1, -1, 0});
    const size_t i = static_cast<size_t>(Block(1, 6) * 4);
    // The authored centre of tile (1, 6). Its corner must end up half as far from the shifted
    // centre as it was from this one.
    const engine::Vec3 centre(-6.0f, 1.0f, 0.0f);
    EXPECT_NEAR((grid->staticGrid()->vertices()[i] - (centre + engine::Vec3(1, -1, 0))).magnitude(),
                (source->vertices()[i] - centre).magnitude() * 0.5f, 1e-4f);
}

TEST_F(ARPlacementTest, FloatingTilesGlitchRarelyForHalfASecondToASecondAndAHalf) {
    // A fixed seed makes the random glitches the same in every run.
    engine::Random::Seed(7);
    MakeGrid();
    // Per tile: frames since its glitch began, or -1.
    std::vector<int> since(64, -1);
    int glitches = 0, shortest = 1 << 30, longest = 0;
    const int frames = 64 * 120;
    for (int f = 0; f < frames; ++f) {
        Step();
        for (int col = 0; col < 8; ++col)
            for (int row = 0; row < 8; ++row) {
                // A glitch shows either as the glitch look, offset 0.75 against the usual 0.5, or
                // as a shrunken tile, so both are checked.
                const bool glitching = Offset(col, row) > 0.7f || Scale(col, row) < 0.9f;
                int& s = since[static_cast<size_t>(Block(col, row))];
                if (glitching && s < 0) {
                    ++glitches;
                    s = 0;
                } else if (glitching) {
                    ++s;
                } else if (s >= 0) {
                    // The count starts at 0 in the first glitching frame, so the length is one
                    // more. A glitch still running at the end is counted but not measured.
                    shortest = std::min(shortest, s + 1);
                    longest = std::max(longest, s + 1);
                    s = -1;
                }
            }
    }
    // 0.0005 per tile and frame: about 246 over two minutes of 64 tiles.
    EXPECT_GT(glitches, 170);
    EXPECT_LT(glitches, 330);
    // Half a second is 32 frames and a second and a half is 96, with one frame of slack at each
    // end.
    EXPECT_GE(shortest, Frames(0.5) - 1);
    EXPECT_LE(longest, Frames(1.5) + 1);
}

TEST_F(ARPlacementTest, PlacedARingPulsesOutFromTheCentreInFiveStepsOfATenth) {
    MakeGrid();
    grid->SetPlaced();
    EXPECT_EQ(grid->gridState(), ARPlacement::GridState::Placed);
    // The ring lit now: the one whose tiles alone are filled, 4 for a plain grid, -1 for anything else.
    auto litRing = [&] {
        // The 8 x 8 grid has rings 0 to 3. Ring 4 matches no tile, so it stands for the pause in
        // which every tile shows the plain outline.
        for (int ring = 0; ring <= 4; ++ring) {
            bool all = true;
            for (int col = 0; col < 8 && all; ++col)
                for (int row = 0; row < 8 && all; ++row)
                    all = std::abs(Offset(col, row) - (Ring(col, row) == ring ? 0.25f : 0.0f)) < 1e-5f;
            if (all) return ring;
        }
        return -1;
    };
    EXPECT_EQ(litRing(), 0) << "at once, the central 2 x 2 block";
    // Runs of frames per lit ring over two cycles.
    std::vector<std::pair<int, int>> runs{{0, 1}};
    for (int f = 0; f < Frames(1.0); ++f) {
        // Falls halfway through ring 0 of the second cycle. A restart would stretch that run from
        // about 6.4 to nearly 10 frames, beyond the tolerance below.
        if (f == Frames(0.55)) grid->SetPlaced();  // repeating the call does not restart the pulse
        Step();
        const int ring = litRing();
        ASSERT_GE(ring, 0) << "frame " << f;
        if (ring == runs.back().first)
            ++runs.back().second;
        else
            runs.push_back({ring, 1});
    }
    ASSERT_GE(runs.size(), 10u);
    // Leaves out the last run, which the end of the loop may have cut short.
    for (size_t i = 0; i + 1 < runs.size(); ++i) {
        EXPECT_EQ(runs[i].first, static_cast<int>(i % 5)) << "outwards, then from the centre again";
        EXPECT_NEAR(runs[i].second, 6.4, 1.5) << "a tenth of a second each, ring " << runs[i].first;
    }
}

TEST_F(ARPlacementTest, DespawnShrinksTheRingsFromTheCentreAFifthOfASecondApart) {
    MakeGrid();
    grid->SetDespawned();
    EXPECT_NEAR(Offset(0, 0), 0.25f, 1e-5f);
    EXPECT_NEAR(Scale(0, 0), 1.0f, 1e-5f);
    // 13 + 7 = 20 frames, about 0.31 s: the centre is roughly halfway through its shrinking from
    // 0.2 s to 0.4 s, and ring 1 has not begun.
    Step(Frames(0.2) + Frames(0.1));
    EXPECT_LT(Scale(3, 3), 0.7f) << "the centre shrinks after 0.2 s";
    EXPECT_GT(Scale(3, 3), 0.3f);
    EXPECT_NEAR(Scale(2, 3), 1.0f, 1e-5f) << "ring 1 waits another 0.2 s";
    Step(Frames(0.1) + 1);
    EXPECT_NEAR(Scale(3, 3), 0.0f, 1e-5f) << "each tile is gone in 0.2 s";
    // Now at 80 frames, 1.25 s. The outermost ring starts at 0.8 s and is gone at 1.0 s.
    Step(Frames(0.8));
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 8; ++row) EXPECT_NEAR(Scale(col, row), 0.0f, 1e-5f) << col << "," << row;

    grid->SetFloating();
    Step(2);
    EXPECT_NEAR(Scale(0, 0), 1.0f, 1e-5f) << "a new state stops the despawn";
}

TEST_F(ARPlacementTest, ASmallerGridClipsTheRings) {
    MakeGrid(4, 4);
    grid->SetPlaced();
    // The rings keep the centre of the 8 x 8 layout, so in a 4 x 4 grid they spread from the
    // corner tile (3, 3), the only one of the central block that exists; (2, 2) belongs to ring 1.
    // The tiles outside have to be skipped.
    EXPECT_NEAR(Offset(3, 3), 0.25f, 1e-5f);
    EXPECT_NEAR(Offset(2, 2), 0.0f, 1e-5f);
    Step(Frames(0.1));
    EXPECT_NEAR(Offset(2, 2), 0.25f, 1e-5f);
    grid->SetDespawned();
    // Longer than the 1.0 s that all four rings need, clipped or not.
    Step(Frames(1.3));
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) EXPECT_NEAR(Scale(col, row), 0.0f, 1e-5f);
}

}  // namespace
