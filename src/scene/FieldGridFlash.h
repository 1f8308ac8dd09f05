// FieldGridFlash: a flash of the board grid lasting a given time; a new flash replaces a running one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class FieldGridFlash : public engine::Component {
public:
    void Activate(float time);
    bool isFlashing() const { return flashing; }

private:
    engine::Routine Flash(float time);
    engine::RoutineHandle running;
    bool flashing = false;
};

}  // namespace game
