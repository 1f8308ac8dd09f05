// The frame loop and the object lifecycle.
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/content/Assets.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/TreeChanges.h"

namespace engine {
namespace {
// Runs the frame loop and carries objects from creation to release. Step advances the clocks and
// then runs starts, updates, waiting routines, rendering and delayed scene loads in a fixed order,
// with `phase` telling other calls that a frame is under way. Parents and scenes own their objects
// through lists; Attach, Detach and Reparent move that ownership, and Activate and Deactivate call
// the hooks that follow from it. Destroyed objects leave the lists at once, but their memory waits
// in the graveyard until FreeDestroyed, because hooks and snapshots may still point at them.
World* currentWorld = nullptr;
std::function<Time::WallClock()> wallClock;

// A copy of a list of children or components that the hooks run on its items may change. A short list (most
// objects have a few components and children) is copied into the snapshot itself; a longer one goes onto a
// stack that nested copies share, so that making and freeing one allocates nothing once the stack has grown.
// Items on the stack are read by index, since a deeper copy may move it. The world runs on one thread, like
// its hooks.
template <typename T>
class Snapshot {
public:
    // Holds plain pointers, not ownership. An item that a hook destroys through the world stays
    // readable in the graveyard, so loops that run hooks test IsAlive on each item before using
    // it.
    template <typename List>
    explicit Snapshot(const List& list) : count(list.size()) {
        if (count <= kInline) {
            T** out = inlineItems;
            for (const auto& item : list) *out++ = item.get();
            return;
        }
        std::vector<T*>& stack = Stack();
        // Where this copy begins on the shared stack. An outer copy of 10 items takes places 0 to
        // 9, and a nested one of 12 starts at base 10.
        base = stack.size();
        for (const auto& item : list) stack.push_back(item.get());
    }
    ~Snapshot() {
        // Cuts the stack back to where this copy began, so copies must end in the reverse order of
        // their making, as nested loops do. The capacity stays for the next one.
        if (count > kInline) Stack().resize(base);
    }
    // A second owner of the same stretch would cut the stack while the other still reads it.
    // SnapshotComponents can still return one by value, since the result is built directly in the
    // caller.
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    struct Iterator {
        const Snapshot* of;
        size_t at;
        // The stack is looked up again on each read: a deeper copy made by the loop body may have
        // moved its storage since the last one.
        T* operator*() const { return of->count <= kInline ? of->inlineItems[at] : Stack()[of->base + at]; }
        Iterator& operator++() {
            ++at;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return at != o.at; }
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, count}; }

private:
    static constexpr size_t kInline = 8;
    static std::vector<T*>& Stack() {
        static std::vector<T*> stack;
        return stack;
    }
    size_t count;
    size_t base = 0;
    T* inlineItems[kInline];
};

template <typename F>
void PreOrder(SceneObject& o, F&& f) {
    f(o);
    // The children are copied after f has run on the parent, so children that f adds are visited
    // too. One that leaves the list during the loop is still visited.
    for (SceneObject* k : Snapshot<SceneObject>(o.children())) PreOrder(*k, f);
}

// For walks that run no hooks, so nothing can change the tree under them.
template <typename F>
void PreOrderNoHooks(SceneObject& o, F&& f) {
    f(o);
    for (const auto& k : o.children()) PreOrderNoHooks(*k, f);
}

Snapshot<Component> SnapshotComponents(const SceneObject& o) {
    return Snapshot<Component>(o.Components());
}

int ExecutionOrderOf(const Component& c) {
    // Components without type information share order 0 with types that ask for 0.
    return c.Type() ? c.Type()->Order() : 0;
}
}  // namespace

namespace {
// Counts across all worlds, so a cache filled from one world cannot match the epoch of another.
uint64_t lastTypeListsEpoch = 0;
}

size_t World::NextSystemSlot() {
    static std::atomic<size_t> next{0};
    // Hands out 0, 1, 2 and so on for the life of the program. Only uniqueness matters here, so no
    // memory ordering is needed.
    return next.fetch_add(1, std::memory_order_relaxed);
}

World::World(std::unique_ptr<Backend> backend)
    : backendImpl(std::move(backend)), typeListsEpoch(++lastTypeListsEpoch) {
    if (!backendImpl) backendImpl = std::make_unique<HeadlessBackend>();
    if (currentWorld) Log::Warning("A second World was created; the newest one is now current");
    currentWorld = this;
    scenes.push_back(std::make_unique<Scene>("Untitled"));
    // Kept apart from `scenes`, which DoLoadScene empties; that is what lets its objects outlive a
    // scene change.
    keptScene = std::make_unique<Scene>("KeptAcrossScenes");
}

