// World: the frame loop, the loaded scenes and the object lifecycle (instantiate, activate, destroy).
//
// One frame (Step):
//   1 clocks   2 input   3 Start hooks   4 physics   5 Update hooks   6 routines   7 animation
//   8 LateUpdate hooks   9 render   10 end-of-frame waiters   11 memory of destroyed objects freed
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class World {
public:
    // Headless when no backend is given: fixed 1/64 s frames.
    explicit World(std::unique_ptr<Backend> backend = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    void Step();
    // Steps until the backend asks to quit, or `maxFrames` frames (when >= 0).
    void Run(int64_t maxFrames = -1);
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const;

    Backend& backend() { return *backendImpl; }
    RoutineScheduler& routines() { return scheduler; }

    // Clocks.
    double deltaTime = 0, unscaledDeltaTime = 0, time = 0, unscaledTime = 0;
    float timeScale = 1.0f;
    int64_t frameCount = 0;
    int phase = 0;  // the frame step running now, 0 between frames

    // Scenes. The active scene receives new roots; the kept scene holds objects kept across loads.
    Scene& ActiveScene() { return *scenes.front(); }
    Scene& KeptScene() { return *keptScene; }
    std::vector<Scene*> LoadedScenes();
    // Replaces the loaded scenes by the named one (data/Scenes/<name>.json). Inside a frame the change
    // happens after the end-of-frame waiters; outside a frame at once. False when the scene is unknown, and
    // outside a frame also when its file cannot be read as a scene (the loaded scenes then stay).
    bool LoadScene(std::string_view name);
    AsyncOperation LoadSceneAsync(std::string_view name);
    void KeepAcrossScenes(SceneObject* root);
    // True while a scene change asked for in this frame waits for the end of the frame.
    bool SceneChangePending() const { return !pendingScene.empty(); }
    static bool SceneExists(std::string_view name);

    // Lifecycle.
    SceneObject* Instantiate(const SceneObject& original, SceneObject* parent,
                             bool worldPositionStays = false);
    // The copy is placed at the world pose before any of its hooks run.
    SceneObject* Instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent);
    void Attach(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene);
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    // Moves an object under a new parent (none: a root of its scene), running activation changes.
    void Reparent(SceneObject& object, SceneObject* newParent);
    void OnActiveChanged(SceneObject& object, bool wasActive);
    void OnComponentAttached(Component& component);
    void OnEnabledChanged(Component& component);

    // Queries over live objects of the loaded scenes, in scene order then depth-first. They read the
    // world's lists of live components by type instead of walking the scenes.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) {
        std::vector<Component*> found;
        CollectOfType<T>(found, includeInactive);
        if (found.size() > 1) SortBySceneOrder(found);
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<Component*> found;
        CollectOfType<T>(found, includeInactive);
        if (found.size() > 1) SortBySceneOrder(found);
        std::vector<T*> out;
        out.reserve(found.size());
        for (Component* c : found) out.push_back(static_cast<T*>(c));
        return out;
    }
    // Every live component of type T (or derived from it) in the loaded scenes, active or not, in no
    // particular order; for engine code that orders what it finds itself. Fill `out` (cleared first).
    template <typename T>
    void ComponentsOfType(std::vector<T*>& out) {
        out.clear();
        ForEachOfType<T>([&](T* t) { out.push_back(t); });
    }
    SceneObject* Find(std::string_view nameOrPath);
    SceneObject* FindWithTag(std::string_view tag);
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
    // Calls f on every live object of the loaded scenes until it returns false.
    void Visit(const std::function<bool(SceneObject&)>& f);

    // Systems stepped by the frame loop, one per type. Adding one while the world steps its systems is safe:
    // the new system joins the phase that is running.
    // Components ask for systems in their enable hooks, so a placed board asks thousands of times: each
    // system class has a slot of its own, numbered once per program.
    template <typename T>
    T* GetSystem() {
        const size_t slot = SystemSlot<T>();
        return slot < systemSlots.size() ? static_cast<T*>(systemSlots[slot]) : nullptr;
    }
    template <typename T, typename... Args>
    T* AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = s.get();
        const size_t slot = SystemSlot<T>();
        if (slot >= systemSlots.size()) systemSlots.resize(slot + 1, nullptr);
        systemSlots[slot] = raw;
        systems.push_back(std::move(s));
        return raw;
    }

    // Sent to every live component (application focus and pause from the backend).
    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);

