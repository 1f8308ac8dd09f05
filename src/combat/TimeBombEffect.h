// TimeBombEffect: a bomb stuck to its carrier that counts down at the carrier's turn starts and goes off
// when the count runs out, when the carrier is hit or when it dies, hurting everyone around it. One bomb
// goes off once, whichever comes first.
#pragma once

#include "board/triggers/TriggerStandard.h"
#include "combat/PersistentTargetedEffect.h"

namespace engine {
class ParticleSystem;
class TextMesh;
}  // namespace engine

namespace game {

class TimeBombEffect : public PersistentTargetedEffect {
public:
    engine::Ref<TriggerPersistentEffectFX> timeBombFX;
    engine::Ref<TriggerStandard> durationFeedback;  // plays each time the count changes
    engine::Ref<engine::TextMesh> durationText;     // the count on the bomb
    engine::Ref<TriggerPersistentEffectFX> explosionFX;
    int detonationDamage = 25;  // to the carrier; the latest application's TimeBombEffectData replaces it
    // To everyone else around; recomputed at the detonation as half of detonationDamage.
    int detonationDamageSplash = 5;
    // Played before the explosion; its duration is the warning time.
    engine::Ref<engine::ParticleSystem> warningFX;

    std::string GetEffectName() override;
    std::string GetEffectText() override;
    engine::Routine AddedToCharacter(CharacterStateControl* character) override;
    void CleanUpAndDestroy(CharacterStateControl* character) override;
    engine::Routine TargetTurnBegins(CharacterStateControl* character) override;
    engine::Routine TargetDamaged(CharacterStateControl* character) override;
    int GetDisplayDuration() override { return GetMinDuration(); }
    engine::Routine TargetKilled(CharacterStateControl* character) override;
    // Warning, explosion, damage to the 3 x 3 around the carrier's tile, then half a second.
    engine::Routine Detonate(engine::Ref<CharacterStateControl> character);

    bool hasDetonated() const { return detonationStarted; }
    static int SplashOf(int detonationDamage);

private:
    void ShowCount();
    // Starts the detonation when none has started yet: the first trigger owns the bomb's end.
    bool ClaimDetonation();
    bool detonationStarted = false;
};

}  // namespace game
