// The type registry and the field codecs of basic value kinds.
#include "engine/content/Reflection.h"

#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// Holds the table of component types for the whole process and turns template JSON into field
// values. Types enter through TypeRegistry::Add, and searches for their members walk from a type
// up through its bases. The codecs check the JSON, report problems through the ReadContext and
// write the result only once it is valid. References are looked up in a tree that must already
// exist, or in a template loaded on demand. The vector owns each TypeInfo through a pointer, so
// the raw pointers in both maps stay valid as it grows.
struct Registry {
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::string, TypeInfo*> byName;
    std::unordered_map<std::type_index, TypeInfo*> byIndex;
};

// Built on first use, because registrations run from static initialisers in several source files,
// whose order is not fixed.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// The root of every component type, so base chains always end somewhere known.
[[maybe_unused]] const bool componentRegistered = [] {
    // typeid(void) marks a type without a base; TypeInfo::base() stops there.
    TypeRegistry::Add("Component", typeid(Component), typeid(void));
    return true;
}();

}  // namespace

void ReadContext::Error(std::string_view what) const {
    // Only logs; the caller still has to return its own failure.
    Log::Error("{}: field '{}' {}", file.empty() ? std::string("<code>") : file, field, what);
}

// A second call for the same C++ type returns the entry already there and ignores the new name and
// base.
TypeInfo& TypeRegistry::Add(std::string name, std::type_index index, std::type_index base) {
    Registry& r = TheRegistry();
    if (auto it = r.byIndex.find(index); it != r.byIndex.end()) return *it->second;
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->index = index;
    info->baseIndex = base;
    TypeInfo* raw = info.get();
    // Taken before the push below, so the id equals the entry's position in `types`: 0 for the
    // first type, 1 for the next.
    raw->id = static_cast<int>(r.types.size());
    // Both types are kept: the name now leads to the later one, while the earlier can still be
    // found by its type index.
    if (r.byName.count(raw->name)) Log::Error("Component type name '{}' is registered twice", raw->name);
    r.byName[raw->name] = raw;
    r.byIndex.emplace(index, raw);
    r.types.push_back(std::move(info));
    return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    Registry& r = TheRegistry();
    auto it = r.byName.find(std::string(name));
    return it == r.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index index) {
    Registry& r = TheRegistry();
    auto it = r.byIndex.find(index);
    return it == r.byIndex.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (const auto& t : TheRegistry().types) out.push_back(t.get());
    return out;
}

// Null means either that the chain ends here or that the base is not registered yet. The second
// case is not remembered, so a later call looks again.
const TypeInfo* TypeInfo::base() const {
    if (resolvedBase) return resolvedBase;
    if (baseIndex == std::type_index(typeid(void))) return nullptr;
    // Kept once found: bases may register after their derived types during start-up, never the other way.
    resolvedBase = TypeRegistry::Find(baseIndex);
    return resolvedBase;
}

// The nearest type wins, so a derived field hides a base field of the same name. The pointer leads
// into the `fields` vector and holds only until another field is added to that type.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (const auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

// The map's std::less<> allows a search by string_view without building a string.
const RoutineFactory* TypeInfo::FindRoutine(std::string_view routine) const {
    for (const TypeInfo* t = this; t; t = t->base())
        if (auto it = t->routines.find(routine); it != t->routines.end()) return &it->second;
    return nullptr;
}

const Operation* TypeInfo::FindOperation(std::string_view operation) const {
    for (const TypeInfo* t = this; t; t = t->base())
        if (auto it = t->operations.find(operation); it != t->operations.end()) return &it->second;
    return nullptr;
}

// A type counts as its own kind. A null `other` gives false, since the loop ends before comparing
// null.
bool TypeInfo::IsA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base())
        if (t == other) return true;
    return false;
}

// Tests the flag and not the number, so a type can declare 0 to override a base that declared -10.
int TypeInfo::Order() const {
    for (const TypeInfo* t = this; t; t = t->base())
        if (t->orderDeclared) return t->executionOrder;
    return 0;
}