World::~World() {
    shuttingDown = true;
    for (Scene* s : LoadedScenes()) {
        // Copied first, because Destroy takes each root out of the list being read.
        std::vector<SceneObject*> roots;
        for (const auto& r : s->roots()) roots.push_back(r.get());
        for (SceneObject* r : roots) Destroy(r);
    }
    // From here on no destroy hook is left to run, so the routines and lists can go. The objects
    // themselves are freed before the systems, and the systems before the backend shuts down.
    scheduler.StopEverything();
    updateBuckets[0].clear();
    updateBuckets[1].clear();
    updateInserts.clear();
    byType.clear();
    untyped.clear();
    graveyard.clear();
    scenes.clear();
    keptScene.reset();
    systems.clear();
    if (backendImpl) backendImpl->Shutdown();
    // A newer World may have taken over as the current one; then its pointer must stay.
    if (currentWorld == this) currentWorld = nullptr;
}

World& World::Current() {
    VQZ_ASSERT(currentWorld, "no World exists: create one before using scene objects");
    return *currentWorld;
}

World* World::CurrentOrNull() {
    return currentWorld;
}

bool World::QuitRequested() const {
    return quitRequested || backendImpl->QuitRequested();
}

void World::Run(int64_t maxFrames) {
    // A negative maxFrames runs until something asks to quit, and 0 runs no frame. The quit
    // request is looked at between frames, so a frame that has begun is finished.
    for (int64_t n = 0; (maxFrames < 0 || n < maxFrames) && !QuitRequested(); ++n) Step();
}

void World::Step() {
    phase = 1;
    unscaledDeltaTime = backendImpl->FrameDeltaSeconds();
    // Only the game clock is scaled: a frame of 0.02 s at scale 0.5 moves `time` by 0.01 and
    // `unscaledTime` by 0.02.
    deltaTime = unscaledDeltaTime * timeScale;
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    ++frameCount;
    // The scheduler gets this frame's clocks before anything resumes a routine, so waits are
    // measured against the current frame.
    scheduler.frame = frameCount;
    scheduler.gameTime = time;
    scheduler.realTime = unscaledTime;

    phase = 2;
    backendImpl->PollEvents(*this);
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->BeginFrame(*this);  // a system may add another

    phase = 3;
    // Before the updates, which skip components that have not started: a component queued by now
    // gets Start and its first Update in the same frame.
    RunStarts();

    phase = 4;
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->PhysicsStep(*this);  // a system may add another

    phase = 5;
    RunUpdates(false);

    phase = 6;
    scheduler.ResumeFrameWaiters();

    phase = 7;
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->AnimationStep(*this);  // a system may add another

    phase = 8;
    RunUpdates(true);

    phase = 9;
    backendImpl->Render(*this);

    phase = 10;
    // After Render, so routines waiting for the end of the frame resume once it has been drawn.
    scheduler.ResumeEndOfFrame();
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->EndFrame(*this);  // a system may add another
    TickAsyncLoads();
    if (!pendingScene.empty()) {
        // The name is taken and the field emptied before loading, since hooks run by the load may
        // ask for another scene. `phase` is still set, so that request is stored here and served
        // by the next Step.
        std::string name = std::move(pendingScene);
        pendingScene.clear();
        DoLoadScene(name);
    }

    phase = 11;
    // Last, when no hook of this frame is on the call stack and no snapshot is left that could
    // point at a destroyed object.
    FreeDestroyed();
    phase = 0;
}

// ----------------------------------------------------------------------------------------------------
// Hooks

void World::RunStarts() {
    // Repeats until nothing is queued, because a Start may create components that need their own
    // Start in this frame. They go into the emptied queue while the moved one is being read.
    while (!startQueue.empty()) {
        auto queue = std::move(startQueue);
        startQueue.clear();
        for (auto& ref : queue) {
            Component* c = ref.get();
            if (!c) continue;
            // Cleared before the tests below: a component that is disabled or inactive now is
            // dropped from the queue and must be able to enter it again when it is enabled later.
            c->startQueued = false;
            if (c->started || !c->enableCalled || !c->gameObject()->activeInHierarchy()) continue;
            // Set before the call, so that a Start which disables and enables its own component
            // does not queue it a second time.
            c->started = true;
            c->Start();
        }
    }
}

void World::RunUpdates(bool late) {
    FlushUpdateInserts();
    iteratingUpdates = true;
    // Buckets and entries are read by index: hooks may destroy components (holes appear, nothing moves)
    // and create them (held back until the pass ends).
    auto& buckets = updateBuckets[late ? 1 : 0];
    for (size_t b = 0; b < buckets.size(); ++b) {
        for (size_t i = 0; i < buckets[b].entries.size(); ++i) {
            Component* c = buckets[b].entries[i].component;
            // Tested at the moment of the call, so a component that an earlier hook of this pass
            // destroyed or disabled is skipped in the same pass.
            if (!c || !c->started || !c->enableCalled) continue;
            if (late) {
                c->LateUpdate();
            } else {
                c->Update();
            }
        }
    }
    iteratingUpdates = false;
    // Both calls need the flag lowered: while it is up, compacting returns at once and registering
    // only puts the component back among the waiting inserts.
    CompactUpdateLists();
    FlushUpdateInserts();
}

