// Sprite: a rectangle of a texture with a pivot and a nine-slice border, for sprite renderers and UI images.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Reflection.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite {
public:
    // The whole texture, pivot in the centre, 100 pixels per world unit.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
    // `rect` in texture pixels (origin bottom-left); `pivot` normalised within the rect;
    // `border` in pixels as (left, bottom, right, top).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                          float pixelsPerUnit = 100.0f, Vec4 border = {});
    // "Sprites/Icons/Void" is data/Sprites/Icons/Void.png, with an optional Void.json beside it holding
    // {"rect": [x, y, w, h], "pivot": [x, y], "border": [l, b, r, t], "pixelsPerUnit": n}. A missing image
    // gives a sprite of the checkered default texture (logged once by the texture loader).
    static std::shared_ptr<Sprite> Load(std::string_view resourcePath);

    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;               // pixels
    Vec2 pivot{0.5f, 0.5f};  // normalised in rect
    float pixelsPerUnit = 100.0f;
    Vec4 border;  // left, bottom, right, top in pixels; all zero means no nine-slice

    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    // Normalised texture coordinates of the rect (xMin, yMin, xMax, yMax).
    Vec4 uvRect() const;
    // World size at pixelsPerUnit.
    Vec2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

template <>
struct FieldCodec<std::shared_ptr<Sprite>> {
    static bool Read(const Json& j, std::shared_ptr<Sprite>& out, ReadContext& ctx);
    static void Remap(std::shared_ptr<Sprite>&, const RefRemap&) {}
    static constexpr bool holdsRefs = false;
};

}  // namespace engine
