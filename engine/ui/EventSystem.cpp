// Pointer event processing, raycasting against UI graphics and the pointer-over-UI query.
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cstring>

#include "engine/content/FieldWrites.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TreeChanges.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectChanges.h"
#include "engine/ui/RectMask.h"

namespace engine {

// Early, so the UI takes this frame's clicks before game code reads the same input.
VQZ_COMPONENT(EventSystem, Component) {
    VQZ_FIELDS(r, pixelDragThreshold, readDeviceInput);
    r.Order(-1000);
}

namespace {
// Built on first use, so it is ready however early a system is enabled. It holds a Ref, so a
// destroyed system reads as none in current() instead of leaving a dangling pointer.
Ref<EventSystem>& Stored() {
    static Ref<EventSystem> s;
    return s;
}
// Measured from press to press in unscaled time, so a slowed or paused game clock does not stretch
// it. A gap of exactly this length no longer counts.
constexpr double kDoubleClickSeconds = 0.3;

// The nearest shared ancestor, which may be a or b itself: for a label inside a button and that
// button, the answer is the button. Objects in separate trees, or a null argument, give none, and
// the walks in HandleEnterExit then go up to the root.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    for (SceneObject* x = a; x; x = x->parent())
        for (SceneObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}
}  // namespace

void EventSystem::OnEnable() {
    Stored() = this;
}
void EventSystem::OnDisable() {
    // Only the holder clears the slot: with A enabled and then B, disabling A leaves B current.
    // Disabling B empties the slot, and current() falls back to its search.
    if (Stored().get() == this) Stored().Reset();
}

EventSystem* EventSystem::current() {
    if (EventSystem* e = Stored().get()) return e;
    World* w = World::CurrentOrNull();
    // The found system is not stored, so this search runs again on each call until some system is
    // enabled.
    return w ? w->FindObjectOfType<EventSystem>() : nullptr;
}

namespace {
// Offers every raycast-target graphic under the screen point to `take`, the top-most first, until it returns
// false.
template <typename Take>
void RaycastInOrder(Vec2 screen, Take&& take) {
    const auto& layers = CanvasUpdate::Layers();
    // Later layers and later graphics within a layer count as nearer the viewer, so both lists are
    // walked backwards. The indices are signed because an unsigned one would wrap at zero and
    // never end the loop.
    for (int l = int(layers.size()) - 1; l >= 0; --l) {
        const auto& graphics = layers[size_t(l)].graphics;
        for (int i = int(graphics.size()) - 1; i >= 0; --i) {
            Graphic* g = graphics[size_t(i)].get();
            // The lists hold references that may have died or been switched off since the canvas
            // pass filled them, so each one is checked again here.
            if (!g || !g->raycastTarget() || !g->isActiveAndEnabled() || g->depth() < 0) continue;
            if (!g->Raycast(screen)) continue;
            // The clip rectangle is compared in screen coordinates with its edges included: with x
            // from 100 to 300, a point at 300 still hits and one at 301 falls through to the
            // graphic below.
            Rect clip;
            if (RectMask::ClipRectFor(g->gameObject(), clip) &&
                !(screen.x >= clip.xMin() && screen.x <= clip.xMax() && screen.y >= clip.yMin() &&
                  screen.y <= clip.yMax()))
                continue;
            if (!CanvasGroup::BlocksRaycastsOf(g->gameObject())) continue;
            RaycastResult r;
            r.gameObject = g->gameObject();
            r.graphic = g;
            r.depth = g->depth();
            // The index in the layer list of the current pass, not a sorting order set on a
            // canvas.
            r.sortingLayer = l;
            r.screenPosition = screen;
            if (!take(r)) return;
        }
    }
}

// The views and projections of the cameras the shown root canvases are placed by, in layer order, into `out`;
// false when a shown canvas had a transform written since the canvas pass last cleared its tree's marks.
bool ReadCanvasPlacement(std::vector<Matrix4x4>& out) {
    out.clear();
    for (const CanvasUpdate::Layer& layer : CanvasUpdate::Layers()) {
        Canvas* c = layer.canvas.get();
        // Tested before the root check, so a moved nested canvas counts too, although it adds no
        // camera of its own.
        if (!c || c->transform().writtenSinceCleared()) return false;
        if (!c->isRootCanvas()) continue;
        if (Camera* cam = c->RootMappingCamera()) {
            out.push_back(cam->worldToCameraMatrix());
            out.push_back(cam->projectionMatrix());
        }
    }
    return true;
}
}  // namespace

// Reads the layers as the last canvas pass left them. It does not run that pass itself, unlike
// IsPointerOverUI.
std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) {
    std::vector<RaycastResult> hits;
    RaycastInOrder(screen, [&](RaycastResult& r) {
        hits.push_back(std::move(r));
        return true;
    });
    return hits;
}

