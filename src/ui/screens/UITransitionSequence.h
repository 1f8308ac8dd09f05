// UITransitionSequence: plays panels one after another, each step begun by a click or tap anywhere, with an
// optional skip button that ends the whole sequence at once; the caller's action runs when it has ended.
// It is a component of its own, not a screen: it never hides its graphics again, the action decides.
#pragma once

#include <functional>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Graphic;
class Renderer;
}  // namespace engine

namespace game {

class UIButtonSimpleAnim;
class UITransitionElement;

class UITransitionSequence : public engine::Component {
public:
    using Callback = std::function<void()>;

    // One step: elements activated and elements deactivated when it begins.
    struct UITransitionSequenceElement {
        std::vector<engine::Ref<UITransitionElement>> activateElements;
        std::vector<engine::Ref<UITransitionElement>> deactivateElements;
    };

    // A release this soon after the pointer left the skip button still counts as a skip (real seconds).
    static constexpr float kSkipGraceSeconds = 0.2f;

    std::vector<UITransitionSequenceElement> sequence;
    std::vector<engine::Ref<engine::Graphic>> graphics;
    std::vector<engine::Ref<engine::Renderer>> renders;
    std::vector<engine::Ref<UITransitionElement>> elements;
    engine::Ref<UIButtonSimpleAnim> skipIntroButton;
    // Shows the skip button; the first click brings it up.
    engine::Ref<UITransitionElement> skipIntroTransition;

    void Awake() override;
    virtual void SetGraphicsEnabled(bool on);
    // Shows the first page without waiting for a click (before the sequence is started).
    void ActivateFirstPanel();
    // Starts the sequence; the action (may be empty) runs when it ends, by its last click or a skip.
    void Activate(Callback onCompleteAction);

    int currentStep() const { return stepIndex; }
    bool isRunning() const { return running; }
    bool skipActive() const { return pSkipActive; }

private:
    engine::Routine SequenceRoutine(Callback onCompleteAction);
    void BeginStep(int index);
    bool SkipCounts() const;

    bool pSkipActive = false;
    // The skip button was pressed by a key or the pad (its focus gives no pointer release).
    bool skipPressed = false;
    // Real time, so that a pause does not keep the skip window open.
    double lastSkipActiveTime = -1.0;
    int stepIndex = 0;
    bool running = false;
};

}  // namespace game

VQZ_STRUCT(game::UITransitionSequence::UITransitionSequenceElement, activateElements, deactivateElements)
