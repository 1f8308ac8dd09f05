// ReflectEffect: a reflective barrier; shots are turned back at the shooter, other damage is cancelled and a
// melee attacker takes its own blow (the damage routine asks for it). An endless one is used up by the first
// hit.
#pragma once

#include "combat/PersistentTargetedEffect.h"

namespace game {

class ReflectEffect : public PersistentTargetedEffect {
public:
    static constexpr float kBeginSeconds = 0.25f;
    // The end visual plays this long, and the shield holds while it plays.
    static constexpr float kEndSeconds = 0.5f;

    engine::Ref<TriggerPersistentEffectFX> triggerBegin;
    engine::Ref<TriggerPersistentEffectFX> triggerIdle;
    engine::Ref<TriggerPersistentEffectFX> triggerHit;
    engine::Ref<TriggerPersistentEffectFX> triggerEnd;

    std::string GetEffectName() override;
    std::string GetEffectText() override;
    engine::Routine AddedToCharacter(CharacterStateControl* character) override;
    // Plays the end visual and leaves the holder only after it; a second call while ending does nothing.
    void CleanUpAndDestroy(CharacterStateControl* character) override;
    engine::Routine TargetTurnBegins(CharacterStateControl* character) override;
    engine::Routine TargetDamaged(CharacterStateControl* character) override;
    bool isEnding() const { return ending; }

private:
    engine::Routine EndRoutine(engine::Ref<CharacterStateControl> character);
    bool ending = false;
};

}  // namespace game
