// Reading template files into dormant trees, resolving references and cloning trees.
#include "engine/content/TemplateLoader.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "engine/content/Assets.h"
#include "engine/content/FieldWrites.h"
#include "engine/content/JsonHelpers.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Paths hashed as views, so a lookup by a std::string_view makes no string.
struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
};

struct TemplateCache {
    // Looked up for every tile of a board (its terrain's template): a hash finds a path in one comparison
    // where an ordered map compared it with about eight paths sharing their first letters.
    std::unordered_map<std::string, std::unique_ptr<SceneObject>, PathHash, std::equal_to<>> byPath;
    std::set<std::string, std::less<>> missing;
    std::vector<std::unique_ptr<SceneObject>> kept;
    std::set<std::string, std::less<>> loading;  // cycle guard
    // The last path found and its template: a board asks for the same terrain tile after tile, and one
    // comparison answers that without hashing the path. Forgotten wherever a template is replaced or freed.
    std::string lastPath;
    SceneObject* lastFound = nullptr;
};

constexpr std::size_t kMaxNestedFiles = 64;

TemplateCache& Cache() {
    static TemplateCache cache;
    return cache;
}

void MarkDormant(SceneObject& o, bool dormant);

}  // namespace

// What the reader writes behind the setters' backs (fields, enabled flags, the links of the trees it builds),
// counted for LastFieldWrite.
namespace {
uint64_t fieldWrites = 0;
}

// Friend access to SceneObject internals lives in this translation unit's helpers.
struct TemplateAccess {
    static void SetDormant(SceneObject& o, bool d) { o.dormant = d; }
    static void SetActiveFlag(SceneObject& o, bool a) { o.active = a; }
    static void AddChild(SceneObject& parent, std::unique_ptr<SceneObject> child) {
        child->parentObject = &parent;
        child->xform.PoseChanged();
        ++fieldWrites;
        parent.childObjects.push_back(std::move(child));
    }
    static void AddComponentRaw(SceneObject& o, std::unique_ptr<Component> c, const TypeInfo* t) {
        c->owner = &o;
        c->SetTypeInfo(t);
        o.components.push_back(std::move(c));
        ++fieldWrites;
    }
    static void SetEnabledRaw(Component& c, bool e) {
        c.enabledFlag = e;
        ++fieldWrites;
    }
    static void Reserve(SceneObject& o, size_t components, size_t children) {
        o.components.reserve(components);
        o.childObjects.reserve(children);
    }
    static std::vector<std::unique_ptr<SceneObject>> TakeChildren(SceneObject& o) {
        std::vector<std::unique_ptr<SceneObject>> out;
        out.reserve(o.childObjects.size());
        for (auto& c : o.childObjects) {
            c->parentObject = nullptr;
            c->xform.PoseChanged();
            out.push_back(std::move(c));
        }
        o.childObjects.clear();
        ++fieldWrites;
        return out;
    }
};

