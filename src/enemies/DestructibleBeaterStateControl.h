// DestructibleBeaterStateControl: the roach beater, an object the heroes may smash; it shows a tip once
// when placed and leaves a heart on its tile.
#pragma once

#include "characters/CharacterStateControl.h"

namespace game {

class TriggerStandard;

class DestructibleBeaterStateControl : public CharacterStateControl {
public:
    static constexpr const char* kTipName = "ROACHBEATER";

    engine::Ref<TriggerStandard> killedFX;
    bool spawnHeartOnDestruction = true;

    float endPhaseDelayTime() const override { return 0.0f; }
    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    using CharacterStateControl::KillCharacter;
    void KillCharacter(const KillOptions& options) override;
    bool IsHostile(CharacterStateControl* other) override { return false; }
};

}  // namespace game
