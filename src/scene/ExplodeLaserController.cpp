// ExplodeLaserController: the shot pose, the turn to the killer and the burn that takes the body away.
#include "scene/ExplodeLaserController.h"

#include <algorithm>

#include "avatars/Character.h"
#include "characters/CharacterStateControl.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void ExplodeLaserController::Activate(engine::Vec3 positionOfKiller, CharacterStateControl* killed) {
    target = killed;
    auto* avatar = killed ? dynamic_cast<Character*>(killed->characterModelRef.get()) : nullptr;
    if (!avatar) return;
    if (engine::Animator* animator = avatar->animator.get()) {
        if (animator->hasController() && animator->HasState(0, "LaserShot"))
            animator->Play("LaserShot", 0, 0.0f);
        else
            animator->SetEnabled(false);  // frozen in the pose it was hit in
    }
    const engine::Vec3 d = positionOfKiller - avatar->transform().position();
    avatar->SetRotationFromLookDirection(engine::Vec3(d.x, 0.0f, d.z), true);
    // The burn runs on the controller: the body stops running routines of its own once it is dead.
    if (!gameObject()->activeInHierarchy()) {
        avatar->gameObject()->SetActive(false);
        return;
    }
    StartRoutine(DistortRoutine(engine::Ref<Character>(avatar)), "DistortRoutine");
}

engine::Routine ExplodeLaserController::DistortRoutine(engine::Ref<Character> avatar) {
    co_await engine::WaitSeconds{delayBeforeDistort};
    for (float t = 0.0f;;) {
        t = distortTime > 0.0f
                ? std::min(1.0f, t + static_cast<float>(engine::Time::deltaTime()) / distortTime)
                : 1.0f;
        co_await engine::NextFrame{};
        if (!avatar) co_return;
        if (t >= 1.0f) break;
    }
    avatar->gameObject()->SetActive(false);
}

VQZ_COMPONENT(ExplodeLaserController, engine::Component) {
    VQZ_FIELDS(r, delayBeforeDistort, distortTime);
}

}  // namespace game
