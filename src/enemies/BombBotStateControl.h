// BombBotStateControl and BombBotDirtyStateControl: a bomb bot walks up to the players without ever hitting
// them; once a hostile is in reach after a walk it arms, its reach becomes its blast radius and a counter
// over it counts the turns down; when the count has run out it explodes at the start of its turn, hurting
// everyone in the blast (machines much less) and destroying itself. The dirty bot's gas hurts everyone fully
// and poisons them.
#pragma once

#include "characters/EnemyStateControl.h"
#include "engine/core/Event.h"

namespace game {

class TriggerStandard;

class BombBotStateControl : public EnemyStateControl {
public:
    // Raised at each countdown step with the number to show; the HUD's counter over the bot shows it.
    engine::Event<BombBotStateControl*, int> countDownEvents;

    int turnsTillExplode = 2;  // at least 1, or the count never runs out
    int damage = 50;
    int damageToCyber = 5;
    int turnsTillExplodeCounter = 0;
    int damageRange = 3;
    bool deathFXHandledByEvaluateTurn = false;
    engine::Ref<TriggerStandard> explodeFX;
    engine::Ref<TriggerStandard> deathFXNonExplosive;

    bool isInExplodeMode() const { return explodeMode; }
    void setIsInExplodeMode(bool on) { explodeMode = on; }

    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    using EnemyStateControl::KillCharacter;
    void KillCharacter(const KillOptions& options) override;
    // The ordinary path, stopping one tile short when it would end on a character.
    void CreateMovementPath() override;
    virtual engine::Routine ExplodeRoutine();
    engine::Routine CountDownRoutine();

protected:
    // The characters of the turn list in the blast, friend or foe, never the bot.
    std::vector<engine::Ref<CharacterStateControl>> CharactersInBlast();
    // The bot's own end: its health and one more, unarmoured and unannounced.
    void SelfDestruct();

private:
    bool explodeMode = false;
};

class BombBotDirtyStateControl : public BombBotStateControl {
public:
    int poisonDuration = 5;
    engine::Ref<TriggerStandard> poisonExplosionTrigger;

    engine::Routine ExplodeRoutine() override;
};

}  // namespace game
