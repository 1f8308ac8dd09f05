// MeshRenderer: draws the mesh of the MeshFilter on the same object with its materials (one per sub-mesh).
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
    bool cullable() const override { return true; }
    void Emit(DrawContext& ctx) override;
};

}  // namespace engine
