// BoardLightmap: a baked lamp lights the floor it reaches and not the floor a wall hides from it, wall tops
// take its light too, the floor beside a wall is less open to the ambient light, and the board's tiles and
// walls are pointed at the installed map (a second bake replaces the first; no lights take it off).
#include "level/BoardLightmap.h"

#include <gtest/gtest.h>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/BoardFixture.h"

using namespace game;

namespace {

class BoardLightmapTest : public testing_support::BoardFixture {
protected:
    // Seven tiles by three with one wall in the middle, and a lamp two tiles above the floor at the west end
    // of the middle row: the wall's block stands between it and the floor at the east end.
    void SetUp() override {
        BoardFixture::SetUp();
        board = CreateBoard(".......\n...#...\n.......\n");
        ASSERT_TRUE(board);
        auto* lamp = engine::SceneObject::Create("Lamp")->AddComponent<engine::Light>();
        lamp->type = engine::LightType::Point;
        lamp->range = 8;
        lamp->intensity = 1;
        lamp->transform().SetPosition(Tile(0, 1) + engine::Vec3{0, 2, 0});
        light = lamp;
    }

    engine::Vec3 Tile(int col, int row) const { return board->GetElement(col, row)->transform().position(); }
    engine::Color32 Texel(const engine::Texture& map, const engine::Vec4& st, engine::Vec3 p) const {
        const float u = p.x * st.x + st.z, v = p.z * st.y + st.w;
        return map.GetPixel32(int(u * float(map.width())), int(v * float(map.height())));
    }

    GameField* board = nullptr;
    const engine::Light* light = nullptr;
};

TEST_F(BoardLightmapTest, TheLampLightsWhatItReachesAndTheWallShadesTheFloorBesideIt) {
    engine::Vec4 st;
    auto map = BoardLightmap::Bake(*board, {light}, st);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->width(), (7 + 2) * BoardLightmap::kTexelsPerTile);
    EXPECT_EQ(map->height(), (3 + 2) * BoardLightmap::kTexelsPerTile);

    const engine::Color32 near = Texel(*map, st, Tile(1, 1)), hidden = Texel(*map, st, Tile(5, 1));
    const engine::Color32 wallTop = Texel(*map, st, Tile(3, 1)), open = Texel(*map, st, Tile(1, 2));
    EXPECT_GT(near.r, 40) << "the floor beside the lamp";
    EXPECT_EQ(hidden.r, 0) << "the floor behind the wall";
    EXPECT_GT(wallTop.r, 0) << "the wall's top";
    EXPECT_EQ(wallTop.a, 255) << "a wall's top is open to the sky";
    EXPECT_EQ(open.a, 255) << "a floor with no wall near";
    EXPECT_LT(Texel(*map, st, Tile(2, 1)).a, 250) << "the floor beside the wall";
}

TEST_F(BoardLightmapTest, TheBoardIsPointedAtOneMapThatABakeReplacesAndNoLightsTakeOff) {
    engine::RenderSettings::Current().lightmaps.clear();
    const int index = BoardLightmap::Install(*board, {light});
    ASSERT_EQ(index, 0);
    EXPECT_EQ(BoardLightmap::Install(*board, {light}), 0) << "a second bake takes the first one's place";
    EXPECT_EQ(engine::RenderSettings::Current().lightmaps.size(), 1u);
    for (auto [col, row] : {std::pair{0, 0}, std::pair{3, 1}})
        for (engine::Renderer* r :
             board->GetElement(col, row)->terrainGO->GetComponentsInChildren<engine::Renderer>(true))
            EXPECT_EQ(r->lightmapIndex, index) << col << "," << row;

    EXPECT_EQ(BoardLightmap::Install(*board, {}), -1);
    for (engine::Renderer* r :
         board->GetElement(3, 1)->terrainGO->GetComponentsInChildren<engine::Renderer>(true))
        EXPECT_EQ(r->lightmapIndex, -1);
}

}  // namespace
