// The plain trigger kinds and the random re-activator.
#include "board/triggers/TriggerKinds.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

// Fires the referenced trigger after random waits. Start draws the first wait, Update counts it
// down and draws the next after each firing; without a trigger the countdown stands still. Draw
// sorts its bounds, so 30 and 1 give the same range as 1 and 30.
float ActivateTriggerRandomTime::Draw() const {
    return engine::Random::Range(std::min(randomIntervalMin, randomIntervalMax),
                                 std::max(randomIntervalMin, randomIntervalMax));
}

void ActivateTriggerRandomTime::Start() {
    timer = Draw();
}

void ActivateTriggerRandomTime::Update() {
    TriggerStandard* t = trigger.get();
    if (!t) return;
    // Game time: a paused game (time scale 0) never fires.
    timer -= static_cast<float>(engine::Time::deltaTime());
    if (timer > 0.0f) return;
    t->Activate();
    // The new wait replaces the timer, so any overshoot is dropped: at -0.02, a draw of 5 waits 5
    // seconds.
    timer = Draw();
}

}  // namespace game

using namespace game;

VQZ_COMPONENT(TriggerDelayed, TriggerStandard) {}
VQZ_COMPONENT(MapLineTrigger, TriggerStandard) {}
VQZ_COMPONENT(TargetIndicator, TriggerStandard) {}
VQZ_COMPONENT(DebugTrigger, engine::Component) {}
VQZ_COMPONENT(ActivateTriggerRandomTime, engine::Component) {
    VQZ_FIELDS(r, trigger, randomIntervalMin, randomIntervalMax);
}
