// UIHasFocusEffect: shows or hides the highlight image that marks the element holding the gamepad focus.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class UIHasFocusEffect : public engine::Component {
public:
    engine::Ref<engine::Image> image;

    // The highlight starts hidden the first time the component is enabled.
    void OnEnable() override;

    // Shows or hides the highlight; leaves hasFocus alone.
    void Focus(bool on);
    void Toggle();
    bool hasFocus() const { return pHasFocus; }

private:
    bool pHasFocus = false;
    bool firstEnable = true;
};

}  // namespace game