// Returning false from the callback ends the walk at the first hit. `hit` is left untouched when
// nothing is found.
bool EventSystem::RaycastFirst(Vec2 screen, RaycastResult& hit) {
    bool found = false;
    RaycastInOrder(screen, [&](RaycastResult& r) {
        hit = std::move(r);
        found = true;
        return false;
    });
    return found;
}

// Called straight after the canvas pass and before any handler runs. Changes that handlers make
// then move the counts past the ones noted here, and the next resting step runs the pass again.
void EventSystem::NoteCanvasesLeft() {
    CanvasesLeft& c = canvasesLeft;
    c.world = World::CurrentOrNull();
    c.tree = LastTreeChange();
    c.rects = LastRectChange();
    c.enables = LastEnableChange();
    c.reads = LastFieldWrite();
    c.screenWidth = Screen::width();
    c.screenHeight = Screen::height();
    // A tree the pass left written (its layout moved something after the tree's sync) is synced again next
    // time.
    c.known = ReadCanvasPlacement(c.cameraViews);
}

bool EventSystem::CanvasesAsLeft() const {
    const CanvasesLeft& c = canvasesLeft;
    if (!c.known || c.world != World::CurrentOrNull() || c.tree != LastTreeChange() ||
        c.rects != LastRectChange() || c.enables != LastEnableChange() || c.reads != LastFieldWrite() ||
        c.screenWidth != Screen::width() || c.screenHeight != Screen::height())
        return false;
    // Kept between calls so that a resting pointer does not allocate every frame.
    static std::vector<Matrix4x4> views;
    // The matrices are compared bit by bit, so the smallest camera movement counts as a change.
    // Empty lists skip memcmp, whose pointers must be valid even for zero bytes.
    return ReadCanvasPlacement(views) && views.size() == c.cameraViews.size() &&
           (views.empty() ||
            std::memcmp(views.data(), c.cameraViews.data(), views.size() * sizeof(Matrix4x4)) == 0);
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    // The left-button state is used because it follows each move. A position injected for the
    // mouse therefore wins over the device's, and a finger that was never seen is over nothing.
    auto it = pointers.find({pointerId, int(PointerButton::Left)});
    Vec2 position;
    if (it != pointers.end()) {
        position = it->second.position;
    } else if (pointerId == kMousePointerId) {
        Vec3 m = Input::mousePosition();
        position = {m.x, m.y};
    } else {
        return false;
    }
    CanvasUpdate::Run();
    RaycastResult hit;
    return RaycastFirst(position, hit);
}

bool EventSystem::IsPointerOverAnyUI(int pointerId) {
    if (EventSystem* e = current()) return e->IsPointerOverUI(pointerId);
    // Finger positions are kept in an event system, so without one only the mouse can be answered
    // for.
    if (pointerId != kMousePointerId) return false;
    Vec3 m = Input::mousePosition();
    CanvasUpdate::Run();
    RaycastResult hit;
    return RaycastFirst({m.x, m.y}, hit);
}