void World::RegisterUpdate(Component& c) {
    // Done before the test for frame hooks, so components without Update or LateUpdate are listed
    // by type too. Both lists have their own guard, which makes a repeated call do nothing.
    if (c.typeListIndex < 0) AddToTypeList(c);
    if (c.inUpdateLists || !(c.frameHooks & kHookAll)) return;
    if (iteratingUpdates) {
        // `inUpdateLists` stays false here, so a component may be queued twice in one pass. When
        // the queue is flushed, the first copy sets the flag and the second returns early.
        updateInserts.push_back(&c);
        return;
    }
    c.inUpdateLists = true;
    const int order = ExecutionOrderOf(c);
    const UpdateEntry entry{c.Serial(), &c};
    // A component with both hooks gets an entry in both lists.
    for (int late = 0; late < 2; ++late) {
        if (!(c.frameHooks & (late ? kHookLateUpdate : kHookUpdate))) continue;
        auto& buckets = updateBuckets[late];
        // Buckets are kept sorted by order, and the binary search here and in
        // RemoveFromUpdateLists depends on it. A missing order gets its bucket at the place found.
        auto b = std::lower_bound(buckets.begin(), buckets.end(), order,
                                  [](const UpdateBucket& x, int o) { return x.order < o; });
        if (b == buckets.end() || b->order != order) {
            b = buckets.insert(b, UpdateBucket{});
            b->order = order;
        }
        // New components are the newest, so they almost always go at the end.
        auto& entries = b->entries;
        if (entries.empty() || entries.back().serial < entry.serial) {
            entries.push_back(entry);
        } else {
            // An older component registered late goes to its place by serial: 5 joins 3, 7, 9
            // between 3 and 7. Components of equal order therefore update in the order of their
            // serials, not of registration.
            auto at = std::upper_bound(entries.begin(), entries.end(), entry.serial,
                                       [](uint64_t s, const UpdateEntry& e) { return s < e.serial; });
            entries.insert(at, entry);
        }
    }
}

void World::RemoveFromUpdateLists(Component& c) {
    if (c.inUpdateLists) {
        c.inUpdateLists = false;
        // Order and serial must be the same as when the component was registered, since both are
        // used to find its entry.
        const int order = ExecutionOrderOf(c);
        for (auto& buckets : updateBuckets) {
            auto b = std::lower_bound(buckets.begin(), buckets.end(), order,
                                      [](const UpdateBucket& x, int o) { return x.order < o; });
            if (b == buckets.end() || b->order != order) continue;
            auto at = std::lower_bound(b->entries.begin(), b->entries.end(), c.Serial(),
                                       [](const UpdateEntry& e, uint64_t s) { return e.serial < s; });
            if (at != b->entries.end() && at->component == &c) {
                // Only the pointer is cleared. Erasing would shift the entries under a running
                // pass, and the serial that stays behind keeps the list sorted for later searches.
                at->component = nullptr;
                ++b->holes;
            }
        }
    }
    // Takes out a component that is still waiting to be inserted, including a second copy of it.
    std::erase(updateInserts, &c);
}

void World::CompactUpdateLists() {
    if (iteratingUpdates) return;
    for (auto& buckets : updateBuckets)
        for (auto& b : buckets) {
            // Closing holes costs the bucket's length, so it waits until they are a fair share of it.
            if (b.holes == 0 || (b.holes < 64 && b.holes * 8 < b.entries.size())) continue;
            // Reached with 5 holes among 40 entries, since 5 * 8 is not below 40, or with 64 holes
            // in a list of any length; 4 holes among 40 wait.
            std::erase_if(b.entries, [](const UpdateEntry& e) { return e.component == nullptr; });
            b.holes = 0;
        }
}

void World::FlushUpdateInserts() {
    if (updateInserts.empty()) return;
    auto inserts = std::move(updateInserts);
    updateInserts.clear();
    for (Component* c : inserts)
        if (c->IsAlive()) RegisterUpdate(*c);
}

void World::AddToTypeList(Component& c) {
    std::vector<Component*>* list = &untyped;
    if (const TypeInfo* t = c.Type(); t && t->id >= 0) {
        // Lists are indexed by type id: id 5 with only two lists so far grows the table to six,
        // the new ones empty.
        if (byType.size() <= static_cast<size_t>(t->id)) byType.resize(static_cast<size_t>(t->id) + 1);
        list = &byType[static_cast<size_t>(t->id)];
    }
    // The epoch moves when a typed list gets its first component, not on later ones. Growing the
    // table also moves it, since the list for the new id starts empty.
    if (list->empty() && list != &untyped) typeListsEpoch = ++lastTypeListsEpoch;
    c.typeListIndex = static_cast<int>(list->size());
    list->push_back(&c);
}

void World::RemoveFromTypeList(Component& c) {
    if (c.typeListIndex < 0) return;
    std::vector<Component*>* list = &untyped;
    if (const TypeInfo* t = c.Type(); t && t->id >= 0 && static_cast<size_t>(t->id) < byType.size())
        list = &byType[static_cast<size_t>(t->id)];
    auto i = static_cast<size_t>(c.typeListIndex);
    // The last entry fills the gap, so removal costs the same at any length: taking B from A, B,
    // C, D leaves A, D, C and gives D the index 1. Type lists are thus in no lasting order, which
    // SortBySceneOrder makes up for.
    if (i < list->size() && (*list)[i] == &c) {
        (*list)[i] = list->back();
        (*list)[i]->typeListIndex = static_cast<int>(i);
        list->pop_back();
    }
    // Must come after the swap: when the component is itself the last entry, the swap has just
    // written its old index back.
    c.typeListIndex = -1;
}

