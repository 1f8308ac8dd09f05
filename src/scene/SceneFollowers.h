// SceneFollowers: objects that follow another without being its child: LazyParent copies a helper under
// the parent at the end of every frame; DetachAndUpdatePosition leaves its parent but keeps its place,
// following the parent's position and rotation (never its scale).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class LazyParent : public engine::Component {
public:
    static constexpr const char* kHelperName = "TransformParentHelper";
    engine::Ref<engine::SceneObject> parent;

    void Awake() override;
    engine::SceneObject* helper() const { return helperObject.get(); }

private:
    engine::Routine Follow();
    engine::Ref<engine::SceneObject> helperObject;
};

class DetachAndUpdatePosition : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;

    engine::SceneObject* originalParent() const { return parentObject.get(); }

private:
    engine::Ref<engine::SceneObject> parentObject;
    engine::Quat originalLocalRotation;
};

}  // namespace game
