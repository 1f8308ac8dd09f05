// UITransition: gathering a screen's parts, the show and hide routines and their completion.
#include "ui/screens/UITransition.h"

#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "ui/screens/UITransitionBootStrapper.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

namespace {
template <typename T>
bool ExistsAndNotIgnored(const engine::Ref<T>& ref) {
    T* c = ref.get();
    return c && !c->gameObject()->CompareTag(UITransition::kIgnoreTag);
}
}  // namespace

void UITransition::Awake() {
    if (resetBackToDefaultPosition) transform().SetLocalPosition(defaultLocalPosition);
    for (UITransitionBootStrapper* boot : GetComponentsInChildren<UITransitionBootStrapper>())
        boot->Execute(this);
    elements.clear();
    for (UITransitionElement* element : GetComponentsInChildren<UITransitionElement>()) {
        elements.emplace_back(element);
        element->Init(this);
    }
    RebuildRenderReferences();
    SetGraphicsEnabled(false);
}

void UITransition::RebuildRenderReferences() {
    graphics.clear();
    renders.clear();
    for (engine::Graphic* g : GetComponentsInChildren<engine::Graphic>()) graphics.emplace_back(g);
    for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>()) renders.emplace_back(r);
}

void UITransition::SetGraphicsEnabled(bool on) {
    graphicsEnabled = on;
    for (const auto& g : graphics)
        if (ExistsAndNotIgnored(g)) g->SetEnabled(on);
    for (const auto& r : renders)
        if (ExistsAndNotIgnored(r)) r->SetEnabled(on);
}

void UITransition::Activate() {
    if (!gameObject()->activeInHierarchy()) {
        engine::Log::Warning("UITransition: '{}' is inactive; Activate is ignored", gameObject()->name);
        return;
    }
    if (!sfxActivate.empty()) engine::Audio::PlaySound(sfxActivate, 1.0f);
    StartRoutine(ActivateRoutine(), "ActivateRoutine");
}

void UITransition::Deactivate() {
    if (!gameObject()->activeInHierarchy()) {
        // No routine can run here; closing at once leaves nobody waiting for the completion.
        state = State::TransitionOff;
        OnCompleteOff();
        return;
    }
    if (!sfxDeactivate.empty()) engine::Audio::PlaySound(sfxDeactivate, 1.0f);
    StartRoutine(DeactivateRoutine(), "DeactivateRoutine");
}

bool UITransition::AnyElementInTransition() const {
    for (const auto& ref : elements) {
        const UITransitionElement* e = ref.get();
        if (e && e->inTransition && e->gameObject()->activeInHierarchy()) return true;
    }
    return false;
}

engine::Routine UITransition::ActivateRoutine() {
    state = State::TransitionOn;
    co_await engine::NextFrame{};
    // A routine acts while the screen still goes its way: a newer Deactivate takes the screen over, while
    // a newer Activate (or its completion) does not, so each activation raises its own completion.
    float timer = activateDelay;
    while (timer > 0.0f && isActivated()) {
        timer -= static_cast<float>(engine::Time::unscaledDeltaTime());
        co_await engine::NextFrame{};
    }
    if (!isActivated()) co_return;
    SetGraphicsEnabled(true);
    // A copy: an element's activation may open or close other parts of the screen.
    const auto toActivate = elements;
    for (const auto& ref : toActivate)
        if (UITransitionElement* e = ref.get(); e && !e->skipActivate) e->Activate();
    while (AnyElementInTransition()) {
        if (!isActivated()) co_return;
        co_await engine::NextFrame{};
    }
    if (isActivated()) OnCompleteOn();
}

engine::Routine UITransition::DeactivateRoutine() {
    state = State::TransitionOff;
    co_await engine::NextFrame{};
    float timer = deactivateDelay;
    while (timer > 0.0f && !isActivated()) {
        timer -= static_cast<float>(engine::Time::unscaledDeltaTime());
        co_await engine::NextFrame{};
    }
    if (isActivated()) co_return;
    const auto toDeactivate = elements;
    for (const auto& ref : toDeactivate)
        if (UITransitionElement* e = ref.get(); e && !e->skipDeactivate) e->Deactivate();
    while (AnyElementInTransition()) {
        if (isActivated()) co_return;
        co_await engine::NextFrame{};
    }
    if (!isActivated()) OnCompleteOff();
}

void UITransition::OnCompleteOn() {
    state = State::On;
    completeEvents.Invoke(CompletionType::CompletedActivate);
}

void UITransition::OnCompleteOff() {
    state = State::Off;
    SetGraphicsEnabled(false);
    completeEvents.Invoke(CompletionType::CompletedDeactivate);
}

void UITransition::TakeGamepadFocus() {
    LoseGamepadFocus();
}

VQZ_COMPONENT(UITransition, engine::Component) {
    VQZ_FIELDS(r, activateDelay, deactivateDelay, resetBackToDefaultPosition, defaultLocalPosition,
               sfxActivate, sfxDeactivate);
}

}  // namespace game
