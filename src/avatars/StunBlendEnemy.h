// StunBlendEnemy: the avatar base of the small machines and the mutants that show a stun by ramping their
// animation float "Stunned" up to 1 and back down at 3.3333333 a second, instead of through a held pose;
// a ramp stops as soon as the flag no longer matches it.
#pragma once

#include "avatars/Enemy.h"
#include "enemies/BotKindViews.h"

namespace game {

class StunBlendEnemy : public Enemy, public KindSoundView {
public:
    static constexpr float kStunRampPerSecond = 3.3333333f;

    bool isStunned = false;

    void Stunned(bool stunned) override;
    engine::Routine StunnedOn();
    engine::Routine StunnedOff();
    void PlayKindSound(KindSound sound) override;
    // The float the ramps last wrote.
    float stunBlend() const { return stunValue; }

protected:
    // Run first thing by a ramp, before its first step.
    virtual void OnStunnedOnBegins() {}
    virtual void OnStunnedOffBegins() {}
    void SetStunBlend(float value);

private:
    float stunValue = 0.0f;
};

}  // namespace game
