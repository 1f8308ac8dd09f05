// UITransitionGameComplete: the plain mission-complete screen that opens a victory: it shows the primary
// objective and then each completed optional one, one at a time, with how each hero came out of the
// mission, and calls back when done (the victory card follows).
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/screens/UITransition.h"

namespace engine {
class SceneObject;
}

namespace game {

class MissionObjective;
class TriggerStandard;
class UICharacterHealthSummary;
class UIMissionObjectiveLabel;
class UITransitionElement;

class UITransitionGameComplete : public UITransition {
public:
    using Callback = std::function<void()>;
    using UITransition::Activate;
    static constexpr float kFirstWait = 1.5f;
    static constexpr float kObjectiveShown = 2.5f;
    static constexpr float kObjectiveGap = 0.25f;
    static constexpr float kVictoryWait = 1.0f;

    engine::Ref<engine::SceneObject> objectivesGroup;
    engine::Ref<UIMissionObjectiveLabel> objectiveLabel;
    engine::Ref<TriggerStandard> victoryTrigger;
    Callback doneCallback;
    std::vector<engine::Ref<MissionObjective>> completedObjectives;
    engine::Ref<UITransitionElement> objectivePanel;
    // One row per hero of the party, in roster order, showing how each came out of the mission; rows
    // beyond the party are hidden. May be empty.
    std::vector<engine::Ref<UICharacterHealthSummary>> healthSummaries;

    void Awake() override;
    void Activate(Callback done);
    void ShowRewards();
    void ButtonClicked() {}

    // The primary objective that is not secret, then every completed optional one that is not secret.
    static std::vector<engine::Ref<MissionObjective>> CollectCompleted(
        const std::vector<MissionObjective*>& all);

private:
    void ShowHealthSummaries();
    engine::Routine RevealRoutine();
    engine::RoutineHandle reveal;
};

}  // namespace game
