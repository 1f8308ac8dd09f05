// UITransitionMaterialOffset: scrolls the main texture of the image on its object while it is active, in
// real time, starting again from the original offset at each activation; it never holds its screen back.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/screens/UITransitionElement.h"

namespace engine {
class Image;
}

namespace game {

class UITransitionMaterialOffset : public UITransitionElement {
public:
    // Texture units per second.
    engine::Vec2 offsetSpeed;

    void Init(UITransition* parent) override;
    void Activate() override;
    void Deactivate() override;

    engine::Vec2 currentOffset() const;

private:
    engine::Routine ScrollRoutine();

    engine::Ref<engine::Image> image;
    engine::Vec2 originalOffset;
    engine::RoutineHandle scroll;
};

}  // namespace game