namespace {
// Iterative, so no tree is too deep to mark.
// The list is kept between calls: every copy of a board's thousands of tiles is marked.
void MarkDormant(SceneObject& root, bool dormant) {
    static std::vector<SceneObject*> pending;
    pending.assign(1, &root);
    while (!pending.empty()) {
        SceneObject* o = pending.back();
        pending.pop_back();
        TemplateAccess::SetDormant(*o, dormant);
        for (const auto& c : o->children()) pending.push_back(c.get());
    }
}

// Levels of the tree under and including `o`.
int TreeHeight(const SceneObject& root) {
    int height = 0;
    std::vector<std::pair<const SceneObject*, int>> pending{{&root, 1}};
    while (!pending.empty()) {
        auto [o, level] = pending.back();
        pending.pop_back();
        height = std::max(height, level);
        for (const auto& c : o->children()) pending.push_back({c.get(), level + 1});
    }
    return height;
}

// How a copy moves the fields of a type and all its bases, worked out at the type's first copy (every type
// has registered by then) instead of walking the base chain for each component of each copy; a board copies
// thousands. Plain fields that lie side by side are moved as one run of bytes; the others are assigned one
// by one. Only the fields that can hold a reference are remapped after.
struct CopyPlan {
    struct Run {
        std::ptrdiff_t offset;  // from the component's address
        size_t size;
    };
    std::vector<Run> runs;
    std::vector<const FieldInfo*> assigned;
    std::vector<const FieldInfo*> remapped;
};

CopyPlan MakeCopyPlan(const TypeInfo& type, const Component& sample) {
    CopyPlan plan;
    const auto* base = reinterpret_cast<const char*>(&sample);
    for (const TypeInfo* t = &type; t; t = t->base())
        for (const auto& f : t->fields) {
            if (f.holdsRefs) plan.remapped.push_back(&f);
            if (f.plainSize == 0 || !f.address) {
                plan.assigned.push_back(&f);
                continue;
            }
            const auto offset = static_cast<const char*>(f.address(sample)) - base;
            plan.runs.push_back({offset, f.plainSize});
        }
    // Fields are registered in any order, and one member may be registered twice: runs are sorted and
    // merged where they touch or overlap, so no byte between two fields that is no field is ever written.
    std::sort(plan.runs.begin(), plan.runs.end(),
              [](const CopyPlan::Run& a, const CopyPlan::Run& b) { return a.offset < b.offset; });
    std::vector<CopyPlan::Run> merged;
    for (const CopyPlan::Run& r : plan.runs) {
        if (!merged.empty() &&
            r.offset <= merged.back().offset + static_cast<std::ptrdiff_t>(merged.back().size)) {
            const std::ptrdiff_t end =
                std::max(merged.back().offset + static_cast<std::ptrdiff_t>(merged.back().size),
                         r.offset + static_cast<std::ptrdiff_t>(r.size));
            merged.back().size = static_cast<size_t>(end - merged.back().offset);
        } else {
            merged.push_back(r);
        }
    }
    plan.runs = std::move(merged);
    return plan;
}

const CopyPlan& CopyPlanOf(const TypeInfo& type, const Component& sample) {
    static std::vector<std::unique_ptr<CopyPlan>> byId;
    const auto id = static_cast<size_t>(type.id);
    if (id >= byId.size()) byId.resize(id + 1);
    if (!byId[id]) byId[id] = std::make_unique<CopyPlan>(MakeCopyPlan(type, sample));
    return *byId[id];
}

void CopyFields(const CopyPlan& plan, Component& dst, const Component& src) {
    auto* to = reinterpret_cast<char*>(&dst);
    const auto* from = reinterpret_cast<const char*>(&src);
    for (const CopyPlan::Run& r : plan.runs) std::memcpy(to + r.offset, from + r.offset, r.size);
    for (const FieldInfo* f : plan.assigned) f->copy(dst, src);
}

// A component made by a copy whose fields may hold references, with its plan, for the remapping after.
struct MadeComponent {
    Component* component;
    const CopyPlan* plan;
};

void RemapFields(const MadeComponent& m, const RefRemap& map) {
    for (const FieldInfo* f : m.plan->remapped) f->remap(*m.component, map);
}

std::unique_ptr<SceneObject> CloneObject(const SceneObject& src, RefRemap& map,
                                         std::vector<MadeComponent>& made, int depth, bool& tooDeep,
                                         std::string_view suffix = {}) {
    // The name is made whole at once: appending to a copied name would take its room a second time.
    std::string name;
    if (!suffix.empty()) {
        name.reserve(src.name.size() + suffix.size());
        name.append(src.name).append(suffix);
    } else {
        name = src.name;
    }
    auto copy = std::make_unique<SceneObject>(std::move(name));
    copy->tag = src.tag;
    copy->layer = src.layer;
    TemplateAccess::SetActiveFlag(*copy, src.activeSelf());
    TemplateAccess::SetDormant(*copy, true);  // hooks stay off until the copy is placed
    copy->transform().SetLocalPosition(src.transform().localPosition());
    copy->transform().SetLocalRotation(src.transform().localRotation());
    copy->transform().SetLocalScale(src.transform().localScale());
    map.Add(&src, copy.get());
    TemplateAccess::Reserve(*copy, src.Components().size(), src.children().size());
    for (const auto& c : src.Components()) {
        if (!c->IsAlive()) continue;
        const TypeInfo* t = c->Type();
        if (!t || !t->factory) {
            Log::Error("Cannot copy component '{}' of '{}': its type is not registered with a factory",
                       c->TypeName(), src.name);
            continue;
        }
        auto made1 = t->factory();
        made1->SetTypeInfo(t);
        const CopyPlan& plan = CopyPlanOf(*t, *c);
        ++fieldWrites;
        CopyFields(plan, *made1, *c);
        TemplateAccess::SetEnabledRaw(*made1, c->enabled());
        map.Add(c.get(), made1.get());
        if (!plan.remapped.empty()) made.push_back({made1.get(), &plan});
        TemplateAccess::AddComponentRaw(*copy, std::move(made1), t);
    }
    for (const auto& child : src.children()) {
        if (!child->IsAlive()) continue;
        if (depth >= TemplateLoader::maxObjectDepth) {
            tooDeep = true;
            continue;
        }
        TemplateAccess::AddChild(*copy, CloneObject(*child, map, made, depth + 1, tooDeep));
    }
    return copy;
}
}  // namespace

