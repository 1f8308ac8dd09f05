// Button: a selectable that raises onClick when clicked (pointer released over it after a press on it).
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // Clicks the button on the player's behalf (keyboard or gamepad submit); ignored when not interactable.
    void Press();
};

}  // namespace engine
