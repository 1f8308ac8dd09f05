// TargetTimer: the target that turns an activation into a time running from 0 to 1 over timeOn seconds (a
// deactivation over timeOff seconds) and feeds it each frame to the receivers beside or below it;
// TargetTimerReceiver: the base of those receivers (fades, alpha, scale, movement).
#pragma once

#include <vector>

#include "board/triggers/Target.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

namespace target_timer_detail {
VQZ_ENUM(State, Off = 0, Activate = 1, Deactivate = 2)
}

class TargetTimerReceiver : public engine::Component {
public:
    using State = target_timer_detail::State;

    std::vector<engine::Ref<engine::Renderer>> renders;
    std::vector<engine::Ref<engine::Graphic>> graphics;

    virtual void UpdateMe(float time, State state) {}
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void DeactivateStateBegins() {}
    virtual void SetColor(engine::Color color) {}
    virtual bool requiresExplicitDeactivate() const { return false; }

protected:
    virtual void GatherRenders() { GatherRendersOf(*this, renders, graphics); }
    virtual void SetRendersActive(bool isActive) { SetRendersActiveOf(renders, graphics, isActive); }
};

class TargetTimer : public Target {
public:
    using State = target_timer_detail::State;

    bool useUnscaledTime = false;
    bool alwaysRespond = true;
    bool isActivated = false;
    float timeOn = 1.0f;
    float timeOff = 0.0f;
    bool localTimer = false;
    bool loop = false;
    float activateDelay = 0.0f;
    std::vector<engine::Ref<TargetTimerReceiver>> recievers;
    bool setActivateTimeFromCurve = false;
    engine::AnimationCurve activateCurve;

    void Awake() override;
    void Activate() override;
    void Deactivate() override;
    // The timer drives no colour of its receivers.
    void SetColor(engine::Color) override {}
    bool requiresExplicitDeactivate() const override;

    float timer() const { return time; }

private:
    engine::Routine ActivateRoutine();
    engine::Routine DeactivateRoutine();
    float Step() const;
    // Sets time and speed for a duration; a negative one is stored as 0.
    void Begin(float& duration);

    float speed = 1.0f;
    float time = 0.0f;
};

}  // namespace game
