// RectExpander: grows a UI rectangle once, at creation, so that it encloses every rectangle below it (a
// frame around content of unknown size); the rectangles below come back as its direct children, unmoved.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

class RectExpander : public engine::Component {
public:
    // The least size, in world units, around the object's position at creation.
    engine::Vec2 minSize{10, 10};

    void Awake() override;
    void Start() override { UpdateRect(); }
    void UpdateRect();

private:
    std::vector<engine::Ref<engine::RectTransform>> rects;
    engine::Vec3 sourceCentre;
};

}  // namespace game
