// UITransitionGroup: a part of a screen that can show and hide by itself, with its own delays. To its screen
// it is a plain element (only marked active or inactive); ActivateGroup and DeactivateGroup, bound to
// controls in templates, run its own small show and hide.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/screens/UITransition.h"
#include "ui/screens/UITransitionElement.h"

namespace engine {
class Graphic;
class Renderer;
}  // namespace engine

namespace game {

class UITransitionGroup : public UITransitionElement {
public:
    using State = UITransition::State;

    State state = State::Off;
    // Real seconds before the group's own show and hide act.
    float activateDelay = 0.0f;
    float deactivateDelay = 0.0f;
    // Gathered at Init from the group's object and its active descendants, the group itself included.
    std::vector<engine::Ref<UITransitionElement>> elements;
    std::vector<engine::Ref<engine::Graphic>> graphics;
    std::vector<engine::Ref<engine::Renderer>> renders;

    // Gathers the parts; unlike a screen it leaves the graphics as they are.
    void Init(UITransition* parent) override;
    void ActivateGroup();
    void DeactivateGroup();
    // With true the screen skips the whole group when it activates, and ActivateGroup does nothing.
    void SetSkipActivateForGroup(bool doSkipActivate);
    virtual void SetGraphicsEnabled(bool on);
    State currentState() const { return state; }

private:
    engine::Routine GroupActivateRoutine();
    engine::Routine GroupDeactivateRoutine();
    bool AnyElementInTransition() const;
};

}  // namespace game
