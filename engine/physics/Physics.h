// Physics: queries over the live colliders (rays, swept spheres, segments, overlaps) and shared settings.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    // Everything except the built-in layer "Ignore Raycast" (2).
    static constexpr uint32_t DefaultRaycastLayers = ~(1u << 2);

    static inline Vec3 gravity{0.0f, -9.81f, 0.0f};
    // Whether queries strike trigger colliders.
    static inline bool queriesHitTriggers = true;

    // Nearest hit along the ray within maxDistance on the layers of the mask.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        uint32_t layerMask = DefaultRaycastLayers);
    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        uint32_t layerMask = DefaultRaycastLayers);
    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = Infinity,
                        uint32_t layerMask = DefaultRaycastLayers);
    // Every hit, nearest first (equal distances keep the order in which colliders were enabled).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              uint32_t layerMask = DefaultRaycastLayers);

    // A sphere swept along the ray; colliders it overlaps at the start report distance 0.
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Infinity,
                           uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Infinity,
                                                 uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                                 float maxDistance = Infinity,
                                                 uint32_t layerMask = DefaultRaycastLayers);

    // The first collider on the segment from start to end.
    static bool Linecast(Vec3 start, Vec3 end, RaycastHit& hit, uint32_t layerMask = DefaultRaycastLayers);
    static bool Linecast(Vec3 start, Vec3 end, uint32_t layerMask = DefaultRaycastLayers);

    // Colliders touching the sphere.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = AllLayers);

    // Masks by layer name; unknown names are logged and left out.
    static uint32_t LayerMask(std::initializer_list<std::string_view> names);
    static uint32_t AllLayersExcept(std::initializer_list<std::string_view> names);
    static bool InMask(int layer, uint32_t mask) { return layer >= 0 && layer < 32 && (mask >> layer) & 1u; }
};

}  // namespace engine
