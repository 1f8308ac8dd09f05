// CollectibleStaticMeshControl: organising the grid mesh, the per-cell writes and animations, and shading.
#include "items/CollectibleStaticMeshControl.h"

#include <algorithm>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "items/Collectible.h"
#include "items/CollectibleAtlas.h"

namespace game {

namespace {
constexpr float kSpawnSpeed = 5.0f;
constexpr float kSelectedSpeed = 4.0f;
constexpr float kDeselectedSpeed = 2.857143f;
constexpr float kHideAllSpeed = 2.0f;
constexpr float kShadowFadeSpeed = 1.0f;
const engine::Vec3 kSelectedOffset{0.0f, 0.0f, 0.1f};

// Capped at 1 so that a long frame cannot overshoot: 0.9 plus 0.03 seconds at speed 5 would be
// 1.05 and becomes 1. The loops depend on reaching exactly 1 to write their end state and stop.
float Advance(float progress, float speed) {
    return std::min(1.0f, progress + static_cast<float>(engine::Time::deltaTime()) * speed);
}
}  // namespace

void CollectibleStaticMeshControl::Awake() {
    // Only the running level's scenery draws collectibles.
    LevelSession* session = LevelSession::instance();
    // Leaves the mesh unprepared, after which ValidCell turns down the cell calls without logging.
    if (!session) return;
    OrganizeMesh();
    if (isPrepared) {
        // The authored mesh shows a collectible in each cell, so all are hidden until something is
        // spawned. The cells are written first and uploaded once.
        for (int p = 0; p < colLength; ++p)
            for (int q = 0; q < rowLength; ++q) WriteHidden(p, q);
        UploadVertices();
    }
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) {
        // Called for its effect on the renderer, as the result is dropped; sharedMaterial is read
        // after it, so the order should be kept.
        renderer->material();
        gridMaterial = renderer->sharedMaterial();
        // A material without its own pictures gets the atlas drawn in code.
        if (gridMaterial && !gridMaterial->mainTexture())
            gridMaterial->SetMainTexture(CollectibleAtlas::Get());
    }
    // Follows the choice of material, because ApplyLightmap does nothing without one.
    ApplyLightmap(shadowValueDark);
    session->turnStartedEvents.Add(this, &CollectibleStaticMeshControl::TurnBegins);
    session->gameFinishedEvents.Add(this, &CollectibleStaticMeshControl::GameFinished);
}

// Checks the meshes and works out which vertices and texture coordinates belong to which cell. On
// failure it logs and returns with isPrepared still false, which keeps the cell methods away from
// the empty index tables.
void CollectibleStaticMeshControl::OrganizeMesh() {
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter) {
        engine::Log::Error("CollectibleStaticMeshControl on '{}' has no mesh to draw the collectibles with",
                           gameObject()->name);
        return;
    }
    if (!collectibleTemplate || collectibleTemplate->vertexCount() == 0) {
        engine::Log::Error(
            "CollectibleStaticMeshControl on '{}' has no single-collectible mesh; no collectible "
            "is drawn",
            gameObject()->name);
        return;
    }
    grid = filter->mesh();
    // Negative lengths count as zero, so two negative ones cannot multiply to a positive cell
    // count.
    const int cells = std::max(0, colLength) * std::max(0, rowLength);
    const int v = collectibleTemplate->vertexCount();
    const int u = static_cast<int>(collectibleTemplate->uv().size());
    // The grid mesh may hold more than is needed but not less: 8 x 8 cells of a 4-vertex template
    // need at least 256 vertices, and the texture coordinates are checked the same way.
    if (cells == 0 || grid->vertexCount() < cells * v || static_cast<int>(grid->uv().size()) < cells * u) {
        engine::Log::Error(
            "The collectible grid mesh on '{}' holds {} vertices and {} texture coordinates, too few "
            "for {} x {} cells of {} and {}; no collectible is drawn",
            gameObject()->name, grid->vertexCount(), grid->uv().size(), colLength, rowLength, v, u);
        grid = nullptr;
        return;
    }
    // The source copies keep the authored state and are not written again. Cell writes read from
    // them and store into the modified copies, which are what gets uploaded.
    sourceUVData = modifiedUVData = grid->uv();
    sourceVertexData = modifiedVertexData = grid->vertices();
    uvDataIndex.assign(static_cast<size_t>(cells), {});
    vertexDataIndex.assign(static_cast<size_t>(cells), {});
    // Relies on the grid mesh being the template repeated cell after cell: with 4 vertices per
    // cell, cell 3 owns vertices 12 to 15. A mesh laid out otherwise would pass the size check and
    // still move the wrong vertices.
    for (int k = 0; k < cells; ++k) {
        for (int i = 0; i < u; ++i) uvDataIndex[static_cast<size_t>(k)].push_back(k * u + i);
        for (int i = 0; i < v; ++i) vertexDataIndex[static_cast<size_t>(k)].push_back(k * v + i);
    }
    animationState.assign(static_cast<size_t>(cells), AnimationState::Off);
    // Set last, once the tables that the cell methods index have their full size.
    isPrepared = true;
}

