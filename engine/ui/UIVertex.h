// UIVertex: one vertex of a UI graphic's mesh, in the graphic's local space (pixels of its canvas).
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct UIVertex {
    Vec3 position;
    Color32 color{255, 255, 255, 255};
    Vec2 uv0;
    // Which of the graphic's textures the vertex samples (a text with bold or resized runs uses several
    // font atlases); effects that copy vertices carry it along.
    int textureSlot = 0;

    static UIVertex Make(Vec2 position, Color32 color, Vec2 uv, int slot = 0) {
        return {Vec3{position.x, position.y, 0}, color, uv, slot};
    }
};

}  // namespace engine
