// Anchor and pivot arithmetic of UI rectangles.
#include "engine/ui/RectTransform.h"

#include <cstring>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

VQZ_COMPONENT(RectTransform, Component) {
    VQZ_FIELDS(r, anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot);
}

void RectTransform::Awake() {
    SyncTransform();
}

RectTransform* RectTransform::parentRect() const {
    SceneObject* p = gameObject()->parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    for (SceneObject* o = gameObject(); o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

Rect RectTransform::ParentRectOrZero() const {
    if (RectTransform* p = parentRect()) return p->rect();
    return {};
}

Rect RectTransform::rect() const {
    return RectWithin(drivenByCanvas ? Rect{} : ParentRectOrZero());
}

Rect RectTransform::RectWithin(Rect parent) const {
    if (drivenByCanvas) parent = {};
    Vec2 size{parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
              parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference(Rect p) const {
    if (drivenByCanvas) return {};
    Vec2 a{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
           anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {p.x + p.width * a.x, p.y + p.height * a.y};
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition - Vec2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition + Vec2{sizeDelta.x * (1 - pivot.x), sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 value) {
    Vec2 delta = value - offsetMin();
    sizeDelta -= delta;
    anchoredPosition += Vec2{delta.x * (1 - pivot.x), delta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMax(Vec2 value) {
    Vec2 delta = value - offsetMax();
    sizeDelta += delta;
    anchoredPosition += Vec2{delta.x * pivot.x, delta.y * pivot.y};
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    Rect p = ParentRectOrZero();
    if (axis == RectAxis::Horizontal)
        sizeDelta.x = size - p.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - p.height * (anchorMax.y - anchorMin.y);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    bool horizontal = edge == RectEdge::Left || edge == RectEdge::Right;
    bool fromMax = edge == RectEdge::Right || edge == RectEdge::Top;
    float anchor = fromMax ? 1.0f : 0.0f;
    if (horizontal) {
        anchorMin.x = anchorMax.x = anchor;
        sizeDelta.x = size;
        anchoredPosition.x = fromMax ? -inset - size * (1 - pivot.x) : inset + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = anchor;
        sizeDelta.y = size;
        anchoredPosition.y = fromMax ? -inset - size * (1 - pivot.y) : inset + size * pivot.y;
    }
}

void RectTransform::Stretch(Vec2 minOffset, Vec2 maxOffset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
    SetOffsetMin(minOffset);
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
    if (drivenByCanvas) return;
    SyncTransformWithin(ParentRectOrZero());
}

namespace {
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

void RectTransform::SyncTransformWithin(Rect parent) {
    if (drivenByCanvas) return;
    Transform& t = transform();
    Vec2 current{t.localPosition().x, t.localPosition().y};
    // Most syncs of a frame find everything as the last one left it.
    if (synced && SameBits(current, lastLocal) && SameBits(anchoredPosition, lastAnchored) &&
        SameBits(parent, lastParent) && SameBits(anchorMin, lastAnchorMin) &&
        SameBits(anchorMax, lastAnchorMax) && SameBits(pivot, lastPivot))
        return;
    Vec2 ref = AnchorReference(parent);
    // A moved transform with an untouched anchored position means other code placed the object directly.
    if (synced && anchoredPosition == lastAnchored && !(current == lastLocal))
        anchoredPosition = current - ref;
    Vec2 want = ref + anchoredPosition;
    t.SetLocalPosition({want.x, want.y, t.localPosition().z});
    lastLocal = want;
    lastAnchored = anchoredPosition;
    lastParent = parent;
    lastAnchorMin = anchorMin;
    lastAnchorMax = anchorMax;
    lastPivot = pivot;
    synced = true;
}

void RectTransform::SyncHierarchy() {
    std::vector<RectTransform*> chain;
    for (RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SyncTransform();
}

}  // namespace engine
