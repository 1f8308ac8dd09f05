// FocusFrame: following the focused element on the screen and drawing the frame round it.
#include "ui/input/FocusFrame.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include "engine/core/Log.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/input/InputSession.h"

namespace game {

namespace {
// Under the scene fade (1000), over every screen of the game.
constexpr int kSortingOrder = 900;
// A screen being faded out or not yet faded in holds no focus a player could see.
constexpr float kMinAlpha = 0.5f;

// Widens the box lo..hi to take in p. Callers start with lo at 1e9 and hi at -1e9, an inside-out
// box, so the first point sets both ends.
void Bound(engine::Vec2 p, engine::Vec2& lo, engine::Vec2& hi) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
}
}  // namespace

// Builds the frame with an overlay canvas of its own on first use and returns the existing one
// afterwards. Without a current world it gives null, which both Show methods accept by doing
// nothing.
FocusFrame* FocusFrame::Get() {
    if (FocusFrame* frame = instance()) return frame;
    if (!engine::World::CurrentOrNull()) return nullptr;
    engine::SceneObject* root = engine::SceneObject::Create("FocusFrame");
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kSortingOrder;
    return root->AddComponent<FocusFrame>();
}

namespace {
// Enough for a dialog over a screen over the board; older entries are forgotten.
constexpr size_t kMaxStack = 8;
}  // namespace

void FocusFrame::Push(engine::SceneObject* on, float worldSize) {
    // Taking out an earlier entry for the same element first makes a repeated Show move it to the
    // top instead of doubling it: a stack of A, B becomes B, A when A is shown again. One Hide is
    // then enough to remove it.
    std::erase_if(stack, [on](const Shown& s) { return !s.target || s.target.get() == on; });
    stack.push_back({engine::Ref<engine::SceneObject>(on), worldSize});
    if (stack.size() > kMaxStack) stack.erase(stack.begin());
    // Placed at once, so that Drawn and FramedRect answer for the new element without waiting for
    // LateUpdate.
    Place();
}

void FocusFrame::Show(engine::SceneObject* on) {
    if (!on) return;
    if (FocusFrame* frame = Get()) frame->Push(on, 0.0f);
}

void FocusFrame::ShowOnBoard(engine::SceneObject* on, float worldSize) {
    if (!on) return;
    // A size of 0 marks a UI element, so the floor of 0.01 keeps a tile given a zero or negative
    // size from being treated as one.
    if (FocusFrame* frame = Get()) frame->Push(on, std::max(worldSize, 0.01f));
}

void FocusFrame::Hide(engine::SceneObject* on) {
    // The stored frame only: a screen closing as its scene goes has nothing to look for.
    FocusFrame* frame = storedInstance();
    if (!frame || !on) return;
    // The entry goes wherever it stands in the stack, so hiding an element that is covered by a
    // later one leaves the frame where it is.
    std::erase_if(frame->stack, [on](const Shown& s) { return !s.target || s.target.get() == on; });
    frame->Place();
}

engine::SceneObject* FocusFrame::Target() {
    FocusFrame* frame = instance();
    if (!frame) return nullptr;
    // Picked afresh, because elements may have been switched on or off since the last Place.
    frame->Pick();
    return frame->target.get();
}

void FocusFrame::Pick() {
    // The latest entry whose element is still there; hidden ones wait their turn, destroyed ones go.
    std::erase_if(stack, [](const Shown& s) { return !s.target; });
    // Reset before the search, so that a stack with no active element leaves no target and Where
    // then refuses.
    target.Reset();
    boardSize = 0.0f;
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (it->target->activeInHierarchy()) {
            target = it->target;
            boardSize = it->boardSize;
            return;
        }
}

bool FocusFrame::Drawn() {
    FocusFrame* frame = instance();
    return frame && frame->shown;
}

engine::Rect FocusFrame::FramedRect() {
    FocusFrame* frame = instance();
    // The member framed keeps its last rectangle while the frame is hidden, hence the test of
    // shown and the empty rectangle otherwise.
    return frame && frame->shown ? frame->framed : engine::Rect{};
}

// Makes the eight bars that Place later moves by index: 0 to 3 are the rim, 4 to 7 the yellow
// bars, each four in the order bottom, top, left, right. The two loops must keep the same split.
void FocusFrame::Awake() {
    RegisterInstance(this);
    // Rim first, so the yellow bars lie over it.
    for (int i = 0; i < 8; ++i) {
        engine::SceneObject* bar = engine::SceneObject::Create(i < 4 ? "Rim" : "Bar", gameObject());
        auto* rect = bar->AddComponent<engine::RectTransform>();
        // With anchors and pivot at the lower left, a bar's anchored position is its own
        // lower-left corner measured from that of the canvas, which is how Place computes it.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        auto* image = bar->AddComponent<engine::Image>();
        image->SetColor(i < 4 ? kRimColour : kColour);
        // The bars must not catch pointer hits meant for what lies under them.
        image->SetRaycastTarget(false);
        bars.emplace_back(image);
    }
    SetShown(false);
}

void FocusFrame::LateUpdate() {
    Place();
}

