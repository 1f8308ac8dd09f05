// Registration of the objectives that count nothing themselves.
#include "scripting/MissionObjectiveSpecialKinds.h"

#include "engine/content/Reflection.h"

namespace game {

VQZ_COMPONENT(MissionObjectiveTriggerFromActivity, game::MissionObjective) {
    VQZ_FIELDS(r, isCompleted);
}
VQZ_COMPONENT(MissionObjectiveBlank, game::MissionObjective) {}

}  // namespace game
