// DebugOverlay: an immediate-mode overlay for developer read-outs: during a frame, code asks for labels
// (a rectangle in screen pixels from the top left, a text, a font size, a colour); the window draws the
// labels asked for in the latest frame over everything else. Headless keeps them, so tests can read them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class DebugOverlay {
public:
    struct Label {
        Rect rect;  // pixels, origin top-left, y down
        std::string text;
        int fontSize = 12;
        Color color = Color::white();
    };

    static void DrawLabel(Rect rect, std::string text, int fontSize, Color color);
    // The labels of the latest frame that asked for any.
    static const std::vector<Label>& Labels();
    static void Clear();

private:
    static void EnsureSource();
};

}  // namespace engine
