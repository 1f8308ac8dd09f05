// ButtonNavigationHelper: on a selectable element, which element lies up, down, left and right of it, set in
// the template or found among a list of candidates by where they stand.
#pragma once

#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class ButtonNavigationHelper : public engine::Component {
public:
    engine::Ref<engine::SceneObject> up, down, left, right;
    // Offset and switch of the link lines an editor would draw; kept for the templates that set them.
    engine::Vec3 gizmoVectorOffset{0, 0, 0};
    bool showGizmos = true;

    // Working lists of ConnectToBestNeighbours, empty outside it.
    std::vector<ButtonNavigationHelper*> candidatesAbove, candidatesBelow, candidatesLeft, candidatesRight;

    // The neighbour in a straight direction; every diagonal and the centre give none.
    engine::SceneObject* GetButton(Position position) const;
    // Fills the links that are still unset (here and, backwards, on the chosen neighbours) with the nearest
    // candidate more than minDifference away along the direction and at most maxDistance away.
    void ConnectToBestNeighbours(const std::vector<ButtonNavigationHelper*>& candidates, float minDifference,
                                 float maxDistance);
    void DoneConnecting();
    void Clear();
};

}  // namespace game
