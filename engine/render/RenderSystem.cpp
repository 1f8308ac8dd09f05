// Draw lists per camera: culling by layer and frustum, then opaque front to back and blended back to front.
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/content/FieldWrites.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TreeChanges.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"

namespace engine {
namespace {

struct Frustum {
    glm::vec4 planes[6];
    Frustum() = default;
    explicit Frustum(const glm::mat4& vp) {
        glm::mat4 m = glm::transpose(vp);
        planes[0] = m[3] + m[0];
        planes[1] = m[3] - m[0];
        planes[2] = m[3] + m[1];
        planes[3] = m[3] - m[1];
        planes[4] = m[3] + m[2];
        planes[5] = m[3] - m[2];
        for (auto& p : planes) p /= std::max(glm::length(glm::vec3(p)), 1e-8f);
    }
    bool SphereVisible(Vec3 c, float r) const {
        for (const auto& p : planes)
            if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -r) return false;
        return true;
    }
};

// The render system whose last headless frame left its meshes' culling owed (at most one: a second world's
// frame settles the first's before it leaves its own).
RenderSystem* owingSystem = nullptr;

}  // namespace

VisibleFlag::operator bool() const {
    RenderSystem::SettleOwedCulling();
    return value;
}

RenderSystem::OwedCount::operator int() const {
    SettleOwedCulling();
    return value;
}

void RenderSystem::SettleOwedCulling() {
    if (owingSystem) owingSystem->Settle();
}

RenderSystem::~RenderSystem() {
    if (owingSystem == this) owingSystem = nullptr;
}

RenderSystem& RenderSystem::Of(World& world) {
    if (auto* s = world.GetSystem<RenderSystem>()) return *s;
    EnsureMediaSystems(world);
    return *world.GetSystem<RenderSystem>();
}

RenderSystem* RenderSystem::Current() {
    World* w = World::CurrentOrNull();
    return w ? &Of(*w) : nullptr;
}

bool RenderSystem::ListsHold(const World& world) const {
    return lists.world == &world && lists.tree == LastTreeChange() && lists.enables == LastEnableChange() &&
           lists.reads == LastFieldWrite();
}

bool RenderSystem::RefreshLists(World& world) {
    if (ListsHold(world)) return false;
    // Owed culling reads the lists it was left with.
    if (owedWorld) Settle();
    lists.world = &world;
    lists.tree = LastTreeChange();
    lists.enables = LastEnableChange();
    lists.reads = LastFieldWrite();
    world.ComponentsOfType(lists.all);
    lists.shown.clear();
    lists.meshes.clear();
    lists.meshSerials.clear();
    lists.others.clear();
    {
        Transform::ReadOnlyStretch poses;
        for (Renderer* r : lists.all) {
            if (!r->IsAlive() || !r->isActiveAndEnabled()) continue;
            lists.shown.push_back(r);
            if (ComponentCast<MeshRenderer>(r)) {
                lists.meshes.push_back(r);
                lists.meshSerials.push_back(r->Serial());
            } else {
                lists.others.push_back(r);
            }
        }
    }
    lists.cameras = world.FindObjectsOfType<Camera>();
    lists.lights = world.FindObjectsOfType<Light>();
    clearAllMarks = true;
    return true;
}

void RenderSystem::Mark(Renderer& r) {
    r.isVisible = true;
    marked.push_back(&r);
}

std::vector<Camera*> RenderSystem::CamerasInOrder(World& world) {
    RefreshLists(world);
    std::vector<Camera*> cams = lists.cameras;
    // Cameras that draw into textures go first, so their pictures are ready for the screen cameras.
    std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) {
        bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
        if (ta != tb) return ta;
        return a->depth < b->depth;
    });
    return cams;
}

std::vector<Light*> RenderSystem::Lights(World& world) {
    RefreshLists(world);
    return lists.lights;
}

void RenderSystem::BeginRender(World& world) {
    // A new frame's marks start from nothing: what the last one left owed is no longer asked for.
    owedWorld = nullptr;
    if (owingSystem == this) owingSystem = nullptr;
    frameNumber = world.frameCount;
    preparedFrame = frameNumber;
    RefreshLists(world);
    if (clearAllMarks) {
        for (Renderer* r : lists.all) r->isVisible = false;
        clearAllMarks = false;
    } else {
        // The same renderers as when these were marked, none of them gone.
        for (Renderer* r : marked) r->isVisible = false;
    }
    marked.clear();
    lastFrameStats = {};
}

