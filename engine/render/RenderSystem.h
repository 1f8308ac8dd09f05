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
    // the meshes that could be drawn, by serial (a mesh gone since is not found again) with their layer bit.
    struct OwedCamera {
        float planes[6][4];
        uint32_t cullingMask;
    };
    struct OwedMesh {
        uint64_t serial;
        uint32_t layerBit;
    };
    World* owedWorld = nullptr;
    std::vector<OwedCamera> owedCameras;
    std::vector<OwedMesh> owedMeshes;
    void Settle();

    std::vector<Renderer*> frameRenderers;
    std::vector<std::filesystem::path> pendingCaptures;
    int64_t frameNumber = -1;
    int64_t preparedFrame = -2;
    int64_t renderedFrame = -2;
};

}  // namespace engine
