// Anchor and pivot arithmetic of UI rectangles.
#include "engine/ui/RectTransform.h"

#include <cstring>
#include <vector>

#include "engine/content/FieldWrites.h"
#include "engine/content/Reflection.h"
#include "engine/core/SameBits.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TreeChanges.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectChanges.h"

namespace engine {

// Works out a UI rectangle from anchors, pivot and size, and keeps the object's transform in step
// with it. Size and position take separate paths: rect() depends on the parent's rectangle and is
// kept until a count moves, while SyncTransform turns the anchored position into a local position
// or adopts one written from outside. Setters ignore unchanged bits and otherwise move the counts
// by which stale results are noticed. World corners and screen hits sync the chain of parents
// first.
VQZ_COMPONENT(RectTransform, Component) {
    RectTransform::DefineFields(r);
}

void RectTransform::DefineFields(TypeBuilderFor<RectTransform>& r) {
    r.Field("anchorMin", &RectTransform::anchorLo);
    r.Field("anchorMax", &RectTransform::anchorHi);
    r.Field("anchoredPosition", &RectTransform::anchored);
    r.Field("sizeDelta", &RectTransform::sizeBeyond);
    r.Field("pivot", &RectTransform::pivotPoint);
}

// Starts at 1 while keptShapes starts at 0, so the first rect() of an object cannot take the still
// empty keptRect for an answer.
uint64_t RectTransform::shapeChanges = 1;

namespace {
uint64_t rectChanges = 0;
}  // namespace

uint64_t LastRectChange() {
    return rectChanges;
}

namespace {
// A changed value moves the count and marks the tree above as written, so the canvas pass syncs it again.
void CountWrite(RectTransform& r) {
    ++rectChanges;
    r.transform().MarkWritten();
}
}  // namespace

void RectTransform::SetAnchorMin(Vec2 value) {
    if (SameBits(value, anchorLo)) return;
    anchorLo = value;
    ShapeChanged();
    CountWrite(*this);
}

void RectTransform::SetAnchorMax(Vec2 value) {
    if (SameBits(value, anchorHi)) return;
    anchorHi = value;
    ShapeChanged();
    CountWrite(*this);
}

// The anchored position moves the rectangle in its parent and leaves its size alone: no kept rectangle
// depends on it.
void RectTransform::SetAnchoredPosition(Vec2 value) {
    if (SameBits(value, anchored)) return;
    anchored = value;
    CountWrite(*this);
}

void RectTransform::SetSizeDelta(Vec2 value) {
    if (SameBits(value, sizeBeyond)) return;
    sizeBeyond = value;
    ShapeChanged();
    CountWrite(*this);
}

void RectTransform::SetPivot(Vec2 value) {
    if (SameBits(value, pivotPoint)) return;
    pivotPoint = value;
    ShapeChanged();
    CountWrite(*this);
}

void RectTransform::SetDrivenByCanvas(bool value) {
    if (value == canvasDriven) return;
    canvasDriven = value;
    ShapeChanged();
    CountWrite(*this);
}

void RectTransform::Awake() {
    SyncTransform();
}

// Asks the direct parent only. When that has no rectangle, the chain ends here and this one is
// laid out against an empty rectangle at the origin.
RectTransform* RectTransform::parentRect() const {
    SceneObject* p = gameObject()->parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    const uint64_t tree = LastTreeChange(), enables = LastEnableChange(), reads = LastFieldWrite();
    if (canvasTree == tree && canvasEnables == enables && canvasReads == reads) return keptCanvas;
    keptCanvas = nullptr;
    // The walk begins at the object itself and passes over disabled canvases, which is why the
    // enable count is part of the key. Finding none is kept as an answer too.
    for (SceneObject* o = gameObject(); o && !keptCanvas; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>())
            if (c->enabled()) keptCanvas = c;
    canvasTree = tree;
    canvasEnables = enables;
    canvasReads = reads;
    return keptCanvas;
}

Rect RectTransform::ParentRectOrZero() const {
    if (RectTransform* p = parentRect()) return p->rect();
    return {};
}

Rect RectTransform::rect() const {
    // Layout, graphics and texts ask for rectangles many times a frame; each answer would otherwise climb
    // to the top of the tree.
    const uint64_t tree = LastTreeChange(), reads = LastFieldWrite();
    if (keptShapes == shapeChanges && keptTree == tree && keptReads == reads) return keptRect;
    // Asking for the parent's rectangle refills the ancestors' kept ones on the way up, so after a
    // change a sibling asked next climbs a single step.
    keptRect = RectWithin(canvasDriven ? Rect{} : ParentRectOrZero());
    keptShapes = shapeChanges;
    keptTree = tree;
    keptReads = reads;
    return keptRect;
}

Rect RectTransform::RectWithin(Rect parent) const {
    if (canvasDriven) parent = {};
    // The anchors claim a share of the parent and sizeBeyond is added: a parent 200 wide, anchors
    // 0 and 1 and -20 beyond give 180. With pivot 0.5 the rectangle then starts at x = -90, as the
    // pivot is the origin.
    Vec2 size{parent.width * (anchorHi.x - anchorLo.x) + sizeBeyond.x,
              parent.height * (anchorHi.y - anchorLo.y) + sizeBeyond.y};
    return {-pivotPoint.x * size.x, -pivotPoint.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference(Rect p) const {
    if (canvasDriven) return {};
    // The reference lies between the anchors at the pivot's fraction. For a parent from -100 to
    // 100, anchors 0.25 and 0.75 and pivot 0, it is at -100 + 200 * 0.25 = -50.
    Vec2 a{anchorLo.x + (anchorHi.x - anchorLo.x) * pivotPoint.x,
           anchorLo.y + (anchorHi.y - anchorLo.y) * pivotPoint.y};
    return {p.x + p.width * a.x, p.y + p.height * a.y};
}

// The stretch between the anchors cancels out, so no parent is needed: anchored 10, size 100 and
// pivot 0.5 give -40 here and 60 in offsetMax.
Vec2 RectTransform::offsetMin() const {
    return anchored - Vec2{sizeBeyond.x * pivotPoint.x, sizeBeyond.y * pivotPoint.y};
}

Vec2 RectTransform::offsetMax() const {
    return anchored + Vec2{sizeBeyond.x * (1 - pivotPoint.x), sizeBeyond.y * (1 - pivotPoint.y)};
}

void RectTransform::SetOffsetMin(Vec2 value) {
    // Taken before the size changes, because offsetMin() reads it. The opposite corner stays put:
    // size 100 at 0 with pivot 0.5, moved from -50 to -30, becomes size 80 at 10, whose upper
    // offset is still 50.
    Vec2 delta = value - offsetMin();
    SetSizeDelta(sizeBeyond - delta);
    SetAnchoredPosition(anchored + Vec2{delta.x * (1 - pivotPoint.x), delta.y * (1 - pivotPoint.y)});
}

void RectTransform::SetOffsetMax(Vec2 value) {
    Vec2 delta = value - offsetMax();
    SetSizeDelta(sizeBeyond + delta);
    SetAnchoredPosition(anchored + Vec2{delta.x * pivotPoint.x, delta.y * pivotPoint.y});
}

// Subtracts what the anchors already contribute: a parent 200 wide with anchors 0 and 0.5 gives
// 100, so a wanted 150 stores 50. The anchored position is untouched, so the rectangle grows
// around its pivot.
void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    Rect p = ParentRectOrZero();
    Vec2 s = sizeBeyond;
    if (axis == RectAxis::Horizontal)
        s.x = size - p.width * (anchorHi.x - anchorLo.x);
    else
        s.y = size - p.height * (anchorHi.y - anchorLo.y);
    SetSizeDelta(s);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    bool horizontal = edge == RectEdge::Left || edge == RectEdge::Right;
    bool fromMax = edge == RectEdge::Right || edge == RectEdge::Top;
    float anchor = fromMax ? 1.0f : 0.0f;
    Vec2 lo = anchorLo, hi = anchorHi, s = sizeBeyond, at = anchored;
    if (horizontal) {
        lo.x = hi.x = anchor;
        s.x = size;
        // Places the pivot so that the near edge ends up at the inset: Right, inset 10, size 100
        // and pivot 0.5 give -60, and -60 + 50 is 10 short of the parent's right edge.
        at.x = fromMax ? -inset - size * (1 - pivotPoint.x) : inset + size * pivotPoint.x;
    } else {
        lo.y = hi.y = anchor;
        s.y = size;
        at.y = fromMax ? -inset - size * (1 - pivotPoint.y) : inset + size * pivotPoint.y;
    }
    SetAnchorMin(lo);
    SetAnchorMax(hi);
    SetSizeDelta(s);
    SetAnchoredPosition(at);
}

void RectTransform::Stretch(Vec2 minOffset, Vec2 maxOffset) {
    SetAnchorMin({0, 0});
    SetAnchorMax({1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
    SetOffsetMin(minOffset);
    // Negated because margins point inwards while offsets grow to the right and up: a right margin
    // of 20 is an upper offset of -20.
    SetOffsetMax(Vec2{-maxOffset.x, -maxOffset.y});
}

void RectTransform::GetLocalCorners(Vec3 (&corners)[4]) const {
    Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vec3 (&corners)[4]) const {
    // The matrix is built from local positions, which may lag behind the anchored ones here or in
    // a parent. This const call can therefore write transforms.
    const_cast<RectTransform*>(this)->SyncHierarchy();
    GetLocalCorners(corners);
    Matrix4x4 m = transform().localToWorldMatrix();
    for (Vec3& c : corners) c = m.MultiplyPoint(c);
}

bool RectTransform::ContainsLocalPoint(Vec2 p) const {
    Rect r = rect();
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

bool RectTransform::ScreenPointToLocal(Vec2 screen, Vec2& local) const {
    Canvas* c = canvas();
    if (!c) return false;
    const_cast<RectTransform*>(this)->SyncHierarchy();
    return c->ScreenPointToLocal(*this, screen, local);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 local;
    return ScreenPointToLocal(screen, local) && ContainsLocalPoint(local);
}

void RectTransform::SyncTransform() {
    if (canvasDriven) return;
    SyncTransformWithin(ParentRectOrZero());
}

void RectTransform::SyncTransformWithin(Rect parent) {
    if (canvasDriven) return;
    Transform& t = transform();
    Vec2 current{t.localPosition().x, t.localPosition().y};
    // Most syncs of a frame find everything as the last one left it.
    if (synced && SameBits(current, lastLocal) && SameBits(anchored, lastAnchored) &&
        SameBits(parent, lastParent) && SameBits(anchorLo, lastAnchorMin) && SameBits(anchorHi, lastAnchorMax) &&
        SameBits(pivotPoint, lastPivot))
        return;
    Vec2 ref = AnchorReference(parent);
    // A moved transform with an untouched anchored position means other code placed the object directly.
    if (synced && anchored == lastAnchored && !(current == lastLocal)) anchored = current - ref;
    // After a takeover this returns to where the other code put the object: reference 50 and an
    // outside x of 80 give anchored 30, and 50 + 30 = 80. If the anchored position changed as
    // well, it wins.
    Vec2 want = ref + anchored;
    // z is passed through, so a depth set elsewhere survives the sync.
    t.SetLocalPosition({want.x, want.y, t.localPosition().z});
    lastLocal = want;
    lastAnchored = anchored;
    lastParent = parent;
    lastAnchorMin = anchorLo;
    lastAnchorMax = anchorHi;
    lastPivot = pivotPoint;
    synced = true;
}

void RectTransform::SyncHierarchy() {
    std::vector<RectTransform*> chain;
    for (RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SyncTransform();
}

}  // namespace engine
