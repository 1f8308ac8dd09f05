// RectTransform: the rectangle of a UI object inside its parent's rectangle (anchors, pivot, size, offsets).
// It drives the object's transform: the x and y of the local position follow the anchored position, and a
// local position written by other code (world-locked widgets) is taken over as the new anchored position.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
template <typename T>
class TypeBuilderFor;

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform : public Component {
public:
    // Normalised points of the parent's rectangle that the corners hang from.
    const Vec2& anchorMin() const { return anchorLo; }
    const Vec2& anchorMax() const { return anchorHi; }
    // Pivot position relative to the anchor reference point, in parent pixels.
    const Vec2& anchoredPosition() const { return anchored; }
    // Size beyond the distance between the anchors (the size itself when both anchors coincide).
    const Vec2& sizeDelta() const { return sizeBeyond; }
    // Normalised point of the own rectangle that sits at the anchored position.
    const Vec2& pivot() const { return pivotPoint; }
    // A write of other bits marks what was worked out from the old ones; the same bits mark nothing.
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetPivot(Vec2 value);

    void Awake() override;

    // The rectangle in the object's local space (relative to the pivot).
    Rect rect() const;
    Vec2 size() const {
        Rect r = rect();
        return {r.width, r.height};
    }
    // Distance of the lower-left / upper-right corner from the lower-left / upper-right anchor.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors both ends of the axis to one edge of the parent, `inset` away from it.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
    // Fills the parent with the given margins (left, bottom) and (right, top).
    void Stretch(Vec2 minOffset = {}, Vec2 maxOffset = {});

    // Corners in the order lower-left, upper-left, upper-right, lower-right.
    void GetLocalCorners(Vec3 (&corners)[4]) const;
    void GetWorldCorners(Vec3 (&corners)[4]) const;
    bool ContainsLocalPoint(Vec2 local) const;
    // The screen point (pixels from the bottom-left) in this rectangle's local space, through its canvas's
    // camera; false when the rectangle is on no canvas or the point misses its plane.
    bool ScreenPointToLocal(Vec2 screen, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screen) const;

    // The nearest ancestor's rectangle, or none.
    RectTransform* parentRect() const;
    // The canvas this rectangle is drawn by (the nearest enabled one above it), or none.
    Canvas* canvas() const;

    // Writes the local position from the anchored position (or takes over an outside write first). Canvas
    // updates call it top-down; callers that need fresh corners between updates call SyncHierarchy.
    void SyncTransform();
    // The same two for a parent rectangle already known (what the parent's rect() answers, or none), so a
    // walk down a tree hands each rectangle down instead of every one working out its ancestors' again.
    Rect RectWithin(Rect parent) const;
    void SyncTransformWithin(Rect parent);
    // SyncTransform on every ancestor rectangle from the top, then on this one.
    void SyncHierarchy();

    // Set by a root canvas, which places and sizes its own rectangle.
    bool drivenByCanvas() const { return canvasDriven; }
    void SetDrivenByCanvas(bool value);

    // The registration of the five values for templates, which write them directly (the reader counts its
    // writes, so kept rectangles notice them: LastFieldWrite).
    static void DefineFields(TypeBuilderFor<RectTransform>& r);

private:
    Vec2 anchorLo{0.5f, 0.5f};
    Vec2 anchorHi{0.5f, 0.5f};
    Vec2 anchored;
    Vec2 sizeBeyond{100, 100};
    Vec2 pivotPoint{0.5f, 0.5f};
    bool canvasDriven = false;

    // The rectangle as last worked out, and the changes it was worked out after: a rectangle depends only
    // on its own and its ancestors' shape values, the tree and what templates wrote, each of which moves
    // one of the three counts.
    mutable Rect keptRect;
    mutable uint64_t keptShapes = 0, keptTree = 0, keptReads = 0;
    // The canvas as last found, kept the same way as the root canvas is (Canvas::rootCanvas).
    mutable Canvas* keptCanvas = nullptr;
    mutable uint64_t canvasTree = 0, canvasEnables = 0, canvasReads = 0;
    // Bumped by every shape change of any rectangle (anchors, size, pivot, driven by a canvas).
    static uint64_t shapeChanges;
    void ShapeChanged() { ++shapeChanges; }
    Vec2 AnchorReference(Rect parent) const;
    Rect ParentRectOrZero() const;
    bool synced = false;
    Vec2 lastLocal, lastAnchored;
    // The rest of what the last sync was worked out from: a sync from all the same values has nothing to do.
    Rect lastParent;
    Vec2 lastAnchorMin, lastAnchorMax, lastPivot;
};

}  // namespace engine
