// InputFixture: a headless world with the menu input managers of a scene (the input-method detector, the
// menu gamepad manager and the keyboard manager) and helpers that make on-screen buttons and press keys
// and pad buttons for one frame, as a player would.
#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "ui/input/GamepadInputManagerMap.h"
#include "ui/input/InputMethodDetector.h"
#include "ui/input/KeyboardInputManager.h"
#include "ui/screens/ScreenFixture.h"
#include "ui/screens/UIButtonSimpleAnim.h"

namespace testing_support {

class InputFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        input = engine::SceneObject::Create("Input");
        pad = input->AddComponent<game::GamepadInputManagerMap>();
        keys = input->AddComponent<game::KeyboardInputManager>();
        Step();
    }
    void AddDetector() { detector = input->AddComponent<game::InputMethodDetector>(); }

    // A visible button (an enabled image on an active object) that counts its clicks.
    game::UIButtonSimpleAnim* MakeButton(const std::string& name, int* clicks,
                                         engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = engine::SceneObject::Create(name, parent);
        o->AddComponent<engine::Image>();
        auto* b = o->AddComponent<game::UIButtonSimpleAnim>();
        if (clicks) b->clickEvents.Add([clicks] { ++*clicks; });
        return b;
    }
    // Held for one frame: axes read their raw value from keys held, which a tap within a frame is not.
    void Press(engine::KeyCode key) {
        engine::ScriptedInput::KeyDown(key);
        Step();
        engine::ScriptedInput::KeyUp(key);
        Step();
    }
    void Tap(engine::KeyCode key) {
        engine::ScriptedInput::KeyTap(key);
        Step();
    }
    void PadTap(engine::PadButton button) {
        engine::ScriptedInput::PadDown(button);
        Step();
        engine::ScriptedInput::PadUp(button);
        Step();
    }

    engine::SceneObject* input = nullptr;
    game::GamepadInputManagerMap* pad = nullptr;
    game::KeyboardInputManager* keys = nullptr;
    game::InputMethodDetector* detector = nullptr;
};

}  // namespace testing_support
