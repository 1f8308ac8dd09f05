// Registration of the objectives that count nothing themselves.
#include "scripting/MissionObjectiveSpecialKinds.h"

#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"
#include "scripting/TutorialControl.h"

namespace game {

// The tutorial objective asks the scene's TutorialControl whether the tutorial has ended, and
// without one it stays open. Its turn-end activities are queued by the successful check itself, so
// a caller must expect that effect from asking.
bool MissionObjectiveTutorial::CheckIsCompleted() {
    TutorialControl* tutorial = TutorialControl::instance();
    if (!tutorial || !tutorial->GetTutorialCompleted()) return false;
    RegisterTurnCompleteLevelActivities();
    return true;
}

std::string MissionObjectiveTutorial::GetUIMissionName() {
    if (hasCustomMissionObjectiveName()) return MissionObjective::GetUIMissionName();
    return engine::Localization::Get(kDefaultTitleTerm);
}

// `isCompleted` is registered by name; a story activity sets it.
VQZ_COMPONENT(MissionObjectiveTriggerFromActivity, game::MissionObjective) {
    VQZ_FIELDS(r, isCompleted);
}
VQZ_COMPONENT(MissionObjectiveTutorial, game::MissionObjective) {}
VQZ_COMPONENT(MissionObjectiveBlank, game::MissionObjective) {}

}  // namespace game
