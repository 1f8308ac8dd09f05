// InputBindings: the named inputs ("Submit", "Horizontal", "GamePad A", ...) and the keys, mouse buttons,
// mouse axes and controller buttons and axes each one is bound to, read from data/Input/Bindings.json.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

VQZ_ENUM(MouseAxis, None, X, Y, Wheel)

struct InputBinding {
    std::string name;
    // Buttons: "keys"/"mouse"/"pad" count as positive; axes add "negative"/"padNegative".
    std::vector<KeyCode> positiveKeys, negativeKeys;
    std::vector<int> mouseButtons;
    std::vector<PadButton> positivePad, negativePad;
    bool hasPadAxis = false;
    PadAxis padAxis = PadAxis::LeftX;
    bool invert = false;
    MouseAxis mouseAxis = MouseAxis::None;
    float sensitivity = 3;  // keyboard axes: units per second towards the pressed direction; mouse: scale
    float gravity = 3;      // keyboard axes: units per second back to 0 when released
    float dead = 0.19f;     // controller axis values below this count as 0
    bool snap = true;       // pressing the opposite direction jumps to 0 first
};

class InputBindings {
public:
    // Reads the file; problems are logged with the file and entry, and bad entries are skipped. A missing
    // or broken file gives the built-in bindings (the same as the shipped file).
    static InputBindings Load(std::string_view resourcePath = "Input/Bindings");
    static InputBindings BuiltIn();
    static bool Parse(std::string_view text, std::string_view context, InputBindings& out);

    // Every binding with this name (several entries of one name combine, e.g. keyboard and pad).
    std::vector<const InputBinding*> Find(std::string_view name) const;
    bool Has(std::string_view name) const { return !Find(name).empty(); }
    std::vector<InputBinding> bindings;
};

}  // namespace engine
