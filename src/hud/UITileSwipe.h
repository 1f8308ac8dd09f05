// UITileSwipe: a hint shown over a tile of the dragged path that follows the tile while it shows; the hint
// kinds (overcharge, harvester) differ only in their content and their scene singleton.
#pragma once

#include <string>

#include "board/triggers/TriggerStandard.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class FieldElement;

class UITileSwipe : public TriggerStandard {
public:
    std::string sfx = "AnimeBlade";
    bool debugDisable = false;

    void ActivateOnFieldElement(FieldElement* fieldElement);
    FieldElement* targetFieldElement() const { return m_targetFieldElement.get(); }

private:
    engine::Routine FollowRoutine(engine::Ref<FieldElement> tile);
    void Place(FieldElement* tile);

    engine::Vec3 offset{0.0f, 1.0f, 0.0f};
    engine::Ref<FieldElement> m_targetFieldElement;
};

}  // namespace game
