// UITransitionFade: fades the UI graphic on its own object in from alpha 0 and out again.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/screens/UITransitionElementTimed.h"

namespace engine {
class Graphic;
}

namespace game {

class UITransitionFade : public UITransitionElementTimed {
public:
    void Init(UITransition* parent) override;
    void Activate() override;
    void Deactivate() override;
    void UpdateActiveElement() override;

private:
    engine::Ref<engine::Graphic> graphic;
    engine::Color normalColor;
    engine::Color offColor;
    engine::Color from;
    engine::Color to;
};

}  // namespace game
