// Objectives that count nothing themselves: one a story activity completes, and a blank one that only
// carries a title.
#pragma once

#include "scripting/MissionObjective.h"

namespace game {

// Completed at the turn end after a story activity sets `isCompleted`; never fails.
class MissionObjectiveTriggerFromActivity : public MissionObjective {
public:
    bool isCompleted = false;

    bool CheckIsCompleted() override { return isCompleted; }
    bool CheckIsFailed() override { return false; }
    void OnCompleted() override {}
};

class MissionObjectiveBlank : public MissionObjective {};

}  // namespace game
