// InputField: a one-line text box: while it has the keyboard focus it takes the typed characters (the
// frame's text input), Backspace removes the last character, Return raises onSubmit. What it shows is the
// typed text as plain text (never read as markup) or, while empty, its placeholder.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class Text;

class InputField : public Component {
public:
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    // Characters (not bytes) at most; 0 for no limit.
    int characterLimit = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;

    void Awake() override;
    void Update() override;

    const std::string& text() const { return value; }
    void SetText(std::string newText);
    bool isFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // The number of characters (UTF-8 code points) of a text.
    static size_t CharacterCount(const std::string& text);

private:
    void Show();
    std::string value;
    bool focused = false;
};

}  // namespace engine
