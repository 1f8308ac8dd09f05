// InputField: typing, deleting and submitting a line of text.
#include "engine/ui/InputField.h"

#include "engine/content/Reflection.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Edits one line of UTF-8 text while the field has the focus. Update applies the frame's typing
// and Backspace to a copy and hands it to SetText, which strips, cuts, stores, shows and announces
// it, so typed and assigned text obey the same rules. Characters are counted by skipping
// continuation bytes, those of the form 10xxxxxx.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Drops control characters (new lines, tabs, escapes): a line of text holds printable characters only.
std::string Printable(const std::string& typed) {
    std::string out;
    for (unsigned char c : typed)
        if (c >= 0x20 && c != 0x7F) out.push_back(static_cast<char>(c));
    return out;
}
}  // namespace

size_t InputField::CharacterCount(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if (!IsContinuation(c)) ++n;
    return n;
}

void InputField::Awake() {
    if (Text* t = textComponent.get()) t->SetSupportRichText(false);
    Show();
}

void InputField::SetText(std::string newText) {
    newText = Printable(newText);
    if (characterLimit > 0) {
        // Cut at a character boundary.
        size_t count = 0, i = 0;
        // With a limit of 2, the bytes 61 C3 A9 62 pass the limit at 62, so i stops at 3 and the
        // two-byte character stays whole.
        for (; i < newText.size(); ++i) {
            if (!IsContinuation(static_cast<unsigned char>(newText[i])) &&
                ++count > static_cast<size_t>(characterLimit))
                break;
        }
        newText.resize(i);
    }
    // Update calls this on every focused frame, so an unchanged text must stop here or
    // onValueChanged would be raised continually.
    if (newText == value) return;
    value = std::move(newText);
    Show();
    onValueChanged.Invoke(value);
}

void InputField::ActivateInputField() {
    focused = true;
}
void InputField::DeactivateInputField() {
    focused = false;
}

void InputField::Update() {
    if (!focused) return;
    std::string next = value;
    const std::string typed = Input::inputString();
    if (!typed.empty()) next += typed;
    if (Input::GetKeyDown(KeyCode::Backspace) && !next.empty()) {
        size_t end = next.size();
        // Steps back past continuation bytes to the lead byte, so a multi-byte character goes as a
        // whole.
        do {
            --end;
        } while (end > 0 && IsContinuation(static_cast<unsigned char>(next[end])));
        next.resize(end);
    }
    SetText(next);
    // Comes after SetText, so listeners receive the stripped and limited text.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) onSubmit.Invoke(value);
}

void InputField::Show() {
    if (Text* t = textComponent.get()) {
        t->SetSupportRichText(false);
        t->SetText(value);
    }
    if (Text* p = placeholder.get()) p->SetEnabled(value.empty());
}

VQZ_COMPONENT(InputField, Component) {
    VQZ_FIELDS(r, textComponent, placeholder, characterLimit);
}

}  // namespace engine
