// The achievement kinds' conditions, and their scene settings.
#include "level/achievements/AchievementKinds.h"

#include <algorithm>

#include "board/CachedLevelInformation.h"
#include "board/FieldElement.h"
#include "characters/EnemyStateControl.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/PersistentTargetedEffect.h"
#include "combat/Projectile.h"
#include "combat/WeaponLine.h"
#include "combat/WeaponMelee.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/content/Enum.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "items/Collectible.h"
#include "items/Pickup.h"
#include "level/CachedSpecialPowerInformation.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "level/SessionSettings.h"
#include "powers/SpecialAbilityRose.h"
#include "powers/SpecialPower.h"
#include "save/CharacterKeys.h"
#include "save/InventoryKeys.h"
#include "save/SaveControl.h"
#include "save/WeaponInfo.h"
#include "save/ZQAchievements.h"

namespace game {

namespace {

// The hook overrides here test one game event each against an achievement's settings and call
// OnCompleted when the condition holds. Small helpers search lists, look up effects on characters,
// classify damage sources and read running totals from ZQAchievements. Kill and damage conditions
// depend mostly on the runtime type of the damage source, found with dynamic_cast, while level
// conditions read the save through SaveControl. Some kinds join two events through a flag, so an
// earlier hook has to run before the one that earns. The VQZ_COMPONENT blocks at the end list the
// fields that are settings.
template <typename T>
bool Holds(const std::vector<T>& list, const T& value) {
    // An empty list holds nothing, so a kind whose list is empty can match only through its "any"
    // flag, where it has one.
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A null character, or one without a persistentStateControl, counts as not carrying the effect.
// Hooks can therefore pass their pointer straight in without a check of their own.
bool Carries(CharacterStateControl* character, PersistentEffectType effect) {
    PersistentStateControl* holder = character ? character->persistentStateControl.get() : nullptr;
    return holder && holder->HasEffect(effect);
}

bool IsBoardObject(CharacterStateControl* character) {
    // The cast of a null pointer yields null, so a null character is reported as not being a board
    // object.
    return dynamic_cast<DestructibleBarrierStateControl*>(character) != nullptr;
}

// A projectile shot by a player who carries a reflection.
bool IsReflectedPlayerShot(engine::Component* source) {
    // Each cast gives null when the type doesn't match, and the chain then ends in false. The
    // effect is looked up when the hook runs, so the shooter must still carry Reflect at that
    // moment, not just when the projectile was fired.
    auto* projectile = dynamic_cast<Projectile*>(source);
    auto* shooter =
        projectile ? dynamic_cast<PlayerStateControl*>(projectile->sourceCharacter.get()) : nullptr;
    return shooter && Carries(shooter, PersistentEffectType::Reflect);
}

// A missing registry and a name with no count both read as 0. The lookup uses find rather than the
// index operator so that asking for a total doesn't add an entry. A target of 0 is met even then,
// since the callers compare with >=.
int Total(const char* name) {
    ZQAchievements* registry = ZQAchievements::instance();
    if (!registry) return 0;
    auto it = registry->counts.find(name);
    return it == registry->counts.end() ? 0 : it->second;
}

// Sends progress for the platform's own step counter under the achievement's Google Play id.
// Nothing happens without a registry. The earning checks don't read these steps; they use Total
// instead.
void QueueSteps(const Achievement& achievement, int steps) {
    if (ZQAchievements* registry = ZQAchievements::instance())
        registry->IncrementStepsOnAndroidAchievement(achievement.googlePlayAchievementID, steps);
}

// A list that names nothing would earn at the first chance; a configuration slip, not an achievement.
bool RefusesEmptyList(const Achievement& achievement, bool empty) {
    // Hands the flag back so that callers can use the check as an early return. Since it runs
    // inside LevelCompleted, the warning is logged again at each completed level while the list
    // stays empty.
    if (empty)
        engine::Log::Warning("Achievement '{}': its level list is empty, so it is never earned",
                             achievement.achievementID);
    return empty;
}

}  // namespace

// Needs each listed level to be complete along with its missions, and gives up at the first one
// that isn't. The finished level passed in is ignored, so its result must already be in the save
// for this call to count it.
void AchievementAllTokensInLevels::LevelCompleted(LevelControl*) {
    if (RefusesEmptyList(*this, levelsIds.empty())) return;
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    for (const std::string& id : levelsIds) {
        const CachedLevelInformation* info = SessionSettings::GetCachedLevelInformation(id, true);
        if (!info) {
            engine::Log::Warning("Couldnt generate CachedLevelInfo for {}", id);
            return;
        }
        if (!save->GetLevelComplete(info->levelName)) return;
        // Starts at index 1, so the first mission name isn't looked up; the level's own completion
        // was tested just above. With names A, B and C, only B and C are queried, and with one
        // name or none the loop doesn't run.
        for (size_t i = 1; i < info->uiMissionNames.size(); ++i)
            if (!save->GetMissionComplete(info->levelName, info->uiMissionNames[i])) return;
    }
    OnCompleted();
}

void AchievementCollectedNumberTiles::PathMoved(const std::vector<FieldElement*>& path) {
    // The steps sent are the size of this path, so a path of 7 entries sends 7. The test below
    // uses the registry's "tiles" total instead: with a target of 500, a total of 499 doesn't earn
    // and 500 does.
    QueueSteps(*this, static_cast<int>(path.size()));
    if (Total("tiles") >= targetAmount) OnCompleted();
}

void AchievementCompleteSoloMissionWithHealthLeft::LevelCompleted(LevelControl* level) {
    // Solo is judged by the level's party limit, not by counting the players present. A limit of 1
    // is also what makes taking a single PlayerStateControl from the world sufficient.
    if (!level || level->partyMaxSize != 1) return;
    engine::World* world = engine::World::CurrentOrNull();
    PlayerStateControl* player = world ? world->FindObjectOfType<PlayerStateControl>() : nullptr;
    // The limit is inclusive and is an upper bound: with hpRemaining at 2, finishing on 2 or 1
    // health earns and finishing on 3 doesn't.
    if (player && player->currHealth <= hpRemaining) OnCompleted();
}

void AchievementCompletedAllLevels::LevelCompleted(LevelControl* level) {
    if (RefusesEmptyList(*this, completedLevelNames.empty())) return;
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    for (const std::string& name : completedLevelNames) {
        // The level just finished counts as complete without asking the save, so the result
        // doesn't depend on whether the save was written before this hook. With A, B and C listed
        // and B just finished, only A and C are looked up.
        if (level && name == level->levelName) continue;
        if (!save->GetLevelComplete(name)) return;
    }
    OnCompleted();
}

void AchievementCompletedLevel::LevelCompleted(LevelControl* level) {
    if (level && Holds(targetLevelNames, level->levelNameKey)) OnCompleted();
}

void AchievementDefeatEnemy::EnemyKilled(CharacterStateControl* enemyKilled, engine::Component*) {
    if (enemyKilled && enemyKilled->characterType == target) OnCompleted();
}

void AchievementDidDoubleDamage::DamageDealt(CharacterStateControl* target, int, engine::Component*) {
    // The damage amount isn't read: a target carrying Stun is the whole condition. The effect must
    // therefore still be on the target when this hook runs.
    if (Carries(target, PersistentEffectType::Stun)) OnCompleted();
}

void AchievementFinishedLevelOnlyDefaultWeapon::LevelCompleted(LevelControl* level) {
    if (!level || level->levelNameKey != levelNameKey) return;
    SaveControl* save = SaveControl::instance();
    auto weapons = save ? CharacterKeys::GetWeapons(*save, player) : std::nullopt;
    if (!weapons) return;
    for (const WeaponInfo& weapon : *weapons) engine::Log::Info("owned weapon: {}", weapon.weaponName);
    // Ownership decides, not use: a second weapon in the save makes the size 2 and blocks the
    // achievement even if it was never equipped. The size test comes first, which also keeps
    // front() from being called on an empty list.
    if (weapons->size() == 1 && weapons->front().weaponName == weaponName) OnCompleted();
}

void AchievementGotPickupAboutToExpire::PickupCollected(Pickup* pickup, CharacterStateControl*) {
    // Only a count of exactly 1 qualifies, and only on a pickup that has autoDestruct set; a count
    // of 2 or 0 doesn't earn.
    if (pickup && pickup->autoDestruct && pickup->autoDestructCount == 1) OnCompleted();
}

void AchievementHeartRemovedFireOrPoison::PickupCollected(Pickup* pickup, CharacterStateControl* character) {
    if (!pickup || pickup->pickupType != PickupType::HealthHeart) return;
    // The effect is looked up on the collector at the time of the hook, so this has to run before
    // the heart takes the effect away. Either effect is enough.
    if (Carries(character, PersistentEffectType::Fire) || Carries(character, PersistentEffectType::Poison))
        OnCompleted();
}

void AchievementKilledEnemyWithEffect::EnemyKilled(CharacterStateControl* enemyKilled,
                                                   engine::Component* damageSource) {
    auto* effect = dynamic_cast<PersistentTargetedEffect*>(damageSource);
    if (!effect || !enemyKilled) return;
    // Both halves must hold, and each is met by its "any" flag or by a list match. With anyEffect
    // on, anyEnemy off and one character type listed, a kill by whatever effect counts, but only
    // for that type.
    if ((anyEffect || Holds(effectTypes, effect->effectType)) &&
        (anyEnemy || Holds(characterTypes, enemyKilled->characterType)))
        OnCompleted();
}

void AchievementKilledEnemyWithPower::EnemyKilled(CharacterStateControl* enemyKilled,
                                                  engine::Component* damageSource) {
    auto* power = dynamic_cast<SpecialPower*>(damageSource);
    // The victim must be an EnemyStateControl even when anyEnemy is set, so that flag widens the
    // choice of enemy types but doesn't admit other characters.
    if (!dynamic_cast<EnemyStateControl*>(enemyKilled) || !power) return;
    if ((anyPower || Holds(powerIDs, power->powerID)) &&
        (anyEnemy || Holds(enemyTypes, enemyKilled->characterType)))
        OnCompleted();
}

void AchievementKilledEnemyWithReflection::EnemyKilled(CharacterStateControl* enemyKilled,
                                                       engine::Component* damageSource) {
    if (!dynamic_cast<EnemyStateControl*>(enemyKilled)) return;
    auto* player = dynamic_cast<PlayerStateControl*>(damageSource);
    // Reflected damage can arrive in two forms: with the reflecting player as the source, or with
    // a projectile whose sourceCharacter is that player. Dropping either test would miss kills
    // reported in the other form.
    if ((player && Carries(player, PersistentEffectType::Reflect)) || IsReflectedPlayerShot(damageSource))
        OnCompleted();
}

void AchievementKilledNumberOfEnemies::EnemyKilled(CharacterStateControl*, engine::Component*) {
    QueueSteps(*this, 1);
    // The victim isn't examined, so each kill event sends one step and rechecks the "kills" total,
    // whatever was killed.
    if (Total("kills") >= targetAmount) OnCompleted();
}

void AchievementKilledWithCrateSplash::EnemyKilled(CharacterStateControl* enemyKilled,
                                                   engine::Component* damageSource) {
    // The barrier has to be the source of the damage and not the victim, so one barrier destroying
    // another in a chain doesn't earn.
    if (!IsBoardObject(enemyKilled) && dynamic_cast<DestructibleBarrierStateControl*>(damageSource))
        OnCompleted();
}

void AchievementLasbotShootOtherEnemy::EnemyKilled(CharacterStateControl* enemyKilled,
                                                   engine::Component* damageSource) {
    if (!IsBoardObject(enemyKilled) && dynamic_cast<WeaponRangedZozezi*>(damageSource)) OnCompleted();
}

void AchievementMaxAttackPower::CompletedMovingPath(PlayerStateControl* player) {
    Weapon* weapon = player ? player->weapon.get() : nullptr;
    // Reaching the maximum is enough, and going over it also counts: with maxDamage 10, scores of
    // 10 and 12 earn and 9 doesn't. An unarmed player is skipped because there is no maximum to
    // compare with.
    if (weapon && player->attackScore() >= weapon->maxDamage) OnCompleted();
}

void AchievementMinedAllGemsFromLevels::LevelCompleted(LevelControl*) {
    if (RefusesEmptyList(*this, levelNameKeys.empty())) return;
    SaveControl* save = SaveControl::instance();
    if (!save) return;
    for (const std::string& id : levelNameKeys) {
        // A level whose bucket was never initialised has no record to show that it was mined, so
        // it blocks the achievement instead of passing as empty.
        if (!InventoryKeys::GetShardBucketInitialised(*save, id)) return;
        auto pool = InventoryKeys::GetLevelControlGemBucket(*save, id);
        // One entry with gems left is enough to stop: amounts 0, 0 and 2 fail, while 0, 0 and 0
        // pass. Once the bucket is initialised, a pool that comes back without a value also passes
        // as having nothing left.
        if (pool && std::any_of(pool->begin(), pool->end(), [](const GemSpawn& g) { return g.amount > 0; }))
            return;
    }
    OnCompleted();
}

void AchievementMutantPukeOnItself::DamageDealt(CharacterStateControl* target, int,
                                                engine::Component* damageSource) {
    // This listens to damage rather than kills, so a single reflected hit is enough and the target
    // may survive it.
    if (target && target->characterType == CharacterType::ZombieRanged && IsReflectedPlayerShot(damageSource))
        OnCompleted();
}

void AchievementPathLength::PathMoved(const std::vector<FieldElement*>& path) {
    if (static_cast<int>(path.size()) >= pathLength) OnCompleted();
}

void AchievementPurchasedPower::PowerPurchased(const CachedSpecialPowerInformation* power) {
    if (anyPower || (power && Holds(powerIds, power->powerID))) OnCompleted();
}

void AchievementPurchasedTalent::TalentPurchased(Perk*) {
    if (anyTalent) OnCompleted();
}

void AchievementPurchasedWeapons::WeaponPurchased(WeaponInfo* weapon) {
    const std::string name = weapon ? weapon->weaponName : std::string();
    engine::Log::Info("just purchased: {}", name);
    // The "any" flag is tested before the pointer, so a purchase reported with a null weapon still
    // earns in that mode. The list match needs a real weapon.
    if (anyWeapon) {
        OnCompleted();
    } else if (weapon && Holds(targetWeaponNames, name)) {
        engine::Log::Info("yes, weapon name is one we're looking for");
        OnCompleted();
    } else {
        engine::Log::Info("Purchased weapon does not exist in targetWeaponNames");
    }
}

void AchievementRanThroughBlackTilesForHeart::PathMoved(const std::vector<FieldElement*>& path) {
    // Each new path clears the flag first, so a heart promised by an earlier path that wasn't
    // collected can't earn during a later one.
    shouldAwardAchievementOnCollectHeart = false;
    auto holdsHeart = [](FieldElement* tile) {
        return tile && std::any_of(tile->pickups.begin(), tile->pickups.end(), [](const auto& p) {
                   auto* pickup = dynamic_cast<Pickup*>(p.get());
                   return pickup && pickup->pickupType == PickupType::HealthHeart;
               });
    };
    auto heart = std::find_if(path.begin(), path.end(), holdsHeart);
    if (heart == path.end()) return;
    // The range runs from the start of the path through the first heart's tile, that tile
    // included. With a Zeridid tile at index 1 and the heart at index 3, the flag is set; with the
    // Zeridid tile at index 4 it isn't, because it lies beyond the heart. The step past the heart
    // is valid because a path without one has already returned.
    for (auto it = path.begin(); it != std::next(heart); ++it) {
        Collectible* collectible = *it ? (*it)->GetCollectible() : nullptr;
        if (collectible && collectible->type == CollectibleType::Zeridid) {
            shouldAwardAchievementOnCollectHeart = true;
            return;
        }
    }
}

void AchievementRanThroughBlackTilesForHeart::PickupCollected(Pickup* pickup, CharacterStateControl*) {
    if (!shouldAwardAchievementOnCollectHeart || !pickup || pickup->pickupType != PickupType::HealthHeart)
        return;
    // Cleared before earning, so one qualifying path pays out for one heart only.
    shouldAwardAchievementOnCollectHeart = false;
    OnCompleted();
}

void AchievementRetrieveStolenPickup::PickupCollected(Pickup* pickup, CharacterStateControl*) {
    if (pickup && pickup->isStolen) OnCompleted();
}

void AchievementRicochetDoubleKill::SpecialPowerUsed(SpecialPower* powerUsed) {
    // A new ricochet shot closes any window left open by the previous one. Stopping the routine as
    // well keeps an old timer from clearing the flag during the new shot's window.
    if (powerUsed && powerUsed->powerID == "SpecialRicochet") {
        isWaitingForSecondKill = false;
        StopAllRoutines();
    }
}

void AchievementRicochetDoubleKill::EnemyKilled(CharacterStateControl* enemyKilled,
                                                engine::Component* damageSource) {
    // Barriers neither open the window nor count as the second kill.
    if (IsBoardObject(enemyKilled)) return;
    auto* projectile = dynamic_cast<Projectile*>(damageSource);
    if (!projectile || !projectile->isRicochetBullet) return;
    // A first kill at 0 seconds opens a 3 second window. Another ricochet kill at 2 seconds finds
    // the flag set and earns; one at 4 seconds finds it cleared and opens a new window instead.
    if (isWaitingForSecondKill) {
        OnCompleted();
        return;
    }
    StopAllRoutines();
    // Set here as well as in the routine, so a second kill counts even if it arrives before the
    // routine's body has begun.
    isWaitingForSecondKill = true;
    StartRoutine(WaitForSecondKill(3.0f), "WaitForSecondKill");
}

engine::Routine AchievementRicochetDoubleKill::WaitForSecondKill(float timeout) {
    isWaitingForSecondKill = true;
    co_await engine::WaitSeconds{timeout};
    isWaitingForSecondKill = false;
}

void AchievementRoseBackstabKill::EnemyKilled(CharacterStateControl* enemyKilled,
                                              engine::Component* damageSource) {
    if (IsBoardObject(enemyKilled)) return;
    auto* melee = dynamic_cast<WeaponMelee*>(damageSource);
    auto* rose = melee ? dynamic_cast<PlayerStateControl*>(melee->characterControl.get()) : nullptr;
    if (!rose || rose->playerType != PlayerType::Rose) return;
    // The backstab mark is read from the ability when the kill is reported, so it must still
    // describe the attack that made the kill.
    auto* ability = dynamic_cast<SpecialAbilityRose*>(rose->specialAbility.get());
    if (ability && ability->GetDidBackstabAttack()) OnCompleted();
}

// The size logged is the same value that AchievementPathLength compares with its pathLength, which
// helps when choosing that setting.
void AchievementTest::PathMoved(const std::vector<FieldElement*>& path) {
    engine::Log::Info("test achievement, moved path size: {}", path.size());
}
void AchievementTest::EnemyKilled(CharacterStateControl* enemyKilled, engine::Component*) {
    if (enemyKilled)
        engine::Log::Info("test achievement, killed enemy: {}", engine::EnumName(enemyKilled->characterType));
}
void AchievementTest::SpecialPowerUsed(SpecialPower* powerUsed) {
    if (powerUsed) engine::Log::Info("test achievement, power used: {}", powerUsed->GetPowerName());
}
void AchievementTest::PickupCollected(Pickup* pickup, CharacterStateControl*) {
    if (pickup) engine::Log::Info("test achievement, picked up a {}", engine::EnumName(pickup->pickupType));
}
void AchievementTest::LevelBegin(LevelControl* level) {
    if (level) engine::Log::Info("test achievement, began level {}", level->levelNameDisplayText());
}
void AchievementTest::LevelCompleted(LevelControl* level) {
    if (level) engine::Log::Info("test achievement, completed level {}", level->levelNameDisplayText());
}
void AchievementTest::DamageDealt(CharacterStateControl* target, int damage, engine::Component*) {
    if (target)
        engine::Log::Info("test achievement, damage dealt to enemy: {}, {}",
                          engine::EnumName(target->characterType), damage);
}
void AchievementTest::PowerPurchased(const CachedSpecialPowerInformation* power) {
    if (power) engine::Log::Info("test achievement, power purchased: {}", power->powerID);
}
void AchievementTest::WeaponPurchased(WeaponInfo* weapon) {
    if (weapon) engine::Log::Info("test achievement, weapon purchased: {}", weapon->weaponName);
}
void AchievementTest::TalentPurchased(Perk*) {
    engine::Log::Info("test achievement, perk purchased");
}

void AchievementUsedJusticePower::SpecialPowerUsed(SpecialPower* powerUsed) {
    // Only Justice powers send a step, but the total is rechecked after any power, so a target
    // already reached is noticed at the next use.
    if (powerUsed && powerUsed->GetPowerType() == SpecialType::Justice) QueueSteps(*this, 1);
    if (Total("justicePowers") >= targetCount) OnCompleted();
}

void AchivementCompleteNoHarvest::LevelBegin(LevelControl*) {
    MasterControl* master = MasterControl::instance();
    SaveControl* save = SaveControl::instance();
    const auto players = master ? master->GetActivePlayerControllers() : std::vector<PlayerStateControl*>{};
    if (players.empty()) return;
    bool anyHarvester = false, anyHarvestOn = false;
    for (PlayerStateControl* player : players) {
        if (!player) continue;
        anyHarvester = anyHarvester || player->harvestorLevel >= 1;
        // Without a save the harvest setting can't be read, and it then counts as on, so the level
        // isn't evaluated.
        anyHarvestOn =
            anyHarvestOn || !save || CharacterKeys::GetPlayerHarvestEnabled(*save, player->playerType);
    }
    // At least one player must be able to harvest and none may have it switched on. Harvest levels
    // 0 and 2 with both switches off give true; levels 0 and 0 give false, since there was nothing
    // to give up. The answer is fixed at level start, so changing the switch during the level has
    // no effect on it.
    isEvaluatingThisLevel = anyHarvester && !anyHarvestOn;
}

void AchivementCompleteNoHarvest::LevelCompleted(LevelControl*) {
    if (isEvaluatingThisLevel) OnCompleted();
}

// Each block names the component and its base, and VQZ_FIELDS lists the members exposed as
// settings. A new setting has to be added both to the class and to its list here.
VQZ_COMPONENT(AchievementAllTokensInLevels, Achievement) {
    VQZ_FIELDS(r, levelsIds);
}
VQZ_COMPONENT(AchievementCollectedNumberTiles, Achievement) {
    VQZ_FIELDS(r, targetAmount);
}
VQZ_COMPONENT(AchievementCompleteSoloMissionWithHealthLeft, Achievement) {
    VQZ_FIELDS(r, hpRemaining);
}
VQZ_COMPONENT(AchievementCompletedAllLevels, Achievement) {
    VQZ_FIELDS(r, completedLevelNames);
}
VQZ_COMPONENT(AchievementCompletedLevel, Achievement) {
    VQZ_FIELDS(r, targetLevelNames);
}
VQZ_COMPONENT(AchievementDefeatEnemy, Achievement) {
    VQZ_FIELDS(r, target);
}
VQZ_COMPONENT(AchievementDidDoubleDamage, Achievement) {}
VQZ_COMPONENT(AchievementFinishedLevelOnlyDefaultWeapon, Achievement) {
    VQZ_FIELDS(r, levelNameKey, player, weaponName);
}
VQZ_COMPONENT(AchievementGotPickupAboutToExpire, Achievement) {}
VQZ_COMPONENT(AchievementHeartRemovedFireOrPoison, Achievement) {}
VQZ_COMPONENT(AchievementKilledEnemyWithEffect, Achievement) {
    VQZ_FIELDS(r, effectTypes, characterTypes, anyEffect, anyEnemy);
}
VQZ_COMPONENT(AchievementKilledEnemyWithPower, Achievement) {
    VQZ_FIELDS(r, powerIDs, enemyTypes, anyPower, anyEnemy);
}
VQZ_COMPONENT(AchievementKilledEnemyWithReflection, Achievement) {}
VQZ_COMPONENT(AchievementKilledNumberOfEnemies, Achievement) {
    VQZ_FIELDS(r, targetAmount);
}
VQZ_COMPONENT(AchievementKilledWithCrateSplash, Achievement) {}
VQZ_COMPONENT(AchievementLasbotShootOtherEnemy, Achievement) {}
VQZ_COMPONENT(AchievementLuckyShotJackpot, Achievement) {}
VQZ_COMPONENT(AchievementMaxAttackPower, Achievement) {}
VQZ_COMPONENT(AchievementMinedAllGemsFromLevels, Achievement) {
    VQZ_FIELDS(r, levelNameKeys);
}
VQZ_COMPONENT(AchievementMutantPukeOnItself, Achievement) {}
VQZ_COMPONENT(AchievementPathLength, Achievement) {
    VQZ_FIELDS(r, pathLength);
}
VQZ_COMPONENT(AchievementPoisonMutantRegen, Achievement) {}
VQZ_COMPONENT(AchievementPurchasedPower, Achievement) {
    VQZ_FIELDS(r, powerIds, anyPower);
}
VQZ_COMPONENT(AchievementPurchasedTalent, Achievement) {
    VQZ_FIELDS(r, perks, anyTalent);
}
VQZ_COMPONENT(AchievementPurchasedWeapons, Achievement) {
    VQZ_FIELDS(r, targetWeaponNames, anyWeapon);
}
VQZ_COMPONENT(AchievementRanThroughBlackTilesForHeart, Achievement) {}
VQZ_COMPONENT(AchievementRetrieveStolenPickup, Achievement) {}
// isWaitingForSecondKill is left out of the fields because it is state of the running level, not a
// setting. The flags of the heart path and no-harvest kinds are left out likewise.
VQZ_COMPONENT(AchievementRicochetDoubleKill, Achievement) {}
VQZ_COMPONENT(AchievementRoseBackstabKill, Achievement) {}
VQZ_COMPONENT(AchievementTest, Achievement) {}
VQZ_COMPONENT(AchievementUsedJusticePower, Achievement) {
    VQZ_FIELDS(r, targetCount);
}
VQZ_COMPONENT(AchivementCompleteNoHarvest, Achievement) {}

}  // namespace game
