// Screen rectangles of rectangular masks.
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Turns masks into axis-aligned screen rectangles and intersects them up the parent chain, so a
// graphic inside several masks is clipped to what they share. Each call works the rectangles out
// afresh from the projected world corners; a mask with no rectangle or canvas counts as an empty
// one.
VQZ_COMPONENT(RectMask, Component) {}

Rect RectMask::ScreenRect() const {
    RectTransform* rt = GetComponent<RectTransform>();
    Canvas* c = rt ? rt->canvas() : nullptr;
    if (!rt || !c) return {};
    Vec3 corners[4];
    rt->GetWorldCorners(corners);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec3& w : corners) {
        Vec2 s = c->WorldToScreenPoint(w);
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectMask::ClipRectFor(const SceneObject* object, Rect& clip) {
    bool any = false;
    for (const SceneObject* o = object; o; o = o->parent())
        for (RectMask* m : o->GetComponents<RectMask>()) {
            if (!m->enabled()) continue;
            Rect r = m->ScreenRect();
            if (!any) {
                clip = r;
                any = true;
                continue;
            }
            float x0 = std::max(clip.xMin(), r.xMin()), y0 = std::max(clip.yMin(), r.yMin());
            float x1 = std::min(clip.xMax(), r.xMax()), y1 = std::min(clip.yMax(), r.yMax());
            // Masks that do not overlap leave a zero-sized clip, not a negative one: x from 0 to
            // 100 against 150 to 200 gives x0 = 150, x1 = 100, width 0.
            clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
    return any;
}

}  // namespace engine
