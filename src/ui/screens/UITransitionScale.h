// UITransitionScale: scales its object from activateScale to its own scale on activation, and from the
// scale it has to deactivateScale on deactivation. Overshooting eases show.
#pragma once

#include "engine/core/Math.h"
#include "ui/screens/UITransitionElementTimed.h"

namespace game {

class UITransitionScale : public UITransitionElementTimed {
public:
    engine::Vec3 activateScale;
    engine::Vec3 deactivateScale;

    void Init(UITransition* parent) override;
    void Activate() override;
    void Deactivate() override;
    void UpdateActiveElement() override;

private:
    engine::Vec3 normalScale{1, 1, 1};
    engine::Vec3 from;
    engine::Vec3 to;
};

}  // namespace game
