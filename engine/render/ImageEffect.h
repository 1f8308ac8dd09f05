// ImageEffect: a full-screen effect on a camera's object. After the camera has drawn its layers, every
// enabled effect on its object, in component order, turns the picture (source) into the next one
// (destination) through passes of the backend's image programs, using temporary buffers of any size.
// Headless frames make the same calls without drawing, so the passes and their values can be checked.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Camera;

// A picture the passes read and write: the camera's own picture, the destination or a temporary buffer.
struct ImageBuffer {
    int id = -1;
    int width = 0, height = 0;
    bool valid() const { return id >= 0; }
};

// One pass as it was made: the program and pass number, the buffers' ids and the destination's size, the
// material's values at that moment and the buffers bound to texture properties.
struct ImagePassRecord {
    std::string program;
    int pass = 0;
    int from = -1, to = -1;
    int width = 0, height = 0;
    Material values;
    std::vector<std::pair<std::string, int>> boundBuffers;
};

// The image programs every backend provides. "Copy" (pass 0): the source as it is. "Tint" (pass 0): the
// screen tint: reads "_OverlayTex" (the mask, red channel), "_Add", "_Multiply", "_Blend" (weights),
// "_MaskBlend" (1: through the mask, 0: everywhere) and "_Color". "Blur": pass 0 draws the source into a
// smaller buffer, passes 1 and 2 blur it vertically and horizontally by "_Parameter" (x) texels, pass 3
// mixes the blurred source with the sharp buffer bound as "_NoBlur" through "_BlurMask" placed by
// "_MaskOffsetX/Y" and "_MaskScaleX/Y", by "_BlurAmount". "Antialias": pass 0 softens edges found by a search
// along the contrast, pass 1 blends each pixel a little with its neighbours where they differ.
class ImageEffectContext {
public:
    virtual ~ImageEffectContext() = default;
    Camera* camera = nullptr;
    ImageBuffer source, destination;

    // A temporary buffer; every one still held is released after the camera's last effect.
    virtual ImageBuffer GetTemporary(int width, int height);
    virtual void Release(ImageBuffer buffer);
    // Draws `from` into `to` through pass `pass` of `program`, with the material's values (none: defaults)
    // and further buffers bound to texture properties.
    virtual void Blit(ImageBuffer from, ImageBuffer to, const Material* material, std::string_view program,
                      int pass = 0, std::vector<std::pair<std::string, ImageBuffer>> bind = {});

    const std::vector<ImagePassRecord>& passes() const { return recorded; }
    int heldTemporaries() const { return held; }

protected:
    int nextId = 2;  // 0 is the source, 1 the destination
    int held = 0;
    std::vector<ImagePassRecord> recorded;
};

class ImageEffect : public Component {
public:
    // The step of every rendered frame; the base copies the picture through unchanged.
    virtual void OnRenderImage(ImageEffectContext& ctx);
    // Whether an enabled effect takes part this frame; one that does not costs the camera nothing.
    virtual bool Wanted() const { return true; }

    // What the last frame that ran this effect did, and which frame that was (-1: never).
    const std::vector<ImagePassRecord>& lastPasses() const { return last; }
    int64_t lastRenderedFrame() const { return lastFrame; }

    // Runs the enabled effects on `camera`'s object in order, each turning the previous one's result into
    // its own, the last one writing `ctx.destination`. False when the camera carries none.
    static bool RunOn(Camera& camera, ImageEffectContext& ctx, int64_t frame);
    static bool HasEffects(const Camera& camera);

private:
    std::vector<ImagePassRecord> last;
    int64_t lastFrame = -1;
};

}  // namespace engine
