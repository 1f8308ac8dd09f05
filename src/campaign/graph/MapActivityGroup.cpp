// MapActivityGroup: the group rule, its completion poll and its two child lists.
#include "campaign/graph/MapActivityGroup.h"

#include <algorithm>

#include "campaign/MapMasterControl.h"
#include "campaign/MapMissionSequence.h"
#include "engine/content/Reflection.h"

namespace game {

// Empty references are skipped and so never hold the group back. Each member is asked for its
// whole tree: a finished member with an unfinished child keeps the group incomplete.
bool MapActivityGroup::IsCompleted() {
    for (const auto& ref : groupActivities)
        if (MapActivity* activity = ref.get(); activity && !activity->TreeIsCompleted()) return false;
    return true;
}

void MapActivityGroup::EvaluateStatus() {
    if (IsCompleted()) {
        EvaluateChildren();
        return;
    }
    // Iterates over a copy, so the loop stays valid if evaluating a member changes
    // groupActivities.
    std::vector<engine::Ref<MapActivity>> members = groupActivities;
    for (const auto& ref : members)
        if (MapActivity* activity = ref.get()) activity->EvaluateStatus();
    // With an inactive scene object no poll starts; a later evaluation tries again.
    if (!poll.IsRunning() && gameObject()->activeInHierarchy())
        poll = StartRoutine(CompletionPoll(), "CompletionPoll");
}

// Checks once per frame, then waits one more frame before evaluating the map. That evaluation
// comes back to EvaluateStatus, which now finds the group complete and goes on to the children.
engine::Routine MapActivityGroup::CompletionPoll() {
    while (!IsCompleted()) co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    MapMasterControl* map = MapMasterControl::instance();
    if (MapMissionSequence* sequence = map ? map->chapterSequence.get() : nullptr) sequence->EvaluateMap();
}

void MapActivityGroup::GUILinkCreated(MapActivity* targetActivity, int childTypeIndex) {
    GUIGetDependenciesFromTypeIndex(childTypeIndex).emplace_back(targetActivity);
}

// Index 0 is the list of children; every other index gives the group's members. Links are added
// and removed through this one mapping.
std::vector<engine::Ref<MapActivity>>& MapActivityGroup::GUIGetDependenciesFromTypeIndex(int childTypeIndex) {
    return childTypeIndex == 0 ? childActivities : groupActivities;
}

// Removes the first match only, so an activity linked twice stays linked once. An activity that
// isn't in the list changes nothing.
void MapActivityGroup::GUIRemoveDependency(MapActivity* childActivity, int childTypeIndex) {
    auto& list = GUIGetDependenciesFromTypeIndex(childTypeIndex);
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const engine::Ref<MapActivity>& r) { return r.get() == childActivity; });
    if (it != list.end()) list.erase(it);
}

void MapActivityGroup::GUIGetDisplayInfo(std::string& dependencyName, engine::Color& handleColor,
                                         int childTypeIndex) const {
    if (childTypeIndex == 0) {
        MapActivity::GUIGetDisplayInfo(dependencyName, handleColor, childTypeIndex);
        return;
    }
    dependencyName = "Activity Group";
    handleColor = engine::Color{1.0f, 0.5f, 0.0f, 1.0f};
}

// Marks everything on the way to mapActivity and stops on reaching it. Members get nullptr, which
// equals no activity, so the walk through them has no stopping point; the children get the real
// target.
void MapActivityGroup::SetCompleteUpToThisActivity(MapActivity* mapActivity) {
    if (mapActivity == this) return;
    DebugSetComplete();
    for (const auto& ref : groupActivities)
        if (MapActivity* activity = ref.get()) activity->SetCompleteUpToThisActivity(nullptr);
    for (const auto& ref : childActivities)
        if (MapActivity* activity = ref.get()) activity->SetCompleteUpToThisActivity(mapActivity);
}

VQZ_COMPONENT(MapActivityGroup, game::MapActivity) {
    VQZ_FIELDS(r, groupActivities);
}

}  // namespace game
