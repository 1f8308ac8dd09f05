// MissionObjective: set-up, the names it is listed and saved under, and its saved completion.
#include "scripting/MissionObjective.h"

#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"
#include "save/SaveControl.h"

namespace game {

void MissionObjective::Start() {
    if (!hasInit) Init();
}

void MissionObjective::Init() {
    registeredCompleteActivities = false;
    hasInit = true;
}

std::string MissionObjective::GetUIMissionName() {
    std::string term = "CustomObjectiveName/" + optionalCustomMissionNameKey;
    return engine::Localization::Get(term);
}

std::string MissionObjective::GetUITextComplete() {
    return engine::Localization::Get("Options/Objective/Complete");
}

std::string MissionObjective::GetUITextFailed() {
    return engine::Localization::Get("Options/Objective/Failed");
}

std::string MissionObjective::GetSaveMissionName() {
    if (useMissionIDForSave && !missionID.empty()) return missionID;
    return GetUIMissionName();
}

bool MissionObjective::GetMissionSavedComplete(std::string_view levelName) {
    SaveControl* save = SaveControl::instance();
    return save && save->GetMissionComplete(levelName, GetSaveMissionName());
}

void MissionObjective::SaveMissionComplete(std::string_view levelName, bool isComplete) {
    if (SaveControl* save = SaveControl::instance())
        save->SetMissionComplete(levelName, GetSaveMissionName(), isComplete);
}

VQZ_COMPONENT(MissionObjective, engine::Component) {
    VQZ_FIELDS(r, missionID, optionalCustomMissionNameKey, isPrimaryObjective, rewardCredits, rewardTokens,
               rewardPowerName, rewardGems, completionUnlocksExitPoints, secret);
}

}  // namespace game
