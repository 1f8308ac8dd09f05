// The canvas update pass and the drawing order of UI graphics.
#include "engine/ui/CanvasUpdate.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "engine/content/FieldWrites.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TreeChanges.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/MeshInputs.h"
#include "engine/ui/RectChanges.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

std::vector<CanvasUpdate::Layer>& TheLayers() {
    static std::vector<CanvasUpdate::Layer> layers;
    return layers;
}

// The active part of a root canvas's tree, depth first with each object before its children, kept while the
// shape of the canvas's own subtree holds (SceneObject::treeVersion): what the passes below need of each
// object, so a frame walks arrays instead of the tree. Whether a component is enabled is read at each use.
struct TreeWalk {
    struct Node {
        SceneObject* object;
        RectTransform* rect;   // none when the object has no rectangle
        Canvas* canvas;        // the object's canvas, if it has one
        int parent;            // the parent's node; -1 for the root
        uint32_t graphicsEnd;  // graphics[end of the previous node, graphicsEnd) are this object's
    };
    struct Element {
        Component* component;
        CanvasElement* element;
        bool before, after;  // whether it does anything before or after the layout
    };
    const SceneObject* top = nullptr;
    uint64_t version = 0;
    uint64_t usedInRun = 0;
    uint64_t checkedAt = ~uint64_t{0};  // LastTreeChange when the walk was last found standing
    std::vector<Node> nodes;
    std::vector<Graphic*> graphics;
    std::vector<Element> elements;
    std::vector<Component*> controllers;  // layout groups and fitters
    std::vector<LayoutController*> controllerRoles;  // the same, as controllers
    // The size reporters, each after every one below it: the nodes from the last back (a node's whole
    // subtree follows it), each node's in component order.
    std::vector<LayoutRebuilder::Input> inputs;
    // The objects with a layout group or fitter on them or below them, sorted by address.
    std::vector<const SceneObject*> leadingToControllers;
    // What the last sync of the whole walk stood on. While the top's transform stays unmarked (every write of
    // a rectangle or a transform below marks up to it, and the sync clears the marks of the walk), no
    // component was switched and no template field written, and the rectangle above is the same, a sync
    // would find everything as it left it.
    bool synced = false;
    uint64_t syncedEnables = 0, syncedReads = 0;
    Rect syncedTop{};
    // The rectangle of the top's parent, found again when any tree changed (a component added or removed).
    RectTransform* aboveTop = nullptr;
    uint64_t aboveTopTree = ~uint64_t{0};
    // The last layout pass changed no rectangle, and the controllers' and providers' settings it ran with.
    // With a sync that found nothing to do before it (nothing written in the tree: texts and images mark it
    // when a size they report changes), a pass from the same settings would change nothing again.
    bool laidOutSettled = false;
    MeshInputs laidOutWith;
    // Whether an enabled element does anything before or after the layout, found while no component
    // anywhere was switched on or off (the walk is built again when one is added or destroyed).
    uint64_t elementsAt = ~uint64_t{0};
    bool anyBefore = false, anyAfter = false;

    void Build(SceneObject* root) {
        synced = false;
        laidOutSettled = false;
        elementsAt = ~uint64_t{0};
        nodes.clear();
        graphics.clear();
        elements.clear();
        controllers.clear();
        controllerRoles.clear();
        inputs.clear();
        leadingToControllers.clear();
        withController.clear();
        std::vector<std::pair<int, LayoutRebuilder::Input>>& found = foundInputs;
        found.clear();
        Add(root, -1);
        for (size_t i = found.size(); i-- > 0;) {
            // The run of one node, kept in its order.
            size_t first = i;
            while (first > 0 && found[first - 1].first == found[i].first) --first;
            for (size_t k = first; k <= i; ++k) inputs.push_back(found[k].second);
            i = first;
        }
        // Children follow their parents, so one backward sweep hands each mark up to the root.
        for (size_t i = nodes.size(); i-- > 0;) {
            if (!withController[i]) continue;
            leadingToControllers.push_back(nodes[i].object);
            if (nodes[i].parent >= 0) withController[size_t(nodes[i].parent)] = true;
        }
        std::sort(leadingToControllers.begin(), leadingToControllers.end());
        top = root->top();
        version = root->treeVersion();
    }

private:
    std::vector<std::pair<int, LayoutRebuilder::Input>> foundInputs;  // by node, in walk order
    std::vector<bool> withController;                                    // by node

