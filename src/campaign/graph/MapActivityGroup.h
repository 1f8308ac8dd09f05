// MapActivityGroup: activities that must all be complete (with their trees) before the group's children are
// evaluated. While incomplete, the group evaluates its members and polls for its completion.
#pragma once

#include <vector>

#include "campaign/MapActivity.h"
#include "engine/core/Routine.h"

namespace game {

class MapActivityGroup : public MapActivity {
public:
    std::vector<engine::Ref<MapActivity>> groupActivities;

    int numberOfChildrenTypes() const override { return 2; }
    // An empty group is complete.
    bool IsCompleted() override;
    // The group has no lock of its own.
    void EvaluateStatus() override;
    void GUILinkCreated(MapActivity* targetActivity, int childTypeIndex) override;
    std::vector<engine::Ref<MapActivity>>& GUIGetDependenciesFromTypeIndex(int childTypeIndex) override;
    void GUIRemoveDependency(MapActivity* childActivity, int childTypeIndex) override;
    void GUIGetDisplayInfo(std::string& dependencyName, engine::Color& handleColor,
                           int childTypeIndex) const override;
    void SetCompleteUpToThisActivity(MapActivity* mapActivity) override;

    bool completionPollRunning() const { return poll.IsRunning(); }

private:
    engine::Routine CompletionPoll();
    // One poll at a time: every poll re-evaluates the map, and each extra one would launch the auto
    // activity again.
    engine::RoutineHandle poll;
};

}  // namespace game
