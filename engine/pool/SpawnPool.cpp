// Spawn pools and the pool registry.
#include "engine/pool/SpawnPool.h"

#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Hands out copies of templates and takes them back for reuse. A pool registers with PoolManager
// by name in Awake and leaves in OnDestroy. Spawn drops entries whose copy is gone, asks Take for
// a free or new copy, then parents, places and activates it; Despawn deactivates the copy and
// keeps its entry. The spawned flag of the entry, not the object's active state, decides whether a
// copy can be handed out.
VQZ_COMPONENT(SpawnPool, Component) { VQZ_FIELDS(r, poolName, preloadAmount); }

void SpawnPool::Awake() {
    // The name must be settled before Add, which files the pool under poolName.
    if (poolName.empty()) poolName = gameObject()->name;
    PoolManager::Add(this);
}

void SpawnPool::OnDestroy() { PoolManager::Remove(this); }

SceneObject* SpawnPool::Take(const SceneObject* templ) {
    for (auto& e : entries) {
        SceneObject* o = e.instance.get();
        if (!o || e.spawned || e.templ != templ) continue;
        e.spawned = true;
        return o;
    }
    // Make the preload batch on first use, then one at a time.
    int toMake = 1;
    bool first = true;
    // A template is new while no entry, spawned or free, refers to it. With preloadAmount 5 its
    // first call makes five copies, returns one and leaves four free; once all five are out, each
    // further call makes one.
    for (auto& e : entries)
        if (e.templ == templ) first = false;
    if (first && preloadAmount > 1) toMake = preloadAmount;
    SceneObject* result = nullptr;
    for (int i = 0; i < toMake; ++i) {
        SceneObject* made = World::Current().Instantiate(*templ, gameObject());
        made->SetActive(false);
        entries.push_back({Ref<SceneObject>(made), templ, i == 0});
        if (i == 0) result = made;
    }
    return result;
}

SceneObject* SpawnPool::Spawn(const SceneObject* templ, SceneObject* parent) {
    // The null tests only avoid a dereference; the overload called here logs the error and returns
    // null.
    return Spawn(templ, templ ? templ->transform().localPosition() : Vec3{},
                 templ ? templ->transform().localRotation() : Quat{}, parent);
}

SceneObject* SpawnPool::Spawn(const SceneObject* templ, Vec3 position, Quat rotation, SceneObject* parent) {
    if (!templ) {
        Log::Error("Pool '{}': Spawn was given no template", poolName);
        return nullptr;
    }
    // Done before Take, so a template whose copies are all gone counts as new again and gets
    // another preload batch.
    std::erase_if(entries, [](const Entry& e) { return !e.instance; });
    SceneObject* o = Take(templ);
    if (!o) return nullptr;
    o->transform().SetParent(parent ? parent : gameObject(), false);
    o->transform().SetPositionAndRotation(position, rotation);
    o->SetActive(true);
    return o;
}

bool SpawnPool::Despawn(SceneObject* instance) {
    for (auto& e : entries) {
        // An entry whose copy is gone yields null too, so a null argument must not be allowed to
        // match it.
        if (e.instance.get() != instance || !instance) continue;
        // Giving back a copy that is already free changes nothing and still counts as success.
        if (!e.spawned) return true;
        e.spawned = false;
        instance->SetActive(false);
        instance->transform().SetParent(gameObject(), false);
        return true;
    }
    Log::Warning("Pool '{}': '{}' was not spawned by this pool", poolName, instance ? instance->name : "none");
    return false;
}

bool SpawnPool::IsSpawned(const SceneObject* instance) const {
    for (const auto& e : entries)
        if (e.instance.get() == instance && instance) return e.spawned;
    return false;
}

void SpawnPool::DespawnAll() {
    for (auto& e : entries)
        if (e.spawned && e.instance) Despawn(e.instance.get());
}

int SpawnPool::CountSpawned() const {
    int n = 0;
    for (const auto& e : entries) n += e.spawned && e.instance;
    return n;
}

int SpawnPool::CountFree(const SceneObject* templ) const {
    int n = 0;
    for (const auto& e : entries) n += !e.spawned && e.instance && e.templ == templ;
    return n;
}

std::map<std::string, Ref<SpawnPool>, std::less<>>& PoolManager::Pools() {
    static std::map<std::string, Ref<SpawnPool>, std::less<>> pools;
    return pools;
}

// A later pool of the same name replaces the earlier one in the registry.
void PoolManager::Add(SpawnPool* pool) { Pools()[pool->poolName] = Ref<SpawnPool>(pool); }

void PoolManager::Remove(SpawnPool* pool) {
    auto it = Pools().find(pool->poolName);
    // The pointer comparison keeps a replaced pool from removing its successor's entry when it is
    // destroyed.
    if (it != Pools().end() && it->second.Raw() == pool) Pools().erase(it);
}

bool PoolManager::Exists(std::string_view name) {
    auto it = Pools().find(name);
    return it != Pools().end() && it->second;
}

void PoolManager::DespawnOrDestroy(SceneObject* object, std::string_view poolName) {
    if (!object) return;
    // Exists is asked first because Get would create a missing pool.
    if (Exists(poolName)) {
        SpawnPool* pool = Get(poolName);
        if (pool->IsSpawned(object)) {
            pool->Despawn(object);
            return;
        }
    }
    Destroy(object);
}

SpawnPool* PoolManager::Get(std::string_view name) {
    auto it = Pools().find(name);
    if (it != Pools().end() && it->second) return it->second.get();
    SceneObject* holder = SceneObject::Create(std::string(name));
    auto* pool = holder->AddComponent<SpawnPool>();
    // Remove searches by the current poolName, so the pool must leave the registry before it is
    // renamed and join again afterwards.
    if (pool->poolName != name) {
        PoolManager::Remove(pool);
        pool->poolName = std::string(name);
        PoolManager::Add(pool);
    }
    return pool;
}

}  // namespace engine
