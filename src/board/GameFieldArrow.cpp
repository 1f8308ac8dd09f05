// GameFieldDirections: the step, opposite and perpendicular tables of the eight board directions.
#include "board/GameFieldArrow.h"

namespace game {

namespace {
using Dir = GameFieldDirections::ArrowDirection;
}  // namespace

// Undefined has the value 8 and so gives -1, like any value cast from outside the enum. The
// lookups below rely on this to stay inside their tables.
int GameFieldDirections::Index(ArrowDirection direction) {
    const int i = static_cast<int>(direction);
    return i >= 0 && i < kDirectionCount ? i : -1;
}

void GameFieldDirections::DirectionToInt(ArrowDirection direction, int& rowIncrement, int& columnIncrement) {
    // Both tables follow the enum's order and must change with it: UpLeft is 4, which reads row 1
    // and column -1.
    static constexpr int kRow[kDirectionCount] = {1, -1, 0, 0, 1, 1, -1, -1};
    static constexpr int kColumn[kDirectionCount] = {0, 0, -1, 1, -1, 1, -1, 1};
    const int i = Index(direction);
    rowIncrement = i < 0 ? 0 : kRow[i];
    columnIncrement = i < 0 ? 0 : kColumn[i];
}

GameFieldDirections::ArrowDirection GameFieldDirections::GetOppositeDirection(ArrowDirection direction) {
    static constexpr Dir kOpposite[kDirectionCount] = {
        Dir::Down, Dir::Up, Dir::Right, Dir::Left, Dir::DownRight, Dir::DownLeft, Dir::UpRight, Dir::UpLeft};
    const int i = Index(direction);
    // Undefined comes back unchanged.
    return i < 0 ? direction : kOpposite[i];
}

GameFieldDirections::ArrowDirection GameFieldDirections::GetPerpendicularDirection(ArrowDirection direction) {
    // Four turns lead back to the start: Up, Right, Down, Left, Up, and likewise UpLeft, UpRight,
    // DownRight, DownLeft, UpLeft.
    static constexpr Dir kPerpendicular[kDirectionCount] = {
        Dir::Right, Dir::Left, Dir::Up, Dir::Down, Dir::UpRight, Dir::DownRight, Dir::UpLeft, Dir::DownLeft};
    const int i = Index(direction);
    return i < 0 ? direction : kPerpendicular[i];
}

}  // namespace game
