// UITransitionInteractable: makes the toolkit's buttons on its object and its active descendants
// interactable on activation and not interactable on deactivation; it never animates.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "ui/screens/UITransitionElement.h"

namespace engine {
class Button;
}

namespace game {

class UITransitionInteractable : public UITransitionElement {
public:
    void Init(UITransition* parent) override;
    void Activate() override;
    void Deactivate() override;

private:
    void SetAll(bool on);
    std::vector<engine::Ref<engine::Button>> buttons;
};

}  // namespace game
