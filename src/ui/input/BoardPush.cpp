// BoardPush: a push turned into a board direction through the camera that shows the board.
#include "ui/input/BoardPush.h"

#include <cmath>

#include "board/GameField.h"
#include "board/Utilities.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

namespace {
// Turns a stick or key push into a board direction by how the board looks on the screen. Each axis
// is first cut to -1, 0 or 1, with 0.5 already counting as pushed. The eight steps around a middle
// tile are then projected through the main camera, and the one closest in angle to the push wins.
int Sign(float axis) {
    return axis >= 0.5f ? 1 : axis <= -0.5f ? -1 : 0;
}

engine::Vec2 Screen(const engine::Camera& eye, engine::Vec3 world) {
    const engine::Vec3 p = eye.WorldToScreenPoint(world);
    return {p.x, p.y};
}

constexpr Position kByStep[3][3] = {
    // [dCol + 1][dRow + 1]
    {Position::BOTTOM_LEFT, Position::CENTRE_LEFT, Position::TOP_LEFT},
    {Position::BOTTOM_CENTRE, Position::CENTRE, Position::TOP_CENTRE},
    {Position::BOTTOM_RIGHT, Position::CENTRE_RIGHT, Position::TOP_RIGHT},
};
}  // namespace

Position BoardDirectionOfPush(float horizontal, float vertical, GamepadDirectionMode mode) {
    const int x = Sign(horizontal), y = Sign(vertical);
    if (x == 0 && y == 0) return Position::CENTRE;
    GameField* board = GameField::instance();
    engine::Camera* eye = engine::Camera::main();
    // Another mode, or no board, camera or second row or column to measure a step by, leaves the
    // answer to the plain axis mapping.
    if (mode != GamepadDirectionMode::SCREEN || !board || !eye || board->GameFieldCols() < 2 ||
        board->GameFieldRows() < 2)
        return Utilities::GetPositionFromAxisInput(horizontal, vertical, mode);

    // One step along each of the board's axes, seen on the screen from the middle of the board.
    const int col = board->GameFieldCols() / 2, row = board->GameFieldRows() / 2;
    const engine::Transform& space = board->transform();
    const engine::Vec3 middle = space.TransformPoint(board->LocalTilePosition(col, row));
    const engine::Vec3 alongCols = space.TransformPoint(board->LocalTilePosition(col + 1, row)) - middle;
    const engine::Vec3 alongRows = space.TransformPoint(board->LocalTilePosition(col, row + 1)) - middle;
    const engine::Vec2 from = Screen(*eye, middle);
    const float push = std::sqrt(float(x * x + y * y));
    Position best = Utilities::GetPositionFromAxisInput(horizontal, vertical, mode);
    // Lower than any cosine, so the first step that can be measured replaces the fallback in best.
    float bestCos = -2.0f;
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
            if (dc == 0 && dr == 0) continue;
            const engine::Vec2 to = Screen(*eye, middle + alongCols * float(dc) + alongRows * float(dr));
            const engine::Vec2 d{to.x - from.x, to.y - from.y};
            const float length = std::sqrt(d.x * d.x + d.y * d.y);
            // A step that shrinks to a point on the screen has no direction and would divide by
            // nearly zero. If all eight do, the fallback stands.
            if (length < 1e-3f) continue;
            // For push (1,1), a step seen as (10,10) scores 1 and one seen as (10,0) about 0.71,
            // so the diagonal wins.
            const float cosine = (d.x * float(x) + d.y * float(y)) / (length * push);
            if (cosine > bestCos) {
                bestCos = cosine;
                // The offset of 1 maps steps -1 to 1 onto indices 0 to 2: dc 1, dr 0 reads [2][1],
                // CENTRE_RIGHT.
                best = kByStep[dc + 1][dr + 1];
            }
        }
    return best;
}

}  // namespace game
