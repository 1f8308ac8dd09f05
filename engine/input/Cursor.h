// Cursor: the system pointer's visibility, confinement and picture; the window backend applies changes.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/content/Enum.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

VQZ_ENUM(CursorLockMode, None, Locked, Confined)

class Cursor {
public:
    static bool visible();
    static void SetVisible(bool visible);
    static CursorLockMode lockState();
    static void SetLockState(CursorLockMode mode);
    // A picture for the pointer with its hot spot in pixels from the picture's top-left; none restores the
    // system arrow.
    static void SetCursor(std::shared_ptr<Texture> texture, Vec2 hotspot);
    static std::shared_ptr<Texture> texture();
    static Vec2 hotspot();
    // Bumped by every change, so a backend applies only what changed.
    static uint64_t version();
    static void ResetToDefaults();
};

}  // namespace engine