private:
    // Calls f(T*) for every live component that is a T: each per-class list whose class is a T (asked once
    // per class), and the components of unregistered classes one by one.
    template <typename T, typename F>
    void ForEachOfType(F&& f) {
        for (uint32_t id : ListsOfType<T>()) {
            // Every component of a per-class list is of that one class, which is a T: no cast to ask.
            if constexpr (requires(Component * p) { static_cast<T*>(p); }) {
                for (Component* c : byType[id]) f(static_cast<T*>(c));
            } else {
                for (Component* c : byType[id]) f(ComponentCast<T>(c));
            }
        }
        for (Component* c : untyped)
            if (auto* t = dynamic_cast<T*>(c)) f(t);
    }
    // The per-class lists whose class is a T, found again only when a list has been filled since.
    template <typename T>
    const std::vector<uint32_t>& ListsOfType() {
        static struct {
            uint64_t epoch = 0;
            std::vector<uint32_t> ids;
        } found;
        if (found.epoch != typeListsEpoch) {
            found.ids.clear();
            for (size_t id = 0; id < byType.size(); ++id)
                if (!byType[id].empty() && ComponentCast<T>(byType[id].front()))
                    found.ids.push_back(static_cast<uint32_t>(id));
            found.epoch = typeListsEpoch;
        }
        return found.ids;
    }
    template <typename T>
    void CollectOfType(std::vector<Component*>& out, bool includeInactive) {
        ForEachOfType<T>([&](T* t) {
            Component* c = t;  // a component class may hide the life check with a name of its own
            if (!c->IsAlive()) return;
            if (!includeInactive && !(c->enabled() && c->gameObject()->activeInHierarchy())) return;
            out.push_back(c);
        });
    }
    static size_t NextSystemSlot();
    template <typename T>
    static size_t SystemSlot() {
        static const size_t slot = NextSystemSlot();
        return slot;
    }
    // Orders components as a walk of the loaded scenes meets them; drops any the walk never reaches.
    void SortBySceneOrder(std::vector<Component*>& list);
    void AddToTypeList(Component& c);
    void RemoveFromTypeList(Component& c);
    void RemoveFromUpdateLists(Component& c);
    void CompactUpdateLists();

    void Activate(SceneObject& object);
    void Deactivate(SceneObject& object);
    void StopRoutinesOf(SceneObject& object);
    void DestroyHooks(SceneObject& object, bool wasActive);
    void MarkDead(SceneObject& object);
    void RunStarts();
    void RunUpdates(bool late);
    void RegisterUpdate(Component& c);
    void FlushUpdateInserts();
    void FreeDestroyed();
    // False, changing nothing, when `refuseUnreadable` and the file is no scene; otherwise an unreadable
    // file loads an empty scene (a change asked for inside a frame has been promised already).
    bool DoLoadScene(const std::string& name, bool refuseUnreadable = false);
    void TickAsyncLoads();
    std::unique_ptr<SceneObject> Detach(SceneObject& object);

    std::unique_ptr<Backend> backendImpl;
    RoutineScheduler scheduler;
    std::vector<std::unique_ptr<Scene>> scenes;  // front is the active scene
    std::unique_ptr<Scene> keptScene;
    std::vector<std::unique_ptr<Object>> graveyard;
    std::vector<Ref<Component>> startQueue;
    // The components whose class has a per-frame hook, one list per hook, in buckets by execution order
    // (ascending), each in creation order. Destroyed ones leave a hole (null) that a later pass closes.
    struct UpdateEntry {
        uint64_t serial;
        Component* component;
    };
    struct UpdateBucket {
        int order = 0;
        std::vector<UpdateEntry> entries;
        size_t holes = 0;
    };
    std::vector<UpdateBucket> updateBuckets[2];  // [0] Update, [1] LateUpdate
    std::vector<Component*> updateInserts;
    bool iteratingUpdates = false;
    // Live components of the loaded scenes by type id; those of unregistered classes apart.
    std::vector<std::vector<Component*>> byType;
    std::vector<Component*> untyped;
    // Changes when a per-class list is filled from empty; never the same in two worlds.
    uint64_t typeListsEpoch;
    uint32_t queryEpoch = 0;
    std::vector<std::unique_ptr<WorldSystem>> systems;
    std::vector<WorldSystem*> systemSlots;  // by SystemSlot<T>(); null where that class has none here
    std::string pendingScene;
    struct AsyncLoad {
        std::string name;
        std::shared_ptr<AsyncOperation::Data> op;
        int framesLeft;
    };
    std::vector<AsyncLoad> asyncLoads;
    bool quitRequested = false;
    bool shuttingDown = false;
};

// Free functions over the current world, the way game code calls them.
SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr);
SceneObject* Instantiate(const SceneObject* original, Vec3 position, Quat rotation,
                         SceneObject* parent = nullptr);
template <typename T>
T* Instantiate(const T* originalComponent, SceneObject* parent = nullptr) {
    if (!originalComponent) return nullptr;
    const SceneObject* src = originalComponent->gameObject();
    // The copy's component of the same type at the same position among that object's components of the type.
    auto same = src->GetComponents<T>();
    size_t index = static_cast<size_t>(std::find(same.begin(), same.end(), originalComponent) - same.begin());
    SceneObject* copy = Instantiate(src, parent);
    if (!copy) return nullptr;
    auto copies = copy->GetComponents<T>();
    return index < copies.size() ? copies[index] : nullptr;
}
void Destroy(SceneObject* object);
void Destroy(Component* component);

}  // namespace engine
