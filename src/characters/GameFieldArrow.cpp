// GameFieldArrow: direction arithmetic and the shown arrows.
#include "characters/GameFieldArrow.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

namespace {
using Dir = GameFieldArrow::ArrowDirection;

int Index(Dir direction) {
    const int i = static_cast<int>(direction);
    return i >= 0 && i < GameFieldArrow::kDirectionCount ? i : -1;
}
}  // namespace

void GameFieldArrow::DirectionToInt(ArrowDirection direction, int& rowIncrement, int& columnIncrement) {
    static constexpr int kRow[kDirectionCount] = {1, -1, 0, 0, 1, 1, -1, -1};
    static constexpr int kColumn[kDirectionCount] = {0, 0, -1, 1, -1, 1, -1, 1};
    const int i = Index(direction);
    rowIncrement = i < 0 ? 0 : kRow[i];
    columnIncrement = i < 0 ? 0 : kColumn[i];
}

GameFieldArrow::ArrowDirection GameFieldArrow::GetOppositeDirection(ArrowDirection direction) {
    static constexpr Dir kOpposite[kDirectionCount] = {
        Dir::Down, Dir::Up, Dir::Right, Dir::Left, Dir::DownRight, Dir::DownLeft, Dir::UpRight, Dir::UpLeft};
    const int i = Index(direction);
    return i < 0 ? direction : kOpposite[i];
}

GameFieldArrow::ArrowDirection GameFieldArrow::GetPerpendicularDirection(ArrowDirection direction) {
    static constexpr Dir kPerpendicular[kDirectionCount] = {
        Dir::Right, Dir::Left, Dir::Up, Dir::Down, Dir::UpRight, Dir::DownRight, Dir::UpLeft, Dir::DownLeft};
    const int i = Index(direction);
    return i < 0 ? direction : kPerpendicular[i];
}

void GameFieldArrow::ShowArrow(ArrowDirection direction, bool show) {
    const int i = Index(direction);
    if (i < 0) return;
    shown[i] = show;
    if (i < static_cast<int>(arrows.size()))
        if (engine::SceneObject* arrow = arrows[i].get()) arrow->SetActive(show);
}

bool GameFieldArrow::IsArrowShown(ArrowDirection direction) const {
    const int i = Index(direction);
    return i >= 0 && shown[i];
}

void GameFieldArrow::ChooseArrow(ArrowDirection direction) {
    if (IsArrowShown(direction) && gameObject() && gameObject()->activeSelf())
        arrowClickedEvent.Invoke(direction);
}

VQZ_COMPONENT(GameFieldArrow, engine::Component) {
    VQZ_FIELDS(r, arrows);
}

}  // namespace game