std::unique_ptr<SceneObject> TemplateLoader::Clone(const SceneObject& source, bool dormant,
                                                   std::string_view rootSuffix) {
    // Copies are made by the thousand (a board's tiles): the map and list of the last copy are reused, their
    // room kept, unless a copy is made while another is (then this one has its own).
    static RefRemap sharedMap;
    static std::vector<MadeComponent> sharedMade;
    static bool sharedInUse = false;
    RefRemap ownMap;
    std::vector<MadeComponent> ownMade;
    const bool shared = !sharedInUse;
    RefRemap& map = shared ? sharedMap : ownMap;
    std::vector<MadeComponent>& made = shared ? sharedMade : ownMade;
    sharedInUse = true;
    map.Clear();
    made.clear();
    bool tooDeep = false;
    auto copy = CloneObject(source, map, made, 1, tooDeep, rootSuffix);
    if (tooDeep)
        Log::Error("Copy of '{}': objects nested deeper than {} levels are left out", source.name,
                   maxObjectDepth);
    map.Seal();
    for (const MadeComponent& m : made) RemapFields(m, map);
    if (!dormant) MarkDormant(*copy, false);  // every copied object starts dormant
    if (shared) sharedInUse = false;
    return copy;
}

SceneObject* TemplateLoader::Load(std::string_view path) {
    TemplateCache& cache = Cache();
    if (cache.lastFound && path == cache.lastPath) return cache.lastFound;
    if (auto it = cache.byPath.find(path); it != cache.byPath.end()) {
        cache.lastPath.assign(path);
        cache.lastFound = it->second.get();
        return cache.lastFound;
    }
    if (cache.missing.count(path)) return nullptr;
    if (!Assets::IsSafeResourcePath(path)) {
        Log::Error(
            "Refused template path '{}': resource paths are relative to the content root, without '..' or "
            "backslashes",
            path);
        cache.missing.insert(std::string(path));
        return nullptr;
    }
    if (cache.loading.count(path)) {
        Log::Error("Template '{}' contains itself", path);
        return nullptr;
    }
    // Each file that names another is read inside the first: a long enough chain would use up the stack.
    if (cache.loading.size() >= kMaxNestedFiles) {
        Log::Error("Template '{}' is nested more than {} files deep; it is left out", path, kMaxNestedFiles);
        return nullptr;
    }
    cache.loading.insert(std::string(path));
    auto root = LoadFromFile(path);
    cache.loading.erase(cache.loading.find(path));
    if (!root) {
        cache.missing.insert(std::string(path));
        return nullptr;
    }
    SceneObject* raw = root.get();
    cache.byPath.emplace(std::string(path), std::move(root));
    return raw;
}

bool TemplateLoader::Exists(std::string_view path) {
    return Cache().byPath.count(path) > 0 || Assets::Exists(path, ".json");
}

std::unique_ptr<SceneObject> TemplateLoader::LoadFromFile(std::string_view path) {
    auto text = Assets::LoadFile(path, ".json");
    if (!text) return nullptr;
    return Parse(*text, path);
}

std::unique_ptr<SceneObject> TemplateLoader::Parse(std::string_view text, std::string_view file) {
    auto json = JsonHelpers::Parse(text, fmt::format("Template '{}'", file));
    if (!json) {
        Log::Error("Template '{}' is not valid JSON", file);
        return nullptr;
    }
    return Build(*json, file);
}

