// ZealotAngelStateControl and ZealotFistStateControl: the zealot angel attacks while above a fifth of its
// health and drains the heart power of a player it hits, else heals its wounded allies with a blood pact
// that costs it a fifth of its own health, and purifies itself when it cannot walk; the zealot fist's hits
// knock the target back along the blow, sliding it over collectible tiles and slamming it into what stops it.
#pragma once

#include "characters/EnemyStateControl.h"

namespace game {

class TriggerStandard;

class ZealotAngelStateControl : public EnemyStateControl {
public:
    engine::Ref<TriggerStandard> bloodFXSource;
    // One effect per healed ally, when set.
    engine::Ref<TriggerStandard> bloodFXTarget;

    engine::Routine EvaluateTurnPhaseCoroutine() override;
    std::vector<CharacterStateControl*> CheckForSpecialTarget();
    engine::Routine ShowPurify();
    engine::Routine SpecialBloodPact(std::vector<engine::Ref<CharacterStateControl>> targetCharacters);
    // What a blood pact heals a character with that health and maximum: round(0.35 × max), never past max.
    static int BloodPactHeal(int health, int maxHealth);
    static int BloodPactCost(int maxHealth);
};

class ZealotFistStateControl : public EnemyStateControl {
public:
    static constexpr float kKnockBackSecondsPerTile = 0.06f;

    int specialSplashDamage = 5;
    engine::Ref<TriggerStandard> knockedBackTrailFX;
    engine::Ref<TriggerStandard> collisionFX;
    engine::Ref<CharacterStateControl> specialAttackTarget;
    bool usePowerDrainBehaviour = false;
    bool nextAtttackIsPowerDrain = false;

    engine::Routine AttackActionCoroutine(engine::Ref<FieldElement> attackThisElement,
                                          engine::Ref<CharacterView> attackThisCharacter) override;
    void CharacterReceivedDamage(CharacterStateControl* characterDamaged, engine::Component* damageSource,
                                 int damage);
    engine::Routine KnockBackAction(engine::Ref<CharacterStateControl> targetCharacter);
    // Knock-backs made this level.
    int knockBacks() const { return knockBackCount; }

private:
    int knockBackCount = 0;
    engine::HandlerId damageHandler = 0;
    engine::Ref<CharacterStateControl> listenedTo;
};

}  // namespace game
