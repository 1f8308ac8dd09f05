// Object pools: frequently made effect and pickup objects are reused instead of created and destroyed.
//
// A pool is a component on a scene object (found by name through PoolManager). Spawn takes an inactive
// copy of the template from the pool, or makes one; Despawn deactivates the copy and parks it under the
// pool's object for the next Spawn.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class SpawnPool : public Component {
public:
    std::string poolName;
    // Copies made ahead of use per template, on the first spawn of that template.
    int preloadAmount = 0;

    void Awake() override;
    void OnDestroy() override;

    SceneObject* Spawn(const SceneObject* templ, SceneObject* parent = nullptr);
    SceneObject* Spawn(const SceneObject* templ, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
    // False (with a warning) when the object was not spawned by this pool.
    bool Despawn(SceneObject* instance);
    bool IsSpawned(const SceneObject* instance) const;
    void DespawnAll();
    int CountSpawned() const;
    int CountFree(const SceneObject* templ) const;

private:
    struct Entry {
        Ref<SceneObject> instance;
        const SceneObject* templ = nullptr;
        bool spawned = false;
    };
    SceneObject* Take(const SceneObject* templ);
    std::vector<Entry> entries;
};

class PoolManager {
public:
    // The pool with that name in the loaded scenes, else a new one on an object named after it.
    static SpawnPool* Get(std::string_view name);
    static bool Exists(std::string_view name);
    // Gives the object back to the named pool when that pool spawned it, else destroys it.
    static void DespawnOrDestroy(SceneObject* object, std::string_view poolName);
    // Called by pools; callers use Get.
    static void Add(SpawnPool* pool);
    static void Remove(SpawnPool* pool);

private:
    static std::map<std::string, Ref<SpawnPool>, std::less<>>& Pools();
};

}  // namespace engine
