// QualitySettings: named quality levels and anti-aliasing, kept for the settings screens. The level decides
// what the renderer may spend on: the costly steps (the key light's shadow map, the anti-aliasing pass) are
// left out on the lower levels.
#pragma once

#include <string>
#include <vector>

namespace engine {

class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static int GetQualityLevel();
    // Out-of-range levels are clamped to the list.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    // The side of the key light's shadow map in texels at the current level; 0: no shadows ("Fastest",
    // "Fast" and "Simple"), 1024 at "Good", 2048 above.
    static int shadowResolution();
    // Whether a camera's anti-aliasing pass runs at the current level (from "Simple" up).
    static bool postAntiAliasing();
    // 0, 2, 4 or 8 samples.
    static int antiAliasing();
    static void SetAntiAliasing(int samples);
};

}  // namespace engine
