// UITransitionScaleRect: sizes its rectangle from activateScale to its own size on activation, and from
// the size it has to deactivateScale on deactivation (absolute sizes, not factors).
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/screens/UITransitionElementTimed.h"

namespace engine {
class RectTransform;
}

namespace game {

class UITransitionScaleRect : public UITransitionElementTimed {
public:
    engine::Vec2 activateScale;
    engine::Vec2 deactivateScale;

    void Init(UITransition* parent) override;
    void Activate() override;
    void Deactivate() override;
    void UpdateActiveElement() override;

private:
    void SetSize(engine::Vec2 size);

    engine::Ref<engine::RectTransform> rect;
    engine::Vec2 normalSize;
    engine::Vec2 from;
    engine::Vec2 to;
};

}  // namespace game
