// BoardCameraFraming: fitting the board into the view, and tilting the camera until no wall hides a tile.
#include "scene/BoardCameraFraming.h"

#include <algorithm>
#include <cmath>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {
// Drawn parts lower than this over the floor (tile tops, markers) hide nothing.
constexpr float kOccluderHeight = 0.3f;

bool IsUnder(const engine::Transform* t, const engine::Transform* ancestor) {
    for (; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

// Whether the segment from a to b passes through the box (slab test).
bool SegmentHits(engine::Vec3 a, engine::Vec3 b, const engine::Bounds& box) {
    const engine::Vec3 lo = box.min(), hi = box.max();
    float enter = 0.0f, leave = 1.0f;
    const float from[3] = {a.x, a.y, a.z}, to[3] = {b.x, b.y, b.z};
    const float min[3] = {lo.x, lo.y, lo.z}, max[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        const float d = to[i] - from[i];
        if (std::abs(d) < 1e-6f) {
            if (from[i] < min[i] || from[i] > max[i]) return false;
            continue;
        }
        float t0 = (min[i] - from[i]) / d, t1 = (max[i] - from[i]) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}
}  // namespace

void BoardCameraFraming::Start() {
    const engine::Vec3 euler = transform().eulerAngles();
    authoredPitch = euler.x;
    yaw = euler.y;
    started = true;
}

void BoardCameraFraming::LateUpdate() {
    GameField* board = GameField::instance();
    auto* camera = GetComponentInChildren<engine::Camera>();
    if (!board || !camera || board->GameFieldCols() == 0) return;
    // Again whenever the board or the window's shape changes.
    if (board->GameFieldCols() == framedCols && board->GameFieldRows() == framedRows &&
        camera->aspect() == framedAspect && board->transform().position() == framedBoardPosition)
        return;
    Frame();
}

void BoardCameraFraming::GatherTiles(const GameField& board) {
    tiles.clear();
    tileSize = static_cast<float>(board.FieldElementSize);
    const float half = tileSize * 0.5f;
    bool first = true;
    for (int row = 0; row < board.GameFieldRows(); ++row) {
        for (int col = 0; col < board.GameFieldCols(); ++col) {
            FieldElement* element = board.GetElement(col, row);
            if (!element) continue;
            Tile tile;
            tile.col = col;
            tile.row = row;
            tile.floor = element->transform().position();
            float top = tile.floor.y + characterHeight;
            if (engine::SceneObject* terrain = element->terrainGO.get()) {
                // What stands on the tile hangs under its locator; only the terrain itself counts. A floor's
                // locator is the tile itself, above the terrain, so nothing placed is among the terrain's
                // own.
                const engine::Transform* locator = element->GetLocator();
                if (locator && !IsUnder(locator, &terrain->transform())) locator = nullptr;
                bool any = false;
                for (engine::MeshRenderer* renderer :
                     terrain->GetComponentsInChildren<engine::MeshRenderer>()) {
                    if (!renderer->enabled() || (locator && IsUnder(&renderer->transform(), locator)))
                        continue;
                    const engine::Bounds b = renderer->bounds();
                    if (!any) tile.drawn = b;
                    tile.drawn.Encapsulate(b);
                    any = true;
                }
                tile.occluder = any && tile.drawn.max().y > tile.floor.y + kOccluderHeight;
                if (tile.occluder) top = std::max(top, tile.drawn.max().y);
            }
            const engine::Vec3 lo(tile.floor.x - half, tile.floor.y, tile.floor.z - half);
            const engine::Vec3 hi(tile.floor.x + half, top, tile.floor.z + half);
            if (first) box.SetMinMax(lo, hi);
            box.Encapsulate(lo);
            box.Encapsulate(hi);
            first = false;
            tiles.push_back(tile);
        }
    }
}

engine::Vec3 BoardCameraFraming::FitPosition(const engine::Camera& camera, engine::Quat rotation) const {
    const engine::Vec3 right = rotation * engine::Vec3::right();
    const engine::Vec3 up = rotation * engine::Vec3::up();
    const engine::Vec3 forward = rotation * engine::Vec3::forward();
    const float ty = std::tan(camera.fieldOfView * 0.5f * engine::Mathf::Deg2Rad) * (1.0f - 2.0f * margin);
    const float tx = ty * camera.aspect();
    // With the camera d behind the box's centre, shifted by (w, u) across the view, a corner at (x, y, z)
    // in view axes is seen when |x - w| <= (z + d) tx and |y - u| <= (z + d) ty. The nearest d that
    // holds for every corner, with the shift that centres the extremes, frames the box tightly.
    float top = -1e30f, bottom = -1e30f, farRight = -1e30f, farLeft = -1e30f;
    const engine::Vec3 lo = box.min(), hi = box.max(), centre = box.center;
    for (int i = 0; i < 8; ++i) {
        const engine::Vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        const engine::Vec3 p = corner - centre;
        const float x = engine::Vec3::Dot(p, right), y = engine::Vec3::Dot(p, up);
        const float z = engine::Vec3::Dot(p, forward);
        top = std::max(top, y - z * ty);
        bottom = std::max(bottom, -y - z * ty);
        farRight = std::max(farRight, x - z * tx);
        farLeft = std::max(farLeft, -x - z * tx);
    }
    const float d = std::max((top + bottom) / (2.0f * ty), (farRight + farLeft) / (2.0f * tx));
    return centre + right * ((farRight - farLeft) * 0.5f) + up * ((top - bottom) * 0.5f) - forward * d;
}

bool BoardCameraFraming::HidesATile(engine::Vec3 position) const {
    for (const Tile& tile : tiles) {
        if (tile.occluder) continue;
        // The point seenTileShare deep into the tile from its far edge, seen from the camera's side.
        engine::Vec3 towards(position.x - tile.floor.x, 0.0f, position.z - tile.floor.z);
        const float length = towards.magnitude();
        if (length > 1e-4f) towards = towards * (1.0f / length);
        const engine::Vec3 middle =
            tile.floor + towards * ((seenTileShare - 0.5f) * tileSize) + engine::Vec3(0.0f, 0.02f, 0.0f);
        for (const Tile& other : tiles) {
            if (!other.occluder || std::abs(other.col - tile.col) > 1 || std::abs(other.row - tile.row) > 1)
                continue;
            if (SegmentHits(position, middle, other.drawn)) return true;
        }
    }
    return false;
}

bool BoardCameraFraming::Frame() {
    GameField* board = GameField::instance();
    auto* camera = GetComponentInChildren<engine::Camera>();
    if (!board || !camera || board->GameFieldCols() == 0) return false;
    if (!started) Start();
    GatherTiles(*board);
    if (tiles.empty()) return false;
    // The authored tilt first; steeper only as far as the walls ask.
    float chosen = authoredPitch;
    engine::Vec3 position;
    for (float tilt = authoredPitch;; tilt += 1.0f) {
        chosen = std::min(tilt, std::max(authoredPitch, maxPitch));
        position = FitPosition(*camera, engine::Quat::Euler(chosen, yaw, 0.0f));
        if (chosen >= maxPitch || !HidesATile(position)) break;
    }
    framedPitch = chosen;
    transform().SetRotation(engine::Quat::Euler(chosen, yaw, 0.0f));
    transform().SetPosition(position);
    framedCols = board->GameFieldCols();
    framedRows = board->GameFieldRows();
    framedAspect = camera->aspect();
    framedBoardPosition = board->transform().position();
    return true;
}

VQZ_COMPONENT(BoardCameraFraming, engine::Component) {
    VQZ_FIELDS(r, margin, characterHeight, maxPitch, seenTileShare);
}

}  // namespace game
