// ARPlacement: organising the grid mesh, the per-tile writes and the floating, placed and despawn looks.
#include "scene/ar/ARPlacement.h"

#include <algorithm>

#include "board/triggers/TriggerPool.h"
#include "board/triggers/TriggerStandard.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace game {

namespace {
// Animates a flat grid of tiles by rewriting a single mesh. OrganizeMesh keeps an untouched copy
// of the mesh data beside a working copy and lists which entries belong to which tile; the Write
// functions derive the working copy from the untouched one, and the Upload functions hand it to
// the mesh. Each look has a state and a routine, and ChangeState stops the running routines before
// the next look begins, so two looks do not write the same tiles at once. Without a usable mesh,
// grid stays null and the state setters change nothing.
constexpr float kGlitchChancePerFrame = 0.0005f;
constexpr float kGlitchShortest = 0.5f;
constexpr float kGlitchLongest = 1.5f;
constexpr float kRingStep = 0.1f;
// On the standard 8 x 8 grid rings 0 to 3 cover every tile. Ring 4 spans tiles -1 to 8 and is
// clipped away entirely, so each pulse ends with one step in which no ring is filled.
constexpr int kRings = 5;
constexpr float kDespawnWait = 0.2f;
constexpr float kDespawnRingDelay = 0.2f;
constexpr float kTileShrinkSpeed = 5.0f;

// Unscaled time, like the WaitRealSeconds waits below, keeps the marker moving while game time is
// slowed or stopped.
float RealDelta() {
    return static_cast<float>(engine::Time::unscaledDeltaTime());
}
}  // namespace

void ARPlacement::Awake() {
    if (!OrganizeMesh()) return;
    SetFloating();
}

bool ARPlacement::OrganizeMesh() {
    engine::MeshFilter* filter = meshFilter ? meshFilter.get() : GetComponent<engine::MeshFilter>();
    if (!filter) {
        engine::Log::Error("ARPlacement on '{}' has no mesh filter; the placement grid is not drawn",
                           gameObject()->name);
        return false;
    }
    const int tiles = std::max(0, colLength) * std::max(0, rowLength);
    const int v = collectibleTemplate ? collectibleTemplate->vertexCount() : 0;
    const int u = collectibleTemplate ? static_cast<int>(collectibleTemplate->uv().size()) : 0;
    engine::Mesh* mesh = filter->mesh();
    // The writers index the arrays through the lists built below without bounds checks, so a mesh
    // too small for the grid has to be refused here.
    if (tiles == 0 || v == 0 || mesh->vertexCount() < tiles * v ||
        static_cast<int>(mesh->uv().size()) < tiles * u) {
        engine::Log::Error(
            "The AR placement grid mesh on '{}' holds {} vertices and {} texture coordinates, too few for "
            "{} x {} tiles of {} and {}; the placement grid is not animated",
            gameObject()->name, mesh->vertexCount(), mesh->uv().size(), colLength, rowLength, v, u);
        return false;
    }
    grid = mesh;
    // The source arrays are written only here. As every look is computed from them, offsets and
    // scales do not pile up from frame to frame.
    sourceUVData = modifiedUVData = grid->uv();
    sourceVertexData = modifiedVertexData = grid->vertices();
    uvDataIndex.assign(static_cast<size_t>(tiles), {});
    vertexDataIndex.assign(static_cast<size_t>(tiles), {});
    // The mesh must store its tiles one after another in TileIndex order. With rowLength 8 and a
    // template of 4 vertices, tile (col 2, row 3) is number 19 and owns vertices 76 to 79.
    for (int k = 0; k < tiles; ++k) {
        for (int i = 0; i < u; ++i) uvDataIndex[static_cast<size_t>(k)].push_back(k * u + i);
        for (int i = 0; i < v; ++i) vertexDataIndex[static_cast<size_t>(k)].push_back(k * v + i);
    }
    // A timer of zero or less means the tile is not glitching.
    glitchTimers.assign(static_cast<size_t>(tiles), 0.0f);
    return true;
}

bool ARPlacement::ValidTile(int col, int row) const {
    // Testing grid first also rejects calls made before Awake, while the index lists are still
    // empty.
    return grid && col >= 0 && row >= 0 && col < colLength && row < rowLength;
}

// Each look is a quarter of the texture's width further along: a source coordinate of 0.1 becomes
// 0.85 for OrangeGlitch. The source coordinates must therefore lie in the first quarter.
engine::Vec2 ARPlacement::OffsetToType(ARTileType type) {
    switch (type) {
        case ARTileType::BlueOutline:
            return {0.0f, 0.0f};
        case ARTileType::BlueOutlineFill:
            return {0.25f, 0.0f};
        case ARTileType::OrangeOutline:
            return {0.5f, 0.0f};
        case ARTileType::OrangeGlitch:
            return {0.75f, 0.0f};
    }
    engine::Log::Error("Unhandled collectible type when getting UV offset for static grid? New type defined?");
    return {0.0f, 0.0f};
}

// ---------------------------------------------------------------------------------------------------
// Writing tiles.

