// TutorialPath: activation of a tile's guided-path mark.
#include "scene/triggers/TutorialPath.h"

#include "engine/content/Reflection.h"
#include "level/FieldElement.h"

namespace game {

void TutorialPath::Activate(FieldElement* sourceTile, float delayTime) {
    sourceElement = sourceTile;
    TriggerStandard::Activate(delayTime);
}

}  // namespace game

using game::TutorialPath;

VQZ_COMPONENT(TutorialPath, game::TriggerStandard) {}
