// What a screen shows, read from the canvases' own layout and drawing order, and the layout faults in it.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/ScreenTour.h"
#include "ui/screens/UIButtonSimple.h"

using namespace engine;

namespace testing_support {

namespace {

// Below this a graphic is taken as not shown; at or above the cover's, a picture hides what lies under it.
constexpr float kShownAlpha = 0.1f;
constexpr float kCoverAlpha = 0.75f;
// A picture holding at least this share of the screen is a panel.
constexpr float kPanelShare = 0.05f;
// A picture at least this opaque over letters hides them.
constexpr float kOverAlpha = 0.5f;

std::string PathOf(const SceneObject* o) {
    std::string path = o->name;
    for (const Transform* p = o->transform().parent(); p; p = p->parent())
        path = p->gameObject()->name + "/" + path;
    return path;
}

Rect Bounds(const Vec2* points, int n) {
    float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, points[i].x);
        x1 = std::max(x1, points[i].x);
        y0 = std::min(y0, points[i].y);
        y1 = std::max(y1, points[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 ToScreen(const Canvas* canvas, const Transform& t, Vec2 local) {
    const Vec3 world = t.TransformPoint(Vec3{local.x, local.y, 0});
    return canvas ? canvas->WorldToScreenPoint(world) : Vec2{world.x, world.y};
}

Rect ScreenBox(const RectTransform* rt) {
    Vec3 c[4];
    rt->GetWorldCorners(c);
    const Canvas* canvas = rt->canvas();
    Vec2 s[4];
    for (int i = 0; i < 4; ++i) s[i] = canvas ? canvas->WorldToScreenPoint(c[i]) : Vec2{c[i].x, c[i].y};
    return Bounds(s, 4);
}

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.xMin(), b.xMin()), x1 = std::min(a.xMax(), b.xMax());
    const float y0 = std::max(a.yMin(), b.yMin()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Union(Rect a, Rect b) {
    const float x0 = std::min(a.xMin(), b.xMin()), x1 = std::max(a.xMax(), b.xMax());
    const float y0 = std::min(a.yMin(), b.yMin()), y1 = std::max(a.yMax(), b.yMax());
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Contains(Rect outer, Rect inner, float slack = 0.5f) {
    return inner.xMin() >= outer.xMin() - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMin() >= outer.yMin() - slack && inner.yMax() <= outer.yMax() + slack;
}

float Alpha(const Graphic* g) {
    return g->color().a * g->rendererColor().a * CanvasGroup::AlphaOf(g->gameObject());
}

// Whether the text, from character `from` on, holds anything but spaces and tags.
bool ShowsMoreFrom(const std::string& text, int from, bool rich) {
    const std::string_view rest = RichText::SubstringFromCharacter(text, from);
    bool inTag = false;
    for (char c : rest) {
        if (rich && c == '<')
            inTag = true;
        else if (rich && inTag && c == '>')
            inTag = false;
        else if (!inTag && !std::isspace(static_cast<unsigned char>(c)))
            return true;
    }
    return false;
}

bool IsBlank(const std::string& text) {
    return !ShowsMoreFrom(text, 0, true);
}

bool IsAncestorOf(const SceneObject* ancestor, const SceneObject* o) {
    for (const Transform* t = &o->transform(); t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

// A picture over the whole screen at this alpha is a shade: what lies under it is the dimmed background of
// a dialog, out of play.
constexpr float kShadeAlpha = 0.3f;

bool IsShade(const TourScreen::Picture& p, float width, float height) {
    return p.alpha >= kShadeAlpha && p.rect.width >= width * 0.95f && p.rect.height >= height * 0.95f;
}

// Whether a panel (an opaque picture of some size) or a shade drawn over `above` and under `below` hides all
// of r: what lies under another screen's panel is out of sight. A small picture over a text is no panel but
// something in the way of the letters.
bool Covered(const TourScreen& screen, Rect r, int above, int below) {
    const float w = float(screen.width), h = float(screen.height);
    for (const TourScreen::Picture& p : screen.pictures) {
        const bool panel = p.alpha >= kCoverAlpha && p.rect.width * p.rect.height >= kPanelShare * w * h;
        if ((panel || IsShade(p, w, h)) && p.depth > above && p.depth < below && Contains(p.rect, r, 0.0f))
            return true;
    }
    return false;
}

bool Finite(Rect r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// Whether one path names the other or an object below it.
bool SameBranch(const std::string& a, const std::string& b) {
    return a == b || a.rfind(b + "/", 0) == 0 || b.rfind(a + "/", 0) == 0;
}

// Glyph boxes reach a little past the letters; the slack keeps a touch from counting.
constexpr float kSlack = 1.5f;

}  // namespace

TourScreen CaptureScreen(std::string name) {
    TourScreen screen;
    screen.name = std::move(name);
    screen.width = Screen::width();
    screen.height = Screen::height();
    const Rect whole{0, 0, float(screen.width), float(screen.height)};
    Canvas::ForceUpdateCanvases();

    // The drawn pictures by object, for the buttons below.
    struct Drawn {
        const SceneObject* object;
        Rect rect;
        int depth;
    };
    std::vector<Drawn> drawn;
    std::vector<TourItem> texts;
    for (const CanvasUpdate::Layer& layer : CanvasUpdate::Layers())
        for (const Ref<Graphic>& ref : layer.graphics) {
            Graphic* g = ref.get();
            if (!g || !g->isActiveAndEnabled() || g->depth() < 0) continue;
            const float alpha = Alpha(g);
            if (alpha < kShownAlpha) continue;
            const SceneObject* o = g->gameObject();
            const auto* rt = o->GetComponent<RectTransform>();
            if (!rt) continue;
            Rect clip = whole;
            Rect mask;
            if (RectMask::ClipRectFor(o, mask)) clip = Intersect(whole, mask);
            if (auto* text = ComponentCast<Text>(g)) {
                if (IsBlank(text->text())) continue;
                const TextLayoutResult& layout = text->layout();
                if (layout.glyphs.empty()) continue;
                TourItem item;
                item.kind = TourItem::Kind::Text;
                item.path = PathOf(o);
                item.text = text->text();
                item.box = ScreenBox(rt);
                std::vector<Vec2> corners;
                corners.reserve(layout.glyphs.size() * 4);
                const Canvas* canvas = rt->canvas();
                for (const TextGlyph& glyph : layout.glyphs)
                    for (const Vec2& c : glyph.corners)
                        corners.push_back(ToScreen(canvas, o->transform(), c));
                item.extent = Bounds(corners.data(), int(corners.size()));
                item.clip = clip;
                item.depth = g->depth();
                const Vec2 a = ToScreen(canvas, o->transform(), {0, 0});
                const Vec2 b = ToScreen(canvas, o->transform(), {0, 1});
                item.pixelSize = layout.fontSizeUsed * std::hypot(b.x - a.x, b.y - a.y);
                item.fontSize = text->fontSize();
                item.fontSizeUsed = layout.fontSizeUsed;
                item.cut = ShowsMoreFrom(text->text(), layout.visibleCharacterCount, text->supportRichText());
                item.object = o;
                texts.push_back(std::move(item));
                continue;
            }
            drawn.push_back({o, ScreenBox(rt), g->depth()});
            if ((ComponentCast<Image>(g) || ComponentCast<RawImage>(g)) && Finite(ScreenBox(rt)))
                screen.pictures.push_back({PathOf(o), Intersect(ScreenBox(rt), clip), g->depth(), alpha});
        }
    const auto covered = [&](Rect r, int depth) { return Covered(screen, r, depth, INT_MAX); };
    for (TourItem& t : texts)
        if (t.clip.width > 0 && Intersect(t.extent, t.clip).width > 0 &&
            !covered(Intersect(t.extent, t.clip), t.depth))
            screen.items.push_back(std::move(t));

    // The buttons: each component that takes clicks, where the pictures of its object and below it show
    // (a button of words alone is its text; a hit area that shows nothing is no button on the screen).
    std::unordered_set<const SceneObject*> buttonObjects;
    World* world = World::CurrentOrNull();
    if (world) {
        for (auto* b : world->FindObjectsOfType<game::UIButtonSimple>())
            if (b->isActiveAndEnabled()) buttonObjects.insert(b->gameObject());
        for (auto* s : world->FindObjectsOfType<Selectable>())
            if (s->isActiveAndEnabled()) buttonObjects.insert(s->gameObject());
    }
    for (const SceneObject* o : buttonObjects) {
        const auto* rt = o->GetComponent<RectTransform>();
        if (!rt) continue;
        int depth = -1;
        Rect box{};
        for (const Drawn& d : drawn)
            if (IsAncestorOf(o, d.object)) {
                box = depth < 0 ? d.rect : Union(box, d.rect);
                depth = std::max(depth, d.depth);
            }
        if (depth < 0) continue;
        TourItem item;
        item.kind = TourItem::Kind::Button;
        item.path = PathOf(o);
        item.box = box;
        item.extent = box;
        Rect clip = whole, mask;
        if (RectMask::ClipRectFor(o, mask)) clip = Intersect(whole, mask);
        item.clip = clip;
        item.depth = depth;
        item.object = o;
        const Rect seen = Intersect(item.box, clip);
        if (seen.width <= 0 || seen.height <= 0 || covered(seen, depth)) continue;
        for (const TourItem& t : screen.items)
            if (t.kind == TourItem::Kind::Text && IsAncestorOf(o, t.object)) {
                item.text = t.text;
                break;
            }
        screen.items.push_back(std::move(item));
    }
    return screen;
}

std::vector<std::string> LayoutFaults(const TourScreen& screen, float minimumPixels) {
    std::vector<std::string> faults;
    const Rect whole{0, 0, float(screen.width), float(screen.height)};
    const auto where = [](Rect r) {
        return fmt::format("({:.0f},{:.0f} {:.0f}x{:.0f})", r.x, r.y, r.width, r.height);
    };
    const auto named = [&](const TourItem& i) {
        return fmt::format("{} \"{}\" {}", i.path, i.text.substr(0, 40), where(i.extent));
    };
    for (const TourItem& i : screen.items) {
        if (!Finite(i.box) || !Finite(i.extent)) {
            faults.push_back(fmt::format("{}: its rectangle is not a number", named(i)));
            continue;
        }
        if (!Contains(whole, i.extent, kSlack) && Contains(i.clip, i.extent, kSlack))
            faults.push_back(
                fmt::format("{}: leaves the {}x{} screen", named(i), screen.width, screen.height));
        if (i.kind != TourItem::Kind::Text) continue;
        if (i.cut)
            faults.push_back(fmt::format("{}: the box {} cuts the text", named(i), where(i.box)));
        else if (!Contains(i.box, i.extent, kSlack) && i.box.width > 1 && i.box.height > 1)
            faults.push_back(fmt::format("{}: overflows its box {}", named(i), where(i.box)));
        if (i.pixelSize + 0.01f < minimumPixels)
            faults.push_back(fmt::format("{}: letters of {:.1f} px", named(i), i.pixelSize));
    }
    const auto inset = [](Rect r) {
        return Rect{r.x + kSlack, r.y + kSlack, r.width - 2 * kSlack, r.height - 2 * kSlack};
    };
    const auto meet = [](Rect r) { return r.width > kSlack && r.height > kSlack; };
    for (size_t a = 0; a < screen.items.size(); ++a)
        for (size_t b = a + 1; b < screen.items.size(); ++b) {
            const TourItem& x = screen.items[a];
            const TourItem& y = screen.items[b];
            // A button's own label, or a text and what it is part of.
            if (SameBranch(x.path, y.path)) continue;
            // A text on the face of a button drawn under it (a card that is one big button) sits on it.
            const bool textOnButton = (x.kind == TourItem::Kind::Text && y.kind == TourItem::Kind::Button &&
                                       y.depth < x.depth && Contains(y.box, x.extent, kSlack)) ||
                                      (y.kind == TourItem::Kind::Text && x.kind == TourItem::Kind::Button &&
                                       x.depth < y.depth && Contains(x.box, y.extent, kSlack));
            if (textOnButton) continue;
            const Rect both = Intersect(inset(Intersect(x.extent, x.clip)), Intersect(y.extent, y.clip));
            // Where a panel drawn between the two hides the lower one, they do not meet on the screen.
            if (meet(both) && !Covered(screen, both, std::min(x.depth, y.depth), std::max(x.depth, y.depth)))
                faults.push_back(fmt::format("{} overlaps {}", named(x), named(y)));
        }
    // A picture drawn over a text that it is no part of hides letters; one under it is its background when
    // it holds all of it, and something else the text runs into when it holds only part of it.
    for (const TourItem& t : screen.items) {
        if (t.kind != TourItem::Kind::Text) continue;
        for (const TourScreen::Picture& p : screen.pictures) {
            if (p.alpha < kOverAlpha || SameBranch(t.path, p.path) ||
                IsShade(p, float(screen.width), float(screen.height)))
                continue;
            const Rect shown = Intersect(t.extent, t.clip);
            const Rect both = Intersect(inset(shown), p.rect);
            if (!meet(both)) continue;
            if (p.depth > t.depth) {
                if (!Covered(screen, both, t.depth, p.depth))
                    faults.push_back(
                        fmt::format("{} lies under the picture {} {}", named(t), p.path, where(p.rect)));
            } else if (!Contains(p.rect, shown, kSlack) && !Covered(screen, both, p.depth, t.depth)) {
                faults.push_back(fmt::format("{} runs over the edge of the picture {} {}", named(t), p.path,
                                             where(p.rect)));
            }
        }
    }
    return faults;
}

}  // namespace testing_support
