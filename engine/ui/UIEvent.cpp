// Template bindings of UI callbacks: reading them and calling the named operations.
#include "engine/ui/UIEvent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace ui_event_detail {
// Reads callback bindings from JSON and calls the operation each one names on its target
// component. Read fills target, operation and argument; CallBinding later uses them, passing the
// fixed argument if there is one and otherwise the value supplied by the control.
void CallBinding(const UIEventBinding& b, const OperationArg& dynamicArg) {
    // A binding without an operation was reported when it was read.
    if (b.operation.empty()) return;
    Component* target = b.target.get();
    if (!target) {
        Log::Warning("UI binding to '{}' has no target (missing or destroyed); nothing called", b.operation);
        return;
    }
    const bool fixed = !std::holds_alternative<std::monostate>(b.argument);
    CallOperation(*target, b.operation, fixed ? b.argument : dynamicArg);
}
}  // namespace ui_event_detail

bool FieldCodec<UIEventBinding>::Read(const Json& j, UIEventBinding& out, ReadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error(
            "expected a binding {\"target\": {\"ref\": ...}, \"operation\": name, \"argument\": value}");
        return false;
    }
    std::string base = ctx.field;
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        // Extends the field path so that errors name the exact key; the plain path is put back
        // after the loop.
        ctx.field = base + "." + key;
        if (key == "target") {
            // Read stands before ok, so later keys are still read and reported after an earlier
            // failure.
            ok = FieldCodec<Ref<Component>>::Read(it.value(), out.target, ctx) && ok;
        } else if (key == "operation") {
            ok = FieldCodec<std::string>::Read(it.value(), out.operation, ctx) && ok;
        } else if (key == "argument") {
            const Json& v = it.value();
            // The integer test must precede the general number test, which also accepts integers:
            // 5 becomes an int, 5.0 a float. Null means no fixed argument.
            if (v.is_boolean())
                out.argument = v.get<bool>();
            else if (v.is_number_integer())
                out.argument = v.get<int>();
            else if (v.is_number())
                out.argument = v.get<float>();
            else if (v.is_string())
                out.argument = v.get<std::string>();
            else if (v.is_null())
                out.argument = std::monostate{};
            else {
                ctx.Error("expected a number, text or true/false");
                ok = false;
            }
        } else {
            ctx.Error("has no field '" + key + "'");
        }
    }
    ctx.field = base;
    // Checked after the loop because the keys may come in any order.
    if (out.operation.empty()) {
        ctx.Error("binding names no operation");
        ok = false;
    }
    return ok;
}

}  // namespace engine
