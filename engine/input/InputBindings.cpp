// Reading the bindings file.
#include "engine/input/InputBindings.h"

#include "engine/content/Assets.h"
#include "engine/content/JsonHelpers.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Kept identical to data/Input/Bindings.json, so a game without its data folder still plays.
constexpr const char* kBuiltIn = R"({"inputs": [
 {"name": "Submit", "keys": ["Return", "KeypadEnter", "Space"]},
 {"name": "Cancel", "keys": ["Escape", "Backspace"]},
 {"name": "End Turn", "keys": ["E"]},
 {"name": "Power 1", "keys": ["Alpha1", "Keypad1"]},
 {"name": "Power 2", "keys": ["Alpha2", "Keypad2"]},
 {"name": "Power 3", "keys": ["Alpha3", "Keypad3"]},
 {"name": "Power 4", "keys": ["Alpha4", "Keypad4"]},
 {"name": "Justice Power", "keys": ["Alpha5", "Keypad5", "J"]},
 {"name": "Horizontal", "negative": ["LeftArrow", "A"], "positive": ["RightArrow", "D"]},
 {"name": "Vertical", "negative": ["DownArrow", "S"], "positive": ["UpArrow", "W"]},
 {"name": "Mouse X", "mouseAxis": "X", "sensitivity": 0.1},
 {"name": "Mouse Y", "mouseAxis": "Y", "sensitivity": 0.1},
 {"name": "Mouse ScrollWheel", "mouseAxis": "Wheel", "sensitivity": 0.1},
 {"name": "Joystick Horizontal", "padAxis": "LeftX"},
 {"name": "Joystick Vertical", "padAxis": "LeftY"},
 {"name": "DPad Horizontal", "negative": ["Comma"], "positive": ["Period"], "padNegative": ["DPadLeft"], "padPositive": ["DPadRight"], "gravity": 1000, "sensitivity": 1000},
 {"name": "DPad Vertical", "padNegative": ["DPadDown"], "padPositive": ["DPadUp"], "gravity": 1000, "sensitivity": 1000},
 {"name": "Arrows Horizontal", "negative": ["LeftArrow"], "positive": ["RightArrow"], "gravity": 1000, "sensitivity": 1000},
 {"name": "Arrows Vertical", "negative": ["DownArrow"], "positive": ["UpArrow"], "gravity": 1000, "sensitivity": 1000},
 {"name": "Next", "keys": ["Tab"]},
 {"name": "GamePad A", "pad": ["A"]},
 {"name": "GamePad B", "pad": ["B"]},
 {"name": "GamePad X", "pad": ["X"]},
 {"name": "GamePad Y", "pad": ["Y"]},
 {"name": "GamePad Home", "pad": ["Back", "Guide"], "keys": ["I"]},
 {"name": "GamePad Options", "pad": ["Start"]},
 {"name": "GamePad BumperL", "pad": ["LeftShoulder"], "keys": ["PageUp"]},
 {"name": "GamePad BumperR", "pad": ["RightShoulder"], "keys": ["PageDown"]},
 {"name": "Fire1", "mouse": [0], "keys": ["LeftControl"]},
 {"name": "Fire2", "mouse": [1], "keys": ["LeftAlt"]}
]})";

// Appends to `out` without clearing it, which lets Parse gather two keys into one list. A missing
// key is no error, and only a value that is not a list gives false. Bad entries are logged and
// passed over: ["E", "Foo"] adds E and reports Foo, if Foo is no name of E's enum.
template <typename E>
bool ReadNames(const JsonHelpers::Value& entry, const char* key, std::vector<E>& out,
               const std::string& where) {
    if (!entry.contains(key)) return true;
    const auto& list = entry[key];
    if (!list.is_array()) {
        Log::Error("{}: '{}' must be a list of names", where, key);
        return false;
    }
    for (const auto& n : list) {
        if (!n.is_string()) {
            Log::Error("{}: '{}' must hold names", where, key);
            continue;
        }
        if (auto v = EnumParse<E>(n.get<std::string>())) {
            out.push_back(*v);
        } else {
            Log::Error("{}: '{}' names an unknown key or button '{}'", where, key, n.get<std::string>());
        }
    }
    return true;
}

}  // namespace