std::vector<std::unique_ptr<SceneObject>> TemplateLoader::ParseScene(std::string_view text,
                                                                     std::string_view file, bool* readable) {
    if (readable) *readable = false;
    auto json = JsonHelpers::Parse(text, fmt::format("Scene '{}'", file));
    if (!json) {
        Log::Error("Scene '{}' is not valid JSON; it loads empty", file);
        return {};
    }
    if (readable) {
        const Json* list = json->is_object() && json->contains("objects") ? &(*json)["objects"] : &*json;
        *readable = list->is_array();
    }
    return BuildScene(*json, file);
}

SceneObject* TemplateLoader::LoadNested(std::string_view path, ReadContext& ctx) {
    return Load(path);
}

std::unique_ptr<SceneObject> TemplateLoader::Build(const Json& json, std::string_view file) {
    if (!json.is_object()) {
        Log::Error("Template '{}' must be a JSON object", file);
        return nullptr;
    }
    TemplateLoader loader{std::string(file)};
    ReadContext ctx;
    ctx.file = std::string(file);
    ctx.loader = &loader;
    ctx.pendingRefs = &loader.pendingRefs;
    auto root = loader.BuildObject(json, ctx, true);
    if (!root) return nullptr;
    for (auto& [field, resolve] : loader.pendingRefs) resolve(root.get());
    return root;
}

std::vector<std::unique_ptr<SceneObject>> TemplateLoader::BuildScene(const Json& json,
                                                                     std::string_view file) {
    const Json* list = &json;
    if (json.is_object() && json.contains("objects")) list = &json["objects"];
    if (!list->is_array()) {
        Log::Error("Scene '{}' must hold a list of objects", file);
        return {};
    }
    // Roots are built under a holder so that reference paths can start with a root's name.
    TemplateLoader loader{std::string(file)};
    ReadContext ctx;
    ctx.file = std::string(file);
    ctx.loader = &loader;
    ctx.pendingRefs = &loader.pendingRefs;
    SceneObject holder("<scene>");
    TemplateAccess::SetDormant(holder, true);
    for (const auto& item : *list) {
        if (auto o = loader.BuildObject(item, ctx, true)) TemplateAccess::AddChild(holder, std::move(o));
    }
    for (auto& [field, resolve] : loader.pendingRefs) resolve(&holder);
    return TemplateAccess::TakeChildren(holder);
}

void TemplateLoader::ReadTransform(SceneObject& object, const Json& t, ReadContext& ctx) {
    if (!t.is_object()) {
        ctx.field = "transform";
        ctx.Error("expected an object");
        return;
    }
    for (auto it = t.begin(); it != t.end(); ++it) {
        ctx.field = "transform." + it.key();
        if (it.key() == "position") {
            Vec3 value = object.transform().localPosition();
            FieldCodec<Vec3>::Read(it.value(), value, ctx);
            object.transform().SetLocalPosition(value);
        } else if (it.key() == "rotation") {
            Quat value = object.transform().localRotation();
            FieldCodec<Quat>::Read(it.value(), value, ctx);
            object.transform().SetLocalRotation(value);
        } else if (it.key() == "scale") {
            Vec3 value = object.transform().localScale();
            FieldCodec<Vec3>::Read(it.value(), value, ctx);
            object.transform().SetLocalScale(value);
        } else {
            ctx.Error("is not a transform value (position, rotation, scale)");
        }
    }
}