bool CollectibleStaticMeshControl::FitsBoard(int boardCols, int boardRows) const {
    // The axes are swapped: board columns must fit into rowLength and board rows into colLength. A
    // board of 7 columns and 9 rows needs a rowLength of at least 7 and a colLength of at least 9.
    if (boardCols <= rowLength && boardRows <= colLength) return true;
    engine::Log::Error(
        "The board of {} x {} tiles is larger than the collectible grid mesh on '{}' ({} x {}); "
        "collectibles outside the mesh are not drawn",
        boardCols, boardRows, gameObject()->name, rowLength, colLength);
    return false;
}

void CollectibleStaticMeshControl::PlaceOnBoard(const GameField& board) {
    // An empty board has no first tile to follow, so the mesh stays where it is.
    if (board.GameFieldCols() == 0 || board.GameFieldRows() == 0) return;
    // Cell (0, 0) is drawn at the mesh's origin. Boards of every size are centred on their object, so
    // the grid cannot keep one authored place: it follows the board's first tile.
    const engine::Vec3 firstTile = board.transform().TransformPoint(board.LocalTilePosition(0, 0));
    // The mesh keeps its own height; x and z alone are taken from the tile.
    const engine::Vec3 at = transform().position();
    transform().SetPosition(engine::Vec3(firstTile.x, at.y, firstTile.z));
}

