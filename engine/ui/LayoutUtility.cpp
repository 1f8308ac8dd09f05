// Combining the sizes that layout providers report.
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Settles a rectangle's size from the enabled layout providers on its object. The public getters
// pass Property a lambda that reads one kind of size, and the fallback stands when no provider has
// an opinion.
template <typename F>
float Property(const RectTransform& rect, float fallback, F&& get) {
    int best = INT_MIN;
    float value = fallback;
    for (const auto& c : rect.gameObject()->Components()) {
        if (!c->IsAlive() || !c->enabled()) continue;
        auto* p = ComponentCast<LayoutProvider>(c.get());
        if (!p) continue;
        float v = get(*p);
        // Skipped before priorities are compared, so an unset size does not hide the value of a
        // lower-priority provider.
        if (v < 0) continue;
        int priority = p->layoutPriority();
        // Priorities 0, 1, 1 with sizes 80, 50, 60 give 60: a higher priority replaces even a
        // larger size, and a tie keeps the larger.
        if (priority > best) {
            best = priority;
            value = v;
        } else if (priority == best && v > value) {
            value = v;
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Property(rect, 0, [axis](const LayoutProvider& p) { return p.minSize(axis); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // The two sizes may come from different providers, so a preferred 30 beside a minimum of 50
    // gives 50.
    return std::max(GetMinSize(rect, axis),
                    Property(rect, 0, [axis](const LayoutProvider& p) { return p.preferredSize(axis); }));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Property(rect, 0, [axis](const LayoutProvider& p) { return p.flexibleSize(axis); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (LayoutElement* e : rect.gameObject()->GetComponents<LayoutElement>())
        if (e->enabled() && e->ignoreLayout) return true;
    return false;
}

}  // namespace engine
