// MasterControl: handing over to the level end when the level is won or failed.
#include "engine/core/Log.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"

namespace game {

engine::Routine MasterControl::VictorySequence() {
    ended = true;
    loopRunning = false;
    if (LevelControl* level = currLevelControl.get()) {
        engine::RoutineHandle pre = level->StartRoutine(level->ActivateAndWaitForPreVictoryActivities(),
                                                        "ActivateAndWaitForPreVictoryActivities");
        engine::WaitUntil done{[pre] { return !pre.IsRunning(); }};
        co_await done;
    }
    HandleLevelConditionMet();
}

// The victory and failed cards, rewards and the scene change follow these once the level end exists.
void MasterControl::HandleLevelConditionFailed() {
    ended = true;
    loopRunning = false;
    engine::Log::Info("MasterControl: level failed");
    gameFinishedEvents.Invoke();
}

void MasterControl::HandleLevelConditionMet() {
    ended = true;
    loopRunning = false;
    engine::Log::Info("MasterControl: level completed");
    gameFinishedEvents.Invoke();
}

}  // namespace game
