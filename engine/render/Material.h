// Material: a shader with named colour, float and texture properties (and per-texture offset and scale).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Reflection.h"
#include "engine/core/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
public:
    explicit Material(ShaderKind shader = ShaderKind::Lit);
    // A copy: the new material starts with every property of the original and is independent of it.
    Material(const Material& other) = default;
    Material& operator=(const Material&) = default;

    std::string name;
    ShaderKind shader;
    // Opaque before blended; among blended, back to front. -1 takes the shader's default.
    int renderQueue = -1;
    int queue() const { return renderQueue >= 0 ? renderQueue : Shader::DefaultQueue(shader); }

    // Unset colours read as white, unset floats as 0, unset textures as none (the shader samples white).
    void SetColor(std::string_view property, Color c) { Put(colors, property, c); }
    Color GetColor(std::string_view property) const;
    bool HasColor(std::string_view property) const { return colors.count(std::string(property)) > 0; }
    void SetFloat(std::string_view property, float v) { Put(floats, property, v); }
    float GetFloat(std::string_view property) const;
    bool HasFloat(std::string_view property) const { return floats.count(std::string(property)) > 0; }
    void SetTexture(std::string_view property, std::shared_ptr<Texture> t) {
        Put(textures, property, std::move(t));
    }
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vec2 offset) { Put(offsets, property, offset); }
    Vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vec2 scale) { Put(scales, property, scale); }
    Vec2 GetTextureScale(std::string_view property) const;

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

    const std::map<std::string, Color, std::less<>>& colorProperties() const { return colors; }
    const std::map<std::string, float, std::less<>>& floatProperties() const { return floats; }
    const std::map<std::string, std::shared_ptr<Texture>, std::less<>>& textureProperties() const {
        return textures;
    }

    // A material by resource path ("Materials/Glow" is data/Materials/Glow.json), cached and shared; a
    // missing file is logged once and gives a plain lit white material.
    static std::shared_ptr<Material> Load(std::string_view resourcePath);
    // Reads {"shader": "Lit", "colors": {"_Color": [r,g,b,a]}, "floats": {...}, "textures": {"_MainTex":
    // "Textures/X"}, "offsets": {...}, "scales": {...}, "renderQueue": n}; "color" and "texture" are
    // shorthands for "_Color" and "_MainTex". Problems are reported through ctx.
    static std::shared_ptr<Material> FromJson(const Json& j, ReadContext& ctx);

private:
    // Sets a property in place when it is there already: an animated colour or float is set every frame,
    // and a key made for each of those writes would be a string allocated and freed for nothing.
    template <typename Map, typename Value>
    static void Put(Map& properties, std::string_view property, Value&& value) {
        if (auto it = properties.find(property); it != properties.end())
            it->second = std::forward<Value>(value);
        else
            properties.emplace(std::string(property), std::forward<Value>(value));
    }

    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    std::map<std::string, Vec2, std::less<>> offsets, scales;
};

// An inline material object, or "Materials/X" / {"asset": "Materials/X"} for a shared one.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static bool Read(const Json& j, std::shared_ptr<Material>& out, ReadContext& ctx);
    static void Remap(std::shared_ptr<Material>&, const RefRemap&) {}
    static constexpr bool holdsRefs = false;
};

}  // namespace engine
