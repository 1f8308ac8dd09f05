// GlRenderer: draws each camera's draw list (from the RenderSystem) and then the overlay batches with
// OpenGL 3.3 core into the window's back buffer (first into an off-screen frame where it must be), and
// reads the last frame back for screen captures.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawItem.h"

namespace engine {

class World;
class Camera;
class Texture;
class RenderTexture;
struct OverlayBatch;

class GlRenderer {
public:
    // Needs a current GL 3.3 context; false when the shaders cannot be built.
    bool Init();
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    // Releases the GL objects while the context still exists.
    void Release();
    // Draws a frame of `width` x `height` pixels into the default frame buffer's back buffer, for the
    // caller to swap.
    void Render(World& world, int width, int height);
    // The last frame, read back (row 0 at the bottom).
    std::shared_ptr<Texture> ReadFrame();
    bool ReadRenderTexture(RenderTexture& rt);

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
