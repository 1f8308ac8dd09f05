// Distance constraints: anchors and the live registry; PhysicsSystem solves them.
#include "engine/physics/DistanceConstraint.h"

#include <algorithm>

#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Lists the enabled constraints and works out their anchors in world space. The rest length is
// measured from those anchors by ConfigureIfNeeded, which has to run before `distance` is used.
VQZ_COMPONENT(DistanceConstraint, Component) {
    VQZ_FIELDS(r, connectedBody, anchor, connectedAnchor, autoConfigureDistance, distance, maxDistanceOnly);
}

namespace {
std::vector<DistanceConstraint*>& Registry() {
    static std::vector<DistanceConstraint*> all;
    return all;
}
}  // namespace

const std::vector<DistanceConstraint*>& DistanceConstraint::All() {
    return Registry();
}

void DistanceConstraint::OnEnable() {
    auto& all = Registry();
    // The search keeps a constraint from being listed twice.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void DistanceConstraint::ConfigureIfNeeded() {
    // Measures only once; repeating it would make the length follow the bodies and leave nothing
    // to correct.
    if (!autoConfigureDistance || configured) return;
    distance = Vec3::Distance(WorldAnchor(), WorldConnectedAnchor());
    configured = true;
}

void DistanceConstraint::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Vec3 DistanceConstraint::WorldAnchor() const {
    return transform().TransformPoint(anchor);
}

Vec3 DistanceConstraint::WorldConnectedAnchor() const {
    // Without a connected body the anchor is already a world position and needs no transform.
    if (Rigidbody* other = connectedBody.get()) return other->transform().TransformPoint(connectedAnchor);
    return connectedAnchor;
}

}  // namespace engine
