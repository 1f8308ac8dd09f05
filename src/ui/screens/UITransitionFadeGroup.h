// UITransitionFadeGroup: fades the canvas group on its own object (and so its whole subtree) from alpha 0
// in, and from whatever alpha it has reached out to 0.
#pragma once

#include "engine/core/Ref.h"
#include "ui/screens/UITransitionElementTimed.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class UITransitionFadeGroup : public UITransitionElementTimed {
public:
    void Init(UITransition* parent) override;
    void Activate() override;
    void Deactivate() override;
    void UpdateActiveElement() override;

private:
    engine::Ref<engine::CanvasGroup> group;
    float normalAlpha = 1.0f;
    float from = 0.0f;
    float to = 1.0f;
};

}  // namespace game
