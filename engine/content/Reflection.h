// The reflection registry: component types with their base, factory, execution order, fields, named
// routines and named operations, and the codecs that read fields from template JSON and copy them.
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/content/Enum.h"
#include "engine/content/ForEachMacro.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

using Json = nlohmann::ordered_json;
class SceneObject;
class TemplateLoader;

// Maps objects of a source tree to their copies while a tree is cloned.
// Kept as one sorted list: copies are made by the thousand (a board's tiles) and each holds only a few
// objects, so a node per entry would cost more than the search.
struct RefRemap {
    void Clear() {
        entries.clear();
        sorted = true;
    }
    void Add(const Object* from, Object* to) {
        if (!entries.empty() && entries.back().first >= from) sorted = false;
        entries.emplace_back(from, to);
    }
    // Sorts what Add gathered; Find needs it after the last Add.
    void Seal() {
        if (!sorted) std::sort(entries.begin(), entries.end(), ByKey);
        sorted = true;
    }
    Object* Find(const Object* o) const {
        auto it = std::lower_bound(entries.begin(), entries.end(), std::pair<const Object*, Object*>(o, nullptr),
                                   ByKey);
        return it != entries.end() && it->first == o ? it->second : nullptr;
    }

private:
    static bool ByKey(const std::pair<const Object*, Object*>& a, const std::pair<const Object*, Object*>& b) {
        return std::less<const Object*>()(a.first, b.first);
    }
    std::vector<std::pair<const Object*, Object*>> entries;
    bool sorted = true;
};

// What a field reader needs: where the value comes from (for messages) and how to resolve references.
struct ReadContext {
    std::string file;   // resource path of the template or scene
    std::string field;  // "Component.field" being read
    TemplateLoader* loader = nullptr;
    // Field reads wait here until the whole tree exists, so that "ref" paths can be resolved; reads run in
    // file order, so a later read of a field replaces an earlier one.
    std::vector<std::pair<std::string, std::function<void(SceneObject* root)>>>* pendingRefs = nullptr;
    // The tree "ref" paths start from; set while the waiting reads run.
    SceneObject* refRoot = nullptr;
    void Error(std::string_view what) const;
};

using OperationArg = std::variant<std::monostate, int, float, std::string, bool>;
using Operation = std::function<void(Component&, const OperationArg&)>;
using RoutineFactory = std::function<Routine(Component&)>;

struct FieldInfo {
    std::string name;
    std::function<bool(Component&, const Json&, ReadContext&)> read;
    std::function<void(Component& dst, const Component& src)> copy;
    std::function<void(Component&, const RefRemap&)> remap;
    // A board copies thousands of components: a field whose value is plain bytes (trivially copyable) can be
    // copied with its neighbours in one move, and a field that can hold no reference needs no remapping.
    // `plainSize` is its size when plain, else 0; `address` finds it in a component of its type.
    size_t plainSize = 0;
    std::function<const void*(const Component&)> address;
    bool holdsRefs = true;
};

struct TypeInfo {
    std::string name;
    std::type_index index = typeid(void);
    std::type_index baseIndex = typeid(void);
    std::function<std::unique_ptr<Component>()> factory;  // empty for abstract types
    int executionOrder = 0;
    std::vector<FieldInfo> fields;
    std::map<std::string, RoutineFactory, std::less<>> routines;
    std::map<std::string, Operation, std::less<>> operations;

    const TypeInfo* base() const;
    // Position in the registry, from 0; the world keeps its lists of live components by it.
    int id = -1;
    // The per-frame hooks (ComponentHooks) the class overrides.
    uint8_t frameHooks = kHookAll;
    // Searches this type, then its bases.
    const FieldInfo* FindField(std::string_view field) const;
    const RoutineFactory* FindRoutine(std::string_view routine) const;
    const Operation* FindOperation(std::string_view operation) const;
    bool IsA(const TypeInfo* other) const;
    // The execution order of the nearest type that declared one.
    int Order() const;
    bool orderDeclared = false;

private:
    mutable const TypeInfo* resolvedBase = nullptr;  // the base, once it has been registered
};

template <typename T>
class TypeBuilderFor;