void World::OnComponentAttached(Component& c) {
    // Registered even when the object is inactive. The hooks wait until Activate reaches it, and
    // the update passes skip it until then.
    RegisterUpdate(c);
    SceneObject& o = *c.gameObject();
    if (!o.activeInHierarchy()) return;
    if (!c.awoken) {
        c.awoken = true;
        c.Awake();
    }
    // Everything is asked again, because Awake may have destroyed or disabled the component or
    // switched its object off.
    if (c.IsAlive() && c.enabledFlag && !c.enableCalled && o.activeInHierarchy()) {
        c.enableCalled = true;
        c.OnEnable();
    }
    if (c.IsAlive() && c.enableCalled && !c.started && !c.startQueued) {
        c.startQueued = true;
        startQueue.emplace_back(&c);
    }
}

void World::OnEnabledChanged(Component& c) {
    SceneObject& o = *c.gameObject();
    // Before Awake nothing is called here. When the object becomes active, Activate reads the
    // current flag and runs Awake and OnEnable in that order.
    if (o.IsDormant() || !o.activeInHierarchy() || !c.awoken) return;
    if (c.enabledFlag && !c.enableCalled) {
        c.enableCalled = true;
        c.OnEnable();
        // Start runs once in a component's life, so enabling one that has started calls only
        // OnEnable.
        if (c.IsAlive() && !c.started && !c.startQueued) {
            c.startQueued = true;
            startQueue.emplace_back(&c);
        }
    } else if (!c.enabledFlag && c.enableCalled) {
        c.enableCalled = false;
        c.OnDisable();
    }
}

namespace {
// Whether an object is active in its hierarchy, asked again only after some tree has changed: the hooks
// between two questions mostly change nothing, and each question walks up to the root.
class ActivityWatch {
public:
    explicit ActivityWatch(const SceneObject& o)
        : object(o), checkedAt(LastTreeChange()), active(o.activeInHierarchy()) {}
    bool Active() {
        const uint64_t now = LastTreeChange();
        if (now != checkedAt) {
            // A change in an unrelated tree also leads here and costs one needless walk up, but
            // not a wrong answer.
            checkedAt = now;
            active = object.activeInHierarchy();
        }
        return active;
    }

private:
    const SceneObject& object;
    uint64_t checkedAt;
    bool active;
};
}  // namespace

void World::Activate(SceneObject& object) {
    if (object.dormant || !object.IsAlive()) return;
    // A subtree that was activated already (a child that a parent's hook made and placed, so its own
    // placing ran its hooks) is only read, not walked with its lists copied: nothing in it awaits a hook.
    auto awaits = [](const SceneObject& o, const auto& self) -> bool {
        // Asks for the same three things the loop below would do: an Awake, an OnEnable or a place
        // in the start queue. A test added to one must be added to the other.
        for (const auto& c : o.Components())
            if (c->IsAlive() && (!c->awoken || (c->enabledFlag && !c->enableCalled) ||
                                 (c->enableCalled && !c->started && !c->startQueued)))
                return true;
        for (const auto& k : o.children())
            if (k->IsAlive() && k->active && !k->dormant && self(*k, self)) return true;
        return false;
    };
    if (!awaits(object, awaits)) return;
    ActivityWatch watch(object);
    // The object's own switch may be on while a parent is off; its hooks then wait until the
    // parent is activated.
    if (!watch.Active()) return;
    for (Component* c : SnapshotComponents(object)) {
        if (!c->IsAlive() || !watch.Active()) continue;
        if (!c->awoken) {
            c->awoken = true;
            c->Awake();
        }
        // Awake may have switched the object off or disabled the component, and OnEnable must not
        // follow in either case.
        if (c->IsAlive() && c->enabledFlag && !c->enableCalled && watch.Active()) {
            c->enableCalled = true;
            c->OnEnable();
        }
        if (c->IsAlive() && c->enableCalled && !c->started && !c->startQueued) {
            c->startQueued = true;
            startQueue.emplace_back(c);
        }
    }
    // Children come after the object's own components, so a parent's Awake and OnEnable run before
    // its children's. The list is copied only now, which takes in children those hooks made.
    for (SceneObject* k : Snapshot<SceneObject>(object.children()))
        if (k->IsAlive() && k->active) Activate(*k);
}

void World::Deactivate(SceneObject& object) {
    if (object.dormant || !object.IsAlive()) return;
    for (Component* c : SnapshotComponents(object)) {
        if (!c->IsAlive() || !c->enableCalled) continue;
        // Only this flag is reset. `awoken` and `started` stay, so a later Activate calls OnEnable
        // again but neither Awake nor Start.
        c->enableCalled = false;
        c->OnDisable();
    }
    for (const auto& c : object.Components()) scheduler.StopAllOf(c.get());
    // A child whose own switch is off was inactive already and had its OnDisable then.
    for (SceneObject* k : Snapshot<SceneObject>(object.children()))
        if (k->IsAlive() && k->active) Deactivate(*k);
}

