// Image: a sprite (or a plain colour) drawn over a rectangle: stretched, nine-sliced, tiled or partly filled.
#pragma once

#include <memory>

#include "engine/content/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

VQZ_ENUM(ImageType, Simple, Sliced, Tiled, Filled)
VQZ_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)

class Image : public Graphic, public LayoutProvider {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    // Simple and filled images keep the sprite's aspect ratio inside the rectangle.
    bool preserveAspect = false;
    // Sliced images: draw the middle part.
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: corner 0 lower-left, 1 upper-left,
    // 2 upper-right, 3 lower-right. Radial180 and Radial360: edge 0 bottom, 1 left/right, 2 top, 3 right/left
    // (Radial180: 1 left, 3 right; Radial360: 1 right, 3 left).
    int fillOrigin = 0;
    // Scales the sprite's pixels per unit (thicker or thinner nine-slice borders).
    float pixelsPerUnitMultiplier = 1.0f;

    std::shared_ptr<Texture> mainTexture() const override;
    void SetSprite(std::shared_ptr<Sprite> s) {
        sprite = std::move(s);
        SetVerticesDirty();
    }
    void SetFillAmount(float amount) {
        fillAmount = Mathf::Clamp01(amount);
        SetVerticesDirty();
    }
    // The sprite's size in canvas units (zero without a sprite).
    Vec2 preferredSize() const;
    // Sizes the rectangle to the sprite.
    void SetNativeSize();
    float minSize(int axis) const override { return 0; }
    float preferredSize(int axis) const override { return axis == 0 ? preferredSize().x : preferredSize().y; }
    bool hasBorder() const { return sprite && sprite->HasBorder(); }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool CollectMeshInputs(MeshInputs& in) override;

private:
    float PixelsPerUnit() const;
    void GenerateSimple(VertexHelper& vh, Rect r, Vec4 uv) const;
    void GenerateSliced(VertexHelper& vh, Rect r, Vec4 uv) const;
    void GenerateTiled(VertexHelper& vh, Rect r, Vec4 uv) const;
    void GenerateFilled(VertexHelper& vh, Rect r, Vec4 uv) const;
    Rect DrawingRect() const;
};

}  // namespace engine
