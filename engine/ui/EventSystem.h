// EventSystem: turns the mouse and touches (or pointer events injected by tests and tools) into pointer
// events on the UI: enter, exit, down, up, click, drag and scroll reach the handlers of the top-most
// raycast-target graphic under the pointer, or of its nearest ancestor that handles them.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem : public Component {
public:
    static constexpr int kMousePointerId = -1;

    // Movement in pixels before a press becomes a drag.
    int pixelDragThreshold = 10;
    // Reads the mouse and touches of the input each frame; off leaves only injected events.
    bool readDeviceInput = true;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The enabled event system (the last one enabled), else the first found; none when the scenes have none.
    static EventSystem* current();

    // Every raycast-target graphic under the screen point, the top-most first. Canvas groups that do not
    // block raycasts and masks that clip the point leave graphics out.
    static std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
    // True when the pointer (the mouse, or a finger by its id) is over a raycast-target UI graphic.
    bool IsPointerOverUI(int pointerId = kMousePointerId) const;
    // The same for the current event system; without one, tests the mouse position of the input directly.
    static bool IsPointerOverAnyUI(int pointerId = kMousePointerId);

    // Injected pointer events, handled at once (the UI is brought up to date first). Finger ids 0 and up
    // act as touches: they enter on press and exit on release.
    void InjectPointerMove(Vec2 screen, int pointerId = kMousePointerId);
    void InjectPointerDown(Vec2 screen, PointerButton button = PointerButton::Left,
                           int pointerId = kMousePointerId);
    void InjectPointerUp(Vec2 screen, PointerButton button = PointerButton::Left,
                         int pointerId = kMousePointerId);
    void InjectPointer(float x, float y, PointerButton button, bool down, int pointerId = kMousePointerId);
    void InjectScroll(Vec2 screen, Vec2 delta, int pointerId = kMousePointerId);
    // A press and release at one point.
    void Tap(Vec2 screen, int pointerId = kMousePointerId);
    // Press at `from`, move to `to` in `steps` moves, release there.
    void Drag(Vec2 from, Vec2 to, int steps = 4, int pointerId = kMousePointerId);

    // The pointer state, or none when that pointer has not been seen.
    const PointerEventData* pointerData(int pointerId = kMousePointerId,
                                        PointerButton button = PointerButton::Left) const;
    // The object under the given pointer at its last event.
    SceneObject* hoveredObject(int pointerId = kMousePointerId) const;

    // The selected UI object (the last one pressed that is selectable), or none.
    SceneObject* currentSelectedGameObject() const { return selected.get(); }
    void SetSelectedGameObject(SceneObject* object) { selected = object; }

private:
    PointerEventData& DataFor(int pointerId, PointerButton button);
    // One pointer step: move to `screen`, then press and/or release `button`, then drag and scroll. The
    // canvases are brought up to date first unless `canvasesAsLeft` says the last pass left them so.
    void ProcessPointer(int pointerId, PointerButton button, Vec2 screen, bool pressed, bool released,
                        Vec2 scroll, bool canvasesAsLeft = false);
    // The top-most raycast-target graphic under the screen point, as RaycastAll's first; none when there is
    // none.
    static bool RaycastFirst(Vec2 screenPoint, RaycastResult& hit);
    void HandlePress(PointerEventData& data, SceneObject* over);
    void HandleRelease(PointerEventData& data, SceneObject* over);
    void HandleDrag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, SceneObject* newEnter);
    void ReadDevices();

    std::map<std::pair<int, int>, PointerEventData> pointers;
    Ref<SceneObject> selected;

    // What the canvas pass's answers hang on, as this system's last pass left them: the counts of tree,
    // rectangle, enable and template changes, the screen's size, whether any shown canvas had a transform
    // written since, and the views of the cameras the canvases are placed by. While it holds, a resting
    // pointer's pass would find the canvases as they are, so only its raycast is made again (which reads
    // the graphics' own values and poses as they stand).
    struct CanvasesLeft {
        bool known = false;
        const void* world = nullptr;
        uint64_t tree = 0, rects = 0, enables = 0, reads = 0;
        int screenWidth = 0, screenHeight = 0;
        std::vector<Matrix4x4> cameraViews;  // each mapping camera's view then projection, in layer order
    };
    CanvasesLeft canvasesLeft;
    void NoteCanvasesLeft();
    bool CanvasesAsLeft() const;
};

}  // namespace engine
