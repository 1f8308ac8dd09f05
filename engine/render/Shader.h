// The shaders every backend provides, by name, and how each blends.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// "Lit": diffuse lighting from the scene's lights, ambient and fog, opaque.
// "Unlit": colour times texture, opaque. "Transparent": unlit, alpha blended, no depth write.
// "Additive": unlit, added to what is behind (effects, particles), no depth write.
// Every shader reads "_Color" and "_TintColor" (multiplied), "_AddColor" (added to their product, when set),
// "_MainTex" with its offset and scale and the vertex colours; "Lit" adds "_EmissionColor".
enum class ShaderKind { Lit, Unlit, Transparent, Additive };

struct Shader {
    static std::optional<ShaderKind> Find(std::string_view name) {
        if (name == "Lit") return ShaderKind::Lit;
        if (name == "Unlit") return ShaderKind::Unlit;
        if (name == "Transparent") return ShaderKind::Transparent;
        if (name == "Additive") return ShaderKind::Additive;
        return std::nullopt;
    }
    static const char* Name(ShaderKind k) {
        switch (k) {
            case ShaderKind::Lit:
                return "Lit";
            case ShaderKind::Unlit:
                return "Unlit";
            case ShaderKind::Transparent:
                return "Transparent";
            case ShaderKind::Additive:
                return "Additive";
        }
        return "Lit";
    }
    static bool IsTransparent(ShaderKind k) {
        return k == ShaderKind::Transparent || k == ShaderKind::Additive;
    }
    // Draw order: opaque geometry first, then blended geometry back to front.
    static int DefaultQueue(ShaderKind k) { return IsTransparent(k) ? 3000 : 2000; }
};

}  // namespace engine