// True means that the operation was found and called, not that the argument fitted: a method
// taking a float receives 0 when given an int, as TypeBuilderFor passes a default value on a type
// mismatch.
bool CallOperation(Component& component, std::string_view operation, const OperationArg& arg) {
    const TypeInfo* type = component.Type();
    const Operation* op = type ? type->FindOperation(operation) : nullptr;
    if (!op) {
        Log::Error("'{}' on '{}' has no operation '{}'", component.TypeName(), component.name(), operation);
        return false;
    }
    (*op)(component, arg);
    return true;
}

// Integers and floats both pass; checks for whole numbers and range are left to the caller, which
// knows the target type.
bool ReadNumber(const Json& j, double& out, ReadContext& ctx) {
    if (!j.is_number()) {
        ctx.Error("expected a number");
        return false;
    }
    out = j.get<double>();
    return true;
}

bool FieldCodec<bool>::Read(const Json& j, bool& out, ReadContext& ctx) {
    if (j.is_boolean()) {
        out = j.get<bool>();
        return true;
    }
    // Whole numbers serve as flags, 0 for false and 1 for true, but 1.0 is refused because it is
    // stored as a float.
    if (j.is_number_integer()) {
        out = j.get<int>() != 0;
        return true;
    }
    ctx.Error("expected true or false");
    return false;
}

bool FieldCodec<std::string>::Read(const Json& j, std::string& out, ReadContext& ctx) {
    if (!j.is_string()) {
        ctx.Error("expected a text");
        return false;
    }
    out = j.get<std::string>();
    return true;
}

namespace {
// `out` needs room for maxCount floats.
bool ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, ReadContext& ctx) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
        ctx.Error(fmt::format(
            "expected a list of {} numbers",
            minCount == maxCount ? std::to_string(minCount) : fmt::format("{} to {}", minCount, maxCount)));
        return false;
    }
    // Checks each item before any is written, so a bad one leaves `out` untouched. The range test
    // is written so that NaN fails it too.
    for (const auto& v : j) {
        if (!v.is_number()) {
            ctx.Error("expected numbers only");
            return false;
        }
        // A double beyond the float range cannot be converted.
        if (!(std::fabs(v.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max()))) {
            ctx.Error("is out of range");
            return false;
        }
    }
    // Writes only as many floats as the list has; with three numbers, out[3] keeps the caller's
    // value.
    for (size_t i = 0; i < j.size(); ++i) out[i] = static_cast<float>(j[i].get<double>());
    return true;
}

// For 'c' this gives 2 + 10 = 12; -1 marks a character that is no hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool FieldCodec<Vec2>::Read(const Json& j, Vec2& out, ReadContext& ctx) {
    float v[2];
    if (!ReadFloats(j, v, 2, 2, ctx)) return false;
    out = {v[0], v[1]};
    return true;
}

