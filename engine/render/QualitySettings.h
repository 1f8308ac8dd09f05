// QualitySettings: named quality levels and anti-aliasing, kept for the settings screens; the renderer
// reads the anti-aliasing sample count when it creates its frame buffer.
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
    // 0, 2, 4 or 8 samples.
    static int antiAliasing();
    static void SetAntiAliasing(int samples);
};

}  // namespace engine
