// Collider: the base of the collision shapes (box, sphere, capsule) that physics queries and bodies see.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {

class Rigidbody;

// Only enabled colliders on active objects take part; the layer of the collider's scene object decides
// which layer masks see it.
class Collider : public Component {
public:
    // A trigger reports overlaps (OnTriggerEnter/Exit) but blocks nothing; queries see triggers when
    // Physics::queriesHitTriggers is on.
    bool isTrigger = false;
    // Offset of the shape in the object's own space.
    Vec3 center;
    // Bounce (0 none, 1 full) and sliding friction of contacts with loose bodies.
    float bounciness = 0.0f;
    float friction = 0.6f;

    void OnEnable() override;
    void OnDisable() override;

    // World-space axis-aligned bounds of the shape.
    Bounds bounds() const;
    // The nearest body on this object or above it, or none.
    Rigidbody* attachedRigidbody() const;
    // Casts against this collider only.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // The shape in world space, from the transform's position, rotation and scale.
    virtual shapes::WorldShape WorldShape() const = 0;

    // Every live collider, in the order they were enabled.
    static const std::vector<Collider*>& All();

private:
    int registryIndex = -1;
};

}  // namespace engine
