// The two-axis layout pass.
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool HasController(const SceneObject& o) {
    for (const auto& c : o.Components())
        if (c->IsAlive() && c->enabled() && ComponentCast<LayoutController>(c.get())) return true;
    return false;
}

bool AnyController(const SceneObject& o) {
    if (!o.activeSelf()) return false;
    if (HasController(o)) return true;
    for (const auto& c : o.children())
        if (c->IsAlive() && AnyController(*c)) return true;
    return false;
}

void CalculateInputs(SceneObject& o, int axis) {
    if (!o.IsAlive() || !o.activeSelf()) return;
    for (const auto& c : o.children()) CalculateInputs(*c, axis);
    for (const auto& c : o.Components())
        if (c->IsAlive() && c->enabled())
            if (auto* p = ComponentCast<LayoutProvider>(c.get())) p->CalculateLayoutInput(axis);
}

void SetLayouts(SceneObject& o, int axis) {
    if (!o.IsAlive() || !o.activeSelf()) return;
    std::vector<LayoutController*> controllers;
    for (const auto& c : o.Components())
        if (c->IsAlive() && c->enabled())
            if (auto* l = ComponentCast<LayoutController>(c.get())) controllers.push_back(l);
    std::stable_sort(controllers.begin(), controllers.end(), [](LayoutController* a, LayoutController* b) {
        return a->controllerOrder() < b->controllerOrder();
    });
    for (LayoutController* l : controllers) l->SetLayout(axis);
    // Children read their parent's rectangle, which is final now.
    for (const auto& c : o.children())
        if (RectTransform* rt = c->GetComponent<RectTransform>()) rt->SyncTransform();
    for (const auto& c : o.children()) SetLayouts(*c, axis);
}

}  // namespace

void LayoutRebuilder::RebuildTree(SceneObject& root) {
    // Trees without groups or fitters (most of them) have nothing to do.
    if (!AnyController(root)) return;
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(root, axis);
        SetLayouts(root, axis);
    }
}

}  // namespace engine