void TemplateLoader::ApplyFields(Component& component, const Json& fields, ReadContext& ctx) {
    if (!fields.is_object()) {
        ctx.field = component.TypeName() + ".fields";
        ctx.Error("expected an object");
        return;
    }
    const TypeInfo* type = component.Type();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        ctx.field = type->name + "." + it.key();
        if (it.key() == "enabled") {
            bool e = true;
            if (FieldCodec<bool>::Read(it.value(), e, ctx)) TemplateAccess::SetEnabledRaw(component, e);
            continue;
        }
        const FieldInfo* f = type->FindField(it.key());
        if (!f) {
            Log::Error("{}: component '{}' has no field '{}'", ctx.file, type->name, it.key());
            continue;
        }
        if (!ctx.pendingRefs) {
            f->read(component, it.value(), ctx);
            ++fieldWrites;
            continue;
        }
        // Read once the tree is complete, in file order: references can then be resolved at once, with no
        // pointer into a list or map that a later read of the same field could reallocate. The value is read
        // where it lies: the file's JSON outlives the waiting reads, which run before Build returns (a copy
        // of every value of every component made a scene's load cost twice its JSON).
        auto* pending = ctx.pendingRefs;
        const size_t index = pending->size();
        pending->push_back({ctx.field, [target = &component, f, value = &it.value(), loader = ctx.loader,
                                        file = &ctx.file, pending, index](SceneObject* root) {
                                ReadContext later;
                                later.file = *file;
                                // Each waiting read runs once, and its field's name is not read after.
                                later.field = std::move((*pending)[index].first);
                                later.loader = loader;
                                later.refRoot = root;
                                f->read(*target, *value, later);
                                ++fieldWrites;
                            }});
    }
}

void TemplateLoader::ReadComponents(SceneObject& object, const Json& list, ReadContext& ctx) {
    if (!list.is_array()) {
        Log::Error("{}: 'components' of '{}' must be a list", ctx.file, object.name);
        return;
    }
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            Log::Error("{}: a component of '{}' has no \"type\"", ctx.file, object.name);
            continue;
        }
        std::string typeName = entry["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type || !type->factory) {
            Log::Error("{}: unknown component type '{}' on '{}'", ctx.file, typeName, object.name);
            continue;
        }
        auto c = type->factory();
        c->SetTypeInfo(type);
        Component* raw = c.get();
        TemplateAccess::AddComponentRaw(object, std::move(c), type);
        if (entry.contains("enabled")) {
            ctx.field = typeName + ".enabled";
            bool e = true;
            if (FieldCodec<bool>::Read(entry["enabled"], e, ctx)) TemplateAccess::SetEnabledRaw(*raw, e);
        }
        if (entry.contains("fields")) ApplyFields(*raw, entry["fields"], ctx);
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            if (it.key() != "type" && it.key() != "enabled" && it.key() != "fields")
                Log::Error("{}: component '{}' on '{}' has an unknown key '{}'", ctx.file, typeName,
                           object.name, it.key());
        }
    }
}

