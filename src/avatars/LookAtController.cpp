// LookAtController: the random look at hostiles, its weight fade and the goal that trails the target.
#include "avatars/LookAtController.h"

#include <numeric>
#include <vector>

#include "avatars/Character.h"
#include "characters/CharacterStateControl.h"
#include "characters/LevelSession.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

using engine::Vec3;

// Turns an avatar's head toward randomly picked hostiles. FindTargets starts one long routine that
// picks a target and sets weightTarget to 1 or 0. Update then eases the weight toward that value
// and the goal object toward the target, and OnAnimatorIK hands both to the animator. The routine
// leaves the weight itself alone, so the head turns and returns gradually.
void LookAtController::Awake() {
    anim = GetComponent<engine::Animator>();
    character = GetComponent<Character>();
    weight = weightTarget = 0.0f;
    weightTransitionSpeed = 0.2f;
}

void LookAtController::Update() {
    float dt = static_cast<float>(engine::Time::deltaTime());
    // A share of the remaining gap is closed per frame, so the fade slows as it goes: at speed 0.2
    // a look of 3 seconds brings the weight from 0 to about 0.45, one of 8 seconds to about 0.8.
    weight = engine::Mathf::Clamp01(engine::Mathf::Lerp(weight, weightTarget, dt * weightTransitionSpeed));
    if (lookAtTarget && lookAtGoal) {
        engine::Transform& goal = lookAtGoal->transform();
        goal.SetPosition(Vec3::Lerp(goal.position(), lookAtTarget->transform().position(), dt));
    }
}

void LookAtController::OnAnimatorIK(int) {
    engine::Animator* a = anim.get();
    // A controller that never looked for targets leaves the head to the rest of the avatar.
    if (!a || !startedFinding) return;
    a->SetLookAtWeight(weight, 0.3f, 0.7f, 0.0f, 0.5f);
    if (lookAtTarget && lookAtGoal) a->SetLookAtPosition(lookAtGoal->transform().position());
}

void LookAtController::FindTargets(bool doLookForTargets) {
    if (findTargets == doLookForTargets) return;
    findTargets = doLookForTargets;
    if (!findTargets || startedFinding || !gameObject()->activeInHierarchy()) return;
    startedFinding = true;
    StartRoutine(FindTargetsRoutine(), "FindTargetsRoutine");
}

engine::Routine LookAtController::FindTargetsRoutine() {
    engine::Ref<LookAtController> self(this);
    while (self && findTargets) {
        if (engine::SceneObject* target = GetRandomHostileTarget()) {
            lookAtTarget = target;
            weightTarget = 1.0f;
        } else {
            weightTarget = 0.0f;
        }
        float looking = engine::Random::Range(3.0f, 8.0f);
        // Counted frame by frame instead of in one wait, so that switching findTargets off ends
        // the look at the next frame.
        while (self && findTargets && looking > 0.0f) {
            co_await engine::NextFrame{};
            looking -= static_cast<float>(engine::Time::deltaTime());
        }
        if (!self) co_return;
        weightTarget = 0.0f;
        if (!findTargets) break;
        // This pause runs to its end; the loop condition reads self and findTargets again
        // afterwards.
        co_await engine::WaitSeconds{engine::Random::Range(3.0f, 7.0f)};
    }
    if (self) weightTarget = 0.0f;
}

engine::SceneObject* LookAtController::GetRandomHostileTarget() {
    LevelSession* session = LevelSession::instance();
    CharacterStateControl* own = character ? character->characterStateControl.get() : nullptr;
    if (!session || !own) return nullptr;
    const auto& list = session->characterTurnList;
    // Shuffling indices gives a random order without disturbing the session's turn list.
    std::vector<int> order(list.size());
    std::iota(order.begin(), order.end(), 0);
    engine::Random::Shuffle(order);
    for (int i : order) {
        CharacterStateControl* other = list[i].get();
        if (!other || other == own || other->characterType == CharacterType::Barrier) continue;
        if (!own->IsHostile(other) || !other->characterModelRef) continue;
        engine::SceneObject* aim = other->characterModelRef->preferredAttackTransform().gameObject();
        if (aim == lookAtTarget.get()) continue;
        return aim;
    }
    return nullptr;
}

}  // namespace game

using game::LookAtController;

VQZ_COMPONENT(LookAtController, engine::Component) {
    VQZ_FIELDS(r, lookAtGoal, lookAtTarget, weightTransitionSpeed, findTargets);
}
