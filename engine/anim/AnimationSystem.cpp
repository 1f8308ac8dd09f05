// The animation step over all enabled animators on active objects, in the order they were enabled.
#include "engine/anim/AnimationSystem.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

void AnimationSystem::Ensure() {
    World* w = World::CurrentOrNull();
    if (!w || w->GetSystem<AnimationSystem>()) return;
    // Adding a system while the world walks its systems would break that walk; a later call adds it.
    if (w->phase == 2 || w->phase == 4 || w->phase == 7 || w->phase == 10) return;
    w->AddSystem<AnimationSystem>();
}

void AnimationSystem::AnimationStep(World& world) {
    // Hooks run by a step may enable, disable or destroy animators: walk a checked snapshot.
    std::vector<Ref<Animator>> snapshot(Animator::All().begin(), Animator::All().end());
    for (auto& ref : snapshot) {
        Animator* a = ref.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Step(static_cast<float>(a->updateInUnscaledTime ? world.unscaledDeltaTime : world.deltaTime));
    }
}

}  // namespace engine