// Each pair of pointer and button has its own state, so a right press does not disturb a left
// drag. Map entries stay in place on insertion, so the returned reference stays valid when a
// handler injects events for another pointer.
PointerEventData& EventSystem::DataFor(int pointerId, PointerButton button) {
    auto key = std::make_pair(pointerId, int(button));
    auto it = pointers.find(key);
    if (it == pointers.end()) {
        PointerEventData d;
        d.pointerId = pointerId;
        d.button = button;
        it = pointers.emplace(key, d).first;
    }
    return it->second;
}

const PointerEventData* EventSystem::pointerData(int pointerId, PointerButton button) const {
    auto it = pointers.find({pointerId, int(button)});
    return it == pointers.end() ? nullptr : &it->second;
}

SceneObject* EventSystem::hoveredObject(int pointerId) const {
    const PointerEventData* d = pointerData(pointerId);
    return d ? d->pointerEnter.get() : nullptr;
}

// Only the part of the hierarchy that changes is told: going from button A to button B in one
// panel exits A and enters B, while the panel hears nothing. Going from a child to its parent only
// exits the child, since the parent was already entered.
void EventSystem::HandleEnterExit(PointerEventData& data, SceneObject* newEnter) {
    // With nothing new under the pointer, or the old object gone, there is no old branch to walk,
    // so everything still listed as hovered gets its exit.
    if (!newEnter || !data.pointerEnter) {
        // A copy, because an exit handler may inject events that change the list during the loop.
        auto hovered = data.hovered;
        for (auto& h : hovered)
            ExecuteEvents::Execute<PointerExitHandler>(h.get(),
                                                       [&](PointerExitHandler& x) { x.OnPointerExit(data); });
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter.get() == newEnter) return;
    SceneObject* common = CommonRoot(data.pointerEnter.get(), newEnter);
    for (SceneObject* t = data.pointerEnter.get(); t && t != common; t = t->parent()) {
        ExecuteEvents::Execute<PointerExitHandler>(t, [&](PointerExitHandler& x) { x.OnPointerExit(data); });
        // References that have died are dropped in the same sweep.
        data.hovered.erase(std::remove_if(data.hovered.begin(), data.hovered.end(),
                                          [t](const Ref<SceneObject>& r) { return r.get() == t || !r; }),
                           data.hovered.end());
    }
    // Set before the enter handlers run, so they already see the new object in `data`.
    data.pointerEnter = newEnter;
    for (SceneObject* t = newEnter; t && t != common; t = t->parent()) {
        ExecuteEvents::Execute<PointerEnterHandler>(t,
                                                    [&](PointerEnterHandler& x) { x.OnPointerEnter(data); });
        data.hovered.emplace_back(t);
    }
}

