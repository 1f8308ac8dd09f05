// ScaleRectTransformForWidth: shrinks a UI element uniformly when it is wider in the world than `width`
// (a text that grows with its content, for instance); it never enlarges it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class ScaleRectTransformForWidth : public engine::Component {
public:
    // The allowed width, in the units of the parent rectangle (so it holds at every screen size).
    float width = 100.0f;
    engine::Vec3 baseScale{1, 1, 1};
    engine::Vec3 previewDirection{1, 0, 0};

    void Awake() override;
    void ResetScale();
    // At the base scale, whether the element is wider than allowed; it is left at the base scale.
    bool IsTooBig();
    void UpdateScale();

private:
    float WorldWidth() const;
};

}  // namespace game
