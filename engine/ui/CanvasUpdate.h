// CanvasUpdate: the pass that brings every canvas up to date (placement, control visuals, layout, transform
// sync, graphic meshes) and records the drawing order of graphics that both drawing and hit tests use.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class Graphic;

class CanvasUpdate {
public:
    // One sorting layer: a root canvas, or a nested canvas that overrides sorting.
    struct Layer {
        Ref<Canvas> canvas;
        std::vector<Ref<Graphic>> graphics;  // in drawing order: later ones are on top
    };

    static void Run();
    // The layers of the last run, in drawing order (the top-most last).
    static const std::vector<Layer>& Layers();
};

}  // namespace engine
