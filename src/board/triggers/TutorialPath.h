// TutorialPath: the mark a guided tutorial path shows on one tile.
#pragma once

#include "board/triggers/TriggerStandard.h"
#include "engine/core/Ref.h"

namespace game {

class FieldElement;

class TutorialPath : public TriggerStandard {
public:
    using TriggerStandard::Activate;

    // Activates the mark for a tile after `delayTime` game seconds; the tile whose collectible colour the
    // mark takes is remembered in sourceElement.
    void Activate(FieldElement* sourceTile, float delayTime);

    engine::Ref<FieldElement> sourceElement;
};

}  // namespace game
