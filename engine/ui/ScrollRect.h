// ScrollRect: a scroll view. Its content rectangle moves inside a viewport by dragging and the mouse wheel,
// stays inside (clamped) or springs back (elastic), glides on with inertia, and reports its normalised
// position (0 at the left/bottom end, 1 at the right/top end).
#pragma once

#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

VQZ_ENUM(ScrollMovementType, Unrestricted, Elastic, Clamped)

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler,
                   public CanvasElement {
public:
    Ref<RectTransform> content;
    // The visible area; the scroll view's own rectangle when unset.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovementType movementType = ScrollMovementType::Elastic;
    // Seconds an elastic overshoot takes to settle.
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the speed kept after one second.
    float decelerationRate = 0.135f;
    // Pixels moved per wheel step.
    float scrollSensitivity = 20.0f;
    UIEvent<Vec2> onValueChanged;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 1); }
    Vec2 velocity() const { return speed; }
    void SetVelocity(Vec2 v) { speed = v; }
    void StopMovement() { speed = {}; }
    bool isDragging() const { return dragging; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    void OnCanvasUpdate(CanvasUpdateStage stage) override;
    bool UpdatesBeforeLayout() const override { return false; }

private:
    RectTransform* viewRect() const;
    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 position);
    void SetNormalizedPositionOnAxis(float value, int axis);
    void ReportIfMoved();
    bool ScreenToViewLocal(Vec2 screen, Vec2& local) const;

    struct Bounds2 {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    Bounds2 viewBounds, contentBounds;
    Vec2 speed;
    bool dragging = false;
    Vec2 pointerStartLocal, contentStartPosition, prevPosition;
    Vec2 lastReported{-1, -1};
    Vec2 elasticVelocity;
};

}  // namespace engine
