// UILockToWorldTransform: keeps a widget over something on the board while the battle camera moves. The
// followed position is taken to the main camera's view; with the HUD's own camera (UIMaster) the widget is
// put at that view point in the HUD's plane, without one it stays at the followed point itself. The widget
// is moved only when the view point changes.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace game {

class UILockToWorldTransform : public engine::Component {
public:
    // The offset the one-argument Init uses.
    engine::Vec3 offset;

    void Init(engine::SceneObject* lockToThis, engine::Vec3 setOffset);
    virtual void Init(engine::SceneObject* lockToThis) { Init(lockToThis, offset); }
    // Stops following and keeps the last position.
    void FixInPlace() { fixedInPlace = true; }
    void Deactivate() { lockToThis.Reset(); }
    void LateUpdate() override;

    engine::SceneObject* followed() const { return lockToThis.get(); }
    // How often the widget was moved (a still target and camera move it once).
    int moves() const { return moveCount; }

private:
    // What the view point of the target depends on: equal inputs give the same point to the bit.
    struct ViewInputs {
        const engine::Camera* eye = nullptr;
        uint64_t eyePose = 0;
        uint64_t targetPose = 0;
        bool customLens = false;
        std::array<float, 11> lens{};
        bool SameAs(const ViewInputs& o) const;
    };
    static ViewInputs ViewInputsOf(const engine::SceneObject& target, const engine::Camera& eye);

    engine::Ref<engine::SceneObject> lockToThis;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::Camera> mainCamera;
    engine::Vec3 pOffset;
    engine::Vec2 lastViewport{-1e9f, -1e9f};
    ViewInputs lastInputs;
    float planeDepth = 0.0f;
    bool fixedInPlace = false;
    int moveCount = 0;
};

}  // namespace game
