// FocusFrame: following the focused element on the screen and drawing the frame round it.
#include "ui/input/FocusFrame.h"

#include <algorithm>
#include <array>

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

void Bound(engine::Vec2 p, engine::Vec2& lo, engine::Vec2& hi) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
}
}  // namespace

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

void FocusFrame::Show(engine::SceneObject* on) {
    if (!on) return Hide();
    if (FocusFrame* frame = Get()) {
        frame->target = on;
        frame->boardSize = 0.0f;
        frame->Place();
    }
}

void FocusFrame::ShowOnBoard(engine::SceneObject* on, float worldSize) {
    if (!on) return Hide();
    if (FocusFrame* frame = Get()) {
        frame->target = on;
        frame->boardSize = std::max(worldSize, 0.01f);
        frame->Place();
    }
}

void FocusFrame::Hide(engine::SceneObject* on) {
    // The stored frame only: a screen closing as its scene goes has nothing to look for.
    FocusFrame* frame = storedInstance();
    if (!frame || (on && frame->target.get() != on)) return;
    frame->target.Reset();
    frame->SetShown(false);
}

engine::SceneObject* FocusFrame::Target() {
    FocusFrame* frame = instance();
    return frame ? frame->target.get() : nullptr;
}

bool FocusFrame::Drawn() {
    FocusFrame* frame = instance();
    return frame && frame->shown;
}

engine::Rect FocusFrame::FramedRect() {
    FocusFrame* frame = instance();
    return frame && frame->shown ? frame->framed : engine::Rect{};
}

void FocusFrame::Awake() {
    RegisterInstance(this);
    // Rim first, so the yellow bars lie over it.
    for (int i = 0; i < 8; ++i) {
        engine::SceneObject* bar = engine::SceneObject::Create(i < 4 ? "Rim" : "Bar", gameObject());
        auto* rect = bar->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        auto* image = bar->AddComponent<engine::Image>();
        image->SetColor(i < 4 ? kRimColour : kColour);
        image->SetRaycastTarget(false);
        bars.emplace_back(image);
    }
    SetShown(false);
}

void FocusFrame::LateUpdate() {
    Place();
}

bool FocusFrame::Where(engine::Rect& out) const {
    engine::SceneObject* on = target.get();
    if (!on || !on->activeInHierarchy() || InputSession::inputMode() != InputMode::GAMEPAD) return false;
    engine::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    if (boardSize > 0.0f) {
        engine::Camera* eye = engine::Camera::main();
        if (!eye) return false;
        const engine::Vec3 c = on->transform().position();
        const float h = boardSize * 0.5f;
        for (engine::Vec3 corner : {c + engine::Vec3{-h, 0, -h}, c + engine::Vec3{h, 0, -h},
                                    c + engine::Vec3{h, 0, h}, c + engine::Vec3{-h, 0, h}}) {
            const engine::Vec3 p = eye->WorldToScreenPoint(corner);
            if (p.z <= 0.0f) return false;
            Bound({p.x, p.y}, lo, hi);
        }
    } else {
        if (engine::CanvasGroup::AlphaOf(on) < kMinAlpha) return false;
        auto* rect = on->GetComponent<engine::RectTransform>();
        engine::Canvas* canvas = on->GetComponentInParent<engine::Canvas>();
        if (!rect || !canvas || !canvas->enabled()) return false;
        if (engine::Canvas* root = canvas->rootCanvas(); !root || !root->isShownOverlay()) return false;
        rect->SyncHierarchy();
        engine::Vec3 corners[4];
        rect->GetWorldCorners(corners);
        for (const engine::Vec3& corner : corners) Bound(canvas->WorldToScreenPoint(corner), lo, hi);
    }
    const float width = hi.x - lo.x, height = hi.y - lo.y;
    if (width < 1.0f || height < 1.0f) return false;
    // Wholly off the screen: nothing there to frame.
    if (hi.x < 0 || hi.y < 0 || lo.x > float(engine::Screen::width()) ||
        lo.y > float(engine::Screen::height()))
        return false;
    out = {lo.x, lo.y, width, height};
    return true;
}

void FocusFrame::Place() {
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
        return std::array<engine::Rect, 4>{
            engine::Rect{x0, y0, w, thick}, engine::Rect{x0, y0 + h - thick, w, thick},
            engine::Rect{x0, y0, thick, h}, engine::Rect{x0 + w - thick, y0, thick, h}};
    };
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
    SetShown(true);
}

void FocusFrame::SetShown(bool on) {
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
