// DistanceConstraint: holds an anchor of this body at a fixed distance from an anchor of another body
// (or of the world); ragdolls are chains of bodies held by these.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Rigidbody;

class DistanceConstraint : public Component {
public:
    // The other body; none pins the anchor to `connectedAnchor` in world space.
    Ref<Rigidbody> connectedBody;
    Vec3 anchor;           // in this body's own space
    Vec3 connectedAnchor;  // in the connected body's space (world space without one)
    // Takes the distance of the anchors at the first physics step after it was enabled, so code that adds
    // the component can still set the connected body.
    bool autoConfigureDistance = true;
    float distance = 0.0f;
    // Only a longer distance is corrected (a rope rather than a rod).
    bool maxDistanceOnly = false;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 WorldAnchor() const;
    Vec3 WorldConnectedAnchor() const;

    // Measures the distance once when autoConfigureDistance asks for it.
    void ConfigureIfNeeded();

    static const std::vector<DistanceConstraint*>& All();

private:
    bool configured = false;
};

}  // namespace engine
