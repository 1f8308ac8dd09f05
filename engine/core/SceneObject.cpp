// Scene objects: activation, components, child lookup.
#include "engine/core/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/TreeChanges.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Objects here form a tree: queries climb parent pointers or walk children, and changes are
// reported to the world. Switching an object or attaching a component changes the data first, then
// stamps a new shape version up to the root, then calls the world, unless the object is dormant,
// not alive or there is no current world. Every version, including a new object's first, is drawn
// from this one counter.
uint64_t lastShapeVersion = 0;
}

SceneObject::SceneObject(std::string name) : name(std::move(name)), shapeVersion(++lastShapeVersion) {}

const SceneObject* SceneObject::top() const {
    const SceneObject* o = this;
    while (o->parentObject) o = o->parentObject;
    return o;
}

void SceneObject::TreeChanged() {
    // One number serves the whole climb: with the counter at 7, this object and its ancestors all
    // become 8, while siblings and descendants keep theirs.
    const uint64_t version = ++lastShapeVersion;
    for (SceneObject* o = this; o; o = o->parentObject) o->shapeVersion = version;
}

uint64_t LastTreeChange() {
    return lastShapeVersion;
}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
    const uint64_t stretch = Transform::CurrentReadOnlyStretch();
    if (!stretch) {
        for (const SceneObject* o = this; o; o = o->parentObject)
            if (!o->active) return false;
        return true;
    }
    // Nothing changes during a read-only stretch, so each object's answer is worked out once. The climb
    // stays inside this file (an exported member called for each ancestor goes through the symbol table).
    struct Climb {
        // Asks the parent only when this object is itself active. Marks start at 0 and the stretch
        // is nonzero here, so a new object is never mistaken for one already checked.
        static bool Up(const SceneObject* o, uint64_t stretch) {
            if (o->activeCheckedIn != stretch) {
                o->activeCached = o->active && (!o->parentObject || Up(o->parentObject, stretch));
                o->activeCheckedIn = stretch;
            }
            return o->activeCached;
        }
    };
    return Climb::Up(this, stretch);
}

void SceneObject::SetActive(bool value) {
    if (active == value) return;
    // Read before the flag flips, because the world is handed the old effective state, which
    // depends on the ancestors too.
    bool was = activeInHierarchy();
    active = value;
    TreeChanged();
    if (dormant || !IsAlive()) return;
    if (World* w = World::CurrentOrNull()) w->OnActiveChanged(*this, was);
}

Scene* SceneObject::scene() const {
    const SceneObject* o = this;
    while (o->parentObject) o = o->parentObject;
    return o->rootScene;
}

void SceneObject::Attach(std::unique_ptr<Component> c, const TypeInfo* type) {
    Component* raw = c.get();
    // Owner and type are in place before the world is told, so whatever it runs can already use
    // them.
    raw->owner = this;
    raw->SetTypeInfo(type);
    components.push_back(std::move(c));
    TreeChanged();
    if (dormant || !IsAlive()) return;
    if (World* w = World::CurrentOrNull()) w->OnComponentAttached(*raw);
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.factory) {
        Log::Error("Cannot add component '{}' to '{}': the type is abstract or has no factory", type.name,
                   name);
        return nullptr;
    }
    auto c = type.factory();
    Component* raw = c.get();
    Attach(std::move(c), &type);
    return raw;
}

Component* SceneObject::AddComponent(std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type) {
        Log::Error("Cannot add component '{}' to '{}': unknown type", typeName, name);
        return nullptr;
    }
    return AddComponent(*type);
}

// Matches one path segment per level: "a/b" takes the first living child named "a", then looks for
// "b" under that one only, without going back to a second "a". A missing segment gives null, and
// an empty path looks for a child with an empty name.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* o = this;
    size_t start = 0;
    while (o && start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view seg = path.substr(start, slash - start);
        const SceneObject* next = nullptr;
        for (const auto& c : o->childObjects)
            if (c->IsAlive() && c->name == seg) {
                next = c.get();
                break;
            }
        o = next;
        start = slash + 1;
        if (slash == path.size()) break;
    }
    return const_cast<SceneObject*>(o);
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    auto o = std::make_unique<SceneObject>(std::move(name));
    SceneObject* raw = o.get();
    World::Current().Attach(std::move(o), parent, nullptr);
    return raw;
}

}  // namespace engine
