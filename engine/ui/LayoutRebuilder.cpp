// The two-axis layout pass.
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectChanges.h"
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

// Scratch shared by the whole pass, each call using the part past what its callers hold.
struct Scratch {
    std::vector<LayoutController*> controllers;
    std::vector<RectTransform*> childRects;
    // Set for a tree synced just before the pass: the objects with a controller on or below them, and the
    // rectangle changes at the start. While the count stands, the syncs below would change nothing.
    const std::vector<const SceneObject*>* leadingToControllers = nullptr;
    uint64_t changesAtStart = 0;
    bool Quiet() const { return leadingToControllers && LastRectChange() == changesAtStart; }
    bool LeadsToController(const SceneObject& o) const {
        return std::binary_search(leadingToControllers->begin(), leadingToControllers->end(), &o);
    }
};

// `parentRect` is the rectangle of o's parent as it stands: the controllers above o have run, and nothing
// below changes a parent's rectangle (groups size and place their children, fitters their own object), so
// each rectangle is worked out once and handed down instead of again from the root for every child.
// `own` is o's rectangle (or none), found once by the parent's call.
void SetLayouts(SceneObject& o, RectTransform* own, int axis, Rect parentRect, Scratch& s) {
    if (!o.IsAlive() || !o.activeSelf()) return;
    std::vector<LayoutController*>& controllers = s.controllers;
    const size_t first = controllers.size();
    for (const auto& c : o.Components())
        if (c->IsAlive() && c->enabled())
            if (auto* l = ComponentCast<LayoutController>(c.get())) controllers.push_back(l);
    std::stable_sort(controllers.begin() + std::ptrdiff_t(first), controllers.end(),
                     [](LayoutController* a, LayoutController* b) {
                         return a->controllerOrder() < b->controllerOrder();
                     });
    for (size_t i = first; i < controllers.size(); ++i) controllers[i]->SetLayout(axis);
    controllers.resize(first);
    // Children read their parent's rectangle, which is final now (o's own fitter has run).
    const Rect ownRect = own ? own->RectWithin(parentRect) : Rect{};
    if (s.Quiet()) {
        // Nothing was written since the tree was synced: only the parts with controllers have work.
        for (const auto& c : o.children())
            if (s.LeadsToController(*c)) SetLayouts(*c, c->GetComponent<RectTransform>(), axis, ownRect, s);
        return;
    }
    const auto& children = o.children();
    const size_t firstChild = s.childRects.size(), count = children.size();
    for (const auto& c : children) {
        RectTransform* rt = c->GetComponent<RectTransform>();
        if (rt) rt->SyncTransformWithin(ownRect);
        s.childRects.push_back(rt);
    }
    for (size_t i = 0; i < children.size(); ++i) {
        // A controller that changed the children below has its list looked at afresh.
        RectTransform* rt = children.size() == count ? s.childRects[firstChild + i]
                                                     : children[i]->GetComponent<RectTransform>();
        SetLayouts(*children[i], rt, axis, ownRect, s);
    }
    s.childRects.resize(firstChild);
}

// Both axes: `inputs(axis)` asks the tree's reporters for their sizes, then the rectangles are set.
template <typename Inputs>
void Rebuild(SceneObject& root, bool controllerKnown, Inputs&& inputs,
             const std::vector<const SceneObject*>* leadingToControllers = nullptr) {
    // Trees without groups or fitters (most of them) have nothing to do.
    if (!controllerKnown && !AnyController(root)) return;
    Rect aboveRoot{};
    if (SceneObject* p = root.parent())
        if (RectTransform* prt = p->GetComponent<RectTransform>()) aboveRoot = prt->rect();
    static Scratch scratch;
    scratch.leadingToControllers = leadingToControllers;
    scratch.changesAtStart = LastRectChange();
    RectTransform* own = root.GetComponent<RectTransform>();
    for (int axis = 0; axis < 2; ++axis) {
        inputs(axis);
        SetLayouts(root, own, axis, aboveRoot, scratch);
    }
}

// The reporters of a kept list, for one axis.
auto ReportSizesOf(const std::vector<LayoutRebuilder::Input>& childrenFirst) {
    return [&childrenFirst](int axis) {
        for (const LayoutRebuilder::Input& in : childrenFirst)
            if (in.component->IsAlive() && in.component->enabled()) in.provider->CalculateLayoutInput(axis);
    };
}

}  // namespace

void LayoutRebuilder::RebuildTree(SceneObject& root) {
    Rebuild(root, false, [&](int axis) { CalculateInputs(root, axis); });
}

void LayoutRebuilder::RebuildTree(SceneObject& root, const std::vector<Input>& childrenFirst) {
    Rebuild(root, true, ReportSizesOf(childrenFirst));
}

void LayoutRebuilder::RebuildSyncedTree(SceneObject& root, const std::vector<Input>& childrenFirst,
                                        const std::vector<const SceneObject*>& leadingToControllers) {
    Rebuild(root, true, ReportSizesOf(childrenFirst), &leadingToControllers);
}

}  // namespace engine
