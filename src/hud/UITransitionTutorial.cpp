// UITransitionTutorial: the text screen's text and opening.
#include "hud/UITransitionTutorial.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {

// Looks up a text among its children on Awake; ShowText then fills it and opens the screen.
void UITransitionTutorial::Awake() {
    UITransition::Awake();
    t = gameObject()->GetComponentInChildren<engine::Text>(true);
}

void UITransitionTutorial::ShowText(const std::string& content) {
    // Written before opening, so the screen never appears with the previous text.
    if (engine::Text* text = t.get()) text->SetText(content);
    Activate();
}

VQZ_COMPONENT(UITransitionTutorial, UITransition) {}

}  // namespace game
