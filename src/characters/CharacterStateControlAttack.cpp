// CharacterStateControl: attack strength from collected tiles: path counts and prefix bonuses, the final
// attack value against a target, the attack score after attacks and hits, and what collecting a tile does.
#include <algorithm>

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/HealthText.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/AttackStrength.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/Weapon.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "items/Collectible.h"
#include "powers/SpecialPower.h"

namespace game {

namespace {
// A null trigger is skipped, so callers can pass an effect getter's result straight in. The
// trigger is moved before it is activated, so that the effect starts at the new position.
void PlayAt(TriggerStandard* trigger, const engine::Vec3& position) {
    if (!trigger) return;
    trigger->transform().SetPosition(position);
    trigger->Activate();
}

std::string HealText(int amount) {
    return HealthText::Of(amount);
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Paths.

void CharacterStateControl::CountSelectionTiles(const std::vector<FieldElement*>& selection, int& melee,
                                                int& ranged, int& heart, int& special, int& zeridid) {
    CountSelectionTiles(selection, static_cast<int>(selection.size()), melee, ranged, heart, special,
                        zeridid);
}

// Counts the first upToThisIndex entries, end excluded: 3 covers entries 0, 1 and 2. The outputs
// are zeroed here, which lets callers pass uninitialised ints.
void CharacterStateControl::CountSelectionTiles(const std::vector<FieldElement*>& selection,
                                                int upToThisIndex, int& melee, int& ranged, int& heart,
                                                int& special, int& zeridid) {
    melee = ranged = heart = special = zeridid = 0;
    // A negative limit counts nothing, and one beyond the path counts the whole path.
    int count = std::clamp(upToThisIndex, 0, static_cast<int>(selection.size()));
    for (int i = 0; i < count; ++i) {
        // A null entry or a tile without a collectible adds to no count but still takes up a place
        // in the prefix.
        Collectible* collectible = selection[i] ? selection[i]->GetCollectible() : nullptr;
        if (!collectible) continue;
        switch (collectible->type) {
            case CollectibleType::Health:
                ++heart;
                break;
            case CollectibleType::Will:
                ++special;
                break;
            case CollectibleType::Melee:
                ++melee;
                break;
            case CollectibleType::Ranged:
                ++ranged;
                break;
            case CollectibleType::Zeridid:
                ++zeridid;
                break;
        }
    }
}

// Works only from the tiles on the given path; the round counters of tiles already collected are
// not passed in. The base and bonus parts are discarded.
int CharacterStateControl::CalculateSelectionAttackStrength(
    const std::vector<FieldElement*>& selection) const {
    int melee, ranged, heart, special, zeridid, base, bonus;
    bool overcharge = false;
    CountSelectionTiles(selection, melee, ranged, heart, special, zeridid);
    return CalculateAttackStrength(melee, ranged, heart, special, zeridid, base, bonus, overcharge);
}

// Entry k-1 of the list holds the bonus for the first k tiles, so the list ends up as long as the
// path, and empty for an empty path. Each prefix is recounted from the start: a path of 4 tiles
// looks at 1 + 2 + 3 + 4 = 10 entries.
void CharacterStateControl::CreateAttackBonusStrengthList(std::vector<int>& referenceList,
                                                          const std::vector<FieldElement*>& selection,
                                                          bool& overChargeInEffect) const {
    referenceList.clear();
    overChargeInEffect = false;
    for (int k = 1; k <= static_cast<int>(selection.size()); ++k) {
        int melee, ranged, heart, special, zeridid, base, bonus;
        CountSelectionTiles(selection, k, melee, ranged, heart, special, zeridid);
        CalculateAttackStrength(melee, ranged, heart, special, zeridid, base, bonus, overChargeInEffect);
        referenceList.push_back(bonus);
    }
}

// Only the last tile of the path decides. An empty path, a null last tile, or one without a player
// or enemy avatar is no charge.
bool CharacterStateControl::selectionIsChargeAttack(const std::vector<FieldElement*>& selection) {
    if (selection.empty() || !selection.back()) return false;
    CharacterView* avatar = CharacterView::On(selection.back());
    if (!avatar || (!avatar->IsPlayerAvatar() && !avatar->IsEnemyAvatar())) return false;
    // Barriers wear enemy avatars but are not charged into.
    return !dynamic_cast<DestructibleBarrierStateControl*>(avatar->characterStateControl.get());
}

// ---------------------------------------------------------------------------------------------------
// The final attack value.

void CharacterStateControl::CalculateSpecialPowerAttackAdjustments(CharacterStateControl* target,
                                                                   float& attackAddition,
                                                                   float& attackMultiplier) {
    // Additions are summed and multipliers multiplied, starting from the neutral 0 and 1. Two
    // powers giving +2 with x1.5 and +3 with x2 yield +5 and x3. Every filled slot is asked, not
    // just the armed ones.
    attackAddition = 0.0f;
    attackMultiplier = 1.0f;
    for (const auto& power : specialPowers()) {
        if (!power) continue;
        // Fresh neutral values for each power, so one that leaves them untouched changes nothing
        // and does not repeat its predecessor's share.
        float addition = 0.0f, multiplier = 1.0f;
        power->CharacterAttackStrengthAdjustments(target, addition, multiplier);
        attackAddition += addition;
        attackMultiplier *= multiplier;
    }
}

// Gives 0 when the character has no persistentStateControl. No target comes in, so unlike the
// powers' share this one is asked for without saying who is attacked.
void CharacterStateControl::CalculatePersistentEffectAttackAdjustments(float& attackAddition) const {
    attackAddition = 0.0f;
    if (persistentStateControl)
        persistentStateControl->TargetAttackStrengthAdjustments(nullptr, attackAddition);
}

// Gathers the adjustments afresh on each call and hands them to FinalAttackValue with the current
// score. The result is returned, not stored as the new attack score.
int CharacterStateControl::CalculateFinalAttackValue(CharacterStateControl* againstThisCharacter) {
    float powerAddition = 0.0f, powerMultiplier = 1.0f, effectAddition = 0.0f;
    CalculateSpecialPowerAttackAdjustments(againstThisCharacter, powerAddition, powerMultiplier);
    CalculatePersistentEffectAttackAdjustments(effectAddition);
    return FinalAttackValue(attackScore(), powerAddition, powerMultiplier, effectAddition);
}

// ---------------------------------------------------------------------------------------------------
// The attack score after an attack and when hit.

void CharacterStateControl::ResetRoundTileScores(bool alsoResetAttackScore, bool showResetFX) {
    // The counters are cleared before the score is recalculated below, so the recalculation runs
    // with no tiles collected.
    roundMeleePoints = roundRangedPoints = roundHeartPoints = roundWillPoints = roundZerididPoints = 0;
    if (!alsoResetAttackScore) return;
    int oldScore = attackScore();
    SetAttackScore(CalculateCurrentAttackStrength());
    // The score drops straight to its recalculated value, so new score and floor are the same.
    // Without showResetFX an earlier notice stays in place.
    if (showResetFX) lastAttackReset = AttackResetNotice{oldScore, attackScore(), attackScore()};
}

void CharacterStateControl::ResetRoundTileScores(int modifyAttackScore) {
    roundMeleePoints = roundRangedPoints = roundHeartPoints = roundWillPoints = roundZerididPoints = 0;
    // Each armed power is given the original amount, not the running sum. With -5 coming in and
    // one power answering +2, the change is -3. At exactly 0 the score and the last notice stay as
    // they are, though the tile counters are already cleared.
    int change = modifyAttackScore;
    for (const auto& power : ActiveSpecialPowers())
        change += power->GetAttackScoreModificationOnDamage(modifyAttackScore);
    if (change == 0) return;

    int oldScore = attackScore();
    int floor = 0;
    if (change < 0) {
        // The floor is the strength with the tile counters at zero. With score 12, floor 8 and
        // change -5, the score goes to 7 and is then raised to 8, so attackScoreChanged fires for
        // both assignments.
        floor = CalculateCurrentAttackStrength();
        // A score already at or under the floor is neither lowered nor lifted to it, and no notice
        // is left.
        if (attackScore() <= floor) return;
        SetAttackScore(attackScore() + change);
        if (attackScore() < floor) SetAttackScore(floor);
    } else {
        // A weapon without a positive cap leaves the score uncapped, as it does while walking.
        bool capped = weapon && weapon->maxDamage > 0;
        // A score already at or over the cap is kept, not pulled down. Otherwise the sum is cut to
        // the cap: 18 + 4 with a cap of 20 ends at 20.
        if (capped && attackScore() >= weapon->maxDamage) return;
        SetAttackScore(attackScore() + change);
        if (capped && attackScore() > weapon->maxDamage) SetAttackScore(weapon->maxDamage);
    }
    // Reached only when the score was assigned above. After a raise the floor in the notice is 0.
    lastAttackReset = AttackResetNotice{oldScore, attackScore(), floor};
}

// Compares the score with the strength for zero tiles, whatever the round counters hold. Score 12
// against 8 gives 4 and true; score 6 against 8 gives 0 and false, as byAmount is never negative.
bool CharacterStateControl::AttackScoreBuffed(int& byAmount) const {
    int base = 0, bonus = 0;
    bool overcharge = false;
    int noTiles = CalculateAttackStrength(0, 0, 0, 0, 0, base, bonus, overcharge);
    byAmount = std::max(0, attackScore() - noTiles);
    return byAmount > 0;
}

// ---------------------------------------------------------------------------------------------------
// Collecting a tile.

engine::Routine CharacterStateControl::PickupCollected(engine::Ref<Collectible> collectible) {
    if (!collectible) co_return;
    // An effect that forbids collecting stops everything here: no event, no counter, no word to
    // the powers.
    if (persistentStateControl && !persistentStateControl->CanCollectTiles()) co_return;
    // Read before the listeners run, because the collectible may be gone after them while the
    // powers and effects below still need its type.
    const CollectibleType type = collectible->type;
    collectiblePickedUpEvents.Invoke(collectible.get());
    if (collectible) {
        switch (type) {
            case CollectibleType::Health:
                HealthCollected(collectible.get());
                break;
            case CollectibleType::Will:
                SpecialCollected(collectible.get());
                break;
            case CollectibleType::Melee:
                MeleeCollected(collectible.get());
                break;
            case CollectibleType::Ranged:
                RangedCollected(collectible.get());
                break;
            case CollectibleType::Zeridid:
                ZerididCollected(collectible.get());
                break;
        }
    }
    if (collectible && dynamic_cast<PlayerStateControl*>(this)) collectible->PlayCollectSFX();
    // The powers run one after another, each awaited, and the persistent effects follow only when
    // the last has finished. They are told of one point even if the collectible vanished during
    // the event and no counter was raised.
    for (const auto& power : ActiveSpecialPowers())
        if (power) co_await power->CharacterPointsCollected(type, 1);
    if (persistentStateControl) co_await persistentStateControl->TargetPointsCollected(this, type, 1);
}

// Will, melee and ranged tiles only raise their round counter here; the attack score is not
// recalculated in these handlers.
void CharacterStateControl::SpecialCollected(Collectible*) {
    ++roundWillPoints;
}
void CharacterStateControl::MeleeCollected(Collectible*) {
    ++roundMeleePoints;
}
void CharacterStateControl::RangedCollected(Collectible*) {
    ++roundRangedPoints;
}

void CharacterStateControl::HealthCollected(Collectible*) {
    ++roundHeartPoints;
    // A bonus of 0.4 per tile with regenLevel 2 makes 2.4, which heals 2. The tile has already
    // been counted, even when there is nothing to heal.
    float heal = bonusHealthPerTile + static_cast<float>(regenLevel);
    if (heal <= 0.0f) return;
    int amount = engine::Mathf::RoundToInt(heal);
    // Tested before ModifyHealth, since the heal itself may fill the health up. At full health the
    // text is left out, but ModifyHealth is still called.
    if (currHealth < currMaxHealth() && characterModelRef)
        characterModelRef->DisplayUIInfo(HealText(amount), false);
    ModifyHealth(amount, true);
}

// The race decides what the tile does beyond being counted: an OUTSIDER gains 1 health, an ORGANIC
// character is hurt, and other races feel nothing.
void CharacterStateControl::ZerididCollected(Collectible* collectible) {
    ++roundZerididPoints;
    if (characterRace == CharacterRace::OUTSIDER) {
        if (EnvironmentEffects* env = EnvironmentEffects::instance(); env && characterModelRef)
            PlayAt(env->GetHealthFlashFX(), characterModelRef->transform().position());
        if (currHealth < currMaxHealth() && characterModelRef)
            characterModelRef->DisplayUIInfo(HealText(1), false);
        ModifyHealth(1, true);
        return;
    }
    if (characterRace != CharacterRace::ORGANIC) return;
    if (persistentStateControl &&
        persistentStateControl->HasTemporaryImmunity(PersistentEffectType::ZerididPoison))
        return;
    // Played before the damage is looked up, so the effect also shows when high resistance brings
    // the damage to 0.
    if (EnvironmentEffects* env = EnvironmentEffects::instance(); env && collectible)
        PlayAt(env->GetZerididTileHurtFX(), collectible->transform().position());
    if (zerididDamageLevels.empty()) return;
    // The index stays within 0 to 4 and within the table; the empty check above keeps the upper
    // bound from becoming -1. With the default table 5, 3, 2, 1, 0, resistance 2 takes 2 damage,
    // and 4 or more takes none.
    int level =
        std::clamp(zerididResistanceLevel, 0, std::min(4, static_cast<int>(zerididDamageLevels.size()) - 1));
    int damage = zerididDamageLevels[level];
    if (damage <= 0) return;
    engine::Vec3 at = collectible ? collectible->transform().position() : engine::Vec3{};
    // The poison of the tile hurts in place: no turn toward it and no hurt reaction.
    DamageOptions poison;
    poison.rotateTowardsDamageDealer = false;
    poison.showDamageAnimations = false;
    // Started as its own routine, not awaited, since this handler is a plain function;
    // PickupCollected carries on without waiting for the damage to finish.
    StartRoutine(ReceiveDamage(collectible, at, damage, std::move(poison)), "ReceiveDamage");
}

// The coin is counted before the event, so listeners read the new total.
void CharacterStateControl::JusticeCoinCollected() {
    ++roundJusticeCoins;
    justiceCoinCollectedEvents.Invoke(this);
}

// The limit is inclusive: 7 tiles travelled give false, 8 give true.
bool CharacterStateControl::ShouldSpawnJusticeTile(int numTilesTravelled) {
    return numTilesTravelled >= SpawnJusticeCoinPathLength;
}

}  // namespace game
