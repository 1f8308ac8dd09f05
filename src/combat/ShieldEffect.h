// ShieldEffect: what the reflect and invulnerability shields share: begin, idle, hit and end visuals, the
// count-down at turn starts, and an end that plays out before the shield leaves its holder.
#pragma once

#include "combat/PersistentTargetedEffect.h"

namespace game {

class ShieldEffect : public PersistentTargetedEffect {
public:
    // The end visual plays this long, and the shield holds while it plays.
    static constexpr float kEndSeconds = 0.5f;

    engine::Ref<TriggerPersistentEffectFX> triggerBegin;
    engine::Ref<TriggerPersistentEffectFX> triggerIdle;
    engine::Ref<TriggerPersistentEffectFX> triggerHit;
    engine::Ref<TriggerPersistentEffectFX> triggerEnd;

    engine::Routine AddedToCharacter(CharacterStateControl* character) override;
    // Plays the end visual and leaves the holder only after it; a second call while ending does nothing.
    void CleanUpAndDestroy(CharacterStateControl* character) override;
    engine::Routine TargetTurnBegins(CharacterStateControl* character) override;
    engine::Routine TargetDamaged(CharacterStateControl* character) override;
    bool isEnding() const { return ending; }

protected:
    // How long the begin visual plays before the idle one takes over.
    virtual float BeginSeconds() const { return 0.5f; }
    // Lets a kind fit its visuals to the carrier before they start.
    virtual void FitToCarrier(CharacterStateControl* character) {}

private:
    engine::Routine EndRoutine(engine::Ref<CharacterStateControl> character);
    bool ending = false;
};

}  // namespace game
