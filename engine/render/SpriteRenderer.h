// SpriteRenderer: draws a sprite as a quad in the object's x-y plane, tinted, in sorting-layer order.
#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    Bounds bounds() const override;
    bool cullable() const override { return true; }
    void Emit(DrawContext& ctx) override;
    int CountItems() override;

private:
    Mesh quad;
};

}  // namespace engine
