// A loaded scene: its name and its root objects in order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectPool.h"

namespace engine {

class SceneObject;

// Owned objects in order (a scene's roots, an object's children), in room from the object pool: a board
// makes and frees thousands of these lists at a time.
using ObjectList =
    std::vector<std::unique_ptr<SceneObject>, ObjectPoolAllocator<std::unique_ptr<SceneObject>>>;

class Scene {
public:
    explicit Scene(std::string name) : sceneName(std::move(name)) {}
    const std::string& name() const { return sceneName; }
    const ObjectList& roots() const { return rootObjects; }
    bool isLoaded() const { return loaded; }

private:
    friend class World;
    friend class Transform;
    std::string sceneName;
    ObjectList rootObjects;
    bool loaded = true;
};

}  // namespace engine
