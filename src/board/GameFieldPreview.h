// GameFieldPreview: builds the board of its object in a scene that has no level definition, so level
// designers can look at a layout in the window (scene "BoardPreview").
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class GameFieldPreview : public engine::Component {
public:
    // A level definition normally initialises the board; in a preview scene nothing else would.
    void Start() override;

private:
    engine::Routine ShowExits();
};

}  // namespace game