    void Add(SceneObject* o, int parent) {
        if (!o->IsAlive() || !o->activeSelf()) return;
        const int self = int(nodes.size());
        withController.push_back(false);
        for (const auto& c : o->Components()) {
            if (!c->IsAlive()) continue;
            if (auto* g = ComponentCast<Graphic>(c.get())) graphics.push_back(g);
            if (auto* e = ComponentCast<CanvasElement>(c.get()))
                elements.push_back({c.get(), e, e->UpdatesBeforeLayout(), e->UpdatesAfterLayout()});
            if (auto* l = ComponentCast<LayoutController>(c.get())) {
                controllers.push_back(c.get());
                controllerRoles.push_back(l);
                withController[size_t(self)] = true;
            }
            if (auto* p = ComponentCast<LayoutProvider>(c.get())) foundInputs.push_back({self, {c.get(), p}});
        }
        nodes.push_back({o, o->GetComponent<RectTransform>(), o->GetComponent<Canvas>(), parent,
                         uint32_t(graphics.size())});
        for (const auto& c : o->children()) Add(c.get(), self);
    }
};

struct TreeWalks {
    std::unordered_map<const Canvas*, TreeWalk> byRoot;
    uint64_t run = 0;
    // The root canvases in scene order, kept while no tree changed, no component was switched on or off and no
    // template wrote a field (what decides whether a canvas is a root and takes part): a frame need not find
    // every canvas and climb from each.
    std::vector<Canvas*> roots;
    // Each root's entry of byRoot once asked for (entries stay where they are until erased), so the steps of
    // a pass find their walk without a lookup.
    std::vector<TreeWalk*> rootWalks;
    const World* rootsWorld = nullptr;
    uint64_t rootsTree = 0, rootsEnables = 0, rootsReads = 0;
};

// At namespace scope rather than inside Walks(): a frame asks for it about two hundred times.
TreeWalks canvasTreeWalks;

TreeWalks& Walks() {
    return canvasTreeWalks;
}

// The walk of a root canvas as the tree stands now. A root's steps ask one after another, so the last one
// found is kept beside the map (its entries stay where they are until erased).
TreeWalk* lastWalk = nullptr;
const Canvas* lastWalkRoot = nullptr;

[[gnu::noinline]] TreeWalk& RefreshWalk(Canvas* root, TreeWalk& w) {
    const SceneObject* top = root->gameObject()->top();
    if (w.top != top || w.version != root->gameObject()->treeVersion()) w.Build(root->gameObject());
    w.checkedAt = LastTreeChange();
    return w;
}

inline TreeWalk& WalkOf(Canvas* root) {
    if (root != lastWalkRoot) {
        lastWalk = &canvasTreeWalks.byRoot[root];
        lastWalkRoot = root;
    }
    TreeWalk& w = *lastWalk;
    w.usedInRun = canvasTreeWalks.run;
    // No tree anywhere changed since the walk was last looked at: it still stands.
    if (w.checkedAt == LastTreeChange()) return w;
    return RefreshWalk(root, w);
}

// Whether an enabled element of the tree does anything at that stage.
bool AnyElementFor(Canvas* root, CanvasUpdateStage stage) {
    TreeWalk& w = WalkOf(root);
    if (w.elementsAt != LastEnableChange()) {
        w.anyBefore = w.anyAfter = false;
        for (const TreeWalk::Element& e : w.elements)
            if (e.component->IsAlive() && e.component->enabled()) {
                w.anyBefore = w.anyBefore || e.before;
                w.anyAfter = w.anyAfter || e.after;
            }
        w.elementsAt = LastEnableChange();
    }
    return stage == CanvasUpdateStage::PreLayout ? w.anyBefore : w.anyAfter;
}

void UpdateElements(Canvas* root, CanvasUpdateStage stage) {
    struct Found {
        Ref<Component> component;
        CanvasElement* element;
    };
    const bool before = stage == CanvasUpdateStage::PreLayout;
    std::vector<Found> elements;
    for (const TreeWalk::Element& e : WalkOf(root).elements)
        if ((before ? e.before : e.after) && e.component->IsAlive() && e.component->enabled())
            elements.push_back({Ref<Component>(e.component), e.element});
    // An element destroyed by an earlier one's update is skipped.
    for (auto& e : elements)
        if (e.component.get()) e.element->OnCanvasUpdate(stage);
}

bool AnyLayoutController(Canvas* root) {
    for (Component* c : WalkOf(root).controllers)
        if (c->IsAlive() && c->enabled()) return true;
    return false;
}

