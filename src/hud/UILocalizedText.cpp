// UILocalizedText: the term's text into the object's text.
#include "hud/UILocalizedText.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "ui/input/InputWording.h"

namespace game {

// Writes the wording for a term into whichever text component the object carries, on enabling and
// on each language change until disabled. OnEnable refreshes before it subscribes, so a language
// change missed while inactive is caught up; OnDisable removes the same handler.
void UILocalizedText::OnEnable() {
    Refresh();
    engine::Localization::LanguageChanged().Add(this, &UILocalizedText::Refresh);
}

void UILocalizedText::OnDisable() {
    engine::Localization::LanguageChanged().Remove(this, &UILocalizedText::Refresh);
}

void UILocalizedText::Refresh() {
    // An empty term leaves the existing text alone, without a warning.
    if (term.empty()) return;
    // A canvas text wins when the object has both kinds; the mesh is then left untouched.
    if (engine::Text* text = GetComponent<engine::Text>()) {
        text->SetText(InputWording::Get(term));
        return;
    }
    // A caption drawn over the board rather than on a canvas.
    if (engine::TextMesh* mesh = GetComponent<engine::TextMesh>()) {
        mesh->text = InputWording::Get(term);
        return;
    }
    engine::Log::Warning("UILocalizedText on '{}': no text to fill with '{}'", gameObject()->name, term);
}

VQZ_COMPONENT(UILocalizedText, engine::Component) {
    VQZ_FIELDS(r, term);
}

}  // namespace game
