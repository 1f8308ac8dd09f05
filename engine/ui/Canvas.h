// Canvas: the root of a UI tree. A root canvas sizes and places its rectangle: over the whole screen
// (overlay), on a plane in front of a camera (camera-bound), or left where it is (world space).
// Screen coordinates are pixels from the bottom-left corner, as cameras use them.
#pragma once

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/MeshInputs.h"

namespace engine {

class Camera;
class CanvasScaler;
class RectTransform;

VQZ_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Camera-bound and world-space canvases: the camera that shows them (world space falls back to the
    // main camera). A camera-bound canvas without a camera behaves as an overlay.
    Ref<Camera> worldCamera;
    // Distance of a camera-bound canvas's plane in front of its camera.
    float planeDistance = 100.0f;
    // A nested canvas with its own sorting is drawn (and hit) as a separate layer.
    bool overrideSorting = false;
    int sortingOrder = 0;

    void Awake() override;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Draws as its own layer: a root canvas or a nested one that overrides sorting.
    bool isSortingLayer() const { return isRootCanvas() || overrideSorting; }
    float scaleFactor() const;
    float referencePixelsPerUnit() const;
    RectTransform* rectTransform() const;

    // The camera that maps this canvas to the screen; none for an overlay.
    Camera* mappingCamera() const;

    // The layers whose overlay canvases are drawn and hit. An overlay has no camera whose culling mask could
    // leave it out, so a scene that shows only some of its interface (the AR placement shows its guide alone)
    // narrows this instead; everything by default.
    static uint32_t overlayLayerMask;
    // Drawn and hit at all: a root that is no overlay, or an overlay on a layer of the mask above.
    bool isShownOverlay() const;
    // Screen pixels of a world point of this canvas's tree.
    Vec2 WorldToScreenPoint(Vec3 world) const;
    // Where the screen point meets the plane of `rect`, in rect's local space; false when it misses.
    bool ScreenPointToLocal(const RectTransform& rect, Vec2 screen, Vec2& local) const;
    // Size in pixels of the surface a root canvas covers.
    Vec2 pixelSize() const;

    // Places and sizes a root canvas's rectangle for the current screen; the canvas update calls it.
    void UpdatePlacement();

    // The same answers for a canvas the caller knows to be a root, without the climb to find out (the canvas
    // update finds its roots once): isShownOverlay, mappingCamera, UpdatePlacement.
    bool RootIsShown() const;
    Camera* RootMappingCamera() const;
    void UpdateRootPlacement();

    // Brings placement, layout, control visuals and graphic meshes of every canvas up to date now.
    static void ForceUpdateCanvases();

private:
    float currentScale = 1.0f;
    // The root as last found, kept while no tree, enabled flag or template field changed.
    mutable Canvas* keptRoot = nullptr;
    mutable uint64_t keptTree = 0, keptEnables = 0, keptReads = 0;
    // What the root's last placement was worked out from (screen, scaler, camera, the world poses): the same
    // inputs place it the same way.
    MeshInputs placedFrom;
    bool placedFromKnown = false;
    uint64_t placedPose = 0;  // the root's worldVersion right after it was placed
    // The rectangle and scaler the placement found, kept while no component anywhere was added or removed.
    RectTransform* placedRect = nullptr;
    CanvasScaler* placedScaler = nullptr;
    uint64_t placedParts = ~uint64_t{0};
};

}  // namespace engine