std::unique_ptr<SceneObject> TemplateLoader::BuildObject(const Json& json, ReadContext& ctx, bool isRoot,
                                                         int depth) {
    if (!json.is_object()) {
        Log::Error("{}: an object entry must be a JSON object", ctx.file);
        return nullptr;
    }
    if (depth > maxObjectDepth) {
        if (!depthReported)
            Log::Error("{}: objects nested deeper than {} levels are left out", ctx.file, maxObjectDepth);
        depthReported = true;
        return nullptr;
    }
    std::unique_ptr<SceneObject> object;
    if (json.contains("template")) {
        // A nested template: a copy of it, with this entry's overrides.
        if (!json["template"].is_string()) {
            Log::Error("{}: \"template\" must be a resource path", ctx.file);
            return nullptr;
        }
        std::string path = json["template"].get<std::string>();
        SceneObject* nested = LoadNested(path, ctx);
        if (!nested) {
            Log::Error("{}: nested template '{}' cannot be loaded", ctx.file, path);
            return nullptr;
        }
        if (depth - 1 + TreeHeight(*nested) > maxObjectDepth) {
            Log::Error("{}: nested template '{}' would nest objects deeper than {} levels; it is left out",
                       ctx.file, path, maxObjectDepth);
            return nullptr;
        }
        object = Clone(*nested, true);
    } else {
        object = std::make_unique<SceneObject>("SceneObject");
        TemplateAccess::SetDormant(*object, true);
    }

    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        ctx.field = key;
        if (key == "template") continue;
        if (key == "name") {
            FieldCodec<std::string>::Read(v, object->name, ctx);
        } else if (key == "active") {
            bool a = true;
            if (FieldCodec<bool>::Read(v, a, ctx)) TemplateAccess::SetActiveFlag(*object, a);
        } else if (key == "tag") {
            FieldCodec<std::string>::Read(v, object->tag, ctx);
        } else if (key == "layer") {
            if (v.is_string()) {
                int layer = Layers::NameToLayer(v.get<std::string>());
                if (layer < 0) {
                    ctx.Error("names an unknown layer '" + v.get<std::string>() + "'");
                } else {
                    object->layer = layer;
                }
            } else {
                int layer = 0;
                if (FieldCodec<int>::Read(v, layer, ctx)) {
                    if (layer < 0 || layer > 31) {
                        ctx.Error("must be a layer number from 0 to 31");
                    } else {
                        object->layer = layer;
                    }
                }
            }
        } else if (key == "transform") {
            ReadTransform(*object, v, ctx);
        } else if (key == "components") {
            ReadComponents(*object, v, ctx);
        } else if (key == "fields") {
            // Overrides for a nested template: {"ComponentType": {...}} or {"Child/Path#ComponentType":
            // {...}}.
            if (!v.is_object()) {
                ctx.Error("expected an object of component overrides");
                continue;
            }
            for (auto o = v.begin(); o != v.end(); ++o) {
                std::string target = o.key();
                std::string childPath, typeName = target;
                if (size_t hash = target.find('#'); hash != std::string::npos) {
                    childPath = target.substr(0, hash);
                    typeName = target.substr(hash + 1);
                }
                SceneObject* holder = childPath.empty() ? object.get() : object->FindChild(childPath);
                const TypeInfo* type = TypeRegistry::Find(typeName);
                Component* match = nullptr;
                if (holder && type)
                    for (const auto& c : holder->Components())
                        if (c->Type() && c->Type()->IsA(type)) {
                            match = c.get();
                            break;
                        }
                if (!match) {
                    Log::Error("{}: override '{}' matches no component", ctx.file, target);
                    continue;
                }
                ApplyFields(*match, o.value(), ctx);
            }
        } else if (key == "children") {
            if (!v.is_array()) {
                ctx.Error("expected a list of objects");
                continue;
            }
            for (const auto& child : v)
                if (auto c = BuildObject(child, ctx, false, depth + 1))
                    TemplateAccess::AddChild(*object, std::move(c));
        } else {
            Log::Error("{}: object '{}' has an unknown key '{}'", ctx.file, object->name, key);
        }
    }
    return object;
}

SceneObject* TemplateLoader::Register(std::string path, std::unique_ptr<SceneObject> root) {
    MarkDormant(*root, true);
    TemplateCache& cache = Cache();
    cache.missing.erase(path);
    SceneObject* raw = root.get();
    cache.lastFound = nullptr;
    cache.byPath[path] = std::move(root);
    return raw;
}

SceneObject* TemplateLoader::Keep(std::unique_ptr<SceneObject> root) {
    MarkDormant(*root, true);
    SceneObject* raw = root.get();
    Cache().kept.push_back(std::move(root));
    return raw;
}

void TemplateLoader::ClearCache() {
    TemplateCache& cache = Cache();
    cache.lastFound = nullptr;
    cache.byPath.clear();
    cache.missing.clear();
    cache.kept.clear();
}

TemplateBuilder::TemplateBuilder(std::string name)
    : rootObject(std::make_unique<SceneObject>(std::move(name))), rootRaw(rootObject.get()) {
    MarkDormant(*rootObject, true);
}

SceneObject* TemplateBuilder::AddChild(SceneObject* parent, std::string name) {
    auto child = std::make_unique<SceneObject>(std::move(name));
    TemplateAccess::SetDormant(*child, true);
    SceneObject* raw = child.get();
    TemplateAccess::AddChild(*parent, std::move(child));
    return raw;
}

SceneObject* TemplateBuilder::Register(std::string path) {
    if (!rootObject) {
        Log::Error("TemplateBuilder '{}' was already handed over; '{}' is not registered", rootRaw->name,
                   path);
        return rootRaw;
    }
    return TemplateLoader::Register(std::move(path), std::move(rootObject));
}

SceneObject* TemplateBuilder::Build() {
    if (!rootObject) return rootRaw;
    return TemplateLoader::Keep(std::move(rootObject));
}

uint64_t LastFieldWrite() {
    return fieldWrites;
}

}  // namespace engine
