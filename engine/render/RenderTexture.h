// RenderTexture: a texture a camera draws into. On the GPU it is a colour and depth target; its CPU
// pixels are filled only when read back (ReadPixels), and made (transparent black) only when something
// first reads or writes them, so headless code can still size and pass it around for nothing.
#pragma once

#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 24)
        : Texture(width, height, Color32(0, 0, 0, 0), PixelsOnFirstUse{}), depth(depthBits) {
        name = "RenderTexture";
    }
    int depth;
    // Set by the backend after each frame the texture was drawn into.
    uint64_t renderedFrame = 0;
    // The backend's read-back of the GPU picture into the CPU pixels, when a backend draws.
    bool ReadPixels();
    using ReadBack = std::function<bool(RenderTexture&)>;
    static void SetReadBack(ReadBack readBack);
};

}  // namespace engine