bool FieldCodec<Vec3>::Read(const Json& j, Vec3& out, ReadContext& ctx) {
    float v[3];
    if (!ReadFloats(j, v, 3, 3, ctx)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool FieldCodec<Vec4>::Read(const Json& j, Vec4& out, ReadContext& ctx) {
    float v[4];
    if (!ReadFloats(j, v, 4, 4, ctx)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool FieldCodec<Vec2Int>::Read(const Json& j, Vec2Int& out, ReadContext& ctx) {
    if (!j.is_array() || j.size() != 2) {
        ctx.Error("expected a list of 2 numbers");
        return false;
    }
    // Reads into a local so that a bad second number does not leave `out` half changed.
    Vec2Int v;
    if (!FieldCodec<int>::Read(j[0], v.x, ctx) || !FieldCodec<int>::Read(j[1], v.y, ctx)) return false;
    out = v;
    return true;
}

// Three numbers are Euler angles in degrees; four are a quaternion (x, y, z, w).
bool FieldCodec<Quat>::Read(const Json& j, Quat& out, ReadContext& ctx) {
    float v[4];
    if (!ReadFloats(j, v, 3, 4, ctx)) return false;
    // With three numbers v[3] was never set, so the size must choose the branch. Four numbers need
    // not have unit length: 0, 0, 0, 2 becomes 0, 0, 0, 1.
    out = j.size() == 3 ? Quat::Euler(v[0], v[1], v[2]) : Quat{v[0], v[1], v[2], v[3]}.normalized();
    return true;
}

// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
bool FieldCodec<Color>::Read(const Json& j, Color& out, ReadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // The '#' is optional, so "FF8000" is read as well.
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        if (s.size() != 6 && s.size() != 8) {
            ctx.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            return false;
        }
        // Alpha stays 1 when only six digits are given.
        float ch[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < s.size() / 2; ++i) {
            int hi = HexDigit(s[2 * i]), lo = HexDigit(s[2 * i + 1]);
            if (hi < 0 || lo < 0) {
                ctx.Error("has a colour with a character that is not hexadecimal");
                return false;
            }
            // Two digits make one byte: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
            ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    // The 1 is the alpha of a three-number list, as ReadFloats leaves the fourth entry alone.
    float v[4] = {0, 0, 0, 1};
    if (!ReadFloats(j, v, 3, 4, ctx)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool FieldCodec<Rect>::Read(const Json& j, Rect& out, ReadContext& ctx) {
    float v[4];
    if (!ReadFloats(j, v, 4, 4, ctx)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

Object* ResolveRefPath(SceneObject* root, std::string_view path, const std::type_info& want, bool wantObject,
                       ReadContext& ctx) {
    // "Door/Lock#Weapon" splits into an object path and a type name; "#Weapon" looks on the root
    // itself, and an empty path is the root.
    std::string_view objectPath = path, typeName;
    if (size_t hash = path.find('#'); hash != std::string_view::npos) {
        objectPath = path.substr(0, hash);
        typeName = path.substr(hash + 1);
    }
    SceneObject* target = objectPath.empty() ? root : root->FindChild(objectPath);
    if (!target) {
        ctx.Error(fmt::format("refers to '{}', which is not in the tree", path));
        return nullptr;
    }
    if (wantObject && typeName.empty()) return target;
    const TypeInfo* named = typeName.empty() ? nullptr : TypeRegistry::Find(typeName);
    if (!typeName.empty() && !named) {
        ctx.Error(fmt::format("refers to unknown component type '{}'", typeName));
        return nullptr;
    }
    // Null when the wanted type is not registered. The loop then skips that test, and the
    // dynamic_cast in the Ref codec decides.
    const TypeInfo* wanted = TypeRegistry::Find(std::type_index(want));
    // The first match in component order wins, and a type derived from the one asked for counts as
    // a match.
    for (const auto& c : target->Components()) {
        const TypeInfo* t = c->Type();
        if (!t) continue;
        if (named && !t->IsA(named)) continue;
        if (wanted && !t->IsA(wanted)) continue;
        // "Path#Type" into an object reference checks the component is there and gives its object.
        return wantObject ? static_cast<Object*>(target) : c.get();
    }
    if (wantObject) return target;
    ctx.Error(fmt::format("refers to '{}', which has no matching component", path));
    return nullptr;
}

Object* ResolveTemplateRef(std::string_view resource, const std::type_info& want, bool wantObject,
                           ReadContext& ctx) {
    // Inside a template load the running loader takes the nested request along with its context;
    // otherwise a separate load is started.
    SceneObject* root = ctx.loader ? ctx.loader->LoadNested(resource, ctx) : TemplateLoader::Load(resource);
    if (!root) {
        ctx.Error(fmt::format("names template '{}', which cannot be loaded", resource));
        return nullptr;
    }
    if (wantObject) return root;
    // Unlike in ResolveRefPath, a wanted type that is not registered matches nothing here and ends
    // in the error below.
    const TypeInfo* wanted = TypeRegistry::Find(std::type_index(want));
    for (const auto& c : root->Components())
        if (c->Type() && wanted && c->Type()->IsA(wanted)) return c.get();
    ctx.Error(fmt::format("names template '{}', whose root has no matching component", resource));
    return nullptr;
}

}  // namespace engine
