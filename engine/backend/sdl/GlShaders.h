// GLSL sources of the scene shader (lit and unlit variants by uniform) and the overlay shader.
#pragma once

namespace engine::gl {

// The scene's vertex program, after "#version 330 core" and the same defines as the fragment program's
// variant: the lightmap's coordinates and the key light's shadow coordinates are passed on only where the
// variant reads them. A mesh without lightmap coordinates of its own is baked from above: its world x and
// z, scaled and moved as a renderer's coordinates are. FLATTEN presses the mesh onto a plane (drop shadows).
inline constexpr const char* kSceneVertexBody = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUV2;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProj;
uniform mat3 uNormalMat;
uniform vec4 uMainTexST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
out float vDepth;
#if LIGHTMAP
uniform vec4 uLightmapST;
uniform float uLightmapPlanar;
out vec2 vUV2;
#endif
#if SHADOWS
uniform mat4 uShadowVP;
out vec4 vShadow;
#endif
#if FLATTEN
uniform vec4 uFlatten;
#endif
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
#if FLATTEN
    // Along the light (xyz, pointing down) onto the plane at height w: a drop shadow lies flat on the board.
    w.xyz += uFlatten.xyz * ((w.y - uFlatten.w) / max(-uFlatten.y, 0.2));
    w.y = uFlatten.w;
#endif
    vWorld = w.xyz;
    vNormal = uNormalMat * aNormal;
    vUV = aUV * uMainTexST.xy + uMainTexST.zw;
    vColor = aColor;
#if LIGHTMAP
    vUV2 = (uLightmapPlanar > 0.5 ? w.xz : aUV2) * uLightmapST.xy + uLightmapST.zw;
#endif
#if SHADOWS
    vShadow = uShadowVP * w;
#endif
    vec4 v = uView * w;
    vDepth = v.z;
    gl_Position = uProj * v;
}
)";

// The scene's fragment program is built in variants, each with what its items need fixed in advance (lit or
// not, textured or not, the fog, the number of lights): a software rasteriser runs every fragment through
// the whole program, and fixed counts let it unroll the light loops and index the light arrays directly.
// The body follows "#version 330 core" and the variant's defines: LIT, TEXTURED, AMBIENT_FLAT, FOG_MODE
// (0 to 3), DIR_COUNT (0 to 4), POINT_COUNT (0 to 8), LIGHTMAP, SHADOWS, HEIGHT_FOG. An additive item is
// drawn with the fog colour black, so the fog fades it out instead of tinting it.
// A baked lightmap holds the light of the scenery's baked lights in its colour (at half scale, so it can
// light up to twice) and how open the surface is to the ambient light in its alpha. The key light is the
// first directional one; with SHADOWS its light is taken away where the shadow map says a caster stands
// nearer to it. HEIGHT_FOG thickens the fog below a height, more with distance.
inline constexpr const char* kSceneFragmentBody = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
in float vDepth;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
#if DIR_COUNT > 0
uniform vec3 uDirDir[DIR_COUNT];
uniform vec3 uDirColor[DIR_COUNT];
#endif
#if POINT_COUNT > 0
uniform vec3 uPointPos[POINT_COUNT];
uniform vec3 uPointColor[POINT_COUNT];
uniform float uPointRange[POINT_COUNT];
#endif
uniform vec3 uFogColor;
uniform vec3 uFogParams;
#if LIGHTMAP
uniform sampler2D uLightmap;
in vec2 vUV2;
#endif
#if SHADOWS
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
in vec4 vShadow;
#endif
#if HEIGHT_FOG
uniform vec3 uHeightFog;
#endif
out vec4 fragColor;
void main() {
#if TEXTURED
    vec4 base = texture(uMainTex, vUV) * uColor * vColor;
#else
    vec4 base = uColor * vColor;
#endif
    vec3 c = base.rgb;
#if LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
#if AMBIENT_FLAT
    vec3 light = uAmbientSky;
#else
    vec3 light = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
#endif
#if LIGHTMAP
    vec4 baked = texture(uLightmap, vUV2);
    light = light * baked.a + baked.rgb * 2.0;
#endif
#if DIR_COUNT > 0
    float keyLit = 1.0;
#if SHADOWS
    vec3 sc = vShadow.xyz / vShadow.w;
    keyLit = mix(1.0, texture(uShadowMap, vec3(sc.xy, min(sc.z, 1.0))), uShadowStrength);
#endif
    for (int i = 0; i < DIR_COUNT; ++i)
        light += uDirColor[i] * max(dot(n, -uDirDir[i]), 0.0) * (i == 0 ? keyLit : 1.0);
#endif
#if POINT_COUNT > 0
    for (int i = 0; i < POINT_COUNT; ++i) {
        vec3 d = uPointPos[i] - vWorld;
        float dist = max(length(d), 1e-4);
        float att = clamp(1.0 - dist / uPointRange[i], 0.0, 1.0);
        light += uPointColor[i] * max(dot(n, d / dist), 0.0) * att * att;
    }
#endif
    c = c * light + uEmission;
#endif
    float f = 1.0;
#if FOG_MODE == 1
    f = uFogParams.y > uFogParams.x ? clamp((uFogParams.y - vDepth) / (uFogParams.y - uFogParams.x), 0.0, 1.0) : (vDepth >= uFogParams.y ? 0.0 : 1.0);
#elif FOG_MODE == 2
    f = clamp(exp(-uFogParams.z * vDepth), 0.0, 1.0);
#elif FOG_MODE == 3
    f = clamp(exp(-(uFogParams.z * vDepth) * (uFogParams.z * vDepth)), 0.0, 1.0);
#endif
#if HEIGHT_FOG
    f *= 1.0 - uHeightFog.y * clamp(1.0 - vWorld.y / uHeightFog.x, 0.0, 1.0) * clamp(vDepth * uHeightFog.z, 0.0, 1.0);
#endif
    c = mix(uFogColor, c, f);
    fragColor = vec4(c, base.a);
}
)";

