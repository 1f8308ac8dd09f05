// PointerEventData: what the event system knows about one pointer (the mouse or a finger) and hands to the
// pointer handlers: positions, the raycast hit, the pressed and dragged objects and the click count.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Graphic;

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<Graphic> graphic;
    int depth = -1;         // drawing order of the graphic (higher is on top)
    int sortingLayer = -1;  // index of its canvas layer in drawing order
    Vec2 screenPosition;
    bool isValid() const { return gameObject.get() != nullptr; }
};

class PointerEventData {
public:
    // The mouse is pointer -1; fingers use their finger ids (0 and up).
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    Vec2 scrollDelta;
    int clickCount = 0;
    double clickTime = -1;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    Ref<SceneObject> pointerEnter;     // the object the pointer is over (the hit graphic's object)
    Ref<SceneObject> pointerPress;     // the object that took the press (or would take the click)
    Ref<SceneObject> rawPointerPress;  // the object under the pointer at the press
    Ref<SceneObject> lastPress;
    Ref<SceneObject> pointerDrag;  // the object that receives drag events
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The pointerEnter object and its ancestors that received an enter and no exit yet.
    std::vector<Ref<SceneObject>> hovered;

    // A handler may mark the event as used (for example a scroll view taking over a drag).
    bool used = false;
    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0; }
};

}  // namespace engine
