// BoardLightmap: baking the scenery's baked lights over the board.
#include "level/BoardLightmap.h"

#include <algorithm>
#include <cmath>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace game {

namespace {

// Where the walls stand, on the board's own grid of tiles.
struct WallGrid {
    int cols = 0, rows = 0;
    engine::Vec3 first;  // world centre of tile (0, 0)
    float size = 1;
    // One flag per tile, row after row: on a board 7 tiles wide, column 2 of row 1 is at 1 * 7 + 2
    // = 9.
    std::vector<bool> wall;

    // Finds the tile whose centre is nearest. With size 1 and first.x 0, x = 1.4 gives column 1
    // and x = 1.6 gives column 2. The floor matters left of the board: x = -0.6 becomes -1 and is
    // rejected, where a bare cast would give column 0. Points off the board count as free of
    // walls.
    bool WallAt(float x, float z) const {
        const int col = static_cast<int>(std::floor((x - first.x) / size + 0.5f));
        const int row = static_cast<int>(std::floor((z - first.z) / size + 0.5f));
        return col >= 0 && row >= 0 && col < cols && row < rows &&
               wall[static_cast<size_t>(row * cols + col)];
    }
    // Whether the segment from `p` to `light` passes through a wall block below its top.
    bool Blocked(engine::Vec3 p, engine::Vec3 light) const {
        const engine::Vec3 d = light - p;
        // Roughly four samples per tile travelled, and at least 4 steps. A light 3 tiles away in x
        // and 2 in z gives 20 steps, of which samples 1 to 19 are tested; both ends are left out.
        const int steps = std::max(4, static_cast<int>((std::abs(d.x) + std::abs(d.z)) / size * 4.0f));
        for (int i = 1; i < steps; ++i) {
            const engine::Vec3 q = p + d * (static_cast<float>(i) / static_cast<float>(steps));
            if (q.y < BoardLightmap::kWallHeight && WallAt(q.x, q.z)) return true;
        }
        return false;
    }
};

WallGrid WallsOf(const GameField& board) {
    WallGrid g;
    g.cols = board.GameFieldCols();
    g.rows = board.GameFieldRows();
    g.size = static_cast<float>(board.FieldElementSize);
    // WallAt counts columns along world +x and rows along world +z from this one point, so its
    // answers hold just for a board laid out that way.
    g.first = board.transform().TransformPoint(board.LocalTilePosition(0, 0));
    // Starts with no walls, so a position without a tile stays open.
    g.wall.assign(static_cast<size_t>(g.cols * g.rows), false);
    for (int row = 0; row < g.rows; ++row)
        for (int col = 0; col < g.cols; ++col)
            if (const FieldElement* tile = board.GetElement(col, row))
                g.wall[static_cast<size_t>(row * g.cols + col)] =
                    tile->terrain == FieldElement::TerrainType::Wall;
    return g;
}

// The light a point light adds to an upward surface, as the scene's shader lights it.
engine::Color PointLight(const engine::Light& light, engine::Vec3 p) {
    const engine::Vec3 d = light.transform().position() - p;
    // The lower limit keeps the division for facing away from zero when the light sits on the
    // point.
    const float dist = std::max(d.magnitude(), 1e-4f);
    // Falls in a straight line to 0 at the light's range and is squared below: at half the range
    // att is 0.5 and counts as 0.25.
    const float att = std::clamp(1.0f - dist / std::max(light.range, 1e-3f), 0.0f, 1.0f);
    // The cosine between the way to the light and straight up; a light below the surface adds
    // nothing.
    const float facing = std::max(d.y / dist, 0.0f);
    const float k = light.intensity * facing * att * att;
    return {light.color.r * k, light.color.g * k, light.color.b * k, 1};
}

}  // namespace

