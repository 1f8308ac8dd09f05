// CharacterProceduralMotion: the lean toward the next tile and its return to upright.
#include "avatars/CharacterProceduralMotion.h"

#include <algorithm>

#include "board/FieldElement.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

using engine::Quat;
using engine::Vec3;

// Sets a new lean goal and restarts the blend from the rotation the node has now, so a change in
// mid-lean does not jump. With one tile or none left, the goal is upright.
void CharacterProceduralMotion::GoToNextPositionInPath(const std::vector<engine::Ref<FieldElement>>& path) {
    startRotation = transform().localRotation();
    transitionTimer = 0.0f;
    if (path.size() <= 1 || !path.front()) {
        targetRotation = Quat::identity();
        return;
    }
    Vec3 dir = path.front()->transform().position() - transform().position();
    dir.y = 0.0f;
    dir = dir.normalized();
    engine::Transform& root = rootTransform ? rootTransform->transform() : transform();
    // Maps the dot products from -1..1 to 0..1 as blend weights. A tile straight ahead gives f = 1
    // and r = 0.5: rotationBack in full, and the midpoint of rotationLeft and rotationright.
    float f = (Vec3::Dot(root.forward(), dir) + 1.0f) / 2.0f;
    float r = (Vec3::Dot(root.right(), dir) + 1.0f) / 2.0f;
    targetRotation = Quat::identity() * Quat::Euler(Vec3::Lerp(rotationFront, rotationBack, f)) *
                     Quat::Euler(Vec3::Lerp(rotationLeft, rotationright, r));
}

void CharacterProceduralMotion::LateUpdate() {
    float dt = static_cast<float>(engine::Time::deltaTime());
    if (transitionTimer < 1.0f) {
        // A rate of 10 completes the lean in 0.1 s, whatever its angle.
        transitionTimer = std::min(1.0f, transitionTimer + kTransitionSpeed * dt);
        transform().SetLocalRotation(Quat::Slerp(startRotation, targetRotation, transitionTimer));
        return;
    }
    // After the blend the goal itself sinks back to upright at 15 degrees per second, so a lean of
    // 6 degrees is gone after 0.4 s.
    targetRotation = Quat::RotateTowards(targetRotation, Quat::identity(), kReturnDegreesPerSecond * dt);
    transform().SetLocalRotation(targetRotation);
}

}  // namespace game

using game::CharacterProceduralMotion;

VQZ_COMPONENT(CharacterProceduralMotion, engine::Component) {
    VQZ_FIELDS(r, rootTransform, rotationFront, rotationBack, rotationLeft, rotationright);
}