void World::OnActiveChanged(SceneObject& object, bool wasActive) {
    if (object.dormant || !object.IsAlive()) return;
    bool now = object.activeInHierarchy();
    // The caller reads the old state before its change. Switching on a child under an inactive
    // parent gives false before and after, so no hook runs.
    if (now == wasActive) return;
    if (now) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

void World::StopRoutinesOf(SceneObject& object) {
    // Most objects destroyed (a board's tiles) own no routine: a walk without hooks tells, and only then is
    // the subtree walked again with its lists copied, since stopping a routine may run code.
    bool anyRoutine = false;
    PreOrderNoHooks(object, [&](SceneObject& o) {
        for (const auto& c : o.Components()) anyRoutine = anyRoutine || c->routineCount > 0;
    });
    if (!anyRoutine) return;
    PreOrder(object, [&](SceneObject& o) {
        for (const auto& c : o.Components()) scheduler.StopAllOf(c.get());
    });
}

// ----------------------------------------------------------------------------------------------------
// Creation and destruction

void World::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene) {
    // Kept because the pointer's owner is moved into a list below.
    SceneObject* raw = object.get();
    if (parent) {
        raw->parentObject = parent;
        // A child has a parent and no scene of its own, and a root the reverse; Detach uses this
        // to choose the list to search.
        raw->rootScene = nullptr;
        parent->childObjects.push_back(std::move(object));
    } else {
        Scene* target = scene ? scene : &ActiveScene();
        raw->parentObject = nullptr;
        raw->rootScene = target;
        target->rootObjects.push_back(std::move(object));
    }
    raw->xform.PoseChanged();
    raw->TreeChanged();
    if (parent && parent->dormant) {
        // Joining a template makes the whole subtree part of it: it is not registered for updates
        // and gets no hooks until an Attach elsewhere clears the mark.
        PreOrderNoHooks(*raw, [](SceneObject& o) { o.dormant = true; });
        return;
    }
    PreOrderNoHooks(*raw, [&](SceneObject& o) {
        o.dormant = false;
        // The whole subtree is registered before Activate runs the first hook, so an Awake can
        // already find components of its siblings and children by type.
        for (const auto& c : o.Components()) RegisterUpdate(*c);
    });
    Activate(*raw);
}

SceneObject* World::Instantiate(const SceneObject& original, SceneObject* parent, bool worldPositionStays) {
    auto copy = TemplateLoader::Clone(original, true, kCloneSuffix);
    SceneObject* raw = copy.get();
    // Runs Awake and OnEnable before returning, so the caller gets an object whose hooks have
    // already run. Start waits for RunStarts.
    Attach(std::move(copy), parent, nullptr);
    return raw;
}

SceneObject* World::Instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                                SceneObject* parent) {
    auto copy = TemplateLoader::Clone(original, true, kCloneSuffix);
    Transform& t = copy->transform();
    // The copy has no parent yet, so SetPosition would take it for a root and store world values
    // as local. The conversion is therefore done here against the future parent.
    t.SetLocalPosition(parent ? parent->transform().InverseTransformPoint(position) : position);
    t.SetLocalRotation(parent ? Quat::Inverse(parent->transform().rotation()) * rotation : rotation);
    SceneObject* raw = copy.get();
    Attach(std::move(copy), parent, nullptr);
    return raw;
}

std::unique_ptr<SceneObject> World::Detach(SceneObject& object) {
    object.TreeChanged();  // the tree it leaves
    // From the back: objects made last are the likeliest to go first, and leaving the end moves nothing, so
    // clearing many children newest first costs each the same.
    auto take = [&](ObjectList& list) -> std::unique_ptr<SceneObject> {
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (it->get() == &object) {
                auto owned = std::move(*it);
                // A reverse iterator's base lies one place after its element. In A, B, C with `it`
                // at B, it.base() is C and next(it).base() is B, the emptied slot to erase.
                list.erase(std::next(it).base());
                return owned;
            }
        return nullptr;
    };
    std::unique_ptr<SceneObject> owned;
    if (object.parentObject) {
        owned = take(object.parentObject->childObjects);
    } else if (object.rootScene) {
        owned = take(object.rootScene->rootObjects);
    }
    // With both links cleared, the returned pointer is the only owner: a caller that drops it
    // frees the object at once, without hooks.
    object.parentObject = nullptr;
    object.rootScene = nullptr;
    object.xform.PoseChanged();
    object.TreeChanged();  // a tree of its own now, which earlier walks of it no longer describe
    return owned;
}