// Gate for the methods that write cells: CellIndex and the tables behind it are used without
// further checks, so a position has to pass here first.
bool CollectibleStaticMeshControl::ValidCell(int col, int row) const {
    if (!isPrepared) return false;
    if (col >= 0 && row >= 0 && col < colLength && row < rowLength) return true;
    // The insert succeeds just the first time, so a cell outside the mesh is logged once and not
    // in each frame of an animation.
    if (reportedCells.insert({col, row}).second)
        engine::Log::Error(
            "The collectible grid mesh on '{}' has no cell ({}, {}) in its {} x {} cells; that "
            "collectible is not drawn",
            gameObject()->name, col, row, colLength, rowLength);
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Writing cells.

void CollectibleStaticMeshControl::WriteVertices(int col, int row, float uniformScale, engine::Vec3 offset) {
    // Cells are one unit apart, with columns along y and rows along negative x: cell (2, 3) is
    // centred on (-3, 2, 0). Scaling happens around this point, as scaling around the mesh origin
    // would shift the cell.
    const engine::Vec3 centre(static_cast<float>(-row), static_cast<float>(col), 0.0f);
    for (int i : vertexDataIndex[CellIndex(col, row)]) {
        const engine::Vec3 authored = sourceVertexData[static_cast<size_t>(i)];
        // The offset is added after scaling and so is not scaled itself. For cell (2, 3) at scale
        // 0.5, an authored vertex at (-2.5, 2, 0) lands on (-2.75, 2, 0) plus the offset.
        modifiedVertexData[static_cast<size_t>(i)] = (authored - centre) * uniformScale + centre + offset;
    }
}

void CollectibleStaticMeshControl::WriteHidden(int col, int row) {
    // Also shrunk to a point around its middle: a camera steep enough to look past the board's edge sees
    // that far down.
    const std::vector<int>& cell = vertexDataIndex[CellIndex(col, row)];
    // Avoids dividing by a vertex count of zero below.
    if (cell.empty()) return;
    engine::Vec3 middle;
    // The middle is the average of the authored vertices, not of the modified ones, so hiding a
    // cell twice or in mid-animation gives the same point.
    for (int i : cell) middle = middle + sourceVertexData[static_cast<size_t>(i)];
    middle = middle * (1.0f / static_cast<float>(cell.size())) + engine::Vec3(0.0f, 0.0f, kHiddenDepth);
    for (int i : cell) modifiedVertexData[static_cast<size_t>(i)] = middle;
}

// Sends the complete vertex list, however few cells have changed. Loops over many cells therefore
// use WriteVertices or WriteHidden and call this once at the end.
void CollectibleStaticMeshControl::UploadVertices() {
    if (grid) grid->SetVertices(modifiedVertexData);
}

void CollectibleStaticMeshControl::UploadUVs() {
    if (grid) grid->SetUVs(0, modifiedUVData);
}

void CollectibleStaticMeshControl::SetCollectibleActive(int col, int row, bool isActive) {
    if (!ValidCell(col, row)) return;
    // Ends a running select or deselect animation: its routine finds the changed state after its
    // next wait and stops before writing the cell again.
    animationState[CellIndex(col, row)] = AnimationState::Off;
    if (isActive)
        WriteVertices(col, row, 1.0f, engine::Vec3::zero());
    else
        WriteHidden(col, row);
    UploadVertices();
}

// Offsets are relative to the authored texture coordinates, which thus have to show the Health
// picture. The others lie in steps of a quarter of the texture.
engine::Vec2 CollectibleStaticMeshControl::OffsetToType(CollectibleType type) {
    switch (type) {
        case CollectibleType::Health:
            return {0.0f, 0.0f};
        case CollectibleType::Will:
            return {0.25f, -0.25f};
        case CollectibleType::Melee:
            return {0.25f, 0.0f};
        case CollectibleType::Ranged:
            return {0.0f, -0.25f};
        case CollectibleType::Zeridid:
            return {0.5f, 0.0f};
    }
    // Reached for a value outside the listed types; the cell then shows the Health picture.
    engine::Log::Error(
        "Unhandled collectible type when getting UV offset for static grid? New type defined?");
    return {0.0f, 0.0f};
}

void CollectibleStaticMeshControl::SetCollectibleToType(int col, int row, CollectibleType type) {
    if (!ValidCell(col, row)) return;
    const engine::Vec2 offset = OffsetToType(type);
    // Starting from the authored coordinates keeps type changes from adding up: Melee followed by
    // Ranged gives an offset of (0, -0.25), not (0.25, -0.25).
    for (int i : uvDataIndex[CellIndex(col, row)])
        modifiedUVData[static_cast<size_t>(i)] = sourceUVData[static_cast<size_t>(i)] + offset;
    UploadUVs();
}

void CollectibleStaticMeshControl::SetCollectibleScale(int col, int row, float uniformScale,
                                                       engine::Vec3 positionOffset) {
    if (!ValidCell(col, row)) return;
    WriteVertices(col, row, uniformScale, positionOffset);
    UploadVertices();
}

// The offset counts from the authored place and not from the last move, so a zero offset brings
// the cell back. The scale returns to 1 as well.
void CollectibleStaticMeshControl::MoveCollectible(int col, int row, engine::Vec3 offset) {
    SetCollectibleScale(col, row, 1.0f, offset);
}

CollectibleStaticMeshControl::AnimationState CollectibleStaticMeshControl::animationStateAt(int col,
                                                                                            int row) const {
    // Has its own range check instead of ValidCell, so that merely asking about a cell outside the
    // mesh logs no error.
    if (!isPrepared || col < 0 || row < 0 || col >= colLength || row >= rowLength) return AnimationState::Off;
    return animationState[CellIndex(col, row)];
}

// ---------------------------------------------------------------------------------------------------
// Animations: recomputed from the authored cell each frame, so nothing accumulates.

void CollectibleStaticMeshControl::SpawnCollectible(int col, int row, CollectibleType type) {
    // Checked here although the calls below check too: without it the routine would still be
    // started for a cell that does not exist.
    if (!ValidCell(col, row)) return;
    SetCollectibleActive(col, row, true);
    SetCollectibleToType(col, row, type);
    StartRoutine(SpawnCollectibleRoutine(col, row), "SpawnCollectibleRoutine");
}

engine::Routine CollectibleStaticMeshControl::SpawnCollectibleRoutine(int col, int row) {
    float progress = 0.0f;
    for (;;) {
        // Writes before it tests for the end, so the last pass leaves the cell at exactly scale 1.
        // At progress 0.5 the scale is 0.505.
        SetCollectibleScale(col, row, engine::Mathf::Lerp(0.01f, 1.0f, progress), engine::Vec3::zero());
        if (progress >= 1.0f) co_return;
        co_await engine::NextFrame{};
        progress = Advance(progress, kSpawnSpeed);
    }
}

void CollectibleStaticMeshControl::PickupSelected(int col, int row, bool isSelected) {
    if (!ValidCell(col, row)) return;
    if (isSelected)
        StartRoutine(PickupSelectedRoutine(col, row), "PickupSelectedRoutine");
    else
        StartRoutine(PickupDeselected(col, row), "PickupDeselected");
}

engine::Routine CollectibleStaticMeshControl::PickupSelectedRoutine(int col, int row) {
    // Claims the cell for the animation. SetCollectibleActive sets the state back to Off, and the
    // test at the top of the loop then ends this routine.
    animationState[CellIndex(col, row)] = AnimationState::Animating;
    float progress = 0.0f;
    for (;;) {
        if (animationState[CellIndex(col, row)] != AnimationState::Animating) co_return;
        // Shrinks from three times the size while the offset fades out: halfway the scale is 2 and
        // the offset 0.05, and at the end the cell is back in its authored state.
        SetCollectibleScale(col, row, engine::Mathf::Lerp(3.0f, 1.0f, progress),
                            kSelectedOffset * (1.0f - progress));
        if (progress >= 1.0f) co_return;
        co_await engine::NextFrame{};
        progress = Advance(progress, kSelectedSpeed);
    }
}

engine::Routine CollectibleStaticMeshControl::PickupDeselected(int col, int row) {
    animationState[CellIndex(col, row)] = AnimationState::Animating;
    float progress = 0.0f;
    for (;;) {
        if (animationState[CellIndex(col, row)] != AnimationState::Animating) co_return;
        // A slight swell from 0.9 to full size without an offset; the state check above works as
        // in PickupSelectedRoutine.
        SetCollectibleScale(col, row, engine::Mathf::Lerp(0.9f, 1.0f, progress), engine::Vec3::zero());
        if (progress >= 1.0f) co_return;
        co_await engine::NextFrame{};
        progress = Advance(progress, kDeselectedSpeed);
    }
}

void CollectibleStaticMeshControl::PickupCollectible(int col, int row) {
    // Hiding the cell also sets its state to Off, so a select animation in progress cannot bring
    // the collectible back.
    SetCollectibleActive(col, row, false);
}

// Brings a cell straight to its final look without an animation. The caller runs PrepareForReset
// beforehand so that no older routine changes it afterwards.
void CollectibleStaticMeshControl::ResetInstant(Collectible* collectible, int col, int row) {
    if (!collectible) {
        SetCollectibleActive(col, row, false);
        return;
    }
    SetCollectibleActive(col, row, true);
    SetCollectibleToType(col, row, collectible->type);
    SetCollectibleScale(col, row, 1.0f, engine::Vec3::zero());
}

engine::Routine CollectibleStaticMeshControl::HideAllWithAnimation() {
    float progress = 0.0f;
    for (;;) {
        co_await engine::NextFrame{};
        progress = Advance(progress, kHideAllSpeed);
        // Leaves before a scale of zero is written; the cells are then hidden through WriteHidden,
        // which also moves them down.
        if (progress >= 1.0f) break;
        const float scale = 1.0f - progress;
        // Looked up again in each frame, since the board may disappear between waits. The
        // animation then runs on without shrinking anything and still ends with all cells hidden.
        if (GameField* board = GameField::instance()) {
            for (int r = 0; r < board->GameFieldRows(); ++r) {
                for (int c = 0; c < board->GameFieldCols(); ++c) {
                    FieldElement* tile = board->GetElement(c, r);
                    if (!tile) continue;
                    if (Collectible* collectible = tile->GetCollectible())
                        if (ValidCell(collectible->col, collectible->row))
                            WriteVertices(collectible->col, collectible->row, scale, engine::Vec3::zero());
                    // Applies to tiles without a collectible too, from the first shrinking frame
                    // on.
                    tile->DisableCollider();
                }
            }
        }
        UploadVertices();
    }
    // WriteHidden does not check its cell, so an unprepared mesh with its empty tables has to stop
    // here.
    if (!isPrepared) co_return;
    // Covers the whole mesh, including cells that no tile of the current board uses.
    for (int p = 0; p < colLength; ++p)
        for (int q = 0; q < rowLength; ++q) WriteHidden(p, q);
    UploadVertices();
}

void CollectibleStaticMeshControl::PrepareForReset() {
    // The shading fade runs on this component too and stops with the cell animations; ResetShadows
    // can then set a definite tone.
    StopAllRoutines();
}

// ---------------------------------------------------------------------------------------------------
// Shading.

void CollectibleStaticMeshControl::ApplyLightmap(float value) {
    if (!gridMaterial) return;
    gridMaterial->SetFloat("_Lightmap", value);
    // Our shaders read no lightmap value, so the tone also reaches the tint they multiply by.
    const float brightness = std::clamp(1.3f - value, 0.0f, 1.0f);
    gridMaterial->SetColor("_TintColor", engine::Color(brightness, brightness, brightness, 1.0f));
}

// Read back from the material, so during a fade it gives the tone reached so far. Without a
// material it is 0.
float CollectibleStaticMeshControl::lightmapValue() const {
    return gridMaterial ? gridMaterial->GetFloat("_Lightmap") : 0.0f;
}

void CollectibleStaticMeshControl::TurnBegins(CharacterStateControl* whichCharacter) {
    // The cast gives null for other characters and for a null pointer, and the test then stops
    // before isSpawned is read. In those cases the tone goes dark.
    const bool spawnedPlayer =
        dynamic_cast<PlayerStateControl*>(whichCharacter) != nullptr && whichCharacter->isSpawned;
    SetShadows(spawnedPlayer);
}

void CollectibleStaticMeshControl::RoundComplete(bool nextIsPlayer) {
    // Can only darken. If the player comes next the tone is left alone, and TurnBegins decides it.
    if (!nextIsPlayer && shadowsAreLight) SetShadows(false);
}

void CollectibleStaticMeshControl::GameFinished() {
    SetShadows(false);
}

void CollectibleStaticMeshControl::SetShadows(bool setToLightTone) {
    // An inactive object returns before shadowsAreLight changes, so the same request can still
    // take effect once the object is active. A tone already set or being faded to does not restart
    // the fade.
    if (!gameObject()->activeInHierarchy() || shadowsAreLight == setToLightTone) return;
    // Two fades running together would both write the tone in the same frame, so the old one is
    // stopped before its handle is replaced.
    StopRoutine(shadowsCouroutine);
    shadowsCouroutine = StartRoutine(SwitchShadows(setToLightTone), "SwitchShadows");
}

engine::Routine CollectibleStaticMeshControl::SwitchShadows(bool setToLightTone) {
    // Set at the start of the fade and not at its end: SetShadows compares against the tone being
    // aimed for, so a reversal in mid-fade is noticed.
    shadowsAreLight = setToLightTone;
    // Starts from the current tone, so a fade that replaces an unfinished one continues without a
    // jump. Going from 0.8 to 0.4, the value is 0.6 at half progress.
    const float from = lightmapValue();
    const float to = setToLightTone ? shadowValueLight : shadowValueDark;
    float progress = 0.0f;
    while (progress < 1.0f) {
        co_await engine::NextFrame{};
        progress = Advance(progress, kShadowFadeSpeed);
        ApplyLightmap(engine::Mathf::Lerp(from, to, progress));
    }
}

// Sets the flag and the tone together and at once. No routine is needed, so unlike SetShadows it
// also works while the object is inactive.
void CollectibleStaticMeshControl::ResetShadows(bool lightShadows) {
    shadowsAreLight = lightShadows;
    ApplyLightmap(lightShadows ? shadowValueLight : shadowValueDark);
}

VQZ_COMPONENT(CollectibleStaticMeshControl, engine::Component) {
    VQZ_FIELDS(r, collectibleTemplate, rowLength, colLength, shadowValueDark, shadowValueLight,
               shadowsAreLight, gridMaterial);
}

}  // namespace game