class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index index);
    template <typename T>
    static const TypeInfo* Find() {
        return Find(std::type_index(typeid(T)));
    }
    static TypeInfo& Add(std::string name, std::type_index index, std::type_index base);
    static std::vector<const TypeInfo*> All();

    template <typename T, typename Base>
    static bool Register(const char* name, void (*define)(TypeBuilderFor<T>&));
};

// ---------------------------------------------------------------------------------------------------
// Field codecs: how a value of each kind is read from JSON, and how references inside it are remapped.

template <typename T, typename = void>
struct FieldCodec;

template <typename T>
struct StructFields {
    static constexpr bool defined = false;
};

bool ReadNumber(const Json& j, double& out, ReadContext& ctx);

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(const Json& j, T& out, ReadContext& ctx) {
        double d;
        if (!ReadNumber(j, d, ctx)) return false;
        // Converting a number outside the target's range is undefined behaviour, so it is refused first.
        if constexpr (std::is_integral_v<T>) {
            if (d != std::trunc(d)) {
                ctx.Error("expected a whole number");
                return false;
            }
            constexpr double lowest = static_cast<double>(std::numeric_limits<T>::min());
            constexpr double pastHighest = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
            if (!(d >= lowest && d < pastHighest)) {
                ctx.Error("is out of range");
                return false;
            }
        } else {
            if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max()))) {
                ctx.Error("is out of range");
                return false;
            }
        }
        out = static_cast<T>(d);
        return true;
    }
    static void Remap(T&, const RefRemap&) {}
};

template <>
struct FieldCodec<bool> {
    static bool Read(const Json& j, bool& out, ReadContext& ctx);
    static void Remap(bool&, const RefRemap&) {}
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const Json& j, std::string& out, ReadContext& ctx);
    static void Remap(std::string&, const RefRemap&) {}
};

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(const Json& j, E& out, ReadContext& ctx) {
        if (j.is_number_integer()) {
            out = static_cast<E>(j.get<int>());
            return true;
        }
        if constexpr (EnumTraits<E>::defined) {
            if (j.is_string()) {
                if (auto v = EnumParse<E>(j.get<std::string>())) {
                    out = *v;
                    return true;
                }
                ctx.Error("unknown enum member '" + j.get<std::string>() + "'");
                return false;
            }
        }
        ctx.Error("expected an enum member name or number");
        return false;
    }
    static void Remap(E&, const RefRemap&) {}
};

#define VQZ_DECLARE_CODEC(Type)                                       \
    template <>                                                       \
    struct FieldCodec<Type> {                                         \
        static bool Read(const Json& j, Type& out, ReadContext& ctx); \
        static void Remap(Type&, const RefRemap&) {}                  \
    };
VQZ_DECLARE_CODEC(Vec2)
VQZ_DECLARE_CODEC(Vec3)
VQZ_DECLARE_CODEC(Vec4)
VQZ_DECLARE_CODEC(Vec2Int)
VQZ_DECLARE_CODEC(Quat)
VQZ_DECLARE_CODEC(Color)
VQZ_DECLARE_CODEC(Rect)
#undef VQZ_DECLARE_CODEC

template <typename T>
struct FieldCodec<std::vector<T>> {
    static bool Read(const Json& j, std::vector<T>& out, ReadContext& ctx) {
        if (!j.is_array()) {
            ctx.Error("expected a list");
            return false;
        }
        out.clear();
        out.reserve(j.size());
        std::string base = ctx.field;
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.field = base + "[" + std::to_string(i) + "]";
            out.emplace_back();
            FieldCodec<T>::Read(j[i], out.back(), ctx);
        }
        ctx.field = base;
        return true;
    }
    static void Remap(std::vector<T>& v, const RefRemap& r) {
        for (auto& e : v) FieldCodec<T>::Remap(e, r);
    }
};

template <typename T>
struct FieldCodec<std::map<std::string, T>> {
    static bool Read(const Json& j, std::map<std::string, T>& out, ReadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error("expected an object");
            return false;
        }
        out.clear();
        std::string base = ctx.field;
        for (auto it = j.begin(); it != j.end(); ++it) {
            ctx.field = base + "." + it.key();
            FieldCodec<T>::Read(it.value(), out[it.key()], ctx);
        }
        ctx.field = base;
        return true;
    }
    static void Remap(std::map<std::string, T>& m, const RefRemap& r) {
        for (auto& [k, v] : m) FieldCodec<T>::Remap(v, r);
    }
};

