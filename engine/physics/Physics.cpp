// Physics queries: every live collider is tested analytically; there are few enough for no broad phase.
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

// Answers each query by walking Collider::All() and testing the world shape of every collider that
// is alive, enabled, allowed by the trigger setting and on the mask. Casts go through Collect,
// which gathers and sorts the hits; the single-hit forms take the first of that list, so they cost
// as much as the "All" forms. OverlapSphere has its own loop, as it needs no distances.
bool Eligible(const Collider* c, uint32_t mask) {
    if (!c->IsAlive() || !c->isActiveAndEnabled()) return false;
    if (c->isTrigger && !Physics::queriesHitTriggers) return false;
    return Physics::InMask(c->gameObject()->layer, mask);
}

// `test` gets a world shape, fills the hit and returns whether it struck; the distance it writes
// decides the order.
template <typename Test>
std::vector<RaycastHit> Collect(uint32_t mask, Test test) {
    std::vector<RaycastHit> hits;
    for (Collider* c : Collider::All()) {
        if (!Eligible(c, mask)) continue;
        shapes::Hit h;
        if (!test(c->WorldShape(), h)) continue;
        hits.push_back(RaycastHit{c, h.point, h.normal, h.distance});
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

// Relies on the list being sorted. A miss resets `hit`, so no collider from an earlier query stays
// in it.
bool First(const std::vector<RaycastHit>& hits, RaycastHit& hit) {
    if (hits.empty()) {
        hit = RaycastHit{};
        return false;
    }
    hit = hits.front();
    return true;
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
    // A ray without direction or with a negative range finds nothing; a range of exactly 0 is
    // still tested.
    if (ray.direction.sqrMagnitude() == 0.0f || maxDistance < 0.0f) return {};
    return Collect(layerMask, [&](const shapes::WorldShape& s, shapes::Hit& h) {
        return shapes::Ray(s, ray.origin, ray.direction, maxDistance, h);
    });
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    return First(RaycastAll(ray, maxDistance, layerMask), hit);
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask) {
    RaycastHit hit;
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                               uint32_t layerMask) {
    if (ray.direction.sqrMagnitude() == 0.0f || maxDistance < 0.0f) return {};
    return Collect(layerMask, [&](const shapes::WorldShape& s, shapes::Hit& h) {
        // A negative radius is treated as 0.
        return shapes::SphereCast(s, ray.origin, std::max(0.0f, radius), ray.direction, maxDistance, h);
    });
}

std::vector<RaycastHit> Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                               uint32_t layerMask) {
    return SphereCastAll(Ray(origin, direction), radius, maxDistance, layerMask);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                         uint32_t layerMask) {
    return First(SphereCastAll(ray, radius, maxDistance, layerMask), hit);
}

bool Physics::Linecast(Vec3 start, Vec3 end, RaycastHit& hit, uint32_t layerMask) {
    Vec3 d = end - start;
    float len = d.magnitude();
    // Equal end points give no direction to cast along, so this is a miss even inside a collider.
    if (len <= 0.0f) {
        hit = RaycastHit{};
        return false;
    }
    // The segment's length becomes the range: from (0,0,0) to (0,0,5) it is 5.
    return Raycast(Ray(start, d), hit, len, layerMask);
}

bool Physics::Linecast(Vec3 start, Vec3 end, uint32_t layerMask) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask);
}

// Builds a sphere shape as the probe, with both segment ends at its centre as in
// SphereCollider::WorldShape. The result is in the order the colliders were enabled, not by
// distance.
std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, uint32_t layerMask) {
    shapes::WorldShape probe;
    probe.kind = shapes::Kind::Sphere;
    probe.center = probe.a = probe.b = center;
    probe.radius = std::max(0.0f, radius);
    std::vector<Collider*> out;
    for (Collider* c : Collider::All()) {
        if (!Eligible(c, layerMask)) continue;
        shapes::Contact contact;
        if (shapes::Overlap(probe, c->WorldShape(), contact)) out.push_back(c);
    }
    return out;
}

uint32_t Physics::LayerMask(std::initializer_list<std::string_view> names) {
    return Layers::GetMask(names);
}

uint32_t Physics::AllLayersExcept(std::initializer_list<std::string_view> names) {
    // Flips all 32 bits: a name on layer 8 clears bit 8 and leaves the rest set, including layer
    // 2, which DefaultRaycastLayers leaves out. A name that is not known therefore excludes
    // nothing.
    return ~Layers::GetMask(names);
}

}  // namespace engine