void World::Reparent(SceneObject& object, SceneObject* newParent) {
    // Already in place: it keeps its position among its siblings, and no version changes.
    if (newParent == object.parentObject && (newParent || object.rootScene)) return;
    // Starts at the new parent itself, so making an object its own child is refused as well. A
    // loop would leave the walks up to the root without an end.
    for (SceneObject* p = newParent; p; p = p->parentObject)
        if (p == &object) {
            Log::Error("Cannot make '{}' a child of its own descendant '{}'", object.name, newParent->name);
            return;
        }
    bool was = object.activeInHierarchy();
    // Read before Detach clears the links. An object that becomes a root stays in the scene it was
    // in.
    Scene* scene = object.scene();
    auto owned = Detach(object);
    if (!owned) return;
    if (newParent) {
        object.parentObject = newParent;
        object.xform.PoseChanged();
        newParent->childObjects.push_back(std::move(owned));
    } else {
        Scene* target = scene ? scene : &ActiveScene();
        object.rootScene = target;
        target->rootObjects.push_back(std::move(owned));
    }
    object.TreeChanged();
    // Called once the object is linked again, so hooks see the new parent. Moving between two
    // active parents runs none.
    OnActiveChanged(object, was);
}

void World::DestroyHooks(SceneObject& object, bool wasActive) {
    if (wasActive) {
        // A full pass of its own: all OnDisable calls in the subtree come before the first
        // OnDestroy, so while OnDisable runs, no neighbour has been torn down by this call.
        PreOrder(object, [&](SceneObject& o) {
            for (Component* c : SnapshotComponents(o)) {
                if (!c->IsAlive() || !c->enableCalled) continue;
                c->enableCalled = false;
                c->OnDisable();
            }
        });
    }
    PreOrder(object, [&](SceneObject& o) {
        for (Component* c : SnapshotComponents(o)) {
            // A component that was never awake gets no OnDestroy. Clearing the flag first keeps a
            // nested call from running the hook twice.
            if (!c->IsAlive() || !c->awoken) continue;
            c->awoken = false;
            c->OnDestroy();
        }
    });
}

void World::MarkDead(SceneObject& object) {
    PreOrderNoHooks(object, [&](SceneObject& o) {
        for (const auto& c : o.Components()) {
            // Taken off the lists before being marked, so the lists hold no dead component. During
            // an update pass this leaves a hole, which the pass steps over.
            RemoveFromUpdateLists(*c);
            RemoveFromTypeList(*c);
            c->MarkDestroyed();
        }
        o.MarkDestroyed();
    });
}

void World::Destroy(SceneObject* object) {
    if (!object || !object->IsAlive() || object->destroying) return;
    if (object->dormant) {
        Log::Error("Destroy of '{}' refused: it belongs to a template", object->name);
        return;
    }
    // Marks the whole subtree before any hook runs, so a hook that destroys this object or one
    // below it returns at the first test.
    PreOrderNoHooks(*object, [](SceneObject& o) { o.destroying = true; });
    bool wasActive = object->activeInHierarchy();
    DestroyHooks(*object, wasActive);
    StopRoutinesOf(*object);
    // Hooks have run on objects still alive and linked. This walks the tree as they left it, so
    // children they added to it die as well.
    MarkDead(*object);
    if (auto owned = Detach(*object)) graveyard.push_back(std::move(owned));
}

void World::Destroy(Component* component) {
    if (!component || !component->IsAlive()) return;
    SceneObject* o = component->gameObject();
    if (o->dormant) {
        Log::Error("Destroy of a component of '{}' refused: it belongs to a template", o->name);
        return;
    }
    if (component->enableCalled) {
        // The flags are cleared before their hooks, so a hook that changes the component's state
        // does not cause a second call.
        component->enableCalled = false;
        component->OnDisable();
    }
    if (component->awoken) {
        component->awoken = false;
        component->OnDestroy();
    }
    scheduler.StopAllOf(component);
    RemoveFromUpdateLists(*component);
    RemoveFromTypeList(*component);
    component->MarkDestroyed();
    o->TreeChanged();
    for (auto it = o->components.begin(); it != o->components.end(); ++it)
        if (it->get() == component) {
            // Only the ownership moves, so a component that destroys itself can return from its
            // running hook before its memory goes.
            graveyard.push_back(std::move(*it));
            o->components.erase(it);
            break;
        }
}

void World::FreeDestroyed() {
    if (graveyard.empty()) return;
    // Emptied into a local list first, so a destructor that destroys something else adds to a
    // fresh graveyard, which the next call frees.
    auto dead = std::move(graveyard);
    graveyard.clear();
    dead.clear();
}

// ----------------------------------------------------------------------------------------------------
// Scenes

std::vector<Scene*> World::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : scenes) out.push_back(s.get());
    // Comes last, so the searches look through the loaded scenes before the kept objects.
    if (keptScene) out.push_back(keptScene.get());
    return out;
}

bool World::SceneExists(std::string_view name) {
    return Assets::Exists(std::string("Scenes/") + std::string(name), ".json");
}

bool World::LoadScene(std::string_view name) {
    if (!SceneExists(name)) {
        Log::Error("Scene '{}' cannot be loaded: there is no {}", name,
                   (Assets::ContentRoot() / "Scenes" / (std::string(name) + ".json")).string());
        return false;
    }
    if (phase != 0) {
        // Unloading in the middle of a frame would pull objects from under the running hooks, so
        // Step loads the scene near its end. Several requests in one frame keep only the last, and
        // true here means accepted, not loaded.
        pendingScene = std::string(name);
        return true;
    }
    return DoLoadScene(std::string(name), true);
}

