// DropShadows: flat shadow copies of meshes. DropShadow gives its own mesh one on the mobile render path;
// DropShadowChildren gives every mesh below it one on every path; DropShadowColor marks where the level's
// shared shadow colour applies.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
class Mesh;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class DropShadow : public engine::Component {
public:
    static constexpr const char* kShadowName = "DropShadow";
    std::shared_ptr<engine::Material> shadowMaterial;

    void Awake() override;
    // Gives every shadow copy below the object the new mesh (the owner calls it when its mesh changes).
    void UpdateMesh(std::shared_ptr<engine::Mesh> newMesh);

    // A "DropShadow" child of `meshObject` placed from `placeFrom`, drawing `meshObject`'s mesh with the
    // shadow material in every slot; none when the object has no mesh filter or renderer.
    static engine::SceneObject* MakeShadow(engine::SceneObject& meshObject, engine::Transform& placeFrom,
                                           const std::shared_ptr<engine::Material>& material);
};

class DropShadowChildren : public engine::Component {
public:
    std::shared_ptr<engine::Material> shadowMaterial;
    void Awake() override;
};

class DropShadowColor : public engine::Component {
public:
    void Start() override;
};

}  // namespace game