void ARPlacement::WriteType(int col, int row, ARTileType type) {
    const engine::Vec2 offset = OffsetToType(type);
    for (int i : uvDataIndex[TileIndex(col, row)])
        modifiedUVData[static_cast<size_t>(i)] = sourceUVData[static_cast<size_t>(i)] + offset;
}

void ARPlacement::WriteScale(int col, int row, float uniformScale, engine::Vec3 positionOffset) {
    // The tile's centre is (-row, col, 0): scaling about it keeps the tile in its cell.
    const engine::Vec3 c(static_cast<float>(row), static_cast<float>(-col), 0.0f);
    // For col 2, row 3 the centre is (-3, 2, 0). At scale 0.5 a corner at (-2.5, 2.5, 0) lies
    // (0.5, 0.5, 0) from it, shrinks to (0.25, 0.25, 0) and ends at (-2.75, 2.25, 0).
    for (int i : vertexDataIndex[TileIndex(col, row)])
        modifiedVertexData[static_cast<size_t>(i)] =
            (sourceVertexData[static_cast<size_t>(i)] + c) * uniformScale - c + positionOffset;
}

void ARPlacement::WriteAll(ARTileType type, float uniformScale) {
    for (int col = 0; col < colLength; ++col)
        for (int row = 0; row < rowLength; ++row) {
            WriteType(col, row, type);
            WriteScale(col, row, uniformScale, {});
        }
}

template <typename F>
void ARPlacement::ForRing(int ring, F&& visit) const {
    // Ring 0 is the central 2 x 2 block; each ring is one tile wider on every side.
    const int left = 3 - ring, top = 3 - ring, right = 4 + ring, bottom = 4 + ring;
    // Outer rings reach past the grid, and the visitors index tiles unchecked, so positions
    // outside are dropped here.
    auto clipped = [&](int col, int row) {
        if (col >= 0 && row >= 0 && col < colLength && row < rowLength) visit(col, row);
    };
    // These two edges include the corners and the side loop below leaves them out, so each tile is
    // visited once. DespawnGrid relies on that, since a second visit would start a second routine
    // for the tile.
    for (int col = left; col <= right; ++col) {
        clipped(col, top);
        clipped(col, bottom);
    }
    for (int row = top + 1; row < bottom; ++row) {
        clipped(left, row);
        clipped(right, row);
    }
}

void ARPlacement::WriteRing(int ring, ARTileType type) {
    ForRing(ring, [&](int col, int row) { WriteType(col, row, type); });
}

void ARPlacement::UploadUVs() {
    if (grid) grid->SetUVs(0, modifiedUVData);
}

void ARPlacement::UploadVertices() {
    if (grid) grid->SetVertices(modifiedVertexData);
}

void ARPlacement::SetCollectibleToType(int col, int row, ARTileType type) {
    if (!ValidTile(col, row)) return;
    WriteType(col, row, type);
    UploadUVs();
}

void ARPlacement::SetCollectibleScale(int col, int row, float uniformScale, engine::Vec3 positionOffset) {
    if (!ValidTile(col, row)) return;
    WriteScale(col, row, uniformScale, positionOffset);
    UploadVertices();
}

// The offset counts from the tile's rest place, so repeated calls do not add up, and any scale
// written earlier is lost.
void ARPlacement::MoveCollectible(int col, int row, engine::Vec3 offset) {
    if (!ValidTile(col, row)) return;
    for (int i : vertexDataIndex[TileIndex(col, row)])
        modifiedVertexData[static_cast<size_t>(i)] = sourceVertexData[static_cast<size_t>(i)] + offset;
    UploadVertices();
}

// ---------------------------------------------------------------------------------------------------
// States.

void ARPlacement::ChangeState(GridState next, bool showCube) {
    // This also ends the per-tile shrink routines started by DespawnGrid. They do not look at
    // state and would otherwise go on shrinking tiles under the next look.
    StopAllRoutines();
    if (engine::SceneObject* cube = placementCube.get()) cube->SetActive(showCube);
    state = next;
}

void ARPlacement::SetFloating() {
    // Asking again for the current look returns early, so a caller may repeat the request every
    // frame without restarting the animation.
    if (state == GridState::Floating || !grid) return;
    ChangeState(GridState::Floating, true);
    StartRoutine(FloatingGrid(), "FloatingGrid");
}

void ARPlacement::SetPlaced() {
    if (state == GridState::Placed || !grid) return;
    ChangeState(GridState::Placed, false);
    StartRoutine(PlacedGrid(), "PlacedGrid");
}

void ARPlacement::SetDespawned() {
    if (state == GridState::Despawn || !grid) return;
    ChangeState(GridState::Despawn, false);
    StartRoutine(DespawnGrid(), "DespawnGrid");
}

void ARPlacement::SetInvisible() {
    // Init doubles as the hidden state, which lets any of the other looks be entered again
    // afterwards.
    if (state == GridState::Init) return;
    ChangeState(GridState::Init, false);
    if (!grid) return;
    // Scale 0 collapses each tile onto its centre, so nothing is drawn although the grid's object
    // stays active.
    WriteAll(ARTileType::BlueOutlineFill, 0.0f);
    UploadUVs();
    UploadVertices();
}