bool World::DoLoadScene(const std::string& name, bool refuseUnreadable) {
    // Read and parsed before anything is destroyed, so a refused file leaves the current scene as
    // it was.
    auto text = Assets::LoadFile("Scenes/" + name, ".json");
    std::vector<std::unique_ptr<SceneObject>> roots;
    bool readable = false;
    if (text) roots = TemplateLoader::ParseScene(*text, "Scenes/" + name, &readable);
    // The parser has named the file and what is wrong with it.
    if (!readable && refuseUnreadable) return false;
    // Destroy hooks may create objects in the scene being unloaded; they go the same way, since freeing a
    // scene's roots without Destroy would leave their components in the update list.
    for (auto& s : scenes) {
        for (;;) {
            std::vector<SceneObject*> old;
            for (const auto& r : s->roots())
                if (r->IsAlive() && !r->destroying) old.push_back(r.get());
            if (old.empty()) break;
            // A root in this copy may have been destroyed by the hooks of an earlier one. Its
            // memory is still held, and Destroy ignores it.
            for (SceneObject* r : old) Destroy(r);
        }
    }
    scenes.clear();
    scenes.push_back(std::make_unique<Scene>(name));
    Scene* scene = scenes.front().get();
    // Roots are attached one by one, each running its hooks before the next is linked: an Awake in
    // the first root cannot yet find the second.
    for (auto& r : roots) Attach(std::move(r), nullptr, scene);
    return true;
}

AsyncOperation World::LoadSceneAsync(std::string_view name) {
    AsyncOperation op;
    if (!SceneExists(name)) {
        Log::Error("Scene '{}' cannot be loaded: there is no {}", name,
                   (Assets::ContentRoot() / "Scenes" / (std::string(name) + ".json")).string());
        // The caller still gets an operation it can wait on, already completed, instead of one
        // that stays open for good.
        op.Complete();
        return op;
    }
    // The load itself is instant here; a couple of frames of progress keep callers' loading screens honest.
    asyncLoads.push_back({std::string(name), op.Shared(), 2});
    return op;
}

void World::TickAsyncLoads() {
    for (size_t i = 0; i < asyncLoads.size();) {
        AsyncLoad& load = asyncLoads[i];
        if (load.framesLeft > 0) {
            --load.framesLeft;
            // Two frames are counted down: the first gives 0.9 * (1 - 1/2) = 0.45 and the second
            // 0.9. The scene loads on the third tick at the earliest.
            load.op->progress = 0.9f * (1.0f - load.framesLeft / 2.0f);
            ++i;
            continue;
        }
        load.op->progress = 0.9f;
        // Held at 0.9 until the caller allows activation, and looked at again each frame.
        if (!load.op->allowSceneActivation) {
            ++i;
            continue;
        }
        // Copied out because the reference dies with the erase, and hooks run by the load may add
        // to this list. The index stays, since the next load has moved into this place.
        auto op = load.op;
        std::string name = load.name;
        asyncLoads.erase(asyncLoads.begin() + static_cast<long>(i));
        DoLoadScene(name);
        op->isDone = true;
        op->progress = 1.0f;
        if (op->completed) op->completed();
    }
}

void World::KeepAcrossScenes(SceneObject* root) {
    if (!root || !root->IsAlive()) return;
    if (root->parentObject) {
        Log::Warning("Only root objects can be kept across scenes; '{}' has a parent", root->name);
        return;
    }
    // Also avoids moving an object that is already kept to the end of the list.
    if (root->rootScene == keptScene.get()) return;
    auto owned = Detach(*root);
    if (!owned) return;
    root->rootScene = keptScene.get();
    keptScene->rootObjects.push_back(std::move(owned));
}

// ----------------------------------------------------------------------------------------------------
// Queries

void World::SortBySceneOrder(std::vector<Component*>& list) {
    // Mark the objects of the list and their ancestors, then walk only marked subtrees, numbering them.
    queryEpoch += 2;
    // Each query takes two new numbers, for example 4 and 5, then 6 and 7. Marks left by earlier
    // queries match neither, so they need no clearing.
    const uint32_t mark = queryEpoch, seen = queryEpoch + 1;
    for (Component* c : list)
        for (SceneObject* o = c->gameObject(); o && o->queryMark != mark && o->queryMark != seen;
             o = o->parentObject)
            o->queryMark = mark;
    uint32_t next = 0;
    auto walk = [&](auto& self, SceneObject& o) -> void {
        // Numbers go to a parent before its children and to siblings in list order, the order in
        // which the tree reads from top to bottom.
        o.queryMark = seen;
        o.queryOrder = next++;
        for (const auto& k : o.children())
            if (k->queryMark == mark && k->IsAlive()) self(self, *k);
    };
    for (Scene* s : LoadedScenes())
        for (const auto& r : s->roots())
            if (r->queryMark == mark && r->IsAlive()) walk(walk, *r);
    // Drops components whose object the walk did not reach, such as one that is dead, has a dead
    // ancestor or is in no scene.
    std::erase_if(list, [&](Component* c) { return c->gameObject()->queryMark != seen; });
    auto indexOnObject = [](const Component* c) {
        const auto& all = c->gameObject()->Components();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].get() == c) return i;
        return all.size();
    };
    std::sort(list.begin(), list.end(), [&](const Component* a, const Component* b) {
        const SceneObject* oa = a->gameObject();
        const SceneObject* ob = b->gameObject();
        if (oa != ob) return oa->queryOrder < ob->queryOrder;
        // Components on the same object share its number and are ordered by their place in its
        // component list.
        return indexOnObject(a) < indexOnObject(b);
    });
}

