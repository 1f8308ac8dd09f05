// The options screen's help panel.
#include "frontend/UITransitionOptionsHelp.h"

#include "engine/content/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "ui/screens/UIButtonSimple.h"

namespace game {

// ShowMessage fills both texts before it opens the panel, and the dismiss button, hooked up in
// Awake, closes it again. The enabled panel keeps itself in a static pointer, which instance()
// prefers to a search of the scene; with no such panel and no world it returns null.
VQZ_COMPONENT(UITransitionOptionsHelp, UITransition) {
    VQZ_FIELDS(r, title, body, dismissButton);
    r.Operation("ClickDismiss", &UITransitionOptionsHelp::ClickDismiss);
}

UITransitionOptionsHelp* UITransitionOptionsHelp::instance() {
    if (current) return current;
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->FindObjectOfType<UITransitionOptionsHelp>(true) : nullptr;
}

void UITransitionOptionsHelp::Awake() {
    UITransition::Awake();
    if (UIButtonSimple* dismiss = dismissButton.get())
        dismiss->clickEvents.Add(this, &UITransitionOptionsHelp::ClickDismiss);
}

void UITransitionOptionsHelp::OnEnable() {
    UITransition::OnEnable();
    current = this;
}

void UITransitionOptionsHelp::OnDisable() {
    // Cleared only while it still names this panel: if another one was enabled in the meantime,
    // that one stays current.
    if (current == this) current = nullptr;
    UITransition::OnDisable();
}

void UITransitionOptionsHelp::ShowMessage(const std::string& titleText, const std::string& bodyText) {
    if (engine::Text* t = title.get()) t->SetText(titleText);
    if (engine::Text* b = body.get()) b->SetText(bodyText);
    Activate();
}

void UITransitionOptionsHelp::ClickDismiss() {
    if (isActivated()) Deactivate();
}

}  // namespace game
