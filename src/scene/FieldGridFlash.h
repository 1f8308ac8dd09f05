// FieldGridFlash: flashes the board's grid renderer along a colour gradient for a given time; a new flash
// replaces a running one.
#pragma once

#include "board/Gradient.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Renderer;
}

namespace game {

class FieldGridFlash : public engine::Component {
public:
    Gradient flashIntensity;

    void Awake() override;
    void Activate(float time);
    bool isFlashing() const { return running.IsRunning(); }

private:
    engine::Routine Flash(float time);
    engine::Ref<engine::Renderer> m_Renderer;
    engine::RoutineHandle running;
};

}  // namespace game
