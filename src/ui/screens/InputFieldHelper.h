// InputFieldHelper: the caret and placeholder of a text input field: the placeholder clears while the field
// has the focus and comes back when it is left empty; the caret object is placed and sized.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class InputField;
}

namespace game {

class InputFieldHelper : public engine::Component {
public:
    float yPosition = 0.0f;
    float ySize = 10.0f;
    float xSize = 10.0f;

    void Awake() override;
    // The field's focus changes arrive here (the toolkit raises no select events of its own).
    void Update() override;
    void OnSelect();
    void OnDeselect();

private:
    engine::Ref<engine::InputField> field;
    std::string placeHolderText;
    bool wasFocused = false;
};

}  // namespace game