// Whether a value of a field kind can hold a reference that a copy must remap. A codec may say it cannot
// (`static constexpr bool holdsRefs = false;`); lists and maps ask their items; any other kind is
// remapped to be safe.
template <typename T>
struct FieldHoldsRefs {
    static constexpr bool value = [] {
        if constexpr (requires { FieldCodec<T>::holdsRefs; }) {
            return static_cast<bool>(FieldCodec<T>::holdsRefs);
        } else {
            return !(std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
                     std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> ||
                     std::is_same_v<T, Vec2Int> || std::is_same_v<T, Quat> || std::is_same_v<T, Color> ||
                     std::is_same_v<T, Rect>);
        }
    }();
};
template <typename T>
struct FieldHoldsRefs<std::vector<T>> : FieldHoldsRefs<T> {};
template <typename T>
struct FieldHoldsRefs<std::map<std::string, T>> : FieldHoldsRefs<T> {};

// Resolves a reference value: {"ref": "Child/Path#Type"} inside the tree, {"template": "Prefabs/..."}.
Object* ResolveRefPath(SceneObject* root, std::string_view path, const std::type_info& want, bool wantObject,
                       ReadContext& ctx);
Object* ResolveTemplateRef(std::string_view resource, const std::type_info& want, bool wantObject,
                           ReadContext& ctx);

template <typename T>
struct FieldCodec<Ref<T>> {
    static bool Read(const Json& j, Ref<T>& out, ReadContext& ctx) {
        constexpr bool wantObject = std::is_same_v<T, SceneObject>;
        if (j.is_null()) {
            out.Reset();
            return true;
        }
        if (j.is_object() && j.contains("ref") && j["ref"].is_string()) {
            if (!ctx.refRoot) {
                ctx.Error("holds a {\"ref\": ...}, which only a template or scene can resolve");
                return false;
            }
            Object* o = ResolveRefPath(ctx.refRoot, j["ref"].get<std::string>(), typeid(T), wantObject, ctx);
            T* t = o ? dynamic_cast<T*>(o) : nullptr;
            if (o && !t)
                ctx.Error("refers to '" + j["ref"].get<std::string>() + "', which is of another type");
            if (t) out = Ref<T>(t);
            return t != nullptr;
        }
        if (j.is_object() && j.contains("template") && j["template"].is_string()) {
            Object* o = ResolveTemplateRef(j["template"].get<std::string>(), typeid(T), wantObject, ctx);
            out = Ref<T>(o ? dynamic_cast<T*>(o) : nullptr);
            return o != nullptr;
        }
        ctx.Error("expected {\"ref\": ...}, {\"template\": ...} or null");
        return false;
    }
    static void Remap(Ref<T>& ref, const RefRemap& r) {
        // Only live targets are looked up: a destroyed target's address may since belong to another object.
        if (!ref.WasSet() || !ref.get()) return;
        if (Object* mapped = r.Find(ref.get())) ref = Ref<T>(dynamic_cast<T*>(mapped));
    }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<StructFields<T>::defined>> {
    static bool Read(const Json& j, T& out, ReadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error("expected an object");
            return false;
        }
        std::string base = ctx.field;
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool found = false;
            StructFields<T>::ForEach([&](const char* name, auto member) {
                if (found || it.key() != name) return;
                found = true;
                ctx.field = base + "." + name;
                using F = std::remove_reference_t<decltype(out.*member)>;
                FieldCodec<F>::Read(it.value(), out.*member, ctx);
            });
            if (!found) {
                ctx.field = base;
                ctx.Error("has no field '" + it.key() + "'");
            }
        }
        ctx.field = base;
        return true;
    }
    static void Remap(T& v, const RefRemap& r) {
        StructFields<T>::ForEach([&](const char*, auto member) {
            using F = std::remove_reference_t<decltype(v.*member)>;
            FieldCodec<F>::Remap(v.*member, r);
        });
    }
};

// ---------------------------------------------------------------------------------------------------
// Registration.

template <typename T>
class TypeBuilderFor {
public:
    using Type = T;
    explicit TypeBuilderFor(TypeInfo& info) : info(info) {}

