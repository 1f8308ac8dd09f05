// LookAtController: an idle look-around: now and then the figure turns its head to a random hostile
// character for a few seconds, then looks ahead again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class Character;

class LookAtController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> lookAtGoal;    // follows the target smoothly
    engine::Ref<engine::SceneObject> lookAtTarget;  // being looked at
    float weight = 0.0f;
    float weightTarget = 0.0f;
    float weightTransitionSpeed = 0.2f;
    bool findTargets = false;

    void Awake() override;
    void Update() override;
    void OnAnimatorIK(int layer) override;

    void FindTargets(bool doLookForTargets);
    // The aim node of a random hostile of the turn list other than the one looked at now; none without.
    engine::SceneObject* GetRandomHostileTarget();
    bool targetFindingStarted() const { return startedFinding; }

private:
    engine::Routine FindTargetsRoutine();
    engine::Ref<engine::Animator> anim;
    engine::Ref<Character> character;
    bool startedFinding = false;
};

}  // namespace game