inline constexpr const char* kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kOverlayFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUV) * vColor; }
)";

inline constexpr const char* kOverlayPlainFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace engine::gl

namespace engine::gl {

// Image programs: a full-screen triangle from the vertex number, no vertex data.
inline constexpr const char* kImageVertex = R"(#version 330 core
out vec2 vUV;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUV = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kImageCopy = R"(#version 330 core
in vec2 vUV;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, vUV); }
)";

// The same formula as the game's headless reading of a tinted pixel.
inline constexpr const char* kImageTint = R"(#version 330 core
in vec2 vUV;
uniform sampler2D _MainTex;
uniform sampler2D _OverlayTex;
uniform float _Add;
uniform float _Multiply;
uniform float _Blend;
uniform float _MaskBlend;
uniform vec4 _Color;
out vec4 fragColor;
void main() {
    vec3 c = texture(_MainTex, vUV).rgb;
    float m = mix(1.0, texture(_OverlayTex, vUV).r, _MaskBlend);
    vec3 add = c + _Color.rgb * _Color.a;
    vec3 mul = c * mix(vec3(1.0), _Color.rgb, _Color.a);
    vec3 bl = mix(c, _Color.rgb, _Color.a);
    float rest = clamp(1.0 - _Add - _Multiply - _Blend, 0.0, 1.0);
    vec3 t = c * rest + add * _Add + mul * _Multiply + bl * _Blend;
    fragColor = vec4(clamp(mix(c, t, m), 0.0, 1.0), 1.0);
}
)";

inline constexpr const char* kImageBlurLine = R"(#version 330 core
in vec2 vUV;
uniform sampler2D _MainTex;
uniform vec2 _MainTex_TexelSize;
uniform float _Parameter;
uniform vec2 uAxis;
out vec4 fragColor;
void main() {
    const float w[4] = float[4](0.324, 0.232, 0.0855, 0.0205);
    vec2 step = uAxis * _MainTex_TexelSize * max(_Parameter, 0.0) * 0.5;
    vec4 s = texture(_MainTex, vUV) * w[0];
    for (int i = 1; i < 4; ++i)
        s += (texture(_MainTex, vUV + step * float(i)) + texture(_MainTex, vUV - step * float(i))) * w[i];
    fragColor = s / (w[0] + 2.0 * (w[1] + w[2] + w[3]));
}
)";