// Finds the rectangle to frame, from the main camera for a tile and from the canvas for a UI
// element. Every refusal returns false, on which Place hides the bars; out is written only on
// success.
bool FocusFrame::Where(engine::Rect& out) const {
    engine::SceneObject* on = target.get();
    if (!on || !on->activeInHierarchy() || InputSession::inputMode() != InputMode::GAMEPAD) return false;
    engine::Rect r;
    if (boardSize > 0.0f) {
        engine::Camera* eye = engine::Camera::main();
        if (!eye) return false;
        engine::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        const engine::Vec3 c = on->transform().position();
        const float h = boardSize * 0.5f;
        // The square lies flat at the object's height: a boardSize of 2 gives h = 1 and corners 1
        // away along x and z. Its screen shape is slanted in general, so the upright box round the
        // four points is used.
        for (engine::Vec3 corner : {c + engine::Vec3{-h, 0, -h}, c + engine::Vec3{h, 0, -h},
                                    c + engine::Vec3{h, 0, h}, c + engine::Vec3{-h, 0, h}}) {
            const engine::Vec3 p = eye->WorldToScreenPoint(corner);
            // A corner at or behind the camera has no usable screen position, and one such corner
            // is enough to give up the whole tile.
            if (p.z <= 0.0f) return false;
            Bound({p.x, p.y}, lo, hi);
        }
        r = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        if (r.width < 1.0f || r.height < 1.0f) return false;
    } else if (!ScreenRectOf(on, r)) {
        return false;
    }
    // Wholly off the screen: nothing there to frame.
    if (r.xMax() < 0 || r.yMax() < 0 || r.x > float(engine::Screen::width()) ||
        r.y > float(engine::Screen::height()))
        return false;
    out = r;
    return true;
}

bool FocusFrame::ScreenRectOf(engine::SceneObject* element, engine::Rect& out) {
    if (!element || !element->activeInHierarchy() || engine::CanvasGroup::AlphaOf(element) < kMinAlpha)
        return false;
    auto* rect = element->GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = element->GetComponentInParent<engine::Canvas>();
    if (!rect || !canvas || !canvas->enabled()) return false;
    if (engine::Canvas* root = canvas->rootCanvas(); !root || !root->isShownOverlay()) return false;
    rect->SyncHierarchy();
    engine::Vec3 corners[4];
    rect->GetWorldCorners(corners);
    engine::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    // The box spans all four corners, so a rotated element gets the upright rectangle that
    // encloses it.
    for (const engine::Vec3& corner : corners) Bound(canvas->WorldToScreenPoint(corner), lo, hi);
    const float width = hi.x - lo.x, height = hi.y - lo.y;
    if (width < 1.0f || height < 1.0f) return false;
    out = {lo.x, lo.y, width, height};
    return true;
}

// Brings the bars into line with the stack: Pick chooses the element, Where measures it, then the
// bars are moved. It runs after each change of the stack and again in LateUpdate, so the frame
// follows elements that move or fade.
void FocusFrame::Place() {
    Pick();
    if (std::getenv("VQZ_FOCUS_DEBUG")) {
        std::string line;
        for (const Shown& e : stack) line += (e.target ? e.target->name : std::string("-")) + (e.target && e.target->activeInHierarchy() ? "+ " : " ");
        static std::string last;
        // Place runs every frame, so the line is logged only when it differs from the last one.
        if (line != last) engine::Log::Info("focus stack: {}", line);
        last = line;
    }
    engine::Rect r;
    if (!Where(r)) {
        SetShown(false);
        return;
    }
    framed = r;
    const float in = kGap, t = kThickness, rim = kRim;
    // Each bar's rectangle (x, y, width, height): bottom, top, left, right; the rim's the same, wider.
    auto sides = [&](float out, float thick) {
        const float x0 = r.x - in - out - thick, y0 = r.y - in - out - thick;
        const float w = r.width + 2 * (in + out + thick), h = r.height + 2 * (in + out + thick);
        // The horizontal and vertical bars overlap at the corners, which leaves no notch there.
        return std::array<engine::Rect, 4>{
            engine::Rect{x0, y0, w, thick}, engine::Rect{x0, y0 + h - thick, w, thick},
            engine::Rect{x0, y0, thick, h}, engine::Rect{x0 + w - thick, y0, thick, h}};
    };
    // The rim starts where the yellow ends. For an element at x 100 and 50 wide, the yellow runs
    // from 100 - 3 - 4 = 93 to 157, and the rim from 100 - 3 - 4 - 2 = 91 to 159, so 2 pixels of
    // rim show on either side.
    const auto rims = sides(t, rim);
    const auto yellow = sides(0.0f, t);
    for (int i = 0; i < 8; ++i) {
        engine::Image* image = bars[size_t(i)].get();
        if (!image) continue;
        const engine::Rect& b = i < 4 ? rims[size_t(i)] : yellow[size_t(i - 4)];
        auto* rect = image->gameObject()->GetComponent<engine::RectTransform>();
        rect->SetAnchoredPosition({b.x, b.y});
        rect->SetSizeDelta({b.width, b.height});
    }
    // Switched on after the bars are moved, so they do not appear at their former place.
    SetShown(true);
}

void FocusFrame::SetShown(bool on) {
    // The flag alone does not prove the state of the bars: it starts as false, while Awake still
    // has to switch the new bars off. The first bar's own state is therefore compared too.
    if (on == shown && !bars.empty() && bars.front() && bars.front()->gameObject()->activeSelf() == on)
        return;
    shown = on;
    for (const auto& image : bars)
        if (image) image->gameObject()->SetActive(on);
}

VQZ_COMPONENT(FocusFrame, engine::Component) {
    // After every screen moved its focus and its elements this frame.
    r.Order(1000);
}

}  // namespace game
