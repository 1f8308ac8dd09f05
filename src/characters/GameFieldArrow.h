// GameFieldArrow: the eight direction arrows drawn around a character while a line power waits for a
// direction; the steps, opposites and perpendiculars of the directions, and the event of a chosen arrow.
#pragma once

#include <array>
#include <vector>

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

namespace game_field_arrow_detail {
VQZ_ENUM(ArrowDirection, Up = 0, Down = 1, Left = 2, Right = 3, UpLeft = 4, UpRight = 5, DownLeft = 6,
         DownRight = 7, Undefined = 8)
}

class GameFieldArrow : public engine::Component {
public:
    using ArrowDirection = game_field_arrow_detail::ArrowDirection;
    using ArrowClicked = engine::Event<ArrowDirection>;
    static constexpr int kDirectionCount = 8;

    // The arrow objects, one per direction in the order of ArrowDirection; any may be absent, and a
    // template's list may be shorter.
    std::vector<engine::Ref<engine::SceneObject>> arrows;
    // Raised when a shown arrow is chosen.
    ArrowClicked arrowClickedEvent;

    // The row and column step of a direction (rows grow towards Up, columns towards Right); (0, 0) for
    // Undefined or any other value.
    static void DirectionToInt(ArrowDirection direction, int& rowIncrement, int& columnIncrement);
    static ArrowDirection GetOppositeDirection(ArrowDirection direction);
    // A quarter turn clockwise.
    static ArrowDirection GetPerpendicularDirection(ArrowDirection direction);

    void ShowArrow(ArrowDirection direction, bool show);
    bool IsArrowShown(ArrowDirection direction) const;
    // A pointer or the gamepad chose the arrow: raises the event when that arrow is shown, else nothing.
    void ChooseArrow(ArrowDirection direction);

private:
    std::array<bool, kDirectionCount> shown{};
};

}  // namespace game