// Works texel by texel: finds the world point, measures how much nearby walls close it in, then
// adds up the lights whose path to it is free. A board without tiles returns null and leaves
// worldToMap as the caller set it.
std::shared_ptr<engine::Texture> BoardLightmap::Bake(const GameField& board,
                                                     const std::vector<const engine::Light*>& lights,
                                                     engine::Vec4& worldToMap) {
    const WallGrid walls = WallsOf(board);
    if (walls.cols <= 0 || walls.rows <= 0) return nullptr;
    // The margin is added on both sides: 7 columns give (7 + 2) * 8 = 72 texels.
    const int width = (walls.cols + 2 * kMarginTiles) * kTexelsPerTile;
    const int height = (walls.rows + 2 * kMarginTiles) * kTexelsPerTile;
    const float texel = walls.size / static_cast<float>(kTexelsPerTile);
    // World x and z of the map's corner (the outer edge of the margin).
    const float x0 = walls.first.x - walls.size * (0.5f + static_cast<float>(kMarginTiles));
    // The first tile is known by its centre, hence the extra half tile: with size 1 and a centre
    // at 0 the map begins at -1.5.
    const float z0 = walls.first.z - walls.size * (0.5f + static_cast<float>(kMarginTiles));
    // Map coordinate = world coordinate * scale + offset. For 7 columns of size 1 with the first
    // centre at 0, the map is 9 units wide, so x = -1.5 gives 0 and x = 7.5 gives 1.
    worldToMap = {1.0f / (texel * static_cast<float>(width)), 1.0f / (texel * static_cast<float>(height)),
                  -x0 / (texel * static_cast<float>(width)), -z0 / (texel * static_cast<float>(height))};

    auto texture = std::make_shared<engine::Texture>(width, height);
    texture->name = kTextureName;
    texture->filterMode = engine::FilterMode::Bilinear;
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    auto& pixels = texture->MutablePixels();
    // Eight directions around a floor point, a little and a tile away: walls there shade it from the sky.
    static constexpr float kAround[8][2] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                            {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
    const float baseY = walls.first.y;
    for (int ty = 0; ty < height; ++ty)
        for (int tx = 0; tx < width; ++tx) {
            // The half texel puts the sample at the texel's centre.
            const float x = x0 + (static_cast<float>(tx) + 0.5f) * texel;
            const float z = z0 + (static_cast<float>(ty) + 0.5f) * texel;
            const bool onWall = walls.WallAt(x, z);
            // Texels over a wall are lit at the height of the block's top, the others at floor
            // height.
            const engine::Vec3 p(x, baseY + (onWall ? kWallHeight : 0.0f), z);
            float open = 1.0f;
            if (!onWall) {
                float shut = 0;
                for (const auto& a : kAround)
                    for (float reach : {0.35f, 0.8f})
                        if (walls.WallAt(x + a[0] * reach * walls.size, z + a[1] * reach * walls.size))
                            shut += reach < 0.5f ? 1.0f : 0.5f;
                // Near hits count 1 and far hits 0.5, and a total of 6 gives the darkest value,
                // 0.55. At a tile's centre beside one straight wall just three far samples hit:
                // shut is 1.5 and open is 1 - 0.45 * 0.25 = 0.8875.
                open = 1.0f - 0.45f * std::min(shut / 6.0f, 1.0f);
            }
            engine::Color sum{0, 0, 0, 1};
            for (const engine::Light* light : lights) {
                if (!light || light->type == engine::LightType::Directional) continue;
                if (walls.Blocked(p, light->transform().position())) continue;
                const engine::Color c = PointLight(*light, p);
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
            }
            for (const engine::Light* light : lights) {
                if (!light || light->type != engine::LightType::Directional) continue;
                const engine::Vec3 toLight = light->direction() * -1.0f;
                const float facing = std::max(toLight.y, 0.0f) * light->intensity;
                // A directional light is used by direction alone, so the wall test runs along a
                // segment towards it, six times toLight in length.
                if (walls.Blocked(p, p + toLight * 6.0f)) continue;
                sum = {sum.r + light->color.r * facing, sum.g + light->color.g * facing,
                       sum.b + light->color.b * facing, 1};
            }
            auto byte = [](float v) {
                return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            };
            // Halving lets a byte hold light up to 2.0: a sum of 1.0 is stored as 128, and 2.0 or
            // more as 255. Alpha is stored unhalved.
            pixels[static_cast<size_t>(ty * width + tx)] = {byte(sum.r * 0.5f), byte(sum.g * 0.5f),
                                                            byte(sum.b * 0.5f), byte(open)};
        }
    texture->Apply();
    return texture;
}

int BoardLightmap::Install(const GameField& board, const std::vector<const engine::Light*>& lights) {
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    int index = -1;
    // The board's entry is recognised by its texture name, so baking again reuses its slot and the
    // other entries keep their indices.
    for (size_t i = 0; i < settings.lightmaps.size(); ++i)
        if (settings.lightmaps[i].lightmapColor && settings.lightmaps[i].lightmapColor->name == kTextureName)
            index = static_cast<int>(i);
    engine::Vec4 worldToMap{1, 1, 0, 0};
    std::shared_ptr<engine::Texture> map = lights.empty() ? nullptr : Bake(board, lights, worldToMap);
    if (map) {
        if (index < 0) {
            index = static_cast<int>(settings.lightmaps.size());
            settings.lightmaps.push_back({});
        }
        settings.lightmaps[static_cast<size_t>(index)] = engine::LightmapData{map, nullptr};
    }
    // Without a new map the renderers get -1, while an earlier entry stays in the list, so the
    // indices held by other renderers do not shift.
    const int given = map ? index : -1;
    auto point = [&](engine::Renderer* renderer) {
        if (!renderer) return;
        renderer->lightmapIndex = given;
        renderer->lightmapScaleOffset = worldToMap;
    };
    for (int row = 0; row < board.GameFieldRows(); ++row)
        for (int col = 0; col < board.GameFieldCols(); ++col)
            if (const FieldElement* tile = board.GetElement(col, row))
                if (engine::SceneObject* terrain = tile->terrainGO.get())
                    for (engine::Renderer* r : terrain->GetComponentsInChildren<engine::Renderer>(true))
                        point(r);
    return given;
}

}  // namespace game
