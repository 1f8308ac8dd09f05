// UITransitionTween: slides its rectangle in from an offset position to where it was placed, and out to
// the offset (or to a separate deactivation offset). Several HUD and map panels build on it.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/screens/UITransitionElementTimed.h"

namespace engine {
class RectTransform;
}

namespace game {

class UITransitionTween : public UITransitionElementTimed {
public:
    engine::Vec2 offOffset;
    bool useDeactivateOffset = false;
    engine::Vec2 deactivateOffset;

    void Init(UITransition* parent) override;
    // Ignored while its object is inactive.
    void Activate() override;
    void Deactivate() override;
    void UpdateActiveElement() override;
    // Moves where the slide ends (a panel placed anew before it opens), keeping the offsets.
    void SetOnPosition(engine::Vec2 anchored);

protected:
    engine::Vec2 onPosition;
    engine::Vec2 offPosition;
    engine::Vec2 offDeactivatePosition;

private:
    void MoveTo(engine::Vec2 anchored);

    engine::Ref<engine::RectTransform> rect;
    engine::Vec2 from;
    engine::Vec2 to;
};

}  // namespace game
