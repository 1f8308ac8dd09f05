// InputFieldHelper: the placeholder and caret on focus and blur.
#include "ui/screens/InputFieldHelper.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

// Polls the input field once a frame and turns a change of focus into one call of OnSelect or
// OnDeselect. Both work on the field cached in Awake and share placeHolderText, which keeps the
// placeholder's words while the field has the focus.
void InputFieldHelper::Awake() {
    field = gameObject()->GetComponent<engine::InputField>();
    if (engine::InputField* f = field.get())
        if (engine::Text* p = f->placeholder.get()) placeHolderText = p->text();
}

void InputFieldHelper::Update() {
    engine::InputField* f = field.get();
    const bool focused = f && f->isFocused();
    // Only a change passes, so the handlers don't run again on every frame of a held focus.
    if (focused == wasFocused) return;
    wasFocused = focused;
    if (focused)
        OnSelect();
    else
        OnDeselect();
}

void InputFieldHelper::OnSelect() {
    engine::InputField* f = field.get();
    if (!f) return;
    if (engine::Text* p = f->placeholder.get()) {
        // Taken again here: a localised placeholder gets its words after this helper's creation, and again
        // when the language changes.
        if (!p->text().empty()) placeHolderText = p->text();
        // The words have to be saved before this call replaces them, since OnDeselect restores
        // them from the copy.
        p->SetText("");
    }
    // The caret is found by name among the direct children; the first match is placed, keeping its
    // x, and without a match nothing happens.
    for (int i = 0; i < transform().childCount(); ++i) {
        engine::SceneObject* child = transform().GetChild(i)->gameObject();
        if (child->name.find("Input Caret") == std::string::npos) continue;
        child->transform().SetLocalPosition({child->transform().localPosition().x, yPosition, 0});
        if (auto* r = child->GetComponent<engine::RectTransform>()) r->SetSizeDelta({xSize, ySize});
        break;
    }
}

void InputFieldHelper::OnDeselect() {
    engine::InputField* f = field.get();
    // A field with text in it needs no placeholder, so the words stay away.
    if (!f || !f->text().empty()) return;
    if (engine::Text* p = f->placeholder.get()) p->SetText(placeHolderText);
}

VQZ_COMPONENT(InputFieldHelper, engine::Component) {
    VQZ_FIELDS(r, yPosition, ySize, xSize);
    r.Operation("OnSelect", &InputFieldHelper::OnSelect);
    r.Operation("OnDeselect", &InputFieldHelper::OnDeselect);
}

}  // namespace game
