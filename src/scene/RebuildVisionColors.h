// RebuildVisionColors: a debug aid for tuning the range areas' palette while a level runs: releasing its key
// makes every character of the turn list that has a range area read the palette again and redraw.
#pragma once

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"

namespace game {

class RebuildVisionColors : public engine::Component {
public:
    engine::KeyCode testKey = engine::KeyCode::V;

    void Update() override;
};

}  // namespace game
