// Root canvas placement and the mapping between a canvas tree and screen pixels.
#include "engine/ui/Canvas.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/content/FieldWrites.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TreeChanges.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"

namespace engine {

VQZ_COMPONENT(Canvas, Component) {
    VQZ_FIELDS(r, renderMode, worldCamera, planeDistance, overrideSorting, sortingOrder);
}

void Canvas::Awake() {
    UIRenderer::EnsureRegistered();
    // Placement returns early without a rectangle, so the canvas adds its own when the object has
    // none.
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

// The climb does not stop at the first canvas found: the outermost enabled ancestor wins, and
// disabled ones in between are passed over. With A (enabled) above B (disabled) above this one,
// the root is A; with A disabled too, this canvas is its own root, whether or not it is enabled
// itself. The answer is reused until one of the three change counters moves.
Canvas* Canvas::rootCanvas() const {
    const uint64_t tree = LastTreeChange(), enables = LastEnableChange(), reads = LastFieldWrite();
    if (keptRoot && keptTree == tree && keptEnables == enables && keptReads == reads) return keptRoot;
    const Canvas* root = this;
    for (SceneObject* o = gameObject()->parent(); o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>())
            if (c->enabled()) root = c;
    keptRoot = const_cast<Canvas*>(root);
    keptTree = tree;
    keptEnables = enables;
    keptReads = reads;
    return keptRoot;
}

RectTransform* Canvas::rectTransform() const {
    return GetComponent<RectTransform>();
}

float Canvas::scaleFactor() const {
    // The root's scale is worked out by UpdateRootPlacement, so this reads 1 until the root has
    // first been placed.
    return rootCanvas()->currentScale;
}

float Canvas::referencePixelsPerUnit() const {
    CanvasScaler* s = rootCanvas()->GetComponent<CanvasScaler>();
    return s && s->enabled() ? s->referencePixelsPerUnit : 100.0f;
}

uint32_t Canvas::overlayLayerMask = ~0u;

namespace {
// The camera a root canvas maps its tree through, or none for an overlay.
Camera* MappingCameraOfRoot(const Canvas& root) {
    switch (root.renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            // May be null, which makes the canvas behave as an overlay in each function that asks
            // for the mapping camera.
            return root.worldCamera.get();
        case RenderMode::WorldSpace:
            return root.worldCamera ? root.worldCamera.get() : Camera::main();
    }
    return nullptr;
}
}  // namespace

bool Canvas::isShownOverlay() const {
    return rootCanvas()->RootIsShown();
}

bool Canvas::RootIsShown() const {
    // The mask counts only when there is no mapping camera, which includes a world-space root
    // while no main camera exists.
    if (MappingCameraOfRoot(*this)) return true;
    const int layer = gameObject()->layer;
    // A layer outside 0 to 31 has no bit in the mask and would make the shift undefined, so it
    // counts as shown. With a mask of 32, layer 5 is shown (1 << 5 is 32) and layer 4 is not.
    return layer < 0 || layer >= 32 || (overlayLayerMask & (1u << layer)) != 0;
}

Camera* Canvas::mappingCamera() const {
    return MappingCameraOfRoot(*rootCanvas());
}

Camera* Canvas::RootMappingCamera() const {
    return MappingCameraOfRoot(*this);
}

// Reads this canvas's own mode and camera, not its root's, so the answer is meaningful on a root
// only.
Vec2 Canvas::pixelSize() const {
    if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera) {
        Rect r = worldCamera->pixelRect();
        return {r.width, r.height};
    }
    return {float(Screen::width()), float(Screen::height())};
}

Vec2 Canvas::WorldToScreenPoint(Vec3 world) const {
    if (Camera* cam = mappingCamera()) {
        Vec3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Without a camera, one world unit is one pixel, because placement puts the overlay's
    // rectangle at pixel coordinates.
    return {world.x, world.y};
}

bool Canvas::ScreenPointToLocal(const RectTransform& rect, Vec2 screen, Vec2& local) const {
    const Transform& t = rect.transform();
    Vec3 origin, direction;
    if (Camera* cam = mappingCamera()) {
        Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
        origin = ray.origin;
        direction = ray.direction;
    } else {
        // An overlay's ray runs straight along z from far in front, so it meets a plane at z 0 at
        // the screen point's own x and y.
        origin = {screen.x, screen.y, -1e5f};
        direction = {0, 0, 1};
    }
    Vec3 normal = t.forward();
    float denom = Vec3::Dot(direction, normal);
    // The ray runs along the plane and never meets it; dividing by this would blow up.
    if (std::abs(denom) < 1e-6f) return false;
    float d = Vec3::Dot(t.position() - origin, normal) / denom;
    // Behind the camera is a miss. An overlay's starting depth is arbitrary, so a negative
    // distance is accepted there.
    if (mappingCamera() && d < 0) return false;
    Vec3 p = t.InverseTransformPoint(origin + direction * d);
    local = {p.x, p.y};
    // Also catches a NaN, which passes the comparisons above. `local` has been written by now even
    // when the answer is false.
    return std::isfinite(local.x) && std::isfinite(local.y);
}

void Canvas::UpdatePlacement() {
    if (isRootCanvas()) UpdateRootPlacement();
}

void Canvas::UpdateRootPlacement() {
    // The two pointers are trusted only while the tree counter stands still, since a removed
    // component would leave them dangling.
    if (placedParts != LastTreeChange()) {
        placedRect = rectTransform();
        placedScaler = GetComponent<CanvasScaler>();
        placedParts = LastTreeChange();
    }
    RectTransform* rt = placedRect;
    if (!rt) return;
    if (renderMode == RenderMode::WorldSpace) {
        rt->SetDrivenByCanvas(false);
        currentScale = 1.0f;
        // Forgets the last placement, so switching back to a screen mode places the canvas anew
        // even with equal inputs.
        placedFromKnown = false;
        return;
    }
    Vec2 size = pixelSize();
    CanvasScaler* scaler = placedScaler;
    const bool scaled = scaler && scaler->enabled();
    Transform& t = transform();
    Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
    // Everything the scale and the pose below are worked out from, as one block of bytes. The root's own world
    // pose (which follows its parent's) is taken after the placement, so a write by other code since places it
    // again.
    struct Inputs {
        const void* camera;
        uint64_t cameraPose;
        Vec2 size, referenceResolution;
        float scaleFactor, matchWidthOrHeight, orthographicSize, fieldOfView, planeDistance;
        RenderMode mode;
        CanvasScaleMode scaleMode;
        ScreenMatchMode matchMode;
        int scaledAndOrthographic;
    };
    Inputs in;
    std::memset(&in, 0, sizeof in);  // the tail's padding too: the bytes are compared
    in.camera = cam;
    in.size = size;
    in.mode = renderMode;
    // Bit 0 is an enabled scaler and bit 1 an orthographic camera; both together give 3. Fields
    // skipped below stay zero, so stale values cannot make two equal states differ.
    in.scaledAndOrthographic = (scaled ? 1 : 0) | (cam && cam->orthographic ? 2 : 0);
    if (scaled) {
        in.scaleMode = scaler->uiScaleMode;
        in.scaleFactor = scaler->scaleFactor;
        in.referenceResolution = scaler->referenceResolution;
        in.matchMode = scaler->screenMatchMode;
        in.matchWidthOrHeight = scaler->matchWidthOrHeight;
    }
    if (cam) {
        in.cameraPose = cam->transform().worldVersion();
        in.orthographicSize = cam->orthographicSize;
        in.fieldOfView = cam->fieldOfView;
        in.planeDistance = planeDistance;
    }
    // One scratch value serves every canvas, so placements must not run on two threads at once.
    static MeshInputs now;
    now.Clear();
    now.Add(in);
    const bool samePlace = placedFromKnown && now == placedFrom && t.worldVersion() == placedPose;
    if (!samePlace) currentScale = scaled ? scaler->ComputeScaleFactor(size) : 1.0f;
    // Written even when nothing changed, so values other code gave the rectangle are overwritten
    // at each update.
    rt->SetDrivenByCanvas(true);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({});
    // In canvas units: 1920x1080 pixels at scale 2 make a 960x540 rectangle.
    rt->SetSizeDelta({size.x / currentScale, size.y / currentScale});
    if (samePlace) return;
    Vec3 worldPos;
    Quat worldRot;
    float worldScale = currentScale;
    if (cam) {
        const Transform& ct = cam->transform();
        worldRot = ct.rotation();
        worldPos = ct.position() + ct.forward() * planeDistance;
        // The height the camera sees at the plane. A 60 degree view at distance 100 gives 2 * 100
        // * tan(30°), about 115.5; over a rectangle 540 units high that is a world scale of about
        // 0.214, which fills the view exactly.
        float frustumHeight = cam->orthographic
                                  ? 2.0f * cam->orthographicSize
                                  : 2.0f * planeDistance * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
        worldScale = rt->sizeDelta().y > 0 ? frustumHeight / rt->sizeDelta().y : 1.0f;
    } else {
        Rect r{0, 0, size.x, size.y};
        // The pivot is the centre, so a 1920x1080 overlay sits at (960, 540) and its lower-left
        // corner falls on the world origin.
        worldPos = {r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0};
    }
    t.SetPosition(worldPos);
    t.SetRotation(worldRot);
    Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3::one();
    // Only a local scale can be set, so the parent's is divided out: 0.5 under a parent of 2
    // becomes 0.25. A parent scale near zero is ignored rather than divided by.
    auto safeDiv = [](float a, float b) { return std::abs(b) > 1e-8f ? a / b : a; };
    t.SetLocalScale({safeDiv(worldScale, parentScale.x), safeDiv(worldScale, parentScale.y),
                     safeDiv(worldScale, parentScale.z)});
    placedFrom = now;
    placedFromKnown = true;
    placedPose = t.worldVersion();
}

void Canvas::ForceUpdateCanvases() {
    CanvasUpdate::Run();
}

}  // namespace engine
