// Triggers of level machinery: a bridge that retracts with the camera shaking and its textures scrolling,
// the four lights of destroyed life supports, and a reactor that charges once and then only flashes.
#pragma once

#include <vector>

#include "board/triggers/ScrollingUVs.h"
#include "board/triggers/TriggerStandard.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace game {

class SpinningLight;

class TriggerRetractingBridge : public TriggerStandard {
public:
    using TriggerStandard::Activate;
    using TriggerStandard::Deactivate;

    std::vector<engine::Ref<ScrollingUVs>> scrollingUVs;
    float setYScroll = -0.3f;
    engine::Ref<engine::Animator> bridgeAnimFrom, bridgeAnimTo;
    std::vector<engine::Ref<SpinningLight>> spinningLights;

    void Activate() override;
    void Deactivate() override;

private:
    void SetScroll(float y);
    engine::Routine Retract();
    engine::Routine StopBridge();
};

// Lights one of its four triggers for each destroyed life support standing at it.
class TriggerDestroyedLifeSupport : public TriggerStandard {
public:
    using TriggerStandard::Activate;

    engine::Ref<TriggerStandard> lifeSupportTrigger0, lifeSupportTrigger1, lifeSupportTrigger2,
        lifeSupportTrigger3;
    std::vector<engine::Ref<TriggerStandard>> triggers;

    void Start() override;
    void Activate() override;
};

namespace trigger_reactor_detail {
VQZ_ENUM(ActiveState, Off = 0, Charged = 1)
}

class TriggerReactor : public TriggerStandard {
public:
    using TriggerStandard::Activate;
    using ActiveState = trigger_reactor_detail::ActiveState;

    std::vector<engine::Ref<engine::ParticleSystem>> sparkParticles;
    ActiveState activeState = ActiveState::Off;
    engine::Ref<TriggerStandard> chargeFX;

    void Activate() override;
};

}  // namespace game