    template <typename F>
    TypeBuilderFor& Field(const char* name, F T::*member) {
        FieldInfo f;
        f.name = name;
        f.read = [member](Component& c, const Json& j, ReadContext& ctx) {
            return FieldCodec<F>::Read(j, static_cast<T&>(c).*member, ctx);
        };
        f.copy = [member](Component& dst, const Component& src) {
            static_cast<T&>(dst).*member = static_cast<const T&>(src).*member;
        };
        f.remap = [member](Component& c, const RefRemap& r) {
            FieldCodec<F>::Remap(static_cast<T&>(c).*member, r);
        };
        if constexpr (std::is_trivially_copyable_v<F>) f.plainSize = sizeof(F);
        f.address = [member](const Component& c) -> const void* {
            return &(static_cast<const T&>(c).*member);
        };
        f.holdsRefs = FieldHoldsRefs<F>::value;
        info.fields.push_back(std::move(f));
        return *this;
    }
    TypeBuilderFor& Order(int executionOrder) {
        info.executionOrder = executionOrder;
        info.orderDeclared = true;
        return *this;
    }
    TypeBuilderFor& RoutineNamed(const char* name, Routine (T::*method)()) {
        info.routines[name] = [method](Component& c) { return (static_cast<T&>(c).*method)(); };
        return *this;
    }
    TypeBuilderFor& Operation(const char* name, void (T::*method)()) {
        info.operations[name] = [method](Component& c, const OperationArg&) {
            (static_cast<T&>(c).*method)();
        };
        return *this;
    }
    template <typename A>
    TypeBuilderFor& Operation(const char* name, void (T::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        info.operations[name] = [method](Component& c, const OperationArg& arg) {
            if (const Arg* v = std::get_if<Arg>(&arg)) {
                (static_cast<T&>(c).*method)(*v);
            } else {
                (static_cast<T&>(c).*method)(Arg{});
            }
        };
        return *this;
    }

private:
    TypeInfo& info;
};

template <typename T, typename Base>
bool TypeRegistry::Register(const char* name, void (*define)(TypeBuilderFor<T>&)) {
    static_assert(std::is_base_of_v<Component, T>, "only components are registered");
    static_assert(std::is_base_of_v<Base, T>,
                  "a component type is registered with a base it does not derive from");
    TypeInfo& info = Add(name, typeid(T), typeid(Base));
    info.frameHooks = FrameHooksOf<T>();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info.factory = [] {
            auto made = std::make_unique<T>();
            made->frameHooks = FrameHooksOf<T>();
            return std::unique_ptr<Component>(std::move(made));
        };
    }
    TypeBuilderFor<T> builder(info);
    if (define) define(builder);
    return true;
}

// Calls a registered operation by name on a component ("OnClick" from a UI binding, animation events).
bool CallOperation(Component& component, std::string_view operation, const OperationArg& arg = {});

}  // namespace engine

// Registers a component type; the block that follows declares its fields, order, routines, operations:
//   VQZ_COMPONENT(Weapon, engine::Component) { VQZ_FIELDS(r, attackStrength, range); r.Order(-10); }
#define VQZ_COMPONENT(Type, Base)                                               \
    static void VqzDefine_##Type(::engine::TypeBuilderFor<Type>& r);            \
    [[maybe_unused]] static const bool vqzRegistered_##Type =                   \
        ::engine::TypeRegistry::Register<Type, Base>(#Type, &VqzDefine_##Type); \
    static void VqzDefine_##Type([[maybe_unused]] ::engine::TypeBuilderFor<Type>& r)

#define VQZ_FIELD_ONE(r, m) r.Field(#m, &std::remove_reference_t<decltype(r)>::Type::m);
#define VQZ_FIELDS(r, ...) VQZ_FOR_EACH(VQZ_FIELD_ONE, r, __VA_ARGS__)

// Declares a plain serialisable struct (at global namespace scope, after the struct).
#define VQZ_STRUCT_FIELD_ONE(T, m) f(#m, &T::m);
#define VQZ_STRUCT(T, ...)                                     \
    template <>                                                \
    struct engine::StructFields<T> {                           \
        static constexpr bool defined = true;                  \
        template <typename F>                                  \
        static void ForEach(F&& f) {                           \
            VQZ_FOR_EACH(VQZ_STRUCT_FIELD_ONE, T, __VA_ARGS__) \
        }                                                      \
    };