namespace {
// Whether `camera` sees `r`: enabled on an active object, on a layer the camera draws, inside its view.
bool Sees(const Camera& camera, const Frustum& frustum, Renderer& r) {
    if (!r.IsAlive() || !r.isActiveAndEnabled()) return false;
    int layer = r.gameObject()->layer;
    if (layer < 0 || layer > 31 || !(camera.cullingMask & (1u << layer))) return false;
    if (r.cullable()) {
        Vec3 centre;
        float radius = 0;
        r.CullingSphere(centre, radius);
        if (!frustum.SphereVisible(centre, radius)) return false;
    }
    return true;
}

Frustum FrustumOf(const Camera& camera) {
    return Frustum((camera.projectionMatrix() * camera.worldToCameraMatrix()).m);
}
}  // namespace

void RenderSystem::CollectDrawList(World& world, Camera& camera, std::vector<DrawItem>& out) {
    if (preparedFrame != world.frameCount) BeginRender(world);
    Transform::ReadOnlyStretch poses;
    out.clear();
    const Transform& ct = camera.transform();
    DrawContext ctx;
    ctx.camera = &camera;
    ctx.cameraPosition = ct.position();
    ctx.cameraForward = ct.forward();
    ctx.cameraUp = ct.up();
    ctx.cameraRight = ct.right();
    ctx.out = &out;
    Frustum frustum = FrustumOf(camera);
    for (Renderer* r : ListsHold(world) ? lists.shown : lists.all) {
        if (!Sees(camera, frustum, *r)) continue;
        size_t before = out.size();
        r->Emit(ctx);
        if (out.size() > before) Mark(*r);
    }
    // Opaque items front to back, so hidden pixels fail the depth test before they are shaded; blended
    // ones back to front within their sorting layer and order. The last keys make the order total, the
    // same in every run whatever order the renderers were found in.
    std::sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) {
        bool ba = a.queue >= 2500, bb = b.queue >= 2500;
        if (ba != bb) return !ba;
        if (!ba) {
            if (a.queue != b.queue) return a.queue < b.queue;
            if (a.distance != b.distance) return a.distance < b.distance;
        } else {
            if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            if (a.queue != b.queue) return a.queue < b.queue;
            if (a.distance != b.distance) return a.distance > b.distance;
        }
        uint64_t sa = a.renderer ? a.renderer->Serial() : 0, sb = b.renderer ? b.renderer->Serial() : 0;
        if (sa != sb) return sa < sb;
        return a.subMesh < b.subMesh;
    });
    lastFrameStats.cameras += 1;
    lastFrameStats.drawItems += int(out.size());
}

void RenderSystem::MarkVisible(World& world, Camera& camera) {
    if (preparedFrame != world.frameCount) BeginRender(world);
    Transform::ReadOnlyStretch poses;
    Frustum frustum = FrustumOf(camera);
    for (Renderer* r : ListsHold(world) ? lists.shown : lists.all) {
        if (!Sees(camera, frustum, *r)) continue;
        int n = r->CountItems();
        if (n > 0) Mark(*r);
        lastFrameStats.drawItems += n;
    }
    lastFrameStats.cameras += 1;
}

void RenderSystem::RequestCapture(std::filesystem::path file) {
    pendingCaptures.push_back(std::move(file));
}

namespace {
// What the cameras of a headless frame ask of each renderer, worked out at the first camera that needs it and
// kept for the others: whether it can be drawn at all, its layer, its culling sphere and its item count.
struct Candidate {
    Renderer* renderer;
    uint32_t layerBit;  // 0: never drawn this frame (dead, disabled, inactive or on no valid layer)
    bool cullable;
    bool sphereKnown = false;
    int items = -1;  // not yet counted
    Vec3 centre;
    float radius = 0;
};

// As MarkVisible for one camera's view and mask, with what each candidate answers kept for the frame's other
// cameras; returns the items counted. `mark` marks a renderer as seen.
template <typename MarkFn>
int MarkSeen(const Frustum& frustum, uint32_t cullingMask, std::vector<Candidate>& candidates,
             MarkFn&& mark) {
    int items = 0;
    for (Candidate& k : candidates) {
        if (!(cullingMask & k.layerBit)) continue;
        if (k.cullable) {
            if (!k.sphereKnown) {
                k.renderer->CullingSphere(k.centre, k.radius);
                k.sphereKnown = true;
            }
            if (!frustum.SphereVisible(k.centre, k.radius)) continue;
        }
        if (k.items < 0) k.items = k.renderer->CountItems();
        if (k.items > 0) mark(*k.renderer);
        items += k.items;
    }
    return items;
}
}  // namespace

