// UILockToWorldTransform: following a board object through the two cameras.
#include "hud/UILockToWorldTransform.h"

#include <cstring>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "hud/UIMaster.h"

namespace game {

UILockToWorldTransform::ViewInputs UILockToWorldTransform::ViewInputsOf(const engine::SceneObject& target,
                                                                      const engine::Camera& eye) {
    ViewInputs in;
    in.eye = &eye;
    in.eyePose = eye.transform().worldVersion();
    in.targetPose = target.transform().worldVersion();
    in.customLens = eye.hasCustomProjection();
    const engine::Rect r = eye.rect;
    in.lens = {eye.fieldOfView,
               eye.nearClipPlane,
               eye.farClipPlane,
               eye.orthographicSize,
               eye.orthographic ? 1.0f : 0.0f,
               r.x,
               r.y,
               r.width,
               r.height,
               static_cast<float>(eye.targetWidth()),
               static_cast<float>(eye.targetHeight())};
    return in;
}

bool UILockToWorldTransform::ViewInputs::SameAs(const ViewInputs& o) const {
    // Pose versions are never reused, so a replaced camera or target reads as changed; the lens by its bits.
    return eye && eye == o.eye && !customLens && !o.customLens && eyePose == o.eyePose &&
           targetPose == o.targetPose && std::memcmp(lens.data(), o.lens.data(), sizeof(float) * lens.size()) == 0;
}

void UILockToWorldTransform::Init(engine::SceneObject* target, engine::Vec3 setOffset) {
    pOffset = setOffset;
    lockToThis = target;
    UIMaster* master = UIMaster::instance();
    uiCamera = master ? master->uiCamera.get() : nullptr;
    planeDepth =
        master && master->rootTransform ? master->rootTransform->transform().localPosition().z : 0.0f;
    mainCamera = engine::Camera::main();
    fixedInPlace = false;
    lastViewport = {-1e9f, -1e9f};
    lastInputs = {};
    LateUpdate();
}

void UILockToWorldTransform::LateUpdate() {
    // A destroyed target reads as none: the widget stays where it was.
    engine::SceneObject* target = lockToThis.get();
    if (!target || fixedInPlace) return;
    if (!mainCamera) mainCamera = engine::Camera::main();
    engine::Camera* eye = mainCamera.get();
    if (!eye) return;
    // Most frames neither the camera nor the target moved: the view point is then the last one, and
    // working it out again through the camera's matrices is the most of what following costs.
    const ViewInputs inputs = ViewInputsOf(*target, *eye);
    if (inputs.SameAs(lastInputs)) return;
    lastInputs = inputs;
    const engine::Vec3 world = target->transform().position();
    const engine::Vec3 v = eye->WorldToViewportPoint(world);
    if (v.x == lastViewport.x && v.y == lastViewport.y) return;
    lastViewport = {v.x, v.y};
    engine::Camera* hud = uiCamera.get();
    const engine::Vec3 placed = hud ? hud->ViewportToWorldPoint({v.x, v.y, planeDepth}) : world;
    transform().SetPosition(placed + pOffset);
    ++moveCount;
}

VQZ_COMPONENT(UILockToWorldTransform, engine::Component) {
    VQZ_FIELDS(r, offset);
}

}  // namespace game
