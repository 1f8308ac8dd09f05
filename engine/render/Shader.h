// The shaders every backend provides, by name, and how each blends.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// "Lit": diffuse lighting from the scene's lights, ambient and fog, opaque.
// "Unlit": colour times texture, opaque. "Transparent": unlit, alpha blended, no depth write.
// "Additive": unlit, added to what is behind (effects, particles), no depth write. "DropShadow": the mesh
// pressed flat onto the plane at height "_ShadowPlane" along the key light (straight down without one), in
// "_ShadowColor" (else "_Color") at the opacity of "_Color", alpha blended: a flat shadow copy of something
// that floats above the board.
// Every shader reads "_Color" and "_TintColor" (multiplied), "_AddColor" (added to their product, when set),
// "_MainTex" with its offset and scale and the vertex colours; "Lit" adds "_EmissionColor".
enum class ShaderKind { Lit, Unlit, Transparent, Additive, DropShadow };

struct Shader {
    static std::optional<ShaderKind> Find(std::string_view name) {
        if (name == "Lit") return ShaderKind::Lit;
        if (name == "Unlit") return ShaderKind::Unlit;
        if (name == "Transparent") return ShaderKind::Transparent;
        if (name == "Additive") return ShaderKind::Additive;
        if (name == "DropShadow") return ShaderKind::DropShadow;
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
            case ShaderKind::DropShadow:
                return "DropShadow";
        }
        return "Lit";
    }
    static bool IsTransparent(ShaderKind k) {
        return k == ShaderKind::Transparent || k == ShaderKind::Additive || k == ShaderKind::DropShadow;
    }
    // Draw order: opaque geometry first, then blended geometry back to front.
    static int DefaultQueue(ShaderKind k) { return IsTransparent(k) ? 3000 : 2000; }
};

}  // namespace engine
