// UIButtonSimpleRaw: a button with no feedback at all: a click, when interactable, plays its sound and
// raises clickEvents.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "ui/screens/UIButtonSimple.h"

namespace engine {
class Image;
}

namespace game {

class UIButtonSimpleRaw : public UIButtonSimple, public engine::PointerClickHandler {
public:
    bool interactable = true;

    void OnPointerClick(engine::PointerEventData& data) override;
    bool IsOnScreen() const override;

private:
    engine::Image* ImageRef() const;
    mutable engine::Ref<engine::Image> imageRef;
    mutable bool imageLooked = false;
};

}  // namespace game