void RenderSystem::EndFrame(World& world) {
    if (renderedFrame != world.frameCount) {
        // No backend drew this frame: mark visibility and count items as a window would, building nothing.
        // A mesh's count has no side effects, so its culling (the sphere, which rebuilds the world pose that
        // animation moved) waits until something reads a mark or the count; the other renderers' counts may
        // give them their default material or lay out their text, so they are asked now, as a window would.
        if (owingSystem && owingSystem != this) owingSystem->Settle();
        BeginRender(world);
        static std::vector<Candidate> candidates;
        candidates.clear();
        // The meshes are those of the lists; only their layers are taken now, the one field of theirs read
        // later that nothing marks when it changes.
        owedMeshBits.resize(lists.meshes.size());
        for (size_t i = 0; i < lists.meshes.size(); ++i) {
            const int layer = lists.meshes[i]->gameObject()->layer;
            owedMeshBits[i] = layer >= 0 && layer <= 31 ? 1u << layer : 0;
        }
        for (Renderer* r : lists.others) {
            const int layer = r->gameObject()->layer;
            if (layer >= 0 && layer <= 31)
                candidates.push_back({r, 1u << layer, r->cullable(), false, -1, Vec3{}, 0.0f});
        }
        owedCameras.clear();
        auto mark = [this](Renderer& r) { Mark(r); };
        for (Camera* c : CamerasInOrder(world)) {
            {
                Transform::ReadOnlyStretch poses;
                Frustum frustum = FrustumOf(*c);
                OwedCamera& owed = owedCameras.emplace_back();
                for (int i = 0; i < 6; ++i)
                    for (int j = 0; j < 4; ++j) owed.planes[i][j] = frustum.planes[i][j];
                owed.cullingMask = c->cullingMask;
                lastFrameStats.drawItems += MarkSeen(frustum, c->cullingMask, candidates, mark);
                lastFrameStats.cameras += 1;
            }
            // The effects make their calls as in a window, so what they would draw can be checked.
            ImageEffectContext ctx;
            ctx.source = {0, c->targetWidth(), c->targetHeight()};
            ctx.destination = {1, c->targetWidth(), c->targetHeight()};
            ImageEffect::RunOn(*c, ctx, world.frameCount);
        }
        if (!lists.meshes.empty() && !owedCameras.empty()) {
            owedWorld = &world;
            owingSystem = this;
        }
    }
    if (pendingCaptures.empty()) return;
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    for (const auto& file : pendingCaptures)
        if (shot->WritePNG(file)) Log::Info("Screen capture written to {}", file.string());
    pendingCaptures.clear();
}

void RenderSystem::Settle() {
    World* world = owedWorld;
    owedWorld = nullptr;
    if (owingSystem == this) owingSystem = nullptr;
    if (!world) return;
    std::vector<Candidate> found;
    found.reserve(lists.meshes.size());
    if (ListsHold(*world)) {
        // Nothing was made, destroyed or switched on or off since the frame: its meshes are the lists' own.
        for (size_t i = 0; i < lists.meshes.size(); ++i)
            if (owedMeshBits[i])
                found.push_back({lists.meshes[i], owedMeshBits[i], true, false, -1, Vec3{}, 0.0f});
    } else {
        // The meshes found again by serial: one freed since the frame (a scene unloaded after it) is not
        // among the world's live ones, and its serial is never given again.
        struct OwedMesh {
            uint64_t serial;
            uint32_t layerBit;
        };
        std::vector<OwedMesh> owed;
        owed.reserve(owedMeshBits.size());
        for (size_t i = 0; i < owedMeshBits.size() && i < lists.meshSerials.size(); ++i)
            if (owedMeshBits[i]) owed.push_back({lists.meshSerials[i], owedMeshBits[i]});
        std::sort(owed.begin(), owed.end(),
                  [](const OwedMesh& a, const OwedMesh& b) { return a.serial < b.serial; });
        std::vector<MeshRenderer*> meshes;
        world->ComponentsOfType(meshes);
        for (MeshRenderer* m : meshes) {
            auto it = std::lower_bound(owed.begin(), owed.end(), m->Serial(),
                                       [](const OwedMesh& o, uint64_t serial) { return o.serial < serial; });
            if (it != owed.end() && it->serial == m->Serial())
                found.push_back({m, it->layerBit, true, false, -1, Vec3{}, 0.0f});
        }
    }
    Transform::ReadOnlyStretch poses;
    auto mark = [this](Renderer& r) { Mark(r); };
    for (const OwedCamera& camera : owedCameras) {
        Frustum frustum;
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 4; ++j) frustum.planes[i][j] = camera.planes[i][j];
        lastFrameStats.drawItems += MarkSeen(frustum, camera.cullingMask, found, mark);
    }
    owedCameras.clear();
}

}  // namespace engine
