// The presentation steps and switches of the map's activity graph.
#include "campaign/graph/MapActivityPresentation.h"

#include <algorithm>

#include "campaign/MapMissionSequence.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "level/AudioManager.h"
#include "save/SaveControl.h"

namespace game {

namespace {

// Moves the map from one look or sound to the next. A step that is not complete registers itself
// with the sequence; once launched it runs a routine that ends by evaluating the map again. That
// evaluation finds the completion key set, applies the end state and goes on to the step's
// children. Switches have no such round trip: they act and set their key within the evaluation.
void SetActive(const engine::Ref<engine::SceneObject>& ref, bool on) {
    if (engine::SceneObject* object = ref.get()) object->SetActive(on);
}

void Reevaluate() {
    if (MapMissionSequence* sequence = MapActivity::MapSequence()) sequence->EvaluateMap();
}

// Advances a fade by one frame. The clamp makes the last step land on exactly 1, which ends the
// callers' loops and leaves no remainder: 0.98 plus 0.05 gives 1, not 1.03.
float Step(float lerp, float perSecond) {
    return std::clamp(lerp + static_cast<float>(engine::Time::deltaTime()) * perSecond, 0.0f, 1.0f);
}

// The map canvas draws above the old picture while the new group fades in ("Layer1"), and back in the
// background ("BackGround") afterwards; our canvases sort by order.
constexpr int kCrossFadeSortingOrder = 1;
constexpr int kBackgroundSortingOrder = 0;

}  // namespace

// ---- Cross-fade to a new map picture ----

void MapActivityFadeWithTriggerHelper::ShowNewMap() {
    SetActive(newMap, true);
    SetActive(previousMap, false);
}

void MapActivityFadeWithTriggerHelper::EvaluateStatus() {
    if (!IsCompleted()) {
        // The children are not evaluated here; they get their turn only after the fade, when the
        // step is complete.
        if (MapMissionSequence* sequence = MapSequence()) sequence->RegisterAutoActivity(this);
        return;
    }
    ShowNewMap();
    EvaluateChildren();
}

void MapActivityFadeWithTriggerHelper::LaunchActivity() {
    // With the key set before the routine starts, an evaluation that comes during the fade takes
    // the completed branch and shows the new map at once.
    SetCompletionKey(true);
    StartRoutine(DoTheMapFade(), "DoTheMapFade");
}

engine::Routine MapActivityFadeWithTriggerHelper::DoTheMapFade() {
    co_await engine::WaitSeconds{delay};
    // The routine keeps the reference and asks it for the group after every wait, since the object
    // can go away between frames. Without a group the timing stays the same and the pictures
    // simply switch.
    engine::Ref<engine::CanvasGroup> cover = canvasGroup;
    if (engine::CanvasGroup* group = cover.get()) {
        group->alpha = 0.0f;
        group->gameObject()->SetActive(true);
    }
    float lerp = 0.0f;
    while (lerp < 1.0f) {
        // At 1 per second the cover takes one second to become opaque.
        lerp = Step(lerp, 1.0f);
        if (engine::CanvasGroup* group = cover.get()) group->alpha = lerp;
        co_await engine::NextFrame{};
    }
    // The pictures change while the cover is fully opaque, so the switch itself is not seen.
    ShowNewMap();
    lerp = 0.0f;
    while (lerp < 1.0f) {
        // 3.3333333 per second uncovers the new map in about 0.3 seconds.
        lerp = Step(lerp, 3.3333333f);
        if (engine::CanvasGroup* group = cover.get()) group->alpha = 1.0f - lerp;
        co_await engine::NextFrame{};
    }
    if (engine::CanvasGroup* group = cover.get()) group->gameObject()->SetActive(false);
    Reevaluate();
}

// ---- Cross-fade by animation ----

void MapActivityFadeInMapGroup::EvaluateStatus() {
    if (!IsCompleted()) {
        if (MapMissionSequence* sequence = MapSequence()) sequence->RegisterAutoActivity(this);
        return;
    }
    SetActive(newMapGroup, true);
    SetActive(oldMapGroup, false);
    // The resting state is named here and not taken from `crossFadeAnimationName`, so the animator
    // assigned to this step needs a state of this name.
    if (engine::Animator* animation = crossFadeAnimation.get()) animation->Play("Sunrise01Idle", 0, 0.0f);
    EvaluateChildren();
}

void MapActivityFadeInMapGroup::LaunchActivity() {
    SetCompletionKey(true);
    StartRoutine(CrossFade(), "CrossFade");
}

engine::Routine MapActivityFadeInMapGroup::CrossFade() {
    SetActive(newMapGroup, true);
    if (engine::Canvas* canvas = mapCanvas.get()) canvas->sortingOrder = kCrossFadeSortingOrder;
    if (engine::Animator* animation = crossFadeAnimation.get())
        animation->Play(crossFadeAnimationName, 0, 0.0f);
    // The wait follows `animationTime`, not the animator. A value shorter than the animation hides
    // the old group while the blend is still running.
    co_await engine::WaitSeconds{animationTime};
    SetActive(oldMapGroup, false);
    if (engine::Canvas* canvas = mapCanvas.get()) canvas->sortingOrder = kBackgroundSortingOrder;
    Reevaluate();
}

// ---- Faded sprite ----

void MapActivityFadeSprite::EvaluateStatus() {
    if (!IsCompleted()) {
        if (MapMissionSequence* sequence = MapSequence()) sequence->RegisterAutoActivity(this);
        return;
    }
    // A completed step fades again at each evaluation, after the shorter delay. The fade starts
    // from the sprite's current colour, so one that is already transparent stays so.
    StartRoutine(FadeSprite(), "FadeSprite");
    EvaluateChildren();
}

void MapActivityFadeSprite::LaunchActivity() {
    // The key is not set here but at the end of the fade, so a fade cut short leaves the step open
    // and it is offered again.
    StartRoutine(FadeSprite(), "FadeSprite");
}

engine::Routine MapActivityFadeSprite::FadeSprite() {
    // Read before the first wait and kept, because the routine sets the key itself further down
    // and still needs to know which case it began with.
    const bool wasComplete = IsCompleted();
    co_await engine::WaitSeconds{wasComplete ? delayIfNotFirstTime : delayIfFirstTimeFaded};
    engine::Ref<engine::SpriteRenderer> sprite = targetSprite;
    const engine::Color from = sprite ? sprite->color : engine::Color::white();
    // Only the alpha differs between the two colours, so the sprite keeps its tint while it fades.
    engine::Color to = from;
    to.a = 0.0f;
    float lerp = 0.0f;
    while (lerp < 1.0f) {
        // 0.6666667 per second makes the fade last 1.5 seconds; with the default first delay of 2
        // seconds the step takes about 3.5.
        lerp = Step(lerp, 0.6666667f);
        if (engine::SpriteRenderer* renderer = sprite.get())
            renderer->color = engine::Color::Lerp(from, to, lerp);
        co_await engine::NextFrame{};
    }
    SetCompletionKey(true);
    // Only the first fade may ask for an evaluation. A completed step starts this routine from its
    // own evaluation, so asking again would make the two call each other without end.
    if (!wasComplete) Reevaluate();
}

// ---- Animation ----

void MapActivityPlayAnimation::EvaluateStatus() {
    if (!IsCompleted()) {
        if (MapMissionSequence* sequence = MapSequence()) sequence->RegisterAutoActivity(this);
        return;
    }
    if (engine::Animator* anim = animator.get(); anim && !playThisIfActivityComplete.empty())
        anim->Play(playThisIfActivityComplete, 0, 0.0f);
    EvaluateChildren();
}

void MapActivityPlayAnimation::LaunchActivity() {
    MapActivity::LaunchActivity();
    StartRoutine(DelayThenPlayAnim(), "DelayThenPlayAnim");
    SetCompletionKey(true);
    // The key is written to disk at launch, so closing the game during the delays does not bring
    // the animation back as a new step.
    if (SaveControl* save = SaveControl::instance()) save->Save();
}

engine::Routine MapActivityPlayAnimation::DelayThenPlayAnim() {
    co_await engine::WaitSeconds{initialDelay};
    if (engine::Animator* anim = animator.get()) {
        // The animator's object may be inactive until its moment comes; it is switched on before a
        // state is played.
        anim->gameObject()->SetActive(true);
        SaveControl* save = SaveControl::instance();
        const std::string state = lookupAnimationFromSaveControl
                                      ? (save ? save->GetString(animationName) : std::string{})
                                      : animationName;
        engine::Log::Info("Playing an animation: {}", state);
        anim->Play(state, 0, 0.0f);
    }
    co_await engine::WaitSeconds{postDelay};
    // The children wait for both delays, even when there is no animator to play.
    Reevaluate();
    co_await engine::NextFrame{};
}

// ---- Switches ----

void MapActivityLeafSwitch::DebugSetComplete() {
    // The switch runs before the base call because the ambience and music switches do nothing once
    // their key is set.
    EvaluateStatus();
    MapActivity::DebugSetComplete();
}

void MapActivityGameObjectActive::MarkOtherDeactivated() {
    // The mark does not undo a switch already made; it only keeps the other activity from acting
    // on its target when it is evaluated afterwards.
    if (MapActivityGameObjectActive* other = deactivatesOther.get()) other->deactivatedByOtherActivity = true;
}

void MapActivityGameObjectActive::EvaluateStatus() {
    if (!useFirstTimeVars || IsCompleted()) {
        if (!deactivatedByOtherActivity) SetActive(targetGameObject, setToActive);
        MarkOtherDeactivated();
    } else {
        StartRoutine(ActivateFirstTime(), "ActivateFirstTime");
    }
    // Set after the branch, which must still see the earlier state; otherwise the first-time delay
    // and sound would never be used.
    SetCompletionKey(true);
}

engine::Routine MapActivityGameObjectActive::ActivateFirstTime() {
    if (deactivatedByOtherActivity) co_return;
    co_await engine::WaitSeconds{delayOnFirstTime};
    SetActive(targetGameObject, setToActive);
    if (!sfxOnFirstTime.empty()) engine::Audio::PlaySound(sfxOnFirstTime);
    MarkOtherDeactivated();
}

void MapActivityGameObjectsActiveInactive::EvaluateStatus() {
    // An object in both lists ends up off, because the second loop has the last word.
    for (const auto& object : objectsTurnOn) SetActive(object, true);
    for (const auto& object : objectsTurnOff) SetActive(object, false);
    SetCompletionKey(true);
}

void MapActivitySetAmbience::EvaluateStatus() {
    // Without this return every evaluation would store this switch's id again, over one that a
    // later switch wrote under the same key.
    if (IsCompleted()) return;
    StartRoutine(StoreAndStart(), "StoreAndStart");
    SetCompletionKey(true);
}

engine::Routine MapActivitySetAmbience::StoreAndStart() {
    if (!ambienceKey.empty()) {
        if (SaveControl* save = SaveControl::instance()) save->SetString(ambienceKey, newAmbienceID);
        engine::World* world = engine::World::CurrentOrNull();
        if (AudioManager* audio = world ? world->FindObjectOfType<AudioManager>() : nullptr)
            audio->StartAmbience();
    }
    co_await engine::NextFrame{};
}

void MapActivitySetMusic::EvaluateStatus() {
    if (IsCompleted()) return;
    StartRoutine(StoreAndStart(), "StoreAndStart");
    SetCompletionKey(true);
}

engine::Routine MapActivitySetMusic::StoreAndStart() {
    // An empty key turns off the playback as well as the store, yet the switch still counts as
    // complete.
    if (!newMusicKey.empty()) {
        if (SaveControl* save = SaveControl::instance()) save->SetString(newMusicKey, newMusic);
        engine::Audio::TriggerPlaylistClip(newMusic);
    }
    co_await engine::NextFrame{};
}

VQZ_COMPONENT(MapActivityFadeWithTriggerHelper, game::MapActivity) {
    VQZ_FIELDS(r, delay, previousMap, newMap, canvasGroup);
}
VQZ_COMPONENT(MapActivityFadeInMapGroup, game::MapActivity) {
    VQZ_FIELDS(r, mapCanvas, crossFadeAnimation, crossFadeAnimationName, animationTime, newMapGroup,
               oldMapGroup);
}
VQZ_COMPONENT(MapActivityFadeSprite, game::MapActivity) {
    VQZ_FIELDS(r, targetSprite, delayIfFirstTimeFaded, delayIfNotFirstTime);
}
VQZ_COMPONENT(MapActivityPlayAnimation, game::MapActivity) {
    VQZ_FIELDS(r, animator, lookupAnimationFromSaveControl, animationName, initialDelay, postDelay,
               playThisIfActivityComplete);
}
VQZ_COMPONENT(MapActivityLeafSwitch, game::MapActivity) {}
VQZ_COMPONENT(MapActivityGameObjectActive, game::MapActivityLeafSwitch) {
    // `deactivatedByOtherActivity` is not listed: another switch sets it while the map runs.
    VQZ_FIELDS(r, setToActive, targetGameObject, useFirstTimeVars, delayOnFirstTime, sfxOnFirstTime,
               deactivatesOther);
}
VQZ_COMPONENT(MapActivityGameObjectsActiveInactive, game::MapActivityLeafSwitch) {
    VQZ_FIELDS(r, objectsTurnOn, objectsTurnOff);
}
VQZ_COMPONENT(MapActivitySetAmbience, game::MapActivityLeafSwitch) {
    VQZ_FIELDS(r, newAmbienceID, ambienceKey);
}
VQZ_COMPONENT(MapActivitySetMusic, game::MapActivityLeafSwitch) {
    VQZ_FIELDS(r, newMusic, newMusicKey);
}

}  // namespace game
