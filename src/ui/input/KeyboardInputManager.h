// KeyboardInputManager: lets keys press on-screen buttons. Each named key input is mapped to a list of
// buttons in priority order, and the first of them that is on screen is clicked; the arrow keys have lists
// of their own. A frame in which a pad button went down belongs to the pad, and a conversation takes only
// "Submit" and "Cancel".
#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class UIButtonSimple;

namespace keyboard_input_detail {
VQZ_ENUM(KeyboardInputType, Submit = 0, Cancel = 1, EndTurn = 2, Power1 = 3, Power2 = 4, Power3 = 5,
         Power4 = 6, JusticePower = 7)
}

class KeyboardInputManager : public engine::Component, public engine::SceneSingleton<KeyboardInputManager> {
public:
    using KeyboardInputType = keyboard_input_detail::KeyboardInputType;

    struct ButtonMapping {
        KeyboardInputType key = KeyboardInputType::Submit;
        // The input name, filled in at creation from the key.
        std::string id;
        std::vector<engine::Ref<UIButtonSimple>> buttons;
    };

    std::vector<ButtonMapping> buttonMappings;
    std::vector<engine::Ref<UIButtonSimple>> leftButtonMappings;
    std::vector<engine::Ref<UIButtonSimple>> rightButtonMappings;
    std::vector<engine::Ref<UIButtonSimple>> upButtonMappings;
    std::vector<engine::Ref<UIButtonSimple>> downButtonMappings;

    void Awake() override;
    void OnEnable() override { RegisterInstance(this); }
    void OnDisable() override { ClearInstance(this); }
    void Update() override;

    static std::string GetInputID(KeyboardInputType type);
    void AddToMapping(KeyboardInputType key, UIButtonSimple* button, bool addToFront = false);
    // Clicks the button on the player's behalf when it is on screen; false when it is not there to click.
    static bool TriggerButton(UIButtonSimple* button);

private:
    static bool TryList(const std::vector<engine::Ref<UIButtonSimple>>& buttons);
};

}  // namespace game
