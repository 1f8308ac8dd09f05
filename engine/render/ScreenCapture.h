// ScreenCapture: the picture of the frame just drawn, as a texture or a PNG file.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class ScreenCapture {
public:
    // Writes the current frame as PNG at the end of this frame, after it has been drawn. Headless writes
    // a screen-size picture of the first camera's background colour.
    static void CaptureScreenshot(const std::filesystem::path& file);
    // The last drawn frame, screen width by height, opaque RGB in RGBA pixels (row 0 at the bottom). Inside
    // an end-of-frame wait this is the current frame.
    static std::shared_ptr<Texture> CaptureScreenshotAsTexture();

    // For backends: how to read the last drawn frame; none restores the headless picture.
    using Grabber = std::function<std::shared_ptr<Texture>()>;
    static void SetGrabber(Grabber grabber);
};

}  // namespace engine
