// The kinds of achievement: each reads one or two hooks' arguments, the save and the board, and earns
// itself when its condition holds. The scene sets each one's ids and settings.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "board/PersistentEffectType.h"
#include "engine/core/Routine.h"
#include "save/Achievement.h"

namespace game {

// Each class overrides the Achievement hooks it needs and keeps its settings as public fields with
// defaults. Most decide within a single hook call and hold no state of their own. Three carry a
// flag from one event to a later one: the heart path, the ricochet double kill and the no-harvest
// level, so their hooks must arrive in the order in which the events happen. Where a list is
// paired with an "any" flag, the flag makes the list irrelevant.
class AchievementAllTokensInLevels : public Achievement {
public:
    std::vector<std::string> levelsIds;
    void LevelCompleted(LevelControl* level) override;
};

class AchievementCollectedNumberTiles : public Achievement {
public:
    // Compared with the registry's running "tiles" total, not with one path. Left at 0, it is met
    // by the first path reported.
    int targetAmount = 0;
    void PathMoved(const std::vector<FieldElement*>& path) override;
};

class AchievementCompleteSoloMissionWithHealthLeft : public Achievement {
public:
    // The most health the player may have left, inclusive.
    int hpRemaining = 0;
    void LevelCompleted(LevelControl* level) override;
};

class AchievementCompletedAllLevels : public Achievement {
public:
    // Matched against the level's levelName, not its levelNameKey, and used as the key for the
    // save's completion lookup. All the names must be complete.
    std::vector<std::string> completedLevelNames;
    void LevelCompleted(LevelControl* level) override;
};

class AchievementCompletedLevel : public Achievement {
public:
    // Matched against levelNameKey, unlike completedLevelNames above. Finishing any one of the
    // listed levels is enough.
    std::vector<std::string> targetLevelNames;
    void LevelCompleted(LevelControl* level) override;
};

class AchievementDefeatEnemy : public Achievement {
public:
    CharacterType target = CharacterType::Undefined;
    void EnemyKilled(CharacterStateControl* enemyKilled, engine::Component* damageSource) override;
};

class AchievementDidDoubleDamage : public Achievement {
public:
    void DamageDealt(CharacterStateControl* target, int damage, engine::Component* damageSource) override;
};

class AchievementFinishedLevelOnlyDefaultWeapon : public Achievement {
public:
    // The one level where the check applies; finishing another level returns before the save is
    // read.
    std::string levelNameKey;
    PlayerType player = PlayerType::Rose;
    // Must equal the name of the single weapon the player owns in the save.
    std::string weaponName;
    void LevelCompleted(LevelControl* level) override;
};

class AchievementGotPickupAboutToExpire : public Achievement {
public:
    void PickupCollected(Pickup* pickup, CharacterStateControl* character) override;
};

class AchievementHeartRemovedFireOrPoison : public Achievement {
public:
    void PickupCollected(Pickup* pickup, CharacterStateControl* character) override;
};

class AchievementKilledEnemyWithEffect : public Achievement {
public:
    // Alternatives within a list: one matching effect and one matching character type are enough.
    // Both default to empty with their flags off, and in that state no kill matches.
    std::vector<PersistentEffectType> effectTypes;
    std::vector<CharacterType> characterTypes;
    bool anyEffect = false, anyEnemy = false;
    void EnemyKilled(CharacterStateControl* enemyKilled, engine::Component* damageSource) override;
};

class AchievementKilledEnemyWithPower : public Achievement {
public:
    // Compared with the powerID of the SpecialPower that is the damage source, so a kill credited
    // to another component doesn't match even if a power led to it.
    std::vector<std::string> powerIDs;
    std::vector<CharacterType> enemyTypes;
    bool anyPower = false, anyEnemy = false;
    void EnemyKilled(CharacterStateControl* enemyKilled, engine::Component* damageSource) override;
};

class AchievementKilledEnemyWithReflection : public Achievement {
public:
    void EnemyKilled(CharacterStateControl* enemyKilled, engine::Component* damageSource) override;
};

class AchievementKilledNumberOfEnemies : public Achievement {
public:
    // A threshold for the registry's "kills" total, which is shared by all achievements of this
    // kind, so several can use different targets on the same count.
    int targetAmount = 0;
    void EnemyKilled(CharacterStateControl* enemyKilled, engine::Component* damageSource) override;
};

class AchievementKilledWithCrateSplash : public Achievement {
public:
    void EnemyKilled(CharacterStateControl* enemyKilled, engine::Component* damageSource) override;
};

class AchievementLasbotShootOtherEnemy : public Achievement {
public:
    void EnemyKilled(CharacterStateControl* enemyKilled, engine::Component* damageSource) override;
};

class AchievementLuckyShotJackpot : public Achievement {
public:
    // There is no condition to test here: a call earns whatever id it carries, so the caller
    // decides when the event has happened.
    void ActivateByID(const std::string& a_id) override { OnCompleted(); }
};

class AchievementMaxAttackPower : public Achievement {
public:
    void CompletedMovingPath(PlayerStateControl* player) override;
};

class AchievementMinedAllGemsFromLevels : public Achievement {
public:
    // Used as keys to the saved gem buckets. The level passed to LevelCompleted isn't consulted,
    // so finishing any level triggers the check over the whole list.
    std::vector<std::string> levelNameKeys;
    void LevelCompleted(LevelControl* level) override;
};

class AchievementMutantPukeOnItself : public Achievement {
public:
    void DamageDealt(CharacterStateControl* target, int damage, engine::Component* damageSource) override;
};

class AchievementPathLength : public Achievement {
public:
    // The minimum number of entries in one path, inclusive: with 12, a path of 12 earns and one of
    // 11 doesn't. Paths aren't added together.
    int pathLength = 0;
    void PathMoved(const std::vector<FieldElement*>& path) override;
};

class AchievementPoisonMutantRegen : public Achievement {
public:
    void ActivateByID(const std::string& a_id) override { OnCompleted(); }
};

class AchievementPurchasedPower : public Achievement {
public:
    std::vector<std::string> powerIds;
    bool anyPower = false;
    void PowerPurchased(const CachedSpecialPowerInformation* power) override;
};

class AchievementPurchasedTalent : public Achievement {
public:
    // Talent kinds by name until the talents carry a type of their own.
    std::vector<std::string> perks;
    bool anyTalent = false;
    void TalentPurchased(Perk* perk) override;
};

class AchievementPurchasedWeapons : public Achievement {
public:
    std::vector<std::string> targetWeaponNames;
    bool anyWeapon = false;
    void WeaponPurchased(WeaponInfo* weapon) override;
};

class AchievementRanThroughBlackTilesForHeart : public Achievement {
public:
    // Set by PathMoved and used up by PickupCollected, so the path must be reported before its
    // heart is collected.
    bool shouldAwardAchievementOnCollectHeart = false;
    void PathMoved(const std::vector<FieldElement*>& path) override;
    void PickupCollected(Pickup* pickup, CharacterStateControl* character) override;
};

class AchievementRetrieveStolenPickup : public Achievement {
public:
    void PickupCollected(Pickup* pickup, CharacterStateControl* character) override;
};

class AchievementRicochetDoubleKill : public Achievement {
public:
    // True while the window after a first ricochet kill is open. A timeout, or a new use of the
    // ricochet power, closes it.
    bool isWaitingForSecondKill = false;
    void SpecialPowerUsed(SpecialPower* powerUsed) override;
    void EnemyKilled(CharacterStateControl* enemyKilled, engine::Component* damageSource) override;

private:
    // Clears the flag once the timeout has passed. It must be stopped before a new window is
    // started, or the older timer would end the new window early.
    engine::Routine WaitForSecondKill(float timeout);
};

class AchievementRoseBackstabKill : public Achievement {
public:
    void EnemyKilled(CharacterStateControl* enemyKilled, engine::Component* damageSource) override;
};

// Writes what it hears to the log and never earns: for checking that the hooks arrive.
class AchievementTest : public Achievement {
public:
    void Init() override { Achievement::Init(); }
    // Overridden to do nothing, so a stray completion call can't earn it.
    void OnCompleted() override {}
    void PathMoved(const std::vector<FieldElement*>& path) override;
    void EnemyKilled(CharacterStateControl* enemyKilled, engine::Component* damageSource) override;
    void SpecialPowerUsed(SpecialPower* powerUsed) override;
    void PickupCollected(Pickup* pickup, CharacterStateControl* character) override;
    void LevelBegin(LevelControl* level) override;
    void LevelCompleted(LevelControl* level) override;
    void DamageDealt(CharacterStateControl* target, int damage, engine::Component* damageSource) override;
    void PowerPurchased(const CachedSpecialPowerInformation* power) override;
    void WeaponPurchased(WeaponInfo* weapon) override;
    void TalentPurchased(Perk* perk) override;
};

class AchievementUsedJusticePower : public Achievement {
public:
    // Compared with the registry's "justicePowers" total, inclusive.
    int targetCount = 0;
    void SpecialPowerUsed(SpecialPower* powerUsed) override;
};

class AchivementCompleteNoHarvest : public Achievement {
public:
    // Decided in LevelBegin and read in LevelCompleted, so it holds the players' harvest settings
    // as they were at the start.
    bool isEvaluatingThisLevel = false;
    void LevelBegin(LevelControl* level) override;
    void LevelCompleted(LevelControl* level) override;
};

}  // namespace game
