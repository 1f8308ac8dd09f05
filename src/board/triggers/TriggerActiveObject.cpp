// TriggerActiveObject: switching the marker's targets on and off.
#include "board/triggers/TriggerActiveObject.h"

#include "board/triggers/Target.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

void TriggerActiveObject::ShowTargets(bool show) {
    shown = show;
    for (const auto& target : targets)
        if (target && target->gameObject() != gameObject()) target->gameObject()->SetActive(show);
}

}  // namespace game

using game::TriggerActiveObject;

VQZ_COMPONENT(TriggerActiveObject, game::TriggerStandard) {}
