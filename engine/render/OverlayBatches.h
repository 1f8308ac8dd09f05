// OverlayBatches: 2D triangles in screen space that the window backend draws after every camera, in
// order, with alpha blending and no depth test. The UI toolkit registers one draw source per canvas (or
// one for all) and fills batches when asked; headless nobody asks, so sources must not rely on being
// called for their own state.
//
// Coordinates are screen pixels from the bottom-left corner, like Input::mousePosition(); texture
// coordinates have (0,0) at the texture's bottom-left; a batch without a texture samples white.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct OverlayVertex {
    Vec2 position;  // screen pixels
    Vec2 uv;
    Color32 color;
};

struct OverlayBatch {
    std::shared_ptr<Texture> texture;  // none: white
    std::vector<OverlayVertex> vertices;
    std::vector<uint32_t> indices;  // three per triangle; winding does not matter
    bool clip = false;              // when set, only pixels inside clipRect are drawn (scroll masks)
    Rect clipRect;                  // screen pixels
    bool additive = false;          // adds instead of blending (glows)
};

class OverlayBatches {
public:
    // Fills `out` (appending) for a screen of the given size.
    using Source = std::function<void(std::vector<OverlayBatch>& out, int screenWidth, int screenHeight)>;
    using SourceId = uint64_t;

    // Sources are drawn by ascending `order`, then in the order they were added.
    static SourceId AddSource(int order, Source source);
    static void RemoveSource(SourceId id);
    static void ClearSources();
    // Every source's batches, in drawing order (the backend calls this once per frame).
    static std::vector<OverlayBatch> Collect(int screenWidth, int screenHeight);

    // Leaves out what drawing `batches` in order would not show, with the same pixels in the end: triangles
    // of alpha 0, and the parts of plain rectangles (one colour, white texture) that a later opaque plain
    // rectangle of an unclipped blending batch paints over. Framed panels draw their frame as offset copies
    // of the panel beneath it, and a software rasteriser blends every one of those hidden pixels.
    static void DropHidden(std::vector<OverlayBatch>& batches);

    // Whether a batch of this texture draws its vertices' colour: none, or the shared white texture with
    // every pixel still white (it can be written to like any other).
    static bool SamplesWhite(const Texture* texture);
};

}  // namespace engine
