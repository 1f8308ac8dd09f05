// RenderSettings: the world's ambient light, fog, skybox, reflection and lightmaps. One set per world;
// game code reads and writes RenderSettings::Current().
#pragma once

#include <memory>
#include <vector>

#include "engine/content/Enum.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

VQZ_ENUM(AmbientMode, Skybox = 0, Trilight = 1, Flat = 3)
VQZ_ENUM(FogMode, Linear = 1, Exponential = 2, ExponentialSquared = 3)
VQZ_ENUM(ReflectionMode, Skybox, Custom)
VQZ_ENUM(LightmapsMode, NonDirectional, CombinedDirectional)

struct LightmapData {
    std::shared_ptr<Texture> lightmapColor;
    std::shared_ptr<Texture> lightmapDir;
};

struct RenderSettings {
    AmbientMode ambientMode = AmbientMode::Trilight;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1};  // flat mode
    Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1};
    Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1};
    Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1};
    float ambientIntensity = 1;

    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    float fogDensity = 0.01f;

    std::shared_ptr<Material> skybox;
    ReflectionMode defaultReflectionMode = ReflectionMode::Skybox;
    std::shared_ptr<Texture> customReflection;
    float reflectionIntensity = 1;

    std::vector<LightmapData> lightmaps;
    LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;

    // The settings of the current world (a world that has none yet gets the defaults).
    static RenderSettings& Current();
    // The ambient light reaching a surface with this normal (flat, or blended sky/equator/ground).
    Color AmbientFor(Vec3 normal) const;
    // The fraction of the surface colour left after fog at this distance (1: no fog).
    float FogFactor(float distance) const;
};

}  // namespace engine
