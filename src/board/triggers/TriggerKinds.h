// The trigger kinds that add nothing to TriggerStandard (scenes and templates tell them apart by type), the
// empty marker DebugTrigger, and ActivateTriggerRandomTime, which fires a trigger again and again after
// random stretches of game time.
#pragma once

#include "board/triggers/TriggerStandard.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class TriggerDelayed : public TriggerStandard {};
class MapLineTrigger : public TriggerStandard {};
class TargetIndicator : public TriggerStandard {};
class DebugTrigger : public engine::Component {};

class ActivateTriggerRandomTime : public engine::Component {
public:
    engine::Ref<TriggerStandard> trigger;
    float randomIntervalMin = 1.0f;
    float randomIntervalMax = 30.0f;
    // Game seconds left until the next activation.
    float timer = 0.0f;

    void Start() override;
    void Update() override;

private:
    float Draw() const;
};

}  // namespace game
