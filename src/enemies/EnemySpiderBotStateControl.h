// EnemySpiderBotStateControl: the spider bot's turn: once a turn, before it walks, it repairs the damaged
// machines of its side when they miss enough health together, else it fires a power-drain shot at every
// active player that empties one kind of charge, the kind following the colour of its last pickup.
#pragma once

#include <vector>

#include "characters/EnemyStateControl.h"

namespace game {

class ProjectilePowerDrain;

class EnemySpiderBotStateControl : public EnemyStateControl {
public:
    int healAmount = 15;
    bool canHealSelf = false;
    int healIfThisMuchDamageDone = 15;
    engine::Ref<ProjectilePowerDrain> powerDrainProjectile;
    CollectibleType powerDrainType = CollectibleType::Health;
    bool didSpecialPower = false;
    bool evaluatedPowers = false;

    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine StartPhaseCoroutine() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    engine::Routine PickupCollected(engine::Ref<Collectible> collectible) override;
    // The drain's power kinds and caption for the current colour, on the projectile and its copies.
    void SetupPowerDrainAttack();
    engine::Routine DoSpecialPowers();
    engine::Routine HealRobots(std::vector<engine::Ref<CharacterStateControl>> robots);
    engine::Routine PowerDrainAttack();

    // The characters the power step would repair, and whether their missing health reaches the threshold.
    std::vector<CharacterStateControl*> RepairList(bool& enough);
    int repairsDone() const { return repairs; }
    int drainShotsFired() const { return drainShots; }

private:
    int repairs = 0;
    int drainShots = 0;
};

}  // namespace game
