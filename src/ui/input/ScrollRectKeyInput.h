// ScrollRectKeyInput: scrolls the scroll view on its object with the Up and Down arrow keys while its panel
// is open (desktop only).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ScrollRect;
}

namespace game {

class UITransition;

class ScrollRectKeyInput : public engine::Component {
public:
    // Normalized scroll per second of game time.
    float scrollSpeed = 0.5f;
    // The panel that must be open; none scrolls whenever the view is there.
    engine::Ref<UITransition> parentUI;

    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::ScrollRect> scrollRect;
};

}  // namespace game
