// Objective switches: an activity that makes another objective primary after an optional conversation and
// the new-primary banner, and one that turns the level into "defeat the enemies left" and stops spawning.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "scripting/LevelActivity.h"

namespace game {

class MissionObjective;
class MissionObjectiveKillEnemies;

class LevelActivitySwitchPrimary : public LevelActivity {
public:
    engine::Ref<MissionObjective> newPrimaryObjective;
    std::string conversationFile;

    engine::Routine StartActivity() override;
};

class LevelActivitySwitchObjectiveKillRemaining : public LevelActivity {
public:
    engine::Ref<MissionObjectiveKillEnemies> newPrimaryObjective;
    std::string optionalDialogue;

    engine::Routine StartActivity() override;
    // The enemies of the turn list, on the board or not yet: enemy logic only (turrets yes; barriers and
    // plants no).
    static int CountEnemiesLeft();
};

// Opens the new-primary banner and waits until it has closed; at once without a banner.
engine::Routine ShowNewPrimaryBannerAndWait(std::string title);

}  // namespace game