// SyncTransform over the active part of the tree, top-down, each rectangle handed to its children (an
// object without one hands down none, as its children's parentRect() finds none). False when it was left out:
// nothing in the tree was written since its last sync.
bool SyncTree(Canvas* root) {
    TreeWalk& w = WalkOf(root);
    if (w.aboveTopTree != LastTreeChange()) {
        SceneObject* p = root->gameObject()->parent();
        w.aboveTop = p ? p->GetComponent<RectTransform>() : nullptr;
        w.aboveTopTree = LastTreeChange();
    }
    const Rect top = w.aboveTop ? w.aboveTop->rect() : Rect{};
    Transform& rootTransform = root->transform();
    if (w.synced && !rootTransform.writtenSinceCleared() && w.syncedEnables == LastEnableChange() &&
        w.syncedReads == LastFieldWrite() && std::memcmp(&w.syncedTop, &top, sizeof top) == 0)
        return false;
    static std::vector<Rect> rects;
    rects.resize(w.nodes.size());
    for (size_t i = 0; i < w.nodes.size(); ++i) {
        const TreeWalk::Node& n = w.nodes[i];
        const Rect parent = n.parent < 0 ? top : rects[size_t(n.parent)];
        Rect own{};
        if (n.rect) {
            n.rect->SyncTransformWithin(parent);
            own = n.rect->RectWithin(parent);
        }
        rects[i] = own;
    }
    // After the whole walk: a sync's own writes mark the nodes above it again.
    for (const TreeWalk::Node& n : w.nodes) n.object->transform().ClearWritten();
    w.synced = true;
    w.syncedEnables = LastEnableChange();
    w.syncedReads = LastFieldWrite();
    w.syncedTop = top;
    return true;
}

// The settings of the tree's layout controllers and size reporters, in walk order.
void GatherLayoutSettings(const TreeWalk& w, MeshInputs& in) {
    in.Clear();
    for (size_t i = 0; i < w.controllers.size(); ++i)
        if (w.controllers[i]->IsAlive()) w.controllerRoles[i]->AddSettings(in);
    for (const LayoutRebuilder::Input& i : w.inputs)
        if (i.component->IsAlive()) i.provider->AddSizeSettings(in);
}

// The layout pass of a tree just synced (or found standing), left out when it would change nothing.
void LayOut(Canvas* root, bool synced) {
    TreeWalk& w = WalkOf(root);
    static MeshInputs settings;
    GatherLayoutSettings(w, settings);
    if (!synced && w.laidOutSettled && settings == w.laidOutWith) return;
    const uint64_t before = LastRectChange();
    LayoutRebuilder::RebuildSyncedTree(*root->gameObject(), w.inputs, w.leadingToControllers);
    // The pass may have changed the walk (a controller that adds children): the settings go with this one.
    TreeWalk& after = WalkOf(root);
    after.laidOutSettled = &after == &w && LastRectChange() == before;
    after.laidOutWith = settings;
}

struct PendingLayer {
    Canvas* canvas;
    std::vector<Graphic*> graphics;
    int group;  // camera-bound first, overlays after
    float cameraDepth;
    int order;
};

bool DrawsAfter(const PendingLayer& a, const PendingLayer& b) {
    if (a.group != b.group) return a.group > b.group;
    if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    return a.order > b.order;
}

// The layers of a run in the room of the last run's: each one's graphics list keeps its room too.
struct LayerList {
    std::vector<PendingLayer> room;
    size_t used = 0;
    void Clear() { used = 0; }
    void Add(Canvas* canvas, int group, float cameraDepth, int order) {
        if (used == room.size()) room.emplace_back();
        PendingLayer& l = room[used++];
        l.canvas = canvas;
        l.graphics.clear();
        l.group = group;
        l.cameraDepth = cameraDepth;
        l.order = order;
    }
};

struct RunRoom {
    std::vector<Canvas*> roots;
    std::vector<size_t> rootIndex;  // each shown root's place in TreeWalks::roots
    LayerList pending;
    std::vector<PendingLayer*> order;
    std::vector<Text*> texts;
};

