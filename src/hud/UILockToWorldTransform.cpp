// UILockToWorldTransform: following a board object through the two cameras.
#include "hud/UILockToWorldTransform.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "hud/UIMaster.h"

namespace game {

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
    LateUpdate();
}

void UILockToWorldTransform::LateUpdate() {
    // A destroyed target reads as none: the widget stays where it was.
    engine::SceneObject* target = lockToThis.get();
    if (!target || fixedInPlace) return;
    if (!mainCamera) mainCamera = engine::Camera::main();
    engine::Camera* eye = mainCamera.get();
    if (!eye) return;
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