void EventSystem::HandlePress(PointerEventData& data, SceneObject* over) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.used = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Runs before pointerPress is assigned, so a down handler does not find the new press there
    // yet.
    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<PointerDownHandler>(
        over, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
    // Nothing takes the press: the object that would take the click stands in, so a click can still follow.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<PointerClickHandler>(over);
    double now = Time::unscaledTime();
    // lastPress is written on release, and each press restarts the window: presses on one object
    // at 10.00, 10.25 and 10.50 count 1, 2, 3, while a third at 10.60 starts again at 1.
    if (pressed && pressed == data.lastPress.get() && now - data.clickTime < kDoubleClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    // Looked up apart from the press, so the two may differ: for a button in a scroll view the
    // button holds the press and the view holds the drag.
    data.pointerDrag = ExecuteEvents::GetEventHandler<DragHandler>(over);
    if (SceneObject* drag = data.pointerDrag.get())
        ExecuteEvents::Execute<InitializePotentialDragHandler>(
            drag, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    // A press that no handler takes keeps the former selection.
    if (pressed) selected = pressed;
}

void EventSystem::HandleRelease(PointerEventData& data, SceneObject* over) {
    // The pressed object gets its up event even when the pointer has since left it.
    if (SceneObject* press = data.pointerPress.get())
        ExecuteEvents::Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the lookup from the release point to end at the object that holds the press.
    // Pressing a button's icon and releasing over its label still clicks, as both lead to the
    // button.
    SceneObject* clickTarget = ExecuteEvents::GetEventHandler<PointerClickHandler>(over);
    if (data.pointerPress.get() && data.pointerPress.get() == clickTarget && data.eligibleForClick) {
        ExecuteEvents::Execute<PointerClickHandler>(clickTarget,
                                                    [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (data.pointerDrag.get() && data.dragging) {
        ExecuteEvents::ExecuteHierarchy<DropHandler>(over, [&](DropHandler& h) { h.OnDrop(data); });
    }
    // Copied before the reset below, for the double-click count. If a drag took the press away,
    // this becomes empty and the next press counts as 1.
    data.lastPress = data.pointerPress;
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    // The end of the drag comes after the drop, while pointerDrag and dragging are still set for
    // the handler. Both are cleared only afterwards.
    if (SceneObject* drag = data.pointerDrag.get(); drag && data.dragging)
        ExecuteEvents::Execute<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag.Reset();
}

void EventSystem::HandleDrag(PointerEventData& data) {
    SceneObject* drag = data.pointerDrag.get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        float threshold = float(pixelDragThreshold);
        // Squared lengths avoid a square root. With the default threshold of 10, a move of (6, 8)
        // gives 36 + 64 = 100 and just starts the drag.
        bool far = (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
        // HandlePress sets useDragThreshold before offering the potential drag, so a handler of
        // that event can clear it and have the drag start on the first movement.
        if (!data.useDragThreshold || far) {
            ExecuteEvents::Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
        }
    }
    // The step that begins a drag goes on to send its first OnDrag as well.
    if (!data.dragging) return;
    // A drag cancels the pending click of a different object (a button inside a scroll view).
    if (data.pointerPress.get() != drag) {
        if (SceneObject* press = data.pointerPress.get())
            ExecuteEvents::Execute<PointerUpHandler>(press,
                                                     [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    // Read again from the reference, since a handler called above may have destroyed the dragged
    // object.
    ExecuteEvents::Execute<DragHandler>(data.pointerDrag.get(), [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::ProcessPointer(int pointerId, PointerButton button, Vec2 screen, bool pressed,
                                 bool released, Vec2 scroll, bool canvasesAsLeft) {
    if (!canvasesAsLeft) {
        CanvasUpdate::Run();
        NoteCanvasesLeft();
    }
    PointerEventData& data = DataFor(pointerId, button);
    // Must come before the position is overwritten, as the delta is measured from the previous
    // step.
    data.delta = screen - data.position;
    data.position = screen;
    data.scrollDelta = scroll;
    RaycastResult hit;
    data.pointerCurrentRaycast = RaycastFirst(screen, hit) ? std::move(hit) : RaycastResult{};
    SceneObject* over = data.pointerCurrentRaycast.gameObject.get();
    // A finger does not hover: it enters on press, is followed while it is over something, and
    // exits everything on release.
    const bool touch = pointerId >= 0;
    // Hover belongs to the left-button state of a pointer; other buttons only press and release.
    const bool tracksHover = button == PointerButton::Left;
    // Hover first, so a press at a new position reaches an object the pointer has entered.
    if (tracksHover && (!touch || pressed || data.pointerEnter.get())) HandleEnterExit(data, over);
    // Press comes before release, so a button that goes down and up within one frame still gives a
    // full click.
    if (pressed) HandlePress(data, over);
    if (released) {
        HandleRelease(data, over);
        if (touch && tracksHover) HandleEnterExit(data, nullptr);
    }
    // After a release pointerDrag is already empty, so the releasing step sends no OnDrag.
    HandleDrag(data);
    if (data.IsScrolling())
        ExecuteEvents::ExecuteHierarchy<ScrollHandler>(over, [&](ScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::InjectPointerMove(Vec2 screen, int pointerId) {
    ProcessPointer(pointerId, PointerButton::Left, screen, false, false, {});
}

void EventSystem::InjectPointerDown(Vec2 screen, PointerButton button, int pointerId) {
    // Steps for other buttons do not track hover, so the left-button state is moved there first to
    // send enter and exit.
    if (button != PointerButton::Left) InjectPointerMove(screen, pointerId);
    ProcessPointer(pointerId, button, screen, true, false, {});
}

void EventSystem::InjectPointerUp(Vec2 screen, PointerButton button, int pointerId) {
    if (button != PointerButton::Left) InjectPointerMove(screen, pointerId);
    ProcessPointer(pointerId, button, screen, false, true, {});
}

void EventSystem::InjectPointer(float x, float y, PointerButton button, bool down, int pointerId) {
    if (down)
        InjectPointerDown({x, y}, button, pointerId);
    else
        InjectPointerUp({x, y}, button, pointerId);
}

void EventSystem::InjectScroll(Vec2 screen, Vec2 delta, int pointerId) {
    ProcessPointer(pointerId, PointerButton::Left, screen, false, false, delta);
}

void EventSystem::Tap(Vec2 screen, int pointerId) {
    // Two taps on the same object within the double-click time raise its click count to 2.
    InjectPointerDown(screen, PointerButton::Left, pointerId);
    InjectPointerUp(screen, PointerButton::Left, pointerId);
}

void EventSystem::Drag(Vec2 from, Vec2 to, int steps, int pointerId) {
    // At least one move, which also keeps the division below from being by zero. From (0, 0) to
    // (40, 0) in 4 steps the moves land at x = 10, 20, 30 and 40, and the first already reaches
    // the default threshold. The last lands on `to`, because the release itself drags nothing.
    steps = std::max(1, steps);
    InjectPointerDown(from, PointerButton::Left, pointerId);
    for (int i = 1; i <= steps; ++i)
        InjectPointerMove(Vec2::Lerp(from, to, float(i) / float(steps)), pointerId);
    InjectPointerUp(to, PointerButton::Left, pointerId);
}

void EventSystem::ReadDevices() {
    if (Input::touchCount() > 0) {
        // Touch 0 also drives the mouse; reading the touches alone keeps one finger from acting twice.
        for (int i = 0; i < Input::touchCount(); ++i) {
            Touch t = Input::GetTouch(i);
            bool began = t.phase == TouchPhase::Began;
            bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            ProcessPointer(t.fingerId, PointerButton::Left, t.position, began, ended, {});
        }
        return;
    }
    if (!Input::mousePresent()) return;
    Vec3 m = Input::mousePosition();
    Vec2 mouse{m.x, m.y};
    Vec2 scroll = Input::mouseScrollDelta();
    const bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
    // Every frame, also without movement: a panel that opens or moves under a resting pointer is entered. A
    // pointer that rests where the last pass left it, over canvases as that pass left them, is raycast again
    // without bringing the canvases up to date (drawing a frame does that in a window).
    const PointerEventData* last = pointerData(kMousePointerId);
    // An injected move elsewhere makes the stored position differ, so the next device step counts
    // as movement. The first step has no stored state and never counts as resting.
    const bool resting = last && last->position == mouse && !down && !up && scroll.sqrMagnitude() == 0;
    ProcessPointer(kMousePointerId, PointerButton::Left, mouse, down, up, scroll,
                   resting && CanvasesAsLeft());
    // The left step has already brought hover to this position. These steps run the canvas pass
    // again, as handlers of the left step may have changed the UI.
    for (int b = 1; b < 3; ++b)
        if (Input::GetMouseButtonDown(b) || Input::GetMouseButtonUp(b))
            ProcessPointer(kMousePointerId, PointerButton(b), mouse, Input::GetMouseButtonDown(b),
                           Input::GetMouseButtonUp(b), {});
}

void EventSystem::Update() {
    if (readDeviceInput) ReadDevices();
}

}  // namespace engine
