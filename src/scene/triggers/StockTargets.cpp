// The stock target kinds: their creation, activation, deactivation and routines.
#include "scene/triggers/StockTargets.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "board/EnvironmentEffects.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "scene/CameraAnimControl.h"

namespace game {

namespace {
using Behaviour = stock_targets_detail::Behaviour;

// The targets' own dice, apart from the game's shared source, so an effect never changes a fight's rolls.
std::mt19937 dice{0x7a26u};

// Together with ShownOnActivate this gives the states before and after activation, and the two are
// opposite for each behaviour. OffOnAwakeVisibleOnActive goes from hidden to shown; other values
// go from shown to hidden.
bool ShownOnAwake(Behaviour b) {
    return b != Behaviour::OffOnAwakeVisibleOnActive;
}
bool ShownOnActivate(Behaviour b) {
    return b == Behaviour::OffOnAwakeVisibleOnActive;
}
// Gives null for a missing renderer or an index outside the list, so callers need a single test
// before they read or write a colour.
engine::Material* MaterialAt(engine::Renderer* r, int index) {
    if (!r || index < 0) return nullptr;
    std::vector<engine::Material*> materials = r->instanceMaterials();
    return index < static_cast<int>(materials.size()) ? materials[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

// ---- TargetObjectActive ----

void TargetObjectActive::SetAll(bool active) {
    for (auto& o : gameObjects)
        if (engine::SceneObject* obj = o.get()) obj->SetActive(active);
}

void TargetObjectActive::Start() {
    SetAll(ShownOnAwake(behaviour));
}

// isComplete stays false through the delay, so whoever waits for this target also waits for the
// switch itself. Without a delay the routine does not suspend and finishes in its first step.
engine::Routine TargetObjectActive::Apply() {
    isComplete = false;
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    SetAll(ShownOnActivate(behaviour));
    isComplete = true;
}

void TargetObjectActive::Activate() {
    // Earlier delayed activations keep running and still apply their state.
    StartRoutine(Apply(), "Apply");
}

// Deactivating restores the state from before activation, except with the locking behaviour, where
// the objects stay off for good as far as this target is concerned. It completes in both cases.
void TargetObjectActive::Deactivate() {
    if (behaviour != Behaviour::OnOnAwakeDisableOnActiveAndLock) SetAll(!ShownOnActivate(behaviour));
    isComplete = true;
}

// ---- TargetDisableLight ----

void TargetDisableLight::Awake() {
    m_light = GetComponent<engine::Light>();
    if (engine::Light* l = m_light.get()) l->SetEnabled(ShownOnAwake(behaviour));
}

// Follows the same behaviour table as TargetObjectActive, but switches at once, without a delay.
void TargetDisableLight::Activate() {
    if (engine::Light* l = m_light.get()) l->SetEnabled(ShownOnActivate(behaviour));
    isComplete = true;
}

void TargetDisableLight::Deactivate() {
    if (engine::Light* l = m_light.get(); l && behaviour != Behaviour::OnOnAwakeDisableOnActiveAndLock)
        l->SetEnabled(!ShownOnActivate(behaviour));
    isComplete = true;
}

// ---- TargetSwapMaterials ----

void TargetSwapMaterials::Awake() {
    m_renderer = GetComponent<engine::Renderer>();
    // Saved once, before a swap can happen, so repeated activations cannot store the swapped set
    // as the original.
    if (engine::Renderer* r = m_renderer.get()) originalMaterials = r->materials;
}

// The whole list is replaced, not single entries, so swapMaterials has to cover each material slot
// of the renderer. The target completes when it is deactivated.
void TargetSwapMaterials::Activate() {
    if (engine::Renderer* r = m_renderer.get()) r->materials = swapMaterials;
}

void TargetSwapMaterials::Deactivate() {
    if (engine::Renderer* r = m_renderer.get()) r->materials = originalMaterials;
    isComplete = true;
}

// ---- TargetSetPositionY ----

void TargetSetPositionY::Activate() {
    isComplete = false;
    // Works on the world position and changes only the height, so a parent's offset does not
    // matter.
    engine::Vec3 p = transform().position();
    p.y = yWorldPosition;
    transform().SetPosition(p);
    isComplete = true;
}

// ---- TargetJitterObject ----

void TargetJitterObject::Awake() {
    localPosition = transform().localPosition();
}

// The offset is added to the stored rest position, not to the last one, so the object does not
// drift away. With corners at -0.1 and 0.1 on an axis, a fraction of 0.75 gives an offset of 0.05.
// A jitterTime of zero moves nothing.
engine::Routine TargetJitterObject::Jitter(float seconds) {
    while (seconds > 0.0f) {
        seconds -= engine::Time::deltaSeconds();
        const float f = std::uniform_real_distribution<float>(0.0f, 1.0f)(dice);
        // One fraction for all three axes, between the two corners.
        transform().SetLocalPosition(localPosition + jitterMin + (jitterMax - jitterMin) * f);
        co_await engine::NextFrame{};
    }
}

void TargetJitterObject::Activate() {
    isComplete = false;
    StartRoutine(Jitter(jitterTime), "Jitter");
}

void TargetJitterObject::Deactivate() {
    isComplete = true;
    StopAllRoutines();
}

// ---- TargetLoopColor ----

void TargetLoopColor::SetShown(bool shown) {
    if (engine::Renderer* r = m_Renderer.get()) r->SetEnabled(shown);
    if (engine::Graphic* g = m_Graphic.get()) g->SetEnabled(shown);
}

// The UI graphic is looked for only when the object has no renderer. A renderer whose material
// index is out of range leaves baseColor at its initial value.
void TargetLoopColor::Awake() {
    m_Renderer = GetComponent<engine::Renderer>();
    if (engine::Material* m = MaterialAt(m_Renderer.get(), rendererMaterialIndex)) {
        baseColor = m->GetColor(colorPropertyName);
    } else if (!m_Renderer) {
        m_Graphic = GetComponent<engine::Graphic>();
        if (engine::Graphic* g = m_Graphic.get()) baseColor = g->color();
    }
    if (renderBehaviour == RenderBehaviour::TiedToToggle) SetShown(false);
}

// Writes to whichever of the two Awake found; the graphic must also be marked dirty so that it is
// redrawn with the new colour.
void TargetLoopColor::Write(engine::Color c) {
    if (engine::Material* m = MaterialAt(m_Renderer.get(), rendererMaterialIndex))
        m->SetColor(colorPropertyName, c);
    if (engine::Graphic* g = m_Graphic.get()) {
        g->SetColor(c);
        g->SetVerticesDirty();
    }
}

// Runs through the gradient once per `time` seconds. With a time of 2 and frames of 0.5 s it reads
// the gradient at 0.25, 0.5, 0.75 and 1, then starts over. isActive is tested after each wait and
// before the next write.
engine::Routine TargetLoopColor::Loop() {
    float lerp = 0.0f;
    const float speed = time > 0.0f ? 1.0f / time : 0.0f;
    while (isActive) {
        // No time: the gradient's end at once, every frame.
        lerp = speed > 0.0f ? std::clamp(lerp + engine::Time::deltaSeconds() * speed, 0.0f, 1.0f) : 1.0f;
        engine::Color c = gradient.Evaluate(lerp);
        // Either the gradient's colour stands alone or it tints the base colour by multiplication,
        // so a white gradient leaves the base as it is.
        Write(colorProperty == ColorProperty::ReplaceOriginal ? c : baseColor * c);
        // The wrap happens after the wait, so the gradient's last colour is shown for a frame
        // before the loop starts over.
        const bool wrap = lerp >= 1.0f;
        co_await engine::NextFrame{};
        if (wrap) lerp = 0.0f;
    }
}

void TargetLoopColor::Activate() {
    isComplete = false;
    // A loop that was just deactivated may not have noticed yet. It is stopped here, because
    // setting isActive again would let it run on beside the new one.
    StopAllRoutines();
    isActive = true;
    SetShown(true);
    StartRoutine(Loop(), "Loop");
}

// The base colour written here lasts: when the loop resumes it finds isActive cleared and ends
// without another write.
void TargetLoopColor::Deactivate() {
    isComplete = true;
    Write(baseColor);
    if (renderBehaviour == RenderBehaviour::TiedToToggle) SetShown(false);
    isActive = false;
}

// ---- TargetLoopScale ----

void TargetLoopScale::Awake() {
    baseScale = transform().localScale();
}

// The curve's last key gives the length of the loop. With a length of 2, a timer of 1.9 and a step
// of 0.2 it wraps to 0.1, which keeps the overshoot and an even rhythm. An empty curve has length
// 0 and holds the timer at 0.
engine::Routine TargetLoopScale::Loop() {
    float timer = 0.0f;
    const float length = scaleMultiplier.keys.empty() ? 0.0f : scaleMultiplier.keys.back().time;
    for (;;) {
        // The loop itself puts the base scale back when it ends, so the object is not left at
        // whatever size the curve had reached.
        if (!gameObject()->activeInHierarchy() || !isActive) {
            transform().SetLocalScale(baseScale);
            co_return;
        }
        timer += engine::Time::deltaSeconds() * speedMultiplier;
        // A negative timer, as a negative speedMultiplier would give, is raised to 0 before the
        // remainder is taken.
        timer = length > 0.0f ? std::fmod(std::max(timer, 0.0f), length) : 0.0f;
        transform().SetLocalScale(baseScale * scaleMultiplier.Evaluate(timer));
        co_await engine::NextFrame{};
    }
}

void TargetLoopScale::Activate() {
    isComplete = false;
    isActive = true;
    // A second activation restarts the loop instead of running two side by side.
    StopAllRoutines();
    StartRoutine(Loop(), "Loop");
}

// Only lowers the flag; the scale returns to its base when Loop takes its next step.
void TargetLoopScale::Deactivate() {
    isComplete = true;
    isActive = false;
}

// ---- TargetAnimator ----

void TargetAnimator::GatherOwnRenders() {
    // Both lists are emptied first, so gathering again does not double the entries. Inactive
    // children are included, as they may be switched on later. The ignore list applies to
    // renderers, not to graphics.
    graphics.clear();
    renders.clear();
    for (engine::Graphic* g : gameObject()->GetComponentsInChildren<engine::Graphic>(true))
        graphics.emplace_back(g);
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        const bool ignored =
            std::any_of(ignoreTheseRenderers.begin(), ignoreTheseRenderers.end(),
                        [r](const engine::Ref<engine::Renderer>& i) { return i.get() == r; });
        if (!ignored) renders.emplace_back(r);
    }
}

void TargetAnimator::Awake() {
    animator = GetComponent<engine::Animator>();
    GatherOwnRenders();
    if (rendersOffOnAwake) SetRendersActive(false);
}

// Waits for the end of the frame, so the object does not appear before the animation started by
// Activate has had a chance to take hold.
engine::Routine TargetAnimator::ShowAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    SetRendersActive(true);
}

// Waits a frame first, because the animator may still report its old state right after Play and
// would be judged as finished. The end is found in one of two ways: the animator has entered
// deactivateStateName, or it has left animationName. Transitions are waited out, and the result is
// acted on one frame after it is found.
engine::Routine TargetAnimator::Watch() {
    co_await engine::NextFrame{};
    for (;;) {
        if (animationComplete) {
            // Cleared before Deactivate, so the next Activate sees no running watch and starts a
            // new one.
            routine = {};
            Deactivate();
            co_return;
        }
        if (engine::Animator* a = animator.get(); a && !a->IsInTransition(0)) {
            engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
            if (waitForStateForDeactivate ? info.IsName(deactivateStateName) : !info.IsName(animationName))
                animationComplete = true;
        } else if (!animator) {
            animationComplete = true;  // nothing to play out
        }
        co_await engine::NextFrame{};
    }
}

// Activating again during play restarts the animation from its beginning. The watch already
// running is kept and, with animationComplete reset, follows the new run.
void TargetAnimator::Activate() {
    isComplete = false;
    if (engine::Animator* a = animator.get()) a->Play(animationName, animationLayer, 0.0f);
    animationComplete = false;
    StartRoutine(ShowAtEndOfFrame(), "Show");
    if (!routine.IsRunning()) routine = StartRoutine(Watch(), "Watch");
}

// Called from outside and by Watch at the animation's end. The animator itself is not stopped
// here.
void TargetAnimator::Deactivate() {
    isComplete = true;
    if (rendersOffOnComplete) SetRendersActive(false);
}

void TargetAnimator::PlaySFX(const std::string& sfx) {
    if (!sfx.empty()) engine::Audio::PlaySound(sfx, 1.0f);
}

// ---- TargetAnimatorToggle ----

void TargetAnimatorToggle::Awake() {
    animator = GetComponent<engine::Animator>();
    GatherRenders();
    if (rendersOffOnAwake) SetRendersActive(false);
    state = State::Off;
}

// Both directions go through here and share one watch. Resetting the two flags makes a running
// watch turn to the new animation and drop its verdict on the old one.
void TargetAnimatorToggle::Switch(const std::string& name) {
    currentAnimation = name;
    if (engine::Animator* a = animator.get()) {
        if (crossFade)
            a->CrossFade(name, crossFadeTime);
        else
            a->Play(name);
    }
    animatorUpdated = animationComplete = false;
    if (!routine.IsRunning()) routine = StartRoutine(Watch(), "Watch");
}

// After Switch the first pass only sets animatorUpdated, which gives the animator a frame to leave
// its old state. Later passes wait until layer 0 is out of transition and no longer in
// currentAnimation, and the pass after that completes. A missing animator goes through the same
// passes and completes too.
engine::Routine TargetAnimatorToggle::Watch() {
    for (;;) {
        if (animationComplete) {
            // The renders go off only at the end of a deactivation. If Activate came in between,
            // the state is Activating and they stay visible.
            if (state == State::Deactivating) {
                if (rendersOffOnComplete) SetRendersActive(false);
                state = State::Off;
            }
            isComplete = true;
            routine = {};
            co_return;
        }
        if (animatorUpdated) {
            engine::Animator* a = animator.get();
            if (!a || (!a->IsInTransition(0) && !a->GetCurrentAnimatorStateInfo(0).IsName(currentAnimation)))
                animationComplete = true;
        } else {
            animatorUpdated = true;  // the first step never judges
        }
        co_await engine::NextFrame{};
    }
}

void TargetAnimatorToggle::Activate() {
    isComplete = false;
    SetRendersActive(true);
    Switch(animationNameActivate);
    // May be set after Switch has started the watch, since the watch's first pass does not read
    // the state.
    state = State::Activating;
}

void TargetAnimatorToggle::Deactivate() {
    Switch(animationNameDeactivate);
    state = State::Deactivating;
}

// ---- Camera, flash and grid ----

void TargetCameraShake::Activate() {
    isComplete = false;
    if (CameraAnimControl* camera = CameraAnimControl::instance()) camera->ActivateAnimation(animationName);
    isComplete = true;
}

// The jitter lasts until Deactivate ends it, and the target completes only then.
void TargetJitterCamera::Activate() {
    if (CameraAnimControl* camera = CameraAnimControl::instance()) camera->StartJitter();
}

void TargetJitterCamera::Deactivate() {
    if (CameraAnimControl* camera = CameraAnimControl::instance()) camera->EndJitter();
    isComplete = true;
}

// Completes when the flash is started, not when it has faded, and also when there is no flash
// control to start.
void TargetFlashFX::Flash() {
    if (FlashFXControl* fx = FlashFXControl::instance())
        fx->Activate(colorGradient, time, colorBehaviour, renderBehaviour);
    isComplete = true;
}

engine::Routine TargetFlashFX::Delayed() {
    co_await engine::WaitSeconds{delay};
    Flash();
}

void TargetFlashFX::Activate() {
    isComplete = false;
    if (delay != 0.0f)
        StartRoutine(Delayed(), "Delayed");
    else
        Flash();
}

// Cancels a flash still waiting for its delay; one that has already been handed to the control is
// not touched.
void TargetFlashFX::Deactivate() {
    isComplete = true;
    StopAllRoutines();
}

void TargetFlashFieldGrid::Activate() {
    isComplete = false;
    if (EnvironmentEffects* env = EnvironmentEffects::instance()) env->ActivateFieldFlash(time);
    isComplete = true;
}

// Completes first, so the target is done whether or not a second flash follows.
void TargetFlashFieldGrid::Deactivate() {
    isComplete = true;
    if (!flashOnDeactivate) return;
    if (EnvironmentEffects* env = EnvironmentEffects::instance()) env->ActivateFieldFlash(time);
}

// ---- TargetPlaySFX ----

void TargetPlaySFX::Play(const std::vector<std::string>& sounds) {
    // Plays the whole list at once with the same volume, pitch and delay. Without is3D the
    // attach3D switch has no effect; with it, the sound either follows this object or stays at the
    // place where the object is now.
    for (const std::string& sound : sounds) {
        if (sound.empty()) continue;
        if (!is3D)
            engine::Audio::PlaySound(sound, volumeScalar, pitchScalar, delay);
        else if (attach3D)
            engine::Audio::PlaySound3DFollowTransform(sound, gameObject(), volumeScalar, pitchScalar, delay);
        else
            engine::Audio::PlaySound3DAtPosition(sound, transform().position(), volumeScalar, pitchScalar,
                                                 delay);
    }
}

// Completes at once, without waiting for the delay or the end of the sounds.
void TargetPlaySFX::Activate() {
    Play(activateSFX);
    isComplete = true;
}

void TargetPlaySFX::Deactivate() {
    Play(deactivateSFX);
    isComplete = true;
}

VQZ_COMPONENT(TargetObjectActive, game::Target) {
    VQZ_FIELDS(r, delay, gameObjects, behaviour);
}
VQZ_COMPONENT(TargetDisableLight, game::Target) {
    VQZ_FIELDS(r, behaviour);
}
// Only the replacement set is listed; the originals are read from the renderer in Awake.
VQZ_COMPONENT(TargetSwapMaterials, game::Target) {
    VQZ_FIELDS(r, swapMaterials);
}
VQZ_COMPONENT(TargetSetPositionY, game::Target) {
    VQZ_FIELDS(r, yWorldPosition);
}
VQZ_COMPONENT(TargetJitterObject, game::Target) {
    VQZ_FIELDS(r, jitterMax, jitterMin, jitterTime);
}
VQZ_COMPONENT(TargetLoopColor, game::Target) {
    VQZ_FIELDS(r, time, gradient, colorPropertyName, rendererMaterialIndex, colorProperty, renderBehaviour);
}
VQZ_COMPONENT(TargetLoopScale, game::Target) {
    VQZ_FIELDS(r, scaleMultiplier, speedMultiplier);
}
VQZ_COMPONENT(TargetAnimator, game::Target) {
    VQZ_FIELDS(r, animationName, animationLayer, rendersOffOnComplete, rendersOffOnAwake,
               ignoreTheseRenderers, waitForStateForDeactivate, deactivateStateName);
}
VQZ_COMPONENT(TargetAnimatorToggle, game::Target) {
    VQZ_FIELDS(r, animationNameActivate, animationNameDeactivate, animationLayer, rendersOffOnComplete,
               rendersOffOnAwake, crossFade, crossFadeTime);
}
VQZ_COMPONENT(TargetCameraShake, game::Target) {
    VQZ_FIELDS(r, animationName);
}
VQZ_COMPONENT(TargetJitterCamera, game::Target) {}
VQZ_COMPONENT(TargetFlashFX, game::Target) {
    VQZ_FIELDS(r, colorBehaviour, renderBehaviour, delay, time, colorGradient);
}
VQZ_COMPONENT(TargetFlashFieldGrid, game::Target) {
    VQZ_FIELDS(r, time, flashOnDeactivate);
}
VQZ_COMPONENT(TargetPlaySFX, game::Target) {
    VQZ_FIELDS(r, activateSFX, deactivateSFX, is3D, attach3D, volumeScalar, pitchScalar, delay);
}
// Registered on engine::Component, not on game::Target like the kinds above.
VQZ_COMPONENT(TargetEaser, engine::Component) {}

}  // namespace game
