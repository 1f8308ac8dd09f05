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
    const std::shared_ptr<Sprite>& sprite() const { return shown; }
    void SetSprite(std::shared_ptr<Sprite> s);
    ImageType type() const { return imageType; }
    void SetType(ImageType value);
    // Simple and filled images keep the sprite's aspect ratio inside the rectangle.
    bool preserveAspect() const { return keepAspect; }
    void SetPreserveAspect(bool on);
    // Sliced images: draw the middle part.
    bool fillCenter() const { return centre; }
    void SetFillCenter(bool on);
    FillMethod fillMethod() const { return method; }
    void SetFillMethod(FillMethod value);
    // Kept within [0, 1] by the setter.
    float fillAmount() const { return filled; }
    void SetFillAmount(float value);
    bool fillClockwise() const { return clockwise; }
    void SetFillClockwise(bool on);
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: corner 0 lower-left, 1 upper-left,
    // 2 upper-right, 3 lower-right. Radial180 and Radial360: edge 0 bottom, 1 left/right, 2 top, 3 right/left
    // (Radial180: 1 left, 3 right; Radial360: 1 right, 3 left).
    int fillOrigin() const { return fillStart; }
    void SetFillOrigin(int value);
    // Scales the sprite's pixels per unit (thicker or thinner nine-slice borders).
    float pixelsPerUnitMultiplier() const { return ppuMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);

    // The registration of the values for templates (see Graphic::DefineFields).
    static void DefineFields(TypeBuilderFor<Image>& r);

    std::shared_ptr<Texture> mainTexture() const override;
    // The sprite's size in canvas units (zero without a sprite).
    Vec2 preferredSize() const;
    // Sizes the rectangle to the sprite.
    void SetNativeSize();
    float minSize(int axis) const override { return 0; }
    float preferredSize(int axis) const override { return axis == 0 ? preferredSize().x : preferredSize().y; }
    bool hasBorder() const { return shown && shown->HasBorder(); }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool CollectMeshInputs(MeshInputs& in) override;
    bool InputsBehindSetters() const override;
    // The sprite is shared and its texture may be resized: what the mesh read of them is compared, with the
    // canvas's pixels per unit for slices and tiles.
    bool OutsideInputsChanged() const override;

private:
    // What a build read of the sprite and its texture (no padding: compared by its bytes).
    struct SpriteSeen {
        const void* sprite = nullptr;
        const void* texture = nullptr;
        int width = 0, height = 0;
        Rect rect{};
        Vec4 border{};
        float pixelsPerUnit = 0, scaledPixelsPerUnit = 0;
    };
    SpriteSeen SeenNow() const;
    SpriteSeen builtSprite;
    std::shared_ptr<Sprite> shown;
    ImageType imageType = ImageType::Simple;
    bool keepAspect = false;
    bool centre = true;
    FillMethod method = FillMethod::Radial360;
    float filled = 1.0f;
    bool clockwise = true;
    int fillStart = 0;
    float ppuMultiplier = 1.0f;

    float PixelsPerUnit() const;
    void GenerateSimple(VertexHelper& vh, Rect r, Vec4 uv) const;
    void GenerateSliced(VertexHelper& vh, Rect r, Vec4 uv) const;
    void GenerateTiled(VertexHelper& vh, Rect r, Vec4 uv) const;
    void GenerateFilled(VertexHelper& vh, Rect r, Vec4 uv) const;
    Rect DrawingRect() const;
};

}  // namespace engine
