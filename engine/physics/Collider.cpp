// Colliders: the live registry, world shapes of the three kinds and their registration.
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LiveRegistry.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

// Registers the collider kinds with their fields, keeps the list of enabled colliders and turns
// each component into a world shape. bounds() and Raycast both start from the virtual
// WorldShape(), which reads the transform anew on each call, so they follow a moved or scaled
// object without any update step.
VQZ_COMPONENT(Collider, Component) {
    VQZ_FIELDS(r, isTrigger, center, bounciness, friction);
}
VQZ_COMPONENT(BoxCollider, Collider) {
    VQZ_FIELDS(r, size);
}
VQZ_COMPONENT(SphereCollider, Collider) {
    VQZ_FIELDS(r, radius);
}
VQZ_COMPONENT(CapsuleCollider, Collider) {
    VQZ_FIELDS(r, radius, height, direction);
}

namespace {
LiveRegistry<Collider>& Registry() {
    static LiveRegistry<Collider> all;
    return all;
}

float MaxAbs(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}
}  // namespace

const std::vector<Collider*>& Collider::All() {
    // Closing holes moves colliders to new places, so the registry needs access to each one's
    // registryIndex to rewrite it. The result is the live list itself: enabling a collider while
    // walking it may reallocate it.
    return Registry().Compacted([](Collider& c) -> int& { return c.registryIndex; });
}

void Collider::OnEnable() {
    Registry().Add(this, registryIndex);
    PhysicsSystem::Ensure();
}

void Collider::OnDisable() {
    Registry().Remove(this, registryIndex);
}

Bounds Collider::bounds() const {
    return WorldShape().bounds();
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject()->GetComponentInParent<Rigidbody>();
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    shapes::Hit h;
    // On a miss `hit` keeps whatever the caller had in it.
    if (!shapes::Ray(WorldShape(), ray.origin, ray.direction, maxDistance, h)) return false;
    hit.collider = const_cast<Collider*>(this);
    hit.point = h.point;
    hit.normal = h.normal;
    hit.distance = h.distance;
    return true;
}

shapes::WorldShape BoxCollider::WorldShape() const {
    const Transform& t = transform();
    Vec3 s = t.lossyScale();
    shapes::WorldShape w;
    w.kind = shapes::Kind::Box;
    w.center = t.TransformPoint(center);
    w.rotation = t.rotation();
    // A mirrored (negative) scale must not give negative half sizes: size 2 at scale -3 gives 3.
    w.halfExtents = {std::abs(size.x * s.x) * 0.5f, std::abs(size.y * s.y) * 0.5f,
                     std::abs(size.z * s.z) * 0.5f};
    return w;
}

shapes::WorldShape SphereCollider::WorldShape() const {
    const Transform& t = transform();
    Vec3 s = t.lossyScale();
    shapes::WorldShape w;
    w.kind = shapes::Kind::Sphere;
    w.center = w.a = w.b = t.TransformPoint(center);
    w.rotation = t.rotation();
    // A sphere cannot become an ellipsoid, so the largest scale counts: radius 0.5 at scale (1, 2,
    // -4) gives 2.
    w.radius = std::abs(radius) * std::max(MaxAbs(s.x, s.y), std::abs(s.z));
    return w;
}

shapes::WorldShape CapsuleCollider::WorldShape() const {
    const Transform& t = transform();
    Vec3 s = t.lossyScale();
    // An out-of-range direction is clamped, which also keeps the index into the scale valid.
    int axis = std::clamp(direction, 0, 2);
    float along = std::abs(s[axis]);
    float across = axis == 0 ? MaxAbs(s.y, s.z) : (axis == 1 ? MaxAbs(s.x, s.z) : MaxAbs(s.x, s.y));
    shapes::WorldShape w;
    w.kind = shapes::Kind::Capsule;
    w.center = t.TransformPoint(center);
    w.rotation = t.rotation();
    w.radius = std::abs(radius) * across;
    // Half the segment between the cap centres. Radius 0.5 and height 2 at scale 1 give 0.5; with
    // the other axes scaled by 3 the radius is 1.5, the result is clamped to 0 and the capsule
    // becomes a sphere.
    float half = std::max(0.0f, std::abs(height) * along * 0.5f - w.radius);
    Vec3 localAxis = axis == 0 ? Vec3::right() : (axis == 1 ? Vec3::up() : Vec3::forward());
    Vec3 worldAxis = w.rotation * localAxis;
    w.a = w.center - worldAxis * half;
    w.b = w.center + worldAxis * half;
    return w;
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

}  // namespace engine
