// UILowerDifficulty: opening the dialog, the choice of the lower difficulty and closing.
#include "hud/UILowerDifficulty.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "hud/UICardPanel.h"
#include "save/SaveControl.h"

namespace game {

void UILowerDifficulty::Activate(Callback callback) {
    onClosed = std::move(callback);
    activated = true;
    if (UICardPanel* panel = GetComponent<UICardPanel>()) panel->Show("", "");
}

void UILowerDifficulty::Close() {
    if (!activated) return;
    activated = false;
    if (UICardPanel* panel = GetComponent<UICardPanel>()) panel->Hide();
    Callback callback = std::move(onClosed);
    onClosed = nullptr;
    if (callback) callback();
}

void UILowerDifficulty::Yes() {
    if (!activated) return;
    // The difficulty chooser of the options screens replaces this once it exists; the choice it offers
    // from here is the one difficulty below Normal.
    if (SaveControl* save = SaveControl::instance()) save->SetDifficulty(SaveControl::Difficulty::Easy);
    Close();
}

void UILowerDifficulty::No() {
    Close();
}

VQZ_COMPONENT(UILowerDifficulty, engine::Component) {
    r.Operation("Yes", &UILowerDifficulty::Yes);
    r.Operation("No", &UILowerDifficulty::No);
}

}  // namespace game
