// UITransition: the life every screen, panel, card and pop-up of the game shares: hidden at creation, then
// Activate shows its graphics and plays its elements' "on" animations, Deactivate plays their "off"
// animations and hides the graphics. Four states record where it is; completeEvents tells when a show or
// a hide has finished. All its timing is real time, so screens work while the game is paused.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Graphic;
class Renderer;
}  // namespace engine

namespace game {

class UITransitionElement;

namespace ui_transition_detail {
VQZ_ENUM(State, Off = 0, TransitionOn = 1, On = 2, TransitionOff = 3)
VQZ_ENUM(CompletionType, CompletedActivate = 0, CompletedDeactivate = 1)
}  // namespace ui_transition_detail

class UITransition : public engine::Component {
public:
    using State = ui_transition_detail::State;
    using CompletionType = ui_transition_detail::CompletionType;
    using UITransitionComplete = engine::Event<CompletionType>;

    // Graphics and renderers on objects with this tag keep whatever enabled flag they are given.
    static constexpr const char* kIgnoreTag = "Ignore";

    State state = State::Off;
    // Real seconds between Activate (or Deactivate) and the start of the element animations.
    float activateDelay = 0.0f;
    float deactivateDelay = 0.0f;
    // Gathered at creation from the object and its active descendants, in hierarchy order.
    std::vector<engine::Ref<UITransitionElement>> elements;
    std::vector<engine::Ref<engine::Graphic>> graphics;
    std::vector<engine::Ref<engine::Renderer>> renders;
    bool resetBackToDefaultPosition = false;
    engine::Vec3 defaultLocalPosition;
    // Sound groups played by Activate and Deactivate; empty plays nothing.
    std::string sfxActivate;
    std::string sfxDeactivate;
    // Subscribers may remove themselves while it runs; the change applies to the next completion.
    UITransitionComplete completeEvents;

    // The creation hook: bootstrappers, then the elements' Init, then the screen starts hidden. A subclass
    // that overrides it calls this first.
    void Awake() override;

    // Every call plays its sound and starts a new routine; a newer call takes the state over and older
    // routines end at their next step. Ignored, with a warning, while the screen's object is inactive.
    virtual void Activate();
    // The same for closing. On an inactive object the screen closes at once (it cannot animate there).
    virtual void Deactivate();
    virtual void OnCompleteOn();
    virtual void OnCompleteOff();
    // Sets the enabled flag of every gathered graphic and renderer that still exists and is not tagged
    // "Ignore".
    virtual void SetGraphicsEnabled(bool on);
    // Screens driven by a gamepad override both and call them themselves; taking the focus first loses it,
    // so that no handler is ever subscribed twice.
    virtual void TakeGamepadFocus();
    virtual void LoseGamepadFocus() {}

    // Gathers the graphics and renderers again (for children added at run time); changes no enabled flag
    // and leaves the elements alone.
    void RebuildRenderReferences();

    bool isActivated() const { return state == State::TransitionOn || state == State::On; }
    State currentState() const { return state; }

protected:
    // Whether the last SetGraphicsEnabled showed the graphics (for subclasses that switch parts on later).
    bool graphicsShown() const { return graphicsEnabled; }

private:
    engine::Routine ActivateRoutine();
    engine::Routine DeactivateRoutine();
    // Whether an element on an active object is still animating.
    bool AnyElementInTransition() const;

    bool graphicsEnabled = true;
};

}  // namespace game