// Gives false only when the text as a whole has the wrong shape, and `out` is then untouched. Bad
// entries are logged and dropped but the result stays true, so an empty "inputs" list is a success
// with no bindings.
bool InputBindings::Parse(std::string_view text, std::string_view context, InputBindings& out) {
    auto j = JsonHelpers::Parse(text, context);
    if (!j || !j->is_object() || !j->contains("inputs") || !(*j)["inputs"].is_array()) {
        if (j) Log::Error("{}: expected {{\"inputs\": [...]}}", context);
        return false;
    }
    out.bindings.clear();
    int index = 0;
    for (const auto& e : (*j)["inputs"]) {
        // The index advances before any entry can be skipped, so the logged number is the position
        // in the file: the third entry is inputs[2] even if the first two were dropped.
        std::string where = std::string(context) + " inputs[" + std::to_string(index++) + "]";
        if (!e.is_object()) {
            Log::Error("{}: expected an object", where);
            continue;
        }
        InputBinding b;
        // The name is required because Find has nothing else to look a binding up by.
        if (!JsonHelpers::Read(e, "name", b.name, where) || b.name.empty()) {
            Log::Error("{}: has no name; skipped", where);
            continue;
        }
        where += " (" + b.name + ")";
        // "keys" and "positive" fill the same list, as do "pad" and "padPositive" below. A plain
        // button is thus a binding with only a positive side, while "Horizontal" gets D as
        // positive and A as negative. The results are ignored, so one bad list does not cost the
        // binding its other inputs.
        ReadNames(e, "keys", b.positiveKeys, where);
        ReadNames(e, "positive", b.positiveKeys, where);
        ReadNames(e, "negative", b.negativeKeys, where);
        ReadNames(e, "pad", b.positivePad, where);
        ReadNames(e, "padPositive", b.positivePad, where);
        ReadNames(e, "padNegative", b.negativePad, where);
        if (e.contains("mouse") && e["mouse"].is_array()) {
            for (const auto& m : e["mouse"]) {
                // The type test comes first, so only integers are converted and compared with the
                // range.
                if (m.is_number_integer() && m.get<int>() >= 0 && m.get<int>() < kMouseButtonCount)
                    b.mouseButtons.push_back(m.get<int>());
                else
                    Log::Error("{}: 'mouse' holds button numbers 0 to {}", where, kMouseButtonCount - 1);
            }
        }
        // Shared by both axis reads; each uses it only after its own Read succeeded, so a
        // controller axis name is not taken for a mouse axis.
        std::string name;
        if (JsonHelpers::Read(e, "padAxis", name, where)) {
            if (auto a = EnumParse<PadAxis>(name)) {
                b.hasPadAxis = true;
                b.padAxis = *a;
            } else {
                Log::Error("{}: unknown controller axis '{}'", where, name);
            }
        }
        if (JsonHelpers::Read(e, "mouseAxis", name, where)) {
            if (auto a = EnumParse<MouseAxis>(name)) {
                b.mouseAxis = *a;
            } else {
                Log::Error("{}: unknown mouse axis '{}' (X, Y or Wheel)", where, name);
            }
        }
        // These settings are optional: the results are ignored, and a failed read does not drop
        // the binding.
        JsonHelpers::Read(e, "invert", b.invert, where);
        JsonHelpers::Read(e, "sensitivity", b.sensitivity, where);
        JsonHelpers::Read(e, "gravity", b.gravity, where);
        JsonHelpers::Read(e, "dead", b.dead, where);
        JsonHelpers::Read(e, "snap", b.snap, where);
        out.bindings.push_back(std::move(b));
    }
    return true;
}

InputBindings InputBindings::BuiltIn() {
    InputBindings b;
    Parse(kBuiltIn, "built-in bindings", b);
    return b;
}

// Takes the path without its extension. The fallback replaces the whole set: a readable file that
// lacks an input does not get it from the built-in bindings.
InputBindings InputBindings::Load(std::string_view resourcePath) {
    InputBindings b;
    std::string file = std::string(resourcePath) + ".json";
    if (auto text = Assets::LoadFile(resourcePath, ".json")) {
        if (Parse(*text, file, b)) return b;
        Log::Error("Input bindings '{}' could not be read; using the built-in bindings", file);
    } else {
        Log::Warning("Input bindings '{}' are missing; using the built-in bindings", file);
    }
    return BuiltIn();
}

// Names match exactly, including case, and several bindings may share one; they come back in file
// order, and an unknown name gives an empty list. The pointers lead into this object's own list,
// so they hold only while it lives and the list is not changed, as Parse would do.
std::vector<const InputBinding*> InputBindings::Find(std::string_view name) const {
    std::vector<const InputBinding*> out;
    for (const auto& b : bindings)
        if (b.name == name) out.push_back(&b);
    return out;
}

}  // namespace engine
