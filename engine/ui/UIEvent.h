// UIEvent: the callback list of a UI control (a button's onClick, a slider's onValueChanged). It holds the
// bindings loaded from templates, each naming a target component, one of its registered operations and an
// optional fixed argument, and listeners added by code. Invoking calls the bindings, then the listeners.
//   "onClick": [ { "target": {"ref": "Panel#ShopScreen"}, "operation": "Close" },
//                { "target": {"ref": "#Counter"}, "operation": "Add", "argument": 5 } ]
// A binding without an argument passes the control's own value (a toggle's state, a slider's value).
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

struct UIEventBinding {
    Ref<Component> target;
    std::string operation;
    OperationArg argument;  // none: pass the control's value
};

namespace ui_event_detail {
// Calls one binding; a missing target or operation is logged with the control's name.
void CallBinding(const UIEventBinding& binding, const OperationArg& dynamicArg);

template <typename T>
OperationArg ToArg(const T& v) {
    if constexpr (std::is_same_v<T, bool>)
        return v;
    else if constexpr (std::is_integral_v<T>)
        return static_cast<int>(v);
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<float>(v);
    else if constexpr (std::is_convertible_v<T, std::string>)
        return std::string(v);
    else
        return std::monostate{};
}
}  // namespace ui_event_detail

template <typename... Args>
class UIEvent {
public:
    std::vector<UIEventBinding> bindings;

    HandlerId AddListener(std::function<void(Args...)> fn) { return runtime.Add(std::move(fn)); }
    HandlerId AddListener(const Object* owner, std::function<void(Args...)> fn) {
        return runtime.Add(owner, std::move(fn));
    }
    bool RemoveListener(HandlerId id) { return runtime.Remove(id); }
    // Removes the listeners added by code; the bindings from the template stay.
    void RemoveAllListeners() { runtime.Clear(); }
    int listenerCount() const { return runtime.Count(); }

    void Invoke(Args... args) const {
        OperationArg dynamicArg;
        if constexpr (sizeof...(Args) == 1) ((dynamicArg = ui_event_detail::ToArg(args)), ...);
        auto snapshot = bindings;
        for (const UIEventBinding& b : snapshot) ui_event_detail::CallBinding(b, dynamicArg);
        runtime.Invoke(args...);
    }

    // Code listeners are not copied with a template: a copy starts with the bindings only.
    UIEvent() = default;
    UIEvent(const UIEvent& o) : bindings(o.bindings) {}
    UIEvent& operator=(const UIEvent& o) {
        bindings = o.bindings;
        return *this;
    }

private:
    Event<Args...> runtime;
};

template <>
struct FieldCodec<UIEventBinding> {
    static bool Read(const Json& j, UIEventBinding& out, ReadContext& ctx);
    static void Remap(UIEventBinding& b, const RefRemap& r) {
        FieldCodec<Ref<Component>>::Remap(b.target, r);
    }
};

template <typename... Args>
struct FieldCodec<UIEvent<Args...>> {
    static bool Read(const Json& j, UIEvent<Args...>& out, ReadContext& ctx) {
        return FieldCodec<std::vector<UIEventBinding>>::Read(j, out.bindings, ctx);
    }
    static void Remap(UIEvent<Args...>& e, const RefRemap& r) {
        FieldCodec<std::vector<UIEventBinding>>::Remap(e.bindings, r);
    }
};

}  // namespace engine
