// UITransitionFadeGradient: colours the UI graphic on its own object along one colour gradient while it
// activates and along another while it deactivates.
#pragma once

#include "board/Gradient.h"
#include "engine/core/Ref.h"
#include "ui/screens/UITransitionElementTimed.h"

namespace engine {
class Graphic;
}

namespace game {

class UITransitionFadeGradient : public UITransitionElementTimed {
public:
    Gradient colorActivate;
    Gradient colorDeactivate;

    void Init(UITransition* parent) override;
    void Activate() override;
    void Deactivate() override;
    void UpdateActiveElement() override;

private:
    engine::Ref<engine::Graphic> graphic;
    bool useActivateGradient = true;
};

}  // namespace game
