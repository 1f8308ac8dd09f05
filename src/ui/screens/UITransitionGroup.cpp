// UITransitionGroup: gathering the group's parts and its own show and hide routines.
#include "ui/screens/UITransitionGroup.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace game {

// Gathers the parts once, then shows or hides them through two routines that share the state
// field. Each routine writes its own direction there first and checks it while it waits, so
// starting the opposite one makes the older stop waiting. Clearing the lists first lets Init run
// again without duplicates.
void UITransitionGroup::Init(UITransition* parent) {
    elements.clear();
    graphics.clear();
    renders.clear();
    for (UITransitionElement* e : GetComponentsInChildren<UITransitionElement>()) elements.emplace_back(e);
    for (engine::Graphic* g : GetComponentsInChildren<engine::Graphic>()) graphics.emplace_back(g);
    for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>()) renders.emplace_back(r);
}

void UITransitionGroup::ActivateGroup() {
    // The flag is read when the call is made; setting it later does not stop a show already
    // started.
    if (skipActivate) return;
    StartRoutine(GroupActivateRoutine(), "GroupActivateRoutine");
}

void UITransitionGroup::DeactivateGroup() {
    if (skipDeactivate) return;
    StartRoutine(GroupDeactivateRoutine(), "GroupDeactivateRoutine");
}

// Overwrites the flag of every gathered element, so passing false also clears skips that were set
// on single elements.
void UITransitionGroup::SetSkipActivateForGroup(bool doSkipActivate) {
    for (const auto& ref : elements)
        if (UITransitionElement* e = ref.get()) e->skipActivate = doSkipActivate;
    // Set directly as well, so the group's own flag holds even before Init has filled the list.
    skipActivate = doSkipActivate;
}

// The tag is checked on the part's own object, so a tagged parent does not exempt its children.
void UITransitionGroup::SetGraphicsEnabled(bool on) {
    for (const auto& ref : graphics)
        if (engine::Graphic* g = ref.get(); g && !g->gameObject()->CompareTag(UITransition::kIgnoreTag))
            g->SetEnabled(on);
    for (const auto& ref : renders)
        if (engine::Renderer* r = ref.get(); r && !r->gameObject()->CompareTag(UITransition::kIgnoreTag))
            r->SetEnabled(on);
}

// Elements on inactive objects do not count, so one left in mid-transition there cannot hold a
// routine up.
bool UITransitionGroup::AnyElementInTransition() const {
    for (const auto& ref : elements)
        if (const UITransitionElement* e = ref.get();
            e && e->inTransition && e->gameObject()->activeInHierarchy())
            return true;
    return false;
}

// Neither routine ever settles in On or Off, and neither raises a completion: the group's screen owns those.
engine::Routine UITransitionGroup::GroupActivateRoutine() {
    state = State::TransitionOn;
    co_await engine::NextFrame{};
    float timer = activateDelay;
    // With a delay of 0.03 and frames of 0.016 this waits two frames, on top of the one above.
    while (timer > 0.0f && state == State::TransitionOn) {
        timer -= static_cast<float>(engine::Time::unscaledDeltaTime());
        co_await engine::NextFrame{};
    }
    if (state != State::TransitionOn) co_return;
    // The graphics come on in the same step as the Activate calls, so no frame shows them without
    // their starting look.
    SetGraphicsEnabled(true);
    // Walks a copy, because an Activate that led to a new Init would otherwise change the list
    // under the loop. The group is in it too, and its inherited Activate just marks it active.
    const auto toActivate = elements;
    for (const auto& ref : toActivate)
        if (UITransitionElement* e = ref.get(); e && !e->skipActivate) e->Activate();
    while (AnyElementInTransition() && state == State::TransitionOn) co_await engine::NextFrame{};
}

engine::Routine UITransitionGroup::GroupDeactivateRoutine() {
    state = State::TransitionOff;
    co_await engine::NextFrame{};
    float timer = deactivateDelay;
    while (timer > 0.0f && state == State::TransitionOff) {
        timer -= static_cast<float>(engine::Time::unscaledDeltaTime());
        co_await engine::NextFrame{};
    }
    // A hide overtaken by a show during its delay leaves the elements active.
    if (state == State::TransitionOff) {
        const auto toDeactivate = elements;
        for (const auto& ref : toDeactivate)
            if (UITransitionElement* e = ref.get(); e && !e->skipDeactivate) e->Deactivate();
    }
    while (AnyElementInTransition() && state == State::TransitionOff) co_await engine::NextFrame{};
    // Hidden even when a newer show took over: that show brings the graphics back after its own delay.
    SetGraphicsEnabled(false);
}

VQZ_COMPONENT(UITransitionGroup, UITransitionElement) {
    VQZ_FIELDS(r, activateDelay, deactivateDelay);
    // Templates bind controls to these names, so renaming one breaks its bindings.
    r.Operation("ActivateGroup", &UITransitionGroup::ActivateGroup);
    r.Operation("DeactivateGroup", &UITransitionGroup::DeactivateGroup);
}

}  // namespace game
