// UITransitionSequence: the steps, the clicks and the skip.
#include "ui/screens/UITransitionSequence.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/input/ZQInput.h"
#include "ui/screens/PrimaryPointer.h"
#include "ui/screens/UIButtonSimpleAnim.h"
#include "ui/screens/UITransition.h"
#include "ui/screens/UITransitionElement.h"

namespace game {

// Gathers what SetGraphicsEnabled and the skip button need, then hides the graphics until
// ActivateFirstPanel or SequenceRoutine turns them on. The lists are cleared first, so a second
// run does not double them.
void UITransitionSequence::Awake() {
    elements.clear();
    for (UITransitionElement* e : GetComponentsInChildren<UITransitionElement>()) {
        elements.emplace_back(e);
        // There is no parent screen here, so an element's Init has to cope with a null parent.
        e->Init(nullptr);
    }
    graphics.clear();
    renders.clear();
    for (engine::Graphic* g : GetComponentsInChildren<engine::Graphic>()) graphics.emplace_back(g);
    for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>()) renders.emplace_back(r);
    SetGraphicsEnabled(false);
    if (UIButtonSimpleAnim* skip = skipIntroButton.get()) {
        skip->enterEvents.Add(this, [this] {
            pSkipActive = true;
            lastSkipActiveTime = engine::Time::unscaledTime();
        });
        skip->exitEvents.Add(this, [this] {
            pSkipActive = false;
            lastSkipActiveTime = engine::Time::unscaledTime();
        });
        // Only sets a flag; SequenceRoutine reads it in its wait loop and clears it when it skips.
        skip->clickEvents.Add(this, [this] { skipPressed = true; });
    }
}

void UITransitionSequence::SetGraphicsEnabled(bool on) {
    // Objects with the ignore tag keep their own state, both when hiding and when showing.
    for (const auto& ref : graphics)
        if (engine::Graphic* g = ref.get(); g && !g->gameObject()->CompareTag(UITransition::kIgnoreTag))
            g->SetEnabled(on);
    for (const auto& ref : renders)
        if (engine::Renderer* r = ref.get(); r && !r->gameObject()->CompareTag(UITransition::kIgnoreTag))
            r->SetEnabled(on);
}

void UITransitionSequence::BeginStep(int index) {
    // Works on a copy of the step, so the loops stay valid if an element's call changes sequence.
    // The index must be in range; both callers test that first.
    const UITransitionSequenceElement step = sequence[static_cast<size_t>(index)];
    for (const auto& ref : step.activateElements)
        if (UITransitionElement* e = ref.get()) e->Activate();
    for (const auto& ref : step.deactivateElements)
        if (UITransitionElement* e = ref.get()) e->Deactivate();
}

void UITransitionSequence::ActivateFirstPanel() {
    SetGraphicsEnabled(true);
    if (!sequence.empty()) BeginStep(0);
}

void UITransitionSequence::Activate(Callback onCompleteAction) {
    StartRoutine(SequenceRoutine(std::move(onCompleteAction)), "SequenceRoutine");
}

bool UITransitionSequence::SkipCounts() const {
    if (pSkipActive) return true;
    // If the pointer left the button at 10.0 s, a click at 10.1 s still skips and one at 10.3 s
    // does not; -1 means the pointer has not been there yet.
    return lastSkipActiveTime >= 0.0 && engine::Time::unscaledTime() - lastSkipActiveTime < kSkipGraceSeconds;
}

engine::Routine UITransitionSequence::SequenceRoutine(Callback onCompleteAction) {
    running = true;
    SetGraphicsEnabled(true);
    stepIndex = 0;
    while (true) {
        if (stepIndex >= static_cast<int>(sequence.size())) {
            // Cleared before the action runs, so the action already sees isRunning() as false.
            running = false;
            if (onCompleteAction) onCompleteAction();
            co_return;
        }
        BeginStep(stepIndex);
        // The first test is made in the frame the step began. "Submit" turns a page like a click.
        while (!primary_pointer::Released() && !ZQInput::GetButtonDown_Submit() && !skipPressed) {
            // The pad turns no page: its way on is the skip button, shown as soon as its road is on so that
            // its first press finds a focus to show.
            if (const GamepadInputManagerMap* pad = GamepadInputManagerMap::instance();
                pad && pad->gamepadInputEnabled)
                if (UITransitionElement* show = skipIntroTransition.get(); show && !show->isActive())
                    show->Activate();
            co_await engine::NextFrame{};
        }
        if (UITransitionElement* show = skipIntroTransition.get(); show && !show->isActive())
            show->Activate();
        if (SkipCounts() || skipPressed) {
            // Used up here; left set, it would end the wait of a later run at once.
            skipPressed = false;
            if (UITransitionElement* show = skipIntroTransition.get()) show->Deactivate();
            // An index past the last step makes the next pass take the ending branch, one frame
            // later.
            stepIndex = static_cast<int>(sequence.size());
        } else {
            ++stepIndex;
        }
        // Waits a frame so that the same release or key press does not turn two pages.
        co_await engine::NextFrame{};
    }
}

VQZ_COMPONENT(UITransitionSequence, engine::Component) {
    VQZ_FIELDS(r, sequence, skipIntroButton, skipIntroTransition);
}

}  // namespace game
