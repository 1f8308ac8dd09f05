// A loaded scene: its name and its root objects in order.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
public:
    explicit Scene(std::string name) : sceneName(std::move(name)) {}
    const std::string& name() const { return sceneName; }
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return rootObjects; }
    bool isLoaded() const { return loaded; }

private:
    friend class World;
    friend class Transform;
    std::string sceneName;
    std::vector<std::unique_ptr<SceneObject>> rootObjects;
    bool loaded = true;
};

}  // namespace engine