void World::Visit(const std::function<bool(SceneObject&)>& f) {
    std::function<bool(SceneObject&)> walk = [&](SceneObject& o) {
        // A dead object is skipped with everything below it, but the walk goes on; only a false
        // from f ends it.
        if (!o.IsAlive()) return true;
        if (!f(o)) return false;
        // Read by index with the size asked each time, because f may run hooks that add objects
        // and so move the list's storage.
        for (size_t i = 0; i < o.children().size(); ++i)
            if (!walk(*o.children()[i])) return false;
        return true;
    };
    for (Scene* s : LoadedScenes())
        for (size_t i = 0; i < s->roots().size(); ++i)
            if (!walk(*s->roots()[i])) return;
}

SceneObject* World::Find(std::string_view nameOrPath) {
    std::string_view first = nameOrPath, rest;
    if (size_t slash = nameOrPath.find('/'); slash != std::string_view::npos) {
        // "A/B/C" splits into "A" and "B/C". With a path the first name must be a root; a plain
        // name is looked for at any depth.
        first = nameOrPath.substr(0, slash);
        rest = nameOrPath.substr(slash + 1);
    }
    SceneObject* found = nullptr;
    if (!rest.empty()) {
        for (Scene* s : LoadedScenes())
            for (const auto& r : s->roots())
                if (r->IsAlive() && r->name == first && r->activeInHierarchy())
                    if (SceneObject* c = r->FindChild(rest); c && c->activeInHierarchy()) return c;
        return nullptr;
    }
    Visit([&](SceneObject& o) {
        // True only means go on: an inactive object is not a match, but the search continues.
        if (!o.activeInHierarchy()) return true;
        if (o.name == first) {
            found = &o;
            return false;
        }
        return true;
    });
    return found;
}

SceneObject* World::FindWithTag(std::string_view tag) {
    SceneObject* found = nullptr;
    Visit([&](SceneObject& o) {
        if (o.activeInHierarchy() && o.tag == tag) {
            found = &o;
            return false;
        }
        return true;
    });
    return found;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    Visit([&](SceneObject& o) {
        if (o.activeInHierarchy() && o.tag == tag) out.push_back(&o);
        return true;
    });
    return out;
}

void World::BroadcastFocus(bool focused) {
    Visit([&](SceneObject& o) {
        for (Component* c : SnapshotComponents(o))
            if (c->IsAlive() && c->enableCalled) c->OnApplicationFocus(focused);
        return true;
    });
}

void World::BroadcastPause(bool paused) {
    Visit([&](SceneObject& o) {
        for (Component* c : SnapshotComponents(o))
            if (c->IsAlive() && c->enableCalled) c->OnApplicationPause(paused);
        return true;
    });
}

// ----------------------------------------------------------------------------------------------------
// Free functions and the Time facade

SceneObject* Instantiate(const SceneObject* original, SceneObject* parent) {
    if (!original) {
        Log::Error("Instantiate was given no template");
        return nullptr;
    }
    return World::Current().Instantiate(*original, parent);
}

SceneObject* Instantiate(const SceneObject* original, Vec3 position, Quat rotation, SceneObject* parent) {
    if (!original) {
        Log::Error("Instantiate was given no template");
        return nullptr;
    }
    // Awake and OnEnable already see the pose.
    return World::Current().Instantiate(*original, position, rotation, parent);
}

void Destroy(SceneObject* object) {
    // Does nothing when no World exists, so code that runs after the world is gone may still call
    // it; the Time functions assert instead.
    if (World* w = World::CurrentOrNull()) w->Destroy(object);
}

void Destroy(Component* component) {
    if (World* w = World::CurrentOrNull()) w->Destroy(component);
}

double Time::deltaTime() {
    return World::Current().deltaTime;
}
double Time::unscaledDeltaTime() {
    return World::Current().unscaledDeltaTime;
}
double Time::time() {
    return World::Current().time;
}
double Time::unscaledTime() {
    return World::Current().unscaledTime;
}
float Time::timeScale() {
    return World::Current().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, so game time can stand still but not run backwards. Unscaled time
    // goes on either way.
    World::Current().timeScale = scale < 0 ? 0 : scale;
}
int64_t Time::frameCount() {
    return World::Current().frameCount;
}
Time::WallClock Time::Now() {
    // With no clock set, or after an empty one was passed to SetWallClock, the system's clock
    // answers.
    return wallClock ? wallClock() : std::chrono::system_clock::now();
}
void Time::SetWallClock(std::function<WallClock()> clock) {
    wallClock = std::move(clock);
}

}  // namespace engine
