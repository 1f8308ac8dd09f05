// RenderSystem: the per-world side of rendering that both backends share. It keeps the render settings,
// finds the cameras and lights, builds each camera's ordered draw list (culling mask, frustum, opaque
// front to back, then blended back to front), marks what was visible and writes requested screen
// captures. The window backend draws these lists; headless frames build none and only mark visibility
// and count items the same way, so renderers keep the same state without drawing (the meshes' marks and
// count when they are first read after the frame).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/render/DrawItem.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Camera;
class Light;
class Renderer;
class World;
class Texture;

class RenderSystem : public WorldSystem {
public:
    // The system of a world, added on first use together with the input and audio systems.
    static RenderSystem& Of(World& world);
    static RenderSystem* Current();

    RenderSettings settings;

    std::vector<Camera*> CamerasInOrder(World& world);
    std::vector<Light*> Lights(World& world);
    // The items `camera` draws this frame, in drawing order. Marks the renderers it draws as visible.
    void CollectDrawList(World& world, Camera& camera, std::vector<DrawItem>& out);
    // What CollectDrawList would mark and count for `camera`, without building the list.
    void MarkVisible(World& world, Camera& camera);

    // Called by a backend when it draws a frame (before its cameras), and by the system itself for frames
    // no backend drew, so visibility and dynamic geometry advance the same way with and without a window.
    void BeginRender(World& world);
    void MarkRendered() { renderedFrame = frameNumber; }

    // A count a headless frame may leave owed with the meshes' culling: read, it has the culling done first.
    class OwedCount {
    public:
        operator int() const;
        OwedCount& operator+=(int n) {
            value += n;
            return *this;
        }

    private:
        int value = 0;
    };
    struct FrameStats {
        int cameras = 0;
        OwedCount drawItems;
        int triangles = 0;  // drawn by the window backend (headless draws none)
    };
    FrameStats lastFrameStats;

    // Screen captures asked for this frame, written at its end.
    void RequestCapture(std::filesystem::path file);

    void EndFrame(World& world) override;
    // Does the culling the last headless frame left owed, if any: every read of `Renderer::isVisible` and of
    // `lastFrameStats.drawItems` asks it first.
    static void SettleOwedCulling();
    ~RenderSystem() override;

private:
    // What a headless frame needs to cull its meshes later: each camera's view and mask, in camera order, and
    // the layers of the meshes that could be drawn (`lists.meshes`; found again by serial when the lists no
    // longer hold, so that a mesh gone since is not found).
    struct OwedCamera {
        float planes[6][4];
        uint32_t cullingMask;
    };
    World* owedWorld = nullptr;
    std::vector<OwedCamera> owedCameras;
    void Settle();

    // The world's renderers, cameras and lights, found again only when some tree, enabled flag or template
    // write changed since (the counts in TreeChanges.h and FieldWrites.h): while those hold, no renderer was
    // made, destroyed, switched on or off, and the scene order is the same, so a frame with nothing changed
    // casts, climbs and filters nothing.
    struct Lists {
        World* world = nullptr;
        uint64_t tree = 0, enables = 0, reads = 0;
        std::vector<Renderer*> all;         // every live renderer, active or not
        std::vector<Renderer*> shown;       // of them those alive, enabled and on an active object
        std::vector<Renderer*> meshes;      // the mesh renderers of `shown`
        std::vector<uint64_t> meshSerials;  // theirs, in the same order
        std::vector<Renderer*> others;      // the other renderers of `shown`
        std::vector<Camera*> cameras;       // enabled on active objects, in scene order
        std::vector<Light*> lights;         // the same
    };
    Lists lists;
    // Whether `lists` still describes `world`; RefreshLists finds them again when not (true: it did).
    bool ListsHold(const World& world) const;
    bool RefreshLists(World& world);
    // The renderers marked visible since the frame began: a frame whose lists held clears only these.
    std::vector<Renderer*> marked;
    void Mark(Renderer& r);
    // Set when the lists were found again: the next frame clears every renderer's mark, since one in `marked`
    // may be gone.
    bool clearAllMarks = true;
    // The layer bits of `lists.meshes` at the owing frame's end (0: on no valid layer). The lists are not
    // found again before owed culling is done, so while they hold at the read the meshes are the same
    // objects.
    std::vector<uint32_t> owedMeshBits;

    std::vector<std::filesystem::path> pendingCaptures;
    int64_t frameNumber = -1;
    int64_t preparedFrame = -2;
    int64_t renderedFrame = -2;
};

}  // namespace engine
