// Render settings of the current world: ambient light and fog.
#include "engine/render/RenderSettings.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// Finds the current world's settings and computes ambient light and fog from them. Without a
// world, callers share one static set, so values written then persist until the next time there is
// none.
RenderSettings& RenderSettings::Current() {
    if (World* w = World::CurrentOrNull()) return RenderSystem::Of(*w).settings;
    static RenderSettings noWorld;
    return noWorld;
}

Color RenderSettings::AmbientFor(Vec3 normal) const {
    Color c;
    if (ambientMode == AmbientMode::Flat) {
        c = ambientLight;
    } else {
        float y = Mathf::Clamp(normal.y, -1.0f, 1.0f);
        // A normal with y = 0.25 gets a quarter sky and three quarters equator; downward ones
        // blend towards the ground colour.
        c = y >= 0 ? Color::Lerp(ambientEquatorColor, ambientSkyColor, y)
                   : Color::Lerp(ambientEquatorColor, ambientGroundColor, -y);
    }
    c = c * ambientIntensity;
    c.a = 1;
    return c;
}

float RenderSettings::FogFactor(float distance) const {
    if (!fog) return 1;
    switch (fogMode) {
        case FogMode::Linear:
            // An empty or reversed range becomes a hard edge at the end distance, avoiding a
            // division by zero.
            if (fogEndDistance <= fogStartDistance) return distance >= fogEndDistance ? 0.0f : 1.0f;
            return Mathf::Clamp01((fogEndDistance - distance) / (fogEndDistance - fogStartDistance));
        case FogMode::Exponential:
            return Mathf::Clamp01(std::exp(-fogDensity * distance));
        case FogMode::ExponentialSquared: {
            float d = fogDensity * distance;
            return Mathf::Clamp01(std::exp(-d * d));
        }
    }
    return 1;
}

}  // namespace engine
