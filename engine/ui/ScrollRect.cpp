// Scroll view movement: dragging, wheel, inertia, clamping and elastic spring-back.
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Scrolls by moving the content's anchored position under a view that stays where it is. Input
// handlers and LateUpdate work out a wanted position, CalculateOffset tells how far it would leave
// the view uncovered, and SetContentAnchoredPosition applies it. Both bounds are fields in the
// view's local space, so UpdateBounds has to run before they are read. During a drag LateUpdate
// only measures speed, which carries the content on after release. Listeners are told through
// ReportIfMoved, which compares with the last reported position.
VQZ_COMPONENT(ScrollRect, Component) {
    VQZ_FIELDS(r, content, viewport, horizontal, vertical, movementType, elasticity, inertia,
               decelerationRate, scrollSensitivity, onValueChanged);
}

namespace {
// The result keeps the sign of the pull and approaches the view size without reaching it, so the
// content cannot be dragged right out of sight. A view without size gives 0 and avoids the
// division.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           Mathf::Sign(overStretching);
}
float& Axis(Vec2& v, int a) {
    return a == 0 ? v.x : v.y;
}
float AxisOf(Vec2 v, int a) {
    return a == 0 ? v.x : v.y;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x), for x = 1 about 0.368. It stays between 0 and 1 however long the frame
    // was, so a slow frame does not make the spring blow up.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step reached or passed the target from the side it started on. Stopping there
    // keeps the spring from swinging back and forth.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::OnEnable() {
    // Positions in range lie between 0 and 1, so this value makes the next ReportIfMoved report
    // even if nothing moved.
    lastReported = {-1, -1};
}

void ScrollRect::OnDisable() {
    // A drag cut short by disabling may get no end event, and LateUpdate would then neither glide
    // nor spring back after enabling.
    dragging = false;
    speed = {};
}

bool ScrollRect::ScreenToViewLocal(Vec2 screen, Vec2& local) const {
    RectTransform* view = viewRect();
    Canvas* c = view ? view->canvas() : nullptr;
    return c && c->ScreenPointToLocal(*view, screen, local);
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    if (!view) return;
    Rect vr = view->rect();
    viewBounds = {{vr.xMin(), vr.yMin()}, {vr.xMax(), vr.yMax()}};
    if (!c) {
        // Equal bounds leave nothing hidden and need no correction, so the other methods work
        // without content.
        contentBounds = viewBounds;
        return;
    }
    Vec3 corners[4];
    // Going through world space gives the box around the content as the view sees it, with the
    // content's own scale and rotation included.
    c->GetWorldCorners(corners);
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec3 w : corners) {
        Vec3 p = view->transform().InverseTransformPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as view-sized around its pivot, so it cannot be scrolled.
    for (int a = 0; a < 2; ++a) {
        float size = AxisOf(hi, a) - AxisOf(lo, a), viewSize = AxisOf(viewBounds.size(), a);
        if (size < viewSize) {
            float pivot = a == 0 ? c->pivot().x : c->pivot().y;
            float grow = viewSize - size;
            // With a view of 100, content of 60 and pivot 1, all 40 are added at the low end and
            // the high edge stays where it is.
            Axis(lo, a) -= grow * pivot;
            Axis(hi, a) += grow * (1 - pivot);
        }
    }
    contentBounds = {lo, hi};
}

// `delta` is a move not yet made, added to the kept bounds. For a view from 0 to 100, content from
// 20 to 220 leaves a gap of 20 at the low end and gives -20; content from -150 to 50 gives +50.
// UpdateBounds makes the content at least view-sized, so only one end can be open at a time.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == ScrollMovementType::Unrestricted) return offset;
    for (int a = 0; a < 2; ++a) {
        if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
        float mn = AxisOf(contentBounds.min, a) + AxisOf(delta, a);
        float mx = AxisOf(contentBounds.max, a) + AxisOf(delta, a);
        float minOffset = AxisOf(viewBounds.min, a) - mn;
        float maxOffset = AxisOf(viewBounds.max, a) - mx;
        if (minOffset < -0.001f)
            Axis(offset, a) = minOffset;
        else if (maxOffset > 0.001f)
            Axis(offset, a) = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    // A switched-off axis keeps its present value, so callers may pass a position worked out for
    // both.
    if (!horizontal) position.x = c->anchoredPosition().x;
    if (!vertical) position.y = c->anchoredPosition().y;
    if (position == c->anchoredPosition()) return;
    c->SetAnchoredPosition(position);
    c->SyncTransform();
    UpdateBounds();
}