void ARPlacement::FloatingStep(float unscaledDeltaTime) {
    if (!grid) return;
    for (int col = 0; col < colLength; ++col)
        for (int row = 0; row < rowLength; ++row) {
            float& timer = glitchTimers[TileIndex(col, row)];
            if (timer > 0.0f) {
                timer -= unscaledDeltaTime;
                // A glitch changed either the look or the vertices, and which one is not recorded,
                // so both are restored.
                if (timer <= 0.0f) {
                    WriteType(col, row, ARTileType::OrangeOutline);
                    WriteScale(col, row, 1.0f, {});
                }
                continue;
            }
            // The chance is per tile and per frame: 64 idle tiles give about 0.03 glitches a
            // frame, or roughly two a second at 60 frames a second.
            if (engine::Random::Value() >= kGlitchChancePerFrame) continue;
            timer = engine::Random::Range(kGlitchShortest, kGlitchLongest);
            if (engine::Random::Value() < 0.5f) {
                WriteType(col, row, ARTileType::OrangeGlitch);
            } else {
                // Tile centres are one unit apart, so the half-size tile jumps one cell
                // diagonally, in one of four directions.
                const float x = engine::Random::Value() < 0.5f ? -1.0f : 1.0f;
                const float y = engine::Random::Value() < 0.5f ? -1.0f : 1.0f;
                WriteScale(col, row, 0.5f, {x, y, 0.0f});
            }
        }
    UploadUVs();
    UploadVertices();
}

engine::Routine ARPlacement::FloatingGrid() {
    WriteAll(ARTileType::OrangeOutline, 1.0f);
    // Timers left from an earlier floating spell would count on and hold their tiles back from new
    // glitches.
    std::fill(glitchTimers.begin(), glitchTimers.end(), 0.0f);
    UploadUVs();
    UploadVertices();
    while (state == GridState::Floating) {
        co_await engine::NextFrame{};
        FloatingStep(RealDelta());
    }
}

engine::Routine ARPlacement::PlacedGrid() {
    WriteAll(ARTileType::BlueOutline, 1.0f);
    UploadUVs();
    UploadVertices();
    while (state == GridState::Placed) {
        for (int ring = 0; ring < kRings && state == GridState::Placed; ++ring) {
            // Returning every tile to the outline clears the previous ring's fill. Only texture
            // coordinates change during the pulse, so the vertices are uploaded once, before the
            // loop.
            for (int col = 0; col < colLength; ++col)
                for (int row = 0; row < rowLength; ++row) WriteType(col, row, ARTileType::BlueOutline);
            WriteRing(ring, ARTileType::BlueOutlineFill);
            UploadUVs();
            co_await engine::WaitRealSeconds{kRingStep};
        }
    }
}

engine::Routine ARPlacement::DespawnGrid() {
    WriteAll(ARTileType::BlueOutlineFill, 1.0f);
    UploadUVs();
    UploadVertices();
    co_await engine::WaitRealSeconds{kDespawnWait};
    if (TriggerStandard* fx = placedFX.get()) fx->Activate();
    // Ring 3 starts 0.6 seconds after ring 0. With the initial wait and a shrink of about 0.2
    // seconds, the standard grid is gone after roughly one second.
    for (int ring = 0; ring < kRings; ++ring)
        ForRing(ring, [&](int col, int row) {
            StartRoutine(DespawnCollectibleRoutine(col, row, kDespawnRingDelay * static_cast<float>(ring)),
                         "DespawnCollectibleRoutine");
        });
}

engine::Routine ARPlacement::DespawnCollectibleRoutine(int col, int row, float delay) {
    co_await engine::WaitRealSeconds{delay};
    // The effect is optional: with no pool, or no trigger to be had from it, the tile still
    // shrinks.
    if (TriggerPool* pool = placedFXPool.get())
        if (TriggerStandard* fx = pool->GetTrigger()) {
            // Subtracting the grid's centre makes the position relative to the middle: col 3, row
            // 4 gives (0.5, 0, -0.5).
            fx->transform().SetLocalPosition(engine::Vec3(static_cast<float>(row) - kGridCentre, 0.0f,
                                                          static_cast<float>(col) - kGridCentre));
            fx->Activate();
        }
    float progress = 0.0f;
    for (;;) {
        // Speed 5 makes the shrink last 0.2 seconds. A frame of 0.02 seconds adds 0.1, so the
        // first scale written is 0.909.
        progress = std::min(1.0f, progress + RealDelta() * kTileShrinkSpeed);
        WriteScale(col, row, engine::Mathf::Lerp(1.01f, 0.0f, progress), {});
        UploadVertices();
        // Tested after the upload, so the final scale of 0 reaches the mesh before the routine
        // ends.
        if (progress >= 1.0f) break;
        co_await engine::NextFrame{};
    }
}

VQZ_COMPONENT(ARPlacement, engine::Component) {
    VQZ_FIELDS(r, meshFilter, collectibleTemplate, rowLength, colLength, placedFXPool, placedFX, placementCube);
}

}  // namespace game
