// UIOperationOnRelease: calls a registered operation of a component when the pointer that pressed this
// element is released (a volume slider plays its test sound once the player lets go of it).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class UIOperationOnRelease : public engine::Component, public engine::PointerUpHandler {
public:
    engine::Ref<engine::Component> target;
    std::string operation;

    void OnPointerUp(engine::PointerEventData& data) override;
};

}  // namespace game
