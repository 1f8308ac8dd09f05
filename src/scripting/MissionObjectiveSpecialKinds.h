// Objectives that count nothing themselves: one a story activity completes, one the level's tutorial script
// completes, and a blank one that only carries a title.
#pragma once

#include <string>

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

// Completed once the level's tutorial script has run to its end; its completion activities are queued then.
class MissionObjectiveTutorial : public MissionObjective {
public:
    static constexpr const char* kDefaultTitleTerm = "ObjectiveName/LearnTheBasics";

    bool CheckIsCompleted() override;
    std::string GetUIMissionName() override;
};

class MissionObjectiveBlank : public MissionObjective {};

}  // namespace game
