// TutorialPath: activation of a tile's guided-path mark.
#include "board/triggers/TutorialPath.h"

#include "board/FieldElement.h"
#include "engine/content/Reflection.h"

namespace game {

void TutorialPath::Activate(FieldElement* sourceTile, float delayTime) {
    sourceElement = sourceTile;
    TriggerStandard::Activate(delayTime);
}

}  // namespace game

using game::TutorialPath;

VQZ_COMPONENT(TutorialPath, game::TriggerStandard) {}
