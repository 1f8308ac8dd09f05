// Slider value, visuals and pointer dragging.
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Keeps a number within a range and shows it by moving the anchors of a fill and a handle. Pointer
// input becomes a fraction along the track in UpdateDrag, passes through SetNormalizedValue and
// SetValue, and ends in Set, which clamps, stores, redraws and notifies.
VQZ_COMPONENT(Slider, Selectable) {
    VQZ_FIELDS(r, fillRect, handleRect, direction, minValue, maxValue, wholeNumbers, value, onValueChanged);
    r.Operation("SetValue", &Slider::SetValue);
}

float Slider::ClampValue(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN and both infinities become the lower bound, since clamping cannot be relied on to catch
    // a NaN.
    if (!std::isfinite(v)) v = lo;
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = float(Mathf::RoundToInt(v));
    return v;
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    float clamped = ClampValue(v);
    if (clamped == value) {
        // The visuals are refreshed even without a change, but no event is raised. A listener that
        // sets the same value again therefore ends here instead of looping.
        UpdateVisuals();
        return;
    }
    value = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

float Slider::normalizedValue() const {
    if (minValue == maxValue) return 0;
    return Mathf::InverseLerp(minValue, maxValue, ClampValue(value));
}

void Slider::SetNormalizedValue(float t) {
    // This also works with the ends swapped: minValue 10, maxValue 0 and t 0.25 give 7.5.
    SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(t));
}

// Only the anchors along the slider's axis follow the value; across it they span 0 to 1. At t =
// 0.3 a RightToLeft fill covers 0.7 to 1 and its handle sits at 0.7.
void Slider::UpdateVisuals() {
    float t = normalizedValue();
    const int a = axis();
    auto set = [a](Vec2& v, float x) { (a == 0 ? v.x : v.y) = x; };
    if (RectTransform* fill = fillRect.get()) {
        Vec2 mn{0, 0}, mx{1, 1};
        if (reverse())
            set(mn, 1 - t);
        else
            set(mx, t);
        fill->SetAnchorMin(mn);
        fill->SetAnchorMax(mx);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vec2 mn{0, 0}, mx{1, 1};
        float at = reverse() ? 1 - t : t;
        set(mn, at);
        set(mx, at);
        handle->SetAnchorMin(mn);
        handle->SetAnchorMax(mx);
    }
}

void Slider::OnCanvasUpdate(CanvasUpdateStage stage) {
    Selectable::OnCanvasUpdate(stage);
    if (stage == CanvasUpdateStage::PreLayout) {
        // A value written straight into the field is brought into range and shown.
        value = ClampValue(value);
        UpdateVisuals();
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    // The area the handle (else the fill) moves in is its parent's rectangle.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect.get()) area = f->parentRect();
    if (!area) area = GetComponent<RectTransform>();
    Canvas* c = area ? area->canvas() : nullptr;
    if (!c) return;
    Vec2 local;
    if (!c->ScreenPointToLocal(*area, data.position, local)) return;
    Rect r = area->rect();
    float span = axis() == 0 ? r.width : r.height;
    if (span <= 0) return;
    // With r.x = -100, a width of 200 and local.x = 50, t is 150 / 200 = 0.75, or 0.25 when
    // reversed. Positions beyond the ends are clamped by SetNormalizedValue.
    float t = axis() == 0 ? (local.x - r.x) / span : (local.y - r.y) / span;
    SetNormalizedValue(reverse() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsPrimary(data) || !IsInteractable()) return;
    // The value jumps to the pointer on the press itself, before any drag.
    UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (!IsPrimary(data) || !IsInteractable()) return;
    UpdateDrag(data);
}

}  // namespace engine
