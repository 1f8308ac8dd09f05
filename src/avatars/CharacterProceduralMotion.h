// CharacterProceduralMotion: tips one node of a figure toward the next tile of its path and lets it come
// back upright by itself.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class FieldElement;

class CharacterProceduralMotion : public engine::Component {
public:
    static constexpr float kTransitionSpeed = 10.0f;
    static constexpr float kReturnDegreesPerSecond = 15.0f;

    engine::Ref<engine::SceneObject> rootTransform;                         // gives forward and right
    engine::Vec3 rotationFront, rotationBack, rotationLeft, rotationright;  // degrees about the node's axes
    engine::Quat targetRotation, startRotation;
    float transitionTimer = 0.0f;

    void LateUpdate() override;
    void GoToNextPositionInPath(const std::vector<engine::Ref<FieldElement>>& path);
};

}  // namespace game