inline constexpr const char* kImageBlurComposite = R"(#version 330 core
in vec2 vUV;
uniform sampler2D _MainTex;
uniform sampler2D _NoBlur;
uniform sampler2D _BlurMask;
uniform float _BlurAmount;
uniform float _MaskOffsetX;
uniform float _MaskOffsetY;
uniform float _MaskScaleX;
uniform float _MaskScaleY;
out vec4 fragColor;
void main() {
    vec4 sharp = texture(_NoBlur, vUV);
    vec4 blurred = texture(_MainTex, vUV);
    vec2 muv = vUV * vec2(_MaskScaleX, _MaskScaleY) + vec2(_MaskOffsetX, _MaskOffsetY);
    float keep = (muv.x < 0.0 || muv.y < 0.0 || muv.x > 1.0 || muv.y > 1.0) ? 0.0 : texture(_BlurMask, muv).r;
    fragColor = mix(sharp, mix(blurred, sharp, keep), clamp(_BlurAmount, 0.0, 1.0));
}
)";


// The key light's shadow map: depth only, from the light.
inline constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uModel;
uniform mat4 uLightVP;
void main() { gl_Position = uLightVP * (uModel * vec4(aPos, 1.0)); }
)";

inline constexpr const char* kShadowFragment = R"(#version 330 core
void main() {}
)";

// Anti-aliasing, pass 0: where the contrast around a pixel is high, it is blended along the edge, whose run
// is read from the brightness of the four diagonal neighbours; a blend that strays outside the brightness of
// its neighbourhood (a thin line crossed) keeps the narrower one.
inline constexpr const char* kImageAntialiasEdge = R"(#version 330 core
in vec2 vUV;
uniform sampler2D _MainTex;
uniform vec2 _MainTex_TexelSize;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    // The neighbours are read unfiltered (a software rasteriser's cheapest read); only an edge pixel pays
    // for the filtered reads of its blend.
    ivec2 at = ivec2(gl_FragCoord.xy), last = textureSize(_MainTex, 0) - 1;
    vec3 m = texelFetch(_MainTex, at, 0).rgb;
    float lm = Luma(m);
    float nw = Luma(texelFetch(_MainTex, clamp(at + ivec2(-1, 1), ivec2(0), last), 0).rgb);
    float ne = Luma(texelFetch(_MainTex, clamp(at + ivec2(1, 1), ivec2(0), last), 0).rgb);
    float sw = Luma(texelFetch(_MainTex, clamp(at + ivec2(-1, -1), ivec2(0), last), 0).rgb);
    float se = Luma(texelFetch(_MainTex, clamp(at + ivec2(1, -1), ivec2(0), last), 0).rgb);
    float lo = min(lm, min(min(nw, ne), min(sw, se)));
    float hi = max(lm, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.04, hi * 0.12)) {
        fragColor = vec4(m, 1.0);
        return;
    }
    vec2 px = _MainTex_TexelSize;
    vec2 dir = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), vec2(-8.0), vec2(8.0)) * px;
    vec3 a = 0.5 * (texture(_MainTex, vUV - dir / 6.0).rgb + texture(_MainTex, vUV + dir / 6.0).rgb);
    vec3 b = 0.5 * a + 0.25 * (texture(_MainTex, vUV - dir * 0.5).rgb + texture(_MainTex, vUV + dir * 0.5).rgb);
    float lb = Luma(b);
    fragColor = vec4(lb < lo || lb > hi ? a : b, 1.0);
}
)";

// Anti-aliasing, pass 1: each pixel takes part of the average of its four neighbours, as much as it differs
// from them; read unfiltered, the cheapest pass a software rasteriser can make of a whole picture.
inline constexpr const char* kImageAntialiasSmooth = R"(#version 330 core
uniform sampler2D _MainTex;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy), last = textureSize(_MainTex, 0) - 1;
    vec3 m = texelFetch(_MainTex, at, 0).rgb;
    vec3 s = 0.25 * (texelFetch(_MainTex, clamp(at + ivec2(1, 0), ivec2(0), last), 0).rgb +
                     texelFetch(_MainTex, clamp(at - ivec2(1, 0), ivec2(0), last), 0).rgb +
                     texelFetch(_MainTex, clamp(at + ivec2(0, 1), ivec2(0), last), 0).rgb +
                     texelFetch(_MainTex, clamp(at - ivec2(0, 1), ivec2(0), last), 0).rgb);
    fragColor = vec4(mix(m, s, clamp(abs(Luma(s) - Luma(m)) * 3.0, 0.0, 0.5)), 1.0);
}
)";

}  // namespace engine::gl
