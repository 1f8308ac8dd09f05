// UITransitionSequenceGroup: passes its activation and deactivation on to the elements on its object and
// its active descendants (other groups left out); it never animates itself.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

class UITransitionSequenceGroup : public UITransitionElement {
public:
    void Init(UITransition* parent) override;
    void Activate() override;
    void Deactivate() override;

private:
    std::vector<engine::Ref<UITransitionElement>> grouped;
};

}  // namespace game
