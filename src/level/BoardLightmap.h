// BoardLightmap: the lightmap of the board. A scenery's own pieces carry lightmaps baked with it
// (PrefabLightmapData), but the board under it is built from each level's text, so its light is baked when
// the scenery is shown: the light of the scenery's baked lights on every tile and wall, with the walls'
// shadows and the dimming of the ambient light beside them.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Light;
class Texture;
}  // namespace engine

namespace game {

class GameField;

class BoardLightmap {
public:
    static constexpr int kTexelsPerTile = 8;
    static constexpr const char* kTextureName = "BoardLightmap";
    // How far the map reaches beyond the board's edge tiles, in tiles.
    static constexpr int kMarginTiles = 1;
    // The top of a wall block, which shadows what lies behind it.
    static constexpr float kWallHeight = 1.28f;

    // The map of `lights` over `board`: colour is the baked light at half scale, alpha how open each point
    // is to the ambient light. `worldToMap` receives the scale and offset of world x and z into it.
    static std::shared_ptr<engine::Texture> Bake(const GameField& board,
                                                 const std::vector<const engine::Light*>& lights,
                                                 engine::Vec4& worldToMap);
    // Bakes and installs the map in the world's lightmap list (in place of an earlier board map) and points
    // the renderers of the board's tiles and walls at it. Without lights nothing is baked, and the board is
    // drawn unbaked (an earlier board map is taken off it). Returns the map's index, or -1.
    static int Install(const GameField& board, const std::vector<const engine::Light*>& lights);
};

}  // namespace game
