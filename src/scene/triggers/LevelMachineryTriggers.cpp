// The level machinery triggers and the scrolling texture.
#include "scene/triggers/LevelMachineryTriggers.h"

#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "enemies/DestructibleBarrierKinds.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "scene/CameraAnimControl.h"
#include "scene/effects/SceneAnimation.h"

namespace game {

// ---- TriggerRetractingBridge ----

void TriggerRetractingBridge::SetScroll(float y) {
    // Changes only the y rate, so a texture's sideways scrolling is kept. Empty entries are
    // skipped.
    for (const auto& scroll : scrollingUVs)
        if (scroll) scroll->uvAnimationRate.y = y;
}

// The base activation runs even on an inactive object; the bridge's own sequence needs an active
// one.
void TriggerRetractingBridge::Activate() {
    TriggerStandard::Activate();
    if (gameObject()->activeInHierarchy()) StartRoutine(Retract(), "Retract");
}

void TriggerRetractingBridge::Deactivate() {
    TriggerStandard::Deactivate();
    if (gameObject()->activeInHierarchy()) StartRoutine(StopBridge(), "StopBridge");
}

// The camera jitter started here goes on after this routine has ended, until StopBridge ends it.
// The textures start to scroll a second after the animation and the lights.
engine::Routine TriggerRetractingBridge::Retract() {
    engine::Ref<TriggerRetractingBridge> self(this);
    if (CameraAnimControl* camera = CameraAnimControl::instance()) {
        camera->StartJitter();
        camera->ActivateAnimation("CameraShakeStrong");
    }
    if (engine::Animator* from = bridgeAnimFrom.get()) from->Play("ColonyBridgeAnimFrom", 0, 0.0f);
    for (const auto& light : spinningLights)
        if (light) light->Activate();
    co_await engine::WaitSeconds{1.0f};
    // The bridge may have been destroyed during the second's wait, so it is reached through the
    // Ref.
    if (self) self->SetScroll(self->setYScroll);
}

// The textures keep scrolling and the camera keeps shaking for six seconds while the closing
// animation plays; then both stop together, with one last strong shake.
engine::Routine TriggerRetractingBridge::StopBridge() {
    engine::Ref<TriggerRetractingBridge> self(this);
    if (engine::Animator* to = bridgeAnimTo.get()) to->Play("ColonyBridgeAnimTo", 0, 0.0f);
    co_await engine::WaitSeconds{6.0f};
    // Nothing of the bridge may be used after the wait if it was destroyed meanwhile.
    if (!self) co_return;
    self->SetScroll(0.0f);
    if (CameraAnimControl* camera = CameraAnimControl::instance()) {
        camera->EndJitter();
        camera->ActivateAnimation("CameraShakeStrong");
    }
}

// ---- TriggerDestroyedLifeSupport ----

void TriggerDestroyedLifeSupport::Start() {
    if (activateOnStart) Activate();
    // Gathers the four fields into the list that Activate walks. Empty ones stay in and are
    // skipped there.
    triggers = {lifeSupportTrigger0, lifeSupportTrigger1, lifeSupportTrigger2, lifeSupportTrigger3};
}

// Matches destroyed supports to lights by place alone, with no fixed pairing between them. Lights
// already on are passed over, so a repeated call adds only those of supports destroyed since.
// Without a session it does nothing.
void TriggerDestroyedLifeSupport::Activate() {
    // The machinery's own targets never play: only the lights at the destroyed supports.
    LevelSession* session = LevelSession::instance();
    if (!session) return;
    for (const auto& killed : session->charactersKilled) {
        // charactersKilled holds other characters too; the cast gives null for them and they are
        // skipped, as is a support whose model is gone.
        auto* support = dynamic_cast<DestructibleLifeSupportControl*>(killed.get());
        CharacterView* model = support ? support->characterModelRef.get() : nullptr;
        if (!model) continue;
        const engine::Vec3 at = model->transform().position();
        for (const auto& light : triggers) {
            TriggerStandard* t = light.get();
            if (!t || t->isActivated) continue;
            // The limit is a squared distance, so the reach is about 0.71 units: a light 0.6 away
            // (0.36) goes on, one 0.8 away (0.64) does not.
            if ((at - t->transform().position()).sqrMagnitude() < 0.5f) t->Activate();
        }
    }
}

// ---- TriggerReactor ----

void TriggerReactor::Activate() {
    // The state decides between two effects. The first call on an Off reactor runs the base
    // activation, marks it charged and plays the sparks; later calls reach only chargeFX. Nothing
    // in this class sets the state back to Off.
    if (activeState == ActiveState::Charged) {
        if (TriggerStandard* charge = chargeFX.get()) charge->Activate();
        return;
    }
    TriggerStandard::Activate();
    activeState = ActiveState::Charged;
    for (const auto& spark : sparkParticles)
        if (spark) spark->Play(true);
}

}  // namespace game

using game::TriggerDestroyedLifeSupport;
using game::TriggerReactor;
using game::TriggerRetractingBridge;

VQZ_COMPONENT(TriggerRetractingBridge, game::TriggerStandard) {
    VQZ_FIELDS(r, scrollingUVs, setYScroll, bridgeAnimFrom, bridgeAnimTo, spinningLights);
}
// The list `triggers` is left out because Start builds it from these four.
VQZ_COMPONENT(TriggerDestroyedLifeSupport, game::TriggerStandard) {
    VQZ_FIELDS(r, lifeSupportTrigger0, lifeSupportTrigger1, lifeSupportTrigger2, lifeSupportTrigger3);
}
// activeState is listed, so a reactor can be set up as charged from the start.
VQZ_COMPONENT(TriggerReactor, game::TriggerStandard) {
    VQZ_FIELDS(r, sparkParticles, activeState, chargeFX);
}
