// The canvas update pass and the drawing order of UI graphics.
#include "engine/ui/CanvasUpdate.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

std::vector<CanvasUpdate::Layer>& TheLayers() {
    static std::vector<CanvasUpdate::Layer> layers;
    return layers;
}

// Depth first over the active part of a subtree, the object itself first. Children may be added while we
// walk (a drop-down opening its list), so each object's children are walked as they were when it was met;
// the snapshots share one stack, walked by index since deeper snapshots may move it.
template <typename F>
void ForEachActiveIn(SceneObject* o, F& f, std::vector<SceneObject*>& stack) {
    if (!o->IsAlive() || !o->activeSelf()) return;
    f(*o);
    const size_t first = stack.size();
    for (const auto& c : o->children()) stack.push_back(c.get());
    const size_t end = stack.size();
    for (size_t i = first; i < end; ++i) ForEachActiveIn(stack[i], f, stack);
    stack.resize(first);
}

template <typename F>
void ForEachActive(SceneObject* o, F&& f) {
    static thread_local std::vector<SceneObject*> stack;
    const size_t base = stack.size();  // a hook run by f may start another walk
    ForEachActiveIn(o, f, stack);
    stack.resize(base);
}

void UpdateElements(SceneObject* root, CanvasUpdateStage stage) {
    struct Found {
        Ref<Component> component;
        CanvasElement* element;
    };
    std::vector<Found> elements;
    ForEachActive(root, [&](SceneObject& o) {
        for (const auto& c : o.Components())
            if (c->IsAlive() && c->enabled())
                if (auto* e = ComponentCast<CanvasElement>(c.get()))
                    elements.push_back({Ref<Component>(c.get()), e});
    });
    // An element destroyed by an earlier one's update is skipped.
    for (auto& e : elements)
        if (e.component.get()) e.element->OnCanvasUpdate(stage);
}

// SyncTransform over the active part of a subtree, top-down, each rectangle handed to its children (an
// object without one hands down none, as its children's parentRect() finds none). Walked like
// ForEachActive.
void SyncTreeIn(SceneObject* o, Rect parent, std::vector<SceneObject*>& stack) {
    if (!o->IsAlive() || !o->activeSelf()) return;
    Rect own{};
    if (RectTransform* rt = o->GetComponent<RectTransform>()) {
        rt->SyncTransformWithin(parent);
        own = rt->RectWithin(parent);
    }
    const size_t first = stack.size();
    for (const auto& c : o->children()) stack.push_back(c.get());
    const size_t end = stack.size();
    for (size_t i = first; i < end; ++i) SyncTreeIn(stack[i], own, stack);
    stack.resize(first);
}

void SyncTree(SceneObject* root) {
    static thread_local std::vector<SceneObject*> stack;
    const size_t base = stack.size();
    Rect parent{};
    if (SceneObject* p = root->parent())
        if (RectTransform* prt = p->GetComponent<RectTransform>()) parent = prt->rect();
    SyncTreeIn(root, parent, stack);
    stack.resize(base);
}

struct PendingLayer {
    Canvas* canvas;
    std::vector<Graphic*> graphics;
    int group;  // camera-bound first, overlays after
    float cameraDepth;
    int order;
};

void CollectLayers(SceneObject* o, int current, std::vector<PendingLayer>& layers, bool isRoot) {
    if (!o->IsAlive() || !o->activeSelf()) return;
    Canvas* c = o->GetComponent<Canvas>();
    if (c && c->enabled() && !isRoot && c->overrideSorting) {
        const PendingLayer& parent = layers[size_t(current)];
        layers.push_back({c, {}, parent.group, parent.cameraDepth, c->sortingOrder});
        current = int(layers.size()) - 1;
    }
    for (Graphic* g : o->GetComponents<Graphic>())
        if (g->enabled()) layers[size_t(current)].graphics.push_back(g);
    std::vector<SceneObject*> kids;
    for (const auto& k : o->children()) kids.push_back(k.get());
    for (SceneObject* k : kids) CollectLayers(k, current, layers, false);
}

}  // namespace

const std::vector<CanvasUpdate::Layer>& CanvasUpdate::Layers() {
    return TheLayers();
}

void CanvasUpdate::Run() {
    auto& out = TheLayers();
    World* world = World::CurrentOrNull();
    if (!world) {
        out.clear();
        return;
    }
    std::vector<Canvas*> roots;
    for (Canvas* c : world->FindObjectsOfType<Canvas>())
        if (c->isRootCanvas()) roots.push_back(c);
    std::vector<PendingLayer> pending;
    for (Canvas* root : roots) {
        root->UpdatePlacement();
        SceneObject* o = root->gameObject();
        UpdateElements(o, CanvasUpdateStage::PreLayout);
        SyncTree(o);
        LayoutRebuilder::RebuildTree(*o);
        SyncTree(o);
        UpdateElements(o, CanvasUpdateStage::PostLayout);
        SyncTree(o);
        Camera* cam = root->mappingCamera();
        pending.push_back({root, {}, cam ? 0 : 1, cam ? cam->depth : 0.0f, root->sortingOrder});
        CollectLayers(o, int(pending.size()) - 1, pending, true);
    }
    std::stable_sort(pending.begin(), pending.end(), [](const PendingLayer& a, const PendingLayer& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.cameraDepth != b.cameraDepth) return a.cameraDepth < b.cameraDepth;
        return a.order < b.order;
    });
    out.clear();
    std::vector<Text*> texts;
    int depth = 0;
    for (PendingLayer& p : pending) {
        Layer layer;
        layer.canvas = p.canvas;
        for (Graphic* g : p.graphics) {
            g->Rebuild();
            g->SetDepth(depth++);
            layer.graphics.emplace_back(g);
            if (auto* t = ComponentCast<Text>(g)) texts.push_back(t);
        }
        out.push_back(std::move(layer));
    }
    // A font atlas that grew for a later text moved the texture coordinates of the earlier ones.
    for (Text* t : texts)
        if (t->AtlasChangedSinceBuild()) t->Rebuild();
}

}  // namespace engine