// The enabled graphics of the tree into `layers`, from layers[first] on: a nested canvas that overrides
// sorting starts a layer of its own for its part of the tree.
void CollectLayers(Canvas* root, size_t first, LayerList& layers) {
    const TreeWalk& w = WalkOf(root);
    static std::vector<size_t> layerOf;
    layerOf.resize(w.nodes.size());
    uint32_t graphicsBegin = 0;
    for (size_t i = 0; i < w.nodes.size(); ++i) {
        const TreeWalk::Node& n = w.nodes[i];
        size_t current = n.parent < 0 ? first : layerOf[size_t(n.parent)];
        Canvas* c = n.canvas;
        if (c && n.parent >= 0 && c->IsAlive() && c->enabled() && c->overrideSorting) {
            const PendingLayer& parent = layers.room[current];
            layers.Add(c, parent.group, parent.cameraDepth, c->sortingOrder);
            current = layers.used - 1;
        }
        layerOf[i] = current;
        for (uint32_t g = graphicsBegin; g < n.graphicsEnd; ++g)
            if (w.graphics[g]->enabled()) layers.room[current].graphics.push_back(w.graphics[g]);
        graphicsBegin = n.graphicsEnd;
    }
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
    TreeWalks& walks = Walks();
    ++walks.run;
    if (walks.rootsWorld != world || walks.rootsTree != LastTreeChange() ||
        walks.rootsEnables != LastEnableChange() || walks.rootsReads != LastFieldWrite()) {
        walks.roots.clear();
        for (Canvas* c : world->FindObjectsOfType<Canvas>())
            if (c->isRootCanvas()) walks.roots.push_back(c);
        walks.rootWalks.assign(walks.roots.size(), nullptr);
        walks.rootsWorld = world;
        walks.rootsTree = LastTreeChange();
        walks.rootsEnables = LastEnableChange();
        walks.rootsReads = LastFieldWrite();
    }
    // The lists of a run keep their room from the last one (a frame would otherwise allocate each of them and
    // every layer's graphics anew); a run started from inside another (an element's update that forces the
    // canvases) has lists of its own.
    static RunRoom kept;
    static int running = 0;
    static uint64_t runsStarted = 0;
    RunRoom nested;
    RunRoom& room = running == 0 ? kept : nested;
    ++running;
    const uint64_t thisRun = ++runsStarted;
    std::vector<Canvas*>& roots = room.roots;
    roots.clear();
    room.rootIndex.clear();
    for (size_t i = 0; i < walks.roots.size(); ++i)
        if (walks.roots[i]->RootIsShown()) {
            roots.push_back(walks.roots[i]);
            room.rootIndex.push_back(i);
        }
    LayerList& pending = room.pending;
    pending.Clear();
    for (size_t r = 0; r < roots.size(); ++r) {
        Canvas* root = roots[r];
        // The root's walk handed to the steps below; not after a run started inside this one, which may have
        // found the roots again.
        if (runsStarted == thisRun) {
            TreeWalk*& slot = walks.rootWalks[room.rootIndex[r]];
            if (!slot) slot = &walks.byRoot[root];
            lastWalk = slot;
            lastWalkRoot = root;
        }
        root->UpdateRootPlacement();
        // Each step takes the walk afresh: an element's update may have changed the tree. A sync that
        // would follow no change is left out (it would give the same).
        if (AnyElementFor(root, CanvasUpdateStage::PreLayout))
            UpdateElements(root, CanvasUpdateStage::PreLayout);
        const bool synced = SyncTree(root);
        // The layout pass leaves every rectangle of the active tree synced to its final parent (it syncs the
        // children of each object after that object's controllers), so it needs no sync after it.
        if (AnyLayoutController(root)) LayOut(root, synced);
        if (AnyElementFor(root, CanvasUpdateStage::PostLayout)) {
            UpdateElements(root, CanvasUpdateStage::PostLayout);
            // This sync clears the marks of what the elements wrote: the next layout pass must run.
            if (SyncTree(root)) WalkOf(root).laidOutSettled = false;
        }
        Camera* cam = root->RootMappingCamera();
        pending.Add(root, cam ? 0 : 1, cam ? cam->depth : 0.0f, root->sortingOrder);
        CollectLayers(root, pending.used - 1, pending);
    }
    // Walks of canvases that are gone or no longer roots go.
    if (walks.byRoot.size() > roots.size()) {
        std::erase_if(walks.byRoot, [&](const auto& entry) { return entry.second.usedInRun != walks.run; });
        lastWalkRoot = nullptr;
        walks.rootWalks.assign(walks.roots.size(), nullptr);
    }
    // A stable insertion sort of the few layers (mostly in order already): no room to allocate.
    std::vector<PendingLayer*>& order = room.order;
    order.clear();
    for (size_t i = 0; i < pending.used; ++i) {
        PendingLayer* p = &pending.room[i];
        size_t at = order.size();
        order.push_back(p);
        while (at > 0 && DrawsAfter(*order[at - 1], *p)) {
            order[at] = order[at - 1];
            --at;
        }
        order[at] = p;
    }
    out.resize(order.size());
    std::vector<Text*>& texts = room.texts;
    texts.clear();
    int depth = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const PendingLayer& p = *order[i];
        Layer& layer = out[i];
        layer.canvas = p.canvas;
        layer.graphics.clear();
        for (Graphic* g : p.graphics) {
            g->Rebuild();
            g->SetDepth(depth++);
            layer.graphics.emplace_back(g);
            if (auto* t = ComponentCast<Text>(g)) texts.push_back(t);
        }
    }
    // A font atlas that grew for a later text moved the texture coordinates of the earlier ones.
    for (Text* t : texts)
        if (t->AtlasChangedSinceBuild()) t->Rebuild();
    --running;
}

}  // namespace engine
