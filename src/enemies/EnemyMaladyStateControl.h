// EnemyMaladyStateControl and EnemyMaladyDecoyStateControl: Malady, the hacker, with an overwatch, a mine
// field, a chaos shield and decoys on turn timers or in a set order; she vanishes, reappears elsewhere and
// leaves copies of herself behind. An ordinary copy lasts until her next turn and does nothing; an advanced
// one fights and stays until she is hit. At her health floor she asks to leave the level.
#pragma once

#include <string>
#include <vector>

#include "enemies/BossPattern.h"

namespace game {

class EnemyMaladyDecoyStateControl;
class SpecialChaosShield;
class SpecialMineField;
class SpecialOverwatch;
class TriggerStandard;

namespace malady_detail {
VQZ_ENUM(MaladyPowers, None = 0, ChaosShield = 1, Overwatch = 2, Mines = 3, Decoys = 4)
}

class EnemyMaladyStateControl : public EnemyStateControl, public DespawningBoss {
public:
    using MaladyPowers = malady_detail::MaladyPowers;
    static constexpr float kTeleportClearance = 2.0f;
    static constexpr float kDecoyClearance = 2.0f;
    static constexpr float kDecoyVanishGap = 0.2f;

    bool runsAwayWhenKilled = true;
    engine::Ref<TriggerStandard> teleportFXIn, teleportFXOut;
    std::string overwatchPowerPath, minefieldPowerPath;
    std::string decoyResourcePath;
    bool useUberBossTactics = false;
    bool damageRemovesDecoys = true;
    engine::Ref<SpecialChaosShield> specialChaosShield;
    int overwatchTurns = 3, overWatchInitialWait = 2;
    int minesTurns = 4, minesInitialWait = 2;
    int decoyTurns = 4, decoyInitialWait = 3;
    int chaosShieldCoolDown = 2;
    int numDecoys = 3;
    float overwatchDistance = 3.0f;
    std::vector<MaladyPowers> powerOrder;
    bool useSetPowerOrder = false;

    int overwatchTimer = 0, minesTimer = 0, decoyTimer = 0, chaosShieldTurns = 0;
    int powerIndex = 0;
    bool didSpecialPower = false;
    std::vector<engine::Ref<EnemyMaladyDecoyStateControl>> decoys;
    bool wantsToExitLevel = false;
    engine::Ref<SpecialOverwatch> specialPowerOverwatch;
    engine::Ref<SpecialMineField> specialMineField;

    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine StartPhaseCoroutine() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    void CheckForOverwatchAgainstTarget(CharacterStateControl* targetCharacter,
                                        std::vector<OverwatchAction>& actions) override;
    using EnemyStateControl::KillCharacter;
    void KillCharacter(const KillOptions& options) override;
    using CharacterStateControl::ReceiveDamage;
    engine::Routine ReceiveDamage(engine::Component* damageSource, engine::Vec3 positionOfEnemy, int damage,
                                  DamageOptions options) override;
    void OnReachedMinimumHealth() override;

    MaladyPowers GetPowerToUse();
    engine::Routine DoSpecialPowers();
    engine::Routine Teleport(engine::Ref<FieldElement> targetElement, float respawnDelay);
    engine::Routine Decoy(engine::Ref<FieldElement> teleportDestination);
    FieldElement* FindTileToTeleport(bool safe);
    EnemyMaladyDecoyStateControl* InstantiateDecoy();
    void DecoyDespawned(EnemyMaladyDecoyStateControl* decoy);
    bool ChaosShieldActive();
    bool WaitsForDespawn() const override { return wantsToExitLevel && state != State::Killed; }
    engine::Routine Despawn() override;

    // The powers run so far, in order.
    const std::vector<MaladyPowers>& powersUsed() const { return used; }

private:
    void DespawnAllDecoys();
    engine::Routine FacePowerScreen();
    std::vector<MaladyPowers> used;
};

class EnemyMaladyDecoyStateControl : public EnemyStateControl {
public:
    static constexpr float kEffectWait = 1.5f;

    engine::Ref<TriggerStandard> teleportFXIn, teleportFXOut;
    engine::Ref<EnemyMaladyStateControl> owner;
    bool isAdvancedDecoy = false;
    bool turnOnChaosShieldFXAfterSpawn = false;

    void SpawnInit() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    using CharacterStateControl::ReceiveDamage;
    engine::Routine ReceiveDamage(engine::Component* damageSource, engine::Vec3 positionOfEnemy, int damage,
                                  DamageOptions options) override;
    engine::Routine Despawn();
};

}  // namespace game
