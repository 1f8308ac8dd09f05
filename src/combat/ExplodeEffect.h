// ExplodeEffect: turns its carrier into a living bomb: it shakes at each of its turn starts while the fuse
// burns and then blows up, dealing itself twice its maximum health and everyone around it the splash.
#pragma once

#include "combat/PersistentTargetedEffect.h"

namespace game {

class ExplodeEffect : public PersistentTargetedEffect {
public:
    engine::Ref<TriggerPersistentEffectFX> explodeCharacterFX;
    // The splash of an application that carries no ExplodeEffectData.
    int splashDamage = 0;

    std::string GetEffectName() override;
    std::string GetEffectText() override;
    engine::Routine AddedToCharacter(CharacterStateControl* character) override;
    void CleanUpAndDestroy(CharacterStateControl* character) override;
    engine::Routine TargetTurnBegins(CharacterStateControl* character) override;
    int GetDisplayDuration() override { return GetMinDuration(); }
    // Jiggles the avatar's rotation by up to `shakeStrength` degrees about each axis for `shakeTime` seconds.
    engine::Routine ShakeCharacter(float shakeStrength, float shakeTime,
                                   engine::Ref<CharacterStateControl> character);

    // The splash the current record asks for: its own amount when it is an ExplodeEffectData, else the
    // template's, with a warning for a record of another class.
    int CurrentSplashDamage() const;

private:
    engine::Routine Explode(engine::Ref<CharacterStateControl> character);
};

}  // namespace game
