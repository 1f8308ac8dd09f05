// MapActivityBranch: the branch rule.
#include "campaign/graph/MapActivityBranch.h"

#include "engine/content/Reflection.h"

namespace game {

void MapActivityBranch::EvaluateStatus() {
    MapActivity* chosen = nullptr;
    for (const auto& ref : childActivities)
        if (MapActivity* child = ref.get(); child && child->IsCompleted()) {
            chosen = child;
            break;
        }
    // A launched child wins over a complete one: opening a mission's briefing, even if cancelled, counts.
    if (startingBranchClosesOthers)
        for (const auto& ref : childActivities)
            if (MapActivity* child = ref.get(); child && child->numTimesLaunched() > 0) {
                chosen = child;
                break;
            }
    if (chosen)
        chosen->EvaluateStatus();
    else
        EvaluateChildren();
}

void MapActivityBranch::GUIGetDisplayInfo(std::string& dependencyName, engine::Color& handleColor,
                                          int) const {
    dependencyName = "Activity Branch";
    handleColor = guiHandleColor;
}

VQZ_COMPONENT(MapActivityBranch, game::MapActivity) {
    VQZ_FIELDS(r, startingBranchClosesOthers);
}

}  // namespace game
