// UISkipLevel: opening the dialog and answering it.
#include "hud/UISkipLevel.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "hud/UICardPanel.h"

namespace game {

void UISkipLevel::Activate(Callback yesCallback, Callback noCallback) {
    onYes = std::move(yesCallback);
    onNo = std::move(noCallback);
    activated = true;
    if (UICardPanel* panel = GetComponent<UICardPanel>()) panel->Show("", "");
}

void UISkipLevel::Answer(bool yes) {
    if (!activated) return;
    activated = false;
    if (UICardPanel* panel = GetComponent<UICardPanel>()) panel->Hide();
    // Moved out first: a callback may open the dialog again.
    Callback callback = std::move(yes ? onYes : onNo);
    onYes = onNo = nullptr;
    if (callback) callback();
}

void UISkipLevel::Yes() {
    Answer(true);
}

void UISkipLevel::No() {
    Answer(false);
}

VQZ_COMPONENT(UISkipLevel, engine::Component) {
    r.Operation("Yes", &UISkipLevel::Yes);
    r.Operation("No", &UISkipLevel::No);
}

}  // namespace game
