// StunBlendEnemy: the two stun ramps.
#include "avatars/StunBlendEnemy.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game {

// A change of the flag starts the matching ramp, which writes the animation float each frame until
// it reaches its end or the flag flips. Repeating the current state returns early and leaves a
// running ramp alone. On an inactive object only the flag changes and the float keeps its last
// value.
void StunBlendEnemy::Stunned(bool stunned) {
    if (stunned == isStunned) return;
    isStunned = stunned;
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(isStunned ? StunnedOn() : StunnedOff(), isStunned ? "StunnedOn" : "StunnedOff");
}

void StunBlendEnemy::SetStunBlend(float value) {
    stunValue = value;
    engine::Animator* a = ControlledAnimator();
    if (a && a->HasParameter("Stunned", engine::AnimatorParameterType::Float)) a->SetFloat("Stunned", value);
}

engine::Routine StunBlendEnemy::StunnedOn() {
    engine::Ref<StunBlendEnemy> self(this);
    OnStunnedOnBegins();
    float value = 0.0f;
    while (self && isStunned) {
        // A full ramp takes about 0.3 s: a 0.2 s frame gives 0.667, and the next would give 1.33
        // but is capped at 1.
        value = std::min(1.0f, value + static_cast<float>(engine::Time::deltaTime()) * kStunRampPerSecond);
        SetStunBlend(value);
        // Tested after the write, so the animator does receive the end value.
        if (value >= 1.0f) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Routine StunBlendEnemy::StunnedOff() {
    engine::Ref<StunBlendEnemy> self(this);
    OnStunnedOffBegins();
    float value = 1.0f;
    while (self && !isStunned) {
        value = std::max(0.0f, value - static_cast<float>(engine::Time::deltaTime()) * kStunRampPerSecond);
        SetStunBlend(value);
        if (value <= 0.0f) co_return;
        co_await engine::NextFrame{};
    }
}

void StunBlendEnemy::PlayKindSound(KindSound sound) {
    SFX(sound == KindSound::Attack2 ? eSFX::ATTACK_2 : eSFX::ATTACK);
}

}  // namespace game

using game::StunBlendEnemy;

VQZ_COMPONENT(StunBlendEnemy, game::Enemy) {}
