// CameraFlash: the white flash over the picture when a screenshot has been taken: opaque white fading to
// nothing in 0.75 s, then a callback.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Renderer;
}

namespace game {

class CameraFlash : public engine::Component {
public:
    void Awake() override;
    // Stops a running flash and starts a new one; `callBack` (may be empty) runs when it has ended.
    void Activate(std::function<void()> callBack);
    // Stops the flash at once and hides it.
    void Deactivate();

    bool isShowing() const;
    engine::Color colour() const;

private:
    engine::Routine Flash(std::function<void()> callBack);
    engine::Ref<engine::Renderer> myRenderer;
    float flashSpeed = 1.3333334f;
    engine::Color colorWhite = engine::Color::white();
    engine::Color colorOff{1, 1, 1, 0};
};

}  // namespace game