Vec2 ScrollRect::normalizedPosition() {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    float hidden = contentBounds.size().x - viewBounds.size().x;
    if (hidden <= 0) return viewBounds.min.x > contentBounds.min.x ? 1.0f : 0.0f;
    // The share of the hidden length lying before the view: content 200 wide starting at -25 under
    // a view of 100 starting at 0 gives 25 / 100 = 0.25. Zero shows the left end.
    return (viewBounds.min.x - contentBounds.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    float hidden = contentBounds.size().y - viewBounds.size().y;
    if (hidden <= 0) return viewBounds.min.y > contentBounds.min.y ? 1.0f : 0.0f;
    // Zero is the bottom of the content and 1 its top, as y grows upwards.
    return (viewBounds.min.y - contentBounds.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalizedPositionOnAxis(p.x, 0);
    SetNormalizedPositionOnAxis(p.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    c->SyncHierarchy();
    UpdateBounds();
    float hidden = AxisOf(contentBounds.size(), axis) - AxisOf(viewBounds.size(), axis);
    // The getters' formula turned round: 100 hidden and a value of 0.25 put the content's low edge
    // 25 below the view's. The value is not clamped, and the axis switches are not consulted.
    float contentMin = AxisOf(viewBounds.min, axis) - value * hidden;
    float shift = contentMin - AxisOf(contentBounds.min, axis);
    if (std::abs(shift) > 0.01f) {
        Vec2 pos = c->anchoredPosition();
        Axis(pos, axis) += shift;
        c->SetAnchoredPosition(pos);
        c->SyncTransform();
        speed = {};
        UpdateBounds();
    }
    ReportIfMoved();
}

void ScrollRect::ReportIfMoved() {
    Vec2 p = normalizedPosition();
    if (std::abs(p.x - lastReported.x) > 1e-5f || std::abs(p.y - lastReported.y) > 1e-5f) {
        // Stored before the call, so a listener that sets the position again is compared with this
        // value and the nested reports end once nothing moves.
        lastReported = p;
        onValueChanged.Invoke(p);
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    speed = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
    UpdateBounds();
    if (!ScreenToViewLocal(data.position, pointerStartLocal)) return;
    contentStartPosition = content->anchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging || data.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
    Vec2 local;
    if (!ScreenToViewLocal(data.position, local)) return;
    UpdateBounds();
    // Measured from the start of the drag, not added up per event, so a pointer that went past the
    // end and came back finds the same spot of the content under it.
    Vec2 position = contentStartPosition + (local - pointerStartLocal);
    Vec2 offset = CalculateOffset(position - content->anchoredPosition());
    // First puts the content exactly at its end; an elastic view then gives part of the pull back.
    // In a view of 100, a pull 100 too far has offset -100 and ends about 35.5 past the end.
    position += offset;
    if (movementType == ScrollMovementType::Elastic) {
        // Pulled past the end, the content follows the pointer less and less.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
    ReportIfMoved();
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    // The speed is left alone, as LateUpdate goes on from it.
    dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    // Wheel up shows what lies above: the content moves down.
    Vec2 delta{data.scrollDelta.x, -data.scrollDelta.y};
    if (vertical && !horizontal) {
        // A view that scrolls one way takes the stronger wheel direction, so a sideways wheel also
        // moves a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // An elastic view stops at its end here too; only dragging and gliding can go past it.
    if (movementType != ScrollMovementType::Unrestricted)
        position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
    speed = {};
    ReportIfMoved();
}

void ScrollRect::OnCanvasUpdate(CanvasUpdateStage stage) {
    if (stage != CanvasUpdateStage::PostLayout || !content) return;
    UpdateBounds();
    // Content that shrank or a view that grew must not leave a clamped view past its end.
    if (movementType == ScrollMovementType::Clamped && !dragging) {
        Vec2 offset = CalculateOffset({});
        if (offset.x != 0 || offset.y != 0) SetContentAnchoredPosition(content->anchoredPosition() + offset);
    }
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    // Unscaled time keeps the movement going when game time is slowed or stopped.
    float dt = float(Time::unscaledDeltaTime());
    c->SyncHierarchy();
    UpdateBounds();
    Vec2 offset = CalculateOffset({});
    if (!dragging && dt > 0 && (offset.x != 0 || offset.y != 0 || speed.sqrMagnitude() > 0)) {
        Vec2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == ScrollMovementType::Elastic && AxisOf(offset, a) != 0) {
                float v = AxisOf(elasticVelocity, a);
                Axis(position, a) = SmoothDamp(AxisOf(position, a), AxisOf(position, a) + AxisOf(offset, a),
                                               v, elasticity, dt);
                // Cuts off the spring's endless tail; below one unit per second the axis starts
                // afresh.
                if (std::abs(v) < 1) v = 0;
                Axis(elasticVelocity, a) = v;
                Axis(speed, a) = 0;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame length:
                // at 0.25, half a second leaves half. Below 1 the speed becomes zero, so the glide
                // ends.
                Axis(speed, a) *= std::pow(decelerationRate, dt);
                if (std::abs(AxisOf(speed, a)) < 1) Axis(speed, a) = 0;
                Axis(position, a) += AxisOf(speed, a) * dt;
            } else {
                Axis(speed, a) = 0;
            }
        }
        if (movementType == ScrollMovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging && inertia && dt > 0) {
        Vec2 newSpeed = (c->anchoredPosition() - prevPosition) / dt;
        // Follows the drag speed smoothly, so one jerky frame does not set the glide: 10 units in
        // 0.02 s measure 500, and from rest the speed becomes 500 * 0.2 = 100. Frames of 0.1 s or
        // longer take the new value whole.
        speed = speed + (newSpeed - speed) * Mathf::Clamp01(dt * 10);
    }
    // Refreshed outside drags as well, so the first frame of a drag measures that frame's movement
    // alone.
    prevPosition = c->anchoredPosition();
    ReportIfMoved();
}

}  // namespace engine
