// Nested canvas-group queries.
#include "engine/ui/CanvasGroup.h"

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace engine {

VQZ_COMPONENT(CanvasGroup, Component) {
    VQZ_FIELDS(r, alpha, interactable, blocksRaycasts, ignoreParentGroups);
}

namespace {
// Calls f on each enabled group from the object upwards until one ignores its parents; f returns false to
// stop.
template <typename F>
void WalkGroups(const SceneObject* object, F&& f) {
    for (const SceneObject* o = object; o; o = o->parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!f(*g)) return;
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::AlphaOf(const SceneObject* object) {
    float a = 1.0f;
    WalkGroups(object, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableOf(const SceneObject* object) {
    bool ok = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        ok = g.interactable;
        return ok;
    });
    return ok;
}

bool CanvasGroup::BlocksRaycastsOf(const SceneObject* object) {
    bool ok = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        ok = g.blocksRaycasts;
        return ok;
    });
    return ok;
}

}  // namespace engine
