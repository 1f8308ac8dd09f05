// CharacterStateControl: the logic half of every board character (players, enemies, board objects): health
// and its bonuses, the four statistics and their bonus tables, perk levels, tile counts and the attack
// score, actions per turn, turn state, and the events through which HUD, powers, effects and objectives
// follow the character.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "characters/DamageOptions.h"
#include "characters/DamageResolution.h"
#include "characters/LevelSession.h"
#include "combat/PersistentEffectSetupData.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "save/CharacterInfo.h"

namespace engine {
class SceneObject;
}

namespace game {

class CharacterView;
class PickupAutoCollect;
class CharacterVision;
class Collectible;
class CraftedGem;
class CustomExitBehaviour;
class FieldElement;
class PersistentStateControl;
class Projectile;
class SpecialAbility;
class SpecialPower;
class SpecialPowerControl;
class Weapon;

namespace character_detail {
VQZ_ENUM(TurnPhase, WaitingForTurn = 0, Start = 1, EvaluateTurn = 2, Movement = 3, End = 4)
// Special (6) is declared but never assigned by the character logic.
VQZ_ENUM(State, Disabled = 0, Spawn = 1, WaitingForTurn = 2, EvaluateTurn = 3, Movement = 4, Attack = 5,
         Special = 6, TurnComplete = 7, Custom = 8, Killed = 9, Exited = 10)
}  // namespace character_detail

class CharacterStateControl : public engine::Component {
public:
    using TurnPhase = character_detail::TurnPhase;
    using State = character_detail::State;
    using CharacterEvent = engine::Event<CharacterStateControl*>;
    // damageSource: whatever dealt the damage (weapon, projectile, effect, power, collectible, character).
    using ReceiveDamageEvent = engine::Event<CharacterStateControl*, engine::Component*, int>;
    using CollectiblePickedUp = engine::Event<Collectible*>;
    using AttackScoreChanged = engine::Event<>;
    // The banner's text and whether it is the small one.
    using BannerEvent = engine::Event<CharacterStateControl*, const std::string&, bool>;
    using GemRevivalEvent = engine::Event<CharacterStateControl*, CraftedGem*>;
    using DamageResolvedEvent = engine::Event<CharacterStateControl*, const DamageOutcome&>;

    static constexpr int kStatTableSize = 31;  // statistics run from 0 to 30
    static constexpr float damageScalarIfEasy = 0.8f;
    static constexpr int SpawnJusticeCoinPathLength = 8;
    static const std::array<int, kStatTableSize> statToBonus;
    static const std::array<float, kStatTableSize> StrengthToCritDamageMultiplier;
    static const std::array<float, kStatTableSize> AgilityToCritChance;
    static const std::array<float, kStatTableSize> VitalityToPhyFXResistance;
    static const std::array<float, kStatTableSize> WillpowerToMindFXResistance;
    static const std::array<std::array<int, 12>, 4> overchargeBonusTileDamage;

    // Template configuration.
    CharacterType characterType = CharacterType::Undefined;
    CharacterRace characterRace = CharacterRace::ORGANIC;
    bool immuneToJusticePowers = false;
    bool immuneToPowers = false;
    bool immuneToSuddenDeath = false;
    bool immuneToMindControl = false;
    std::string characterNameKey;  // term under "CharacterName/"
    bool didPreloadCharacterModel = false;
    std::string characterProTipKey;  // term under "EnemyTip/"
    std::string characterModelResourcePath;
    engine::Ref<engine::SceneObject> characterModelResource;
    std::string turnPortrait;
    std::string uiPortrait;
    bool disableUIInfoMessages = false;
    bool preSpawned = false;
    std::vector<std::string> deathDialoguePaths;
    bool canDoCriticalHit = true;
    std::vector<int> neverSpawnsPickups;  // pickup type values a kill here never drops

    CharacterEvent healthChangedEvents;
    CharacterEvent turnBeginsEvents;
    CharacterEvent turnCompleteEvents;
    CharacterEvent justiceCoinCollectedEvents;
    CharacterEvent movementCompletedEvents;
    CharacterEvent movementBeginEvents;
    ReceiveDamageEvent receiveDamageEvents;
    // Every hit's whole outcome, just before receiveDamageEvents.
    DamageResolvedEvent damageResolvedEvents;
    CollectiblePickedUp collectiblePickedUpEvents;
    // What the HUD follows; the level subscribes the HUD when it places the character.
    // A banner named over the character: a combat event, an effect, a pickup's consequence.
    BannerEvent bannerEvents;
    // A socketed gem has just revived the character.
    GemRevivalEvent gemRevivalEvents;
    // The turn has been handed to the character, before it spawns or its start phase runs.
    CharacterEvent turnStartingEvents;
    // The turn is shown as under way: the turn marker moves onto the character.
    CharacterEvent turnShownEvents;
    // The end-turn and wait buttons go away: the turn ends, or the player has committed to an action.
    CharacterEvent turnButtonsWithdrawnEvents;

    // The avatar that shows this character; none in rules tests that run without presentation.
    engine::Ref<CharacterView> characterModelRef;
    // The harvester, when the character's template carries one.
    engine::Ref<PickupAutoCollect> pickupAutoCollect;
    engine::Ref<Weapon> weapon;
    engine::Ref<FieldElement> characterFieldElement;
    engine::Ref<SpecialPowerControl> specialPowerControl;
    std::vector<int> pickupAutoCollectLevels = {1000, 10, 9, 8};
    int harvestorLevel = 0;
    int baseSTR = 10, baseAGL = 10, baseVIT = 10, baseWILL = 10;
    int modSTR = 0, modAGL = 0, modVIT = 0, modWILL = 0;
    int currHealth = 0;
    int maxHealth = 0;
    int maxHealthBonus = 0;
    int maxHealthIncrementBonus = 0;  // overcharge: health gathered above the maximum
    int regenLevel = 0;
    int strengthBoostLevel = 0, agilityBoostLevel = 0, vitalityBoostLevel = 0, willBoostLevel = 0;
    int strengthAffinityLevel = 0, agilityAffinityLevel = 0, vitalityAffinityLevel = 0, willAffinityLevel = 0;
    int hpBoostLevel = 0;
    float damageDifficultyScalar = 1.0f;
    int overchargeLevel = 0;
    int meleeTileAffinity = 0, rangedTileAffinity = 0, heartTileAffinity = 0, willTileAffinity = 0;
    int powerMasteryLevel = 0, swiftJusticeLevel = 0, specialAbilityLevel = 0;
    engine::Ref<SpecialAbility> specialAbility;
    int zerididResistanceLevel = 0;
    std::vector<int> zerididDamageLevels = {5, 3, 2, 1, 0};
    int roundMeleePoints = 0, roundRangedPoints = 0, roundHeartPoints = 0, roundWillPoints = 0,
        roundZerididPoints = 0;
    AttackScoreChanged attackScoreChanged;
    int roundJusticeCoins = 0;
    float bonusHealthPerTile = 0.0f;
    bool useOverCharge = true;
    std::function<void()> currTurnCompletedCallback;
    bool takeTurnStarted = false;
    bool takeTurnFinished = false;
    TurnPhase currTurnPhase = TurnPhase::WaitingForTurn;
    State state = State::Disabled;
    SpecialDeathType specialDeathType = SpecialDeathType::None;
    int numActionsAllowedPerTurn = 2;
    int numActionsRemainThisTurn = 0;
    bool turnEnded = false;
    engine::Ref<SpecialPower> activateRequestedSpecialPower;
    bool endTurnRequested = false;
    std::vector<engine::Ref<FieldElement>> movementPath;  // next tile first
    int movementDistance = 0;
    bool isSpawned = false;
    bool chargeAttackInProgress = false;
    bool powerDisplayOn = false;
    bool excludeFromTurnList = false;
    engine::Ref<PersistentStateControl> persistentStateControl;
    engine::Vec3 positionOfKiller;
    bool persistentAttackStrength = false;
    bool isInRevival = false;
    bool createCharacterVisionIfNull = true;
    engine::Ref<CharacterVision> characterVision;
    bool addDistanceTravelledToAttackDamage = true;
    bool delayedTurnTillLater = false;
    bool previouslyDelayedTurnTillLater = false;
    bool canBeLevitated = true;
    // Replaces the run off the board when the character steps on an unlocked exit.
    engine::Ref<CustomExitBehaviour> customExitBehaviour;

    // Set-up on the spawn tile; subclasses run it first.
    virtual void Init(FieldElement* spawnFieldElement);
    virtual void InitAfterGrid() {}
    virtual void InspectCharacter() {}
    virtual float endPhaseDelayTime() const { return 0.1f; }
    virtual bool useChargeAttack() const { return false; }
    virtual bool IsHostile(CharacterStateControl* other) = 0;
    virtual std::optional<CharacterInfo> GetCharacterInfo() { return std::nullopt; }
    virtual bool SpecialCaseHandlingForKnockedBy(CharacterStateControl* hitByCharacter) { return false; }
    bool IsAGobbler() const;

    // Statistics.
    int GetStrength() const { return modSTR; }
    int GetAgility() const { return modAGL; }
    int GetVitality() const { return modVIT; }
    int GetWillpower() const { return modWILL; }
    int GetStat(CharacterStat stat) const;
    void ResetModStats();
    static int StatToBonus(int stat);
    float GetCharacterCriticalChance() const;
    float GetCriticalMultiplier() const;
    float GetCharacterPhyFXResistanceBonus() const;
    float GetCharacterMindFXResistanceBonus() const;

    // Health.
    int currMaxHealth() const { return maxHealth + maxHealthBonus + maxHealthIncrementBonus; }
    int currBonusMaxHealth() const { return maxHealthBonus + maxHealthIncrementBonus; }
    float currHealthNormalized() const;
    bool IsAlive() const { return currHealth > 0; }
    virtual void SetHealth(int newValue);
    virtual void ModifyHealth(int amount, bool displayDamageFX);
    void ModifyHealthBonus(int modBonusAmount);
    void ModifyHealthOverCharge(int amount);
    void ShowHealthUIInfo(int amount, const std::string& uiPrefex);
    // Raises the banner over this character (bannerEvents).
    void ShowBanner(const std::string& text, bool smallSize = false);
    // The text ShowHealthUIInfo shows; empty when no text is shown.
    std::string HealthUIInfoText(int amount, const std::string& uiPrefex) const;

    // Attack score; every assignment fires attackScoreChanged.
    int attackScore() const { return m_attackScore; }
    void SetAttackScore(int value);
    void ModifyAttackScore(int amount, bool respectWeaponMaxDamage);
    void UpdateCharacterAttackScore();
    int CalculateAttackStrength(int meleePoints, int rangedPoints, int heartPoints, int specialPoints,
                                int zerididPoints, int& baseAttack, int& bonusAttack,
                                bool& overchargeInEffect) const;
    int CalculateCurrentAttackStrength() const;
    // The bonus of the statistic the character's class attacks with (none but the four heroes have one).
    int AttackStatBonus() const;
    int CalculateCurrentAttackStrength(int& baseAttack, int& bonusAttack, bool& overchargeInEffect) const;

    // Display texts.
    std::string characterNameForDisplay() const;
    std::string characterPluralNameForDisplay() const;
    std::string characterRaceForDisplay() const;
    std::string characterProTip() const;

    // Avatar, weapon, tile.
    virtual void CreateCharacter();
    void PreloadCharacterModel();
    void DestroyCharacter();
    virtual void SetWeapon(Weapon* newWeapon);
    virtual void CreateWeapon();
    virtual void SetCharacterFieldElement(FieldElement* fieldElement);
    const std::vector<engine::Ref<FieldElement>>& GetMovementPath() const { return movementPath; }
    // Five slots (melee, ranged, heart, will, justice); any may be empty.
    std::vector<engine::Ref<SpecialPower>>& specialPowers();
    // The armed powers, in slot order: the ones the turn's routine hooks reach. A copy, since a hook may
    // change the slots.
    std::vector<engine::Ref<SpecialPower>> ActiveSpecialPowers();
    int autoPickupTilesRequired();

    // Actions and power display.
    void GiveBonusActionPoint();
    void RemoveBonusActionPoint();
    void EvaluatePowerDisplay();
    virtual void PowerDisplayOn();
    virtual void PowerDisplayOff();

    // ---- Turn: the entry points the turn loop calls (the full phases live with the turn logic) ----
    using OverwatchAction = LevelSession::OverwatchAction;
    // Ignored while a turn runs; the callback is invoked from the per-frame hook once the turn has ended.
    virtual void TakeTurn(std::function<void()> turnCompletedCallback);
    void Update() override;
    virtual void SpawnInit();
    void SpawnComplete();
    virtual void CheckForOverwatchAgainstTarget(CharacterStateControl* targetCharacter,
                                                std::vector<OverwatchAction>& actions);
    virtual void RequestEndTurn() { endTurnRequested = true; }
    virtual bool ActivateSpecialPower(SpecialPower* power);
    // The four phases of a turn; subclasses override or extend them.
    virtual engine::Routine StartPhaseCoroutine();
    virtual engine::Routine EvaluateTurnPhaseCoroutine();
    virtual engine::Routine MovementPhaseCoroutine();
    virtual engine::Routine EndPhaseCoroutine();
    virtual void RespawnCollectibles(float delay, std::function<void()> callback);
    // The whole turn: spawn, start phase, evaluate and movement passes, end phase.
    virtual engine::Routine TakeTurnCoroutine();
    void ExitLevelBeamOut();
    void ExitLevelMoveOffScreen(FieldElement* exitPoint);
    // Takes a granted action point back after that many of the character's turns (at once for 0 or less).
    void RemoveBonusActionPointAtEndTurn(int numberOfTurns);
    engine::Routine RemoveBonusActionPointAtEndTurnRoutine(int numberOfTurns);
    void ResetCharacterVision();
    // Killed or Exited: states a character never leaves.
    bool HasLeftBoard() const { return state == State::Killed || state == State::Exited; }
    engine::Routine GemReviveCharacterTurnBegins();

    // ---- Attack, damage and death ----
    virtual engine::Routine AttackActionCoroutine(engine::Ref<FieldElement> attackThisElement,
                                                  engine::Ref<CharacterView> attackThisCharacter);
    // Every source of damage goes through here; callers usually start it without waiting. Subclasses
    // override the options form (and bring the other in with a using-declaration).
    virtual engine::Routine ReceiveDamage(engine::Component* damageSource, engine::Vec3 positionOfEnemy,
                                          int damage, DamageOptions options);
    engine::Routine ReceiveDamage(engine::Component* damageSource, engine::Vec3 positionOfEnemy, int damage,
                                  std::string uiPrefex = "", bool rotateTowardsDamageDealer = true,
                                  bool useArmour = false, bool showUIInfo = true,
                                  bool showDamageAnimations = true,
                                  std::vector<PersistentEffectSetupData> optionalEffects = {},
                                  bool ignoreDifficultyAdjustment = false);
    virtual void KillCharacter(const KillOptions& options);
    void KillCharacter(engine::Component* killerIfKnown, engine::Vec3 a_positionOfKiller,
                       SpecialDeathType a_specialDeathType, bool informCharacterModel);
    virtual void KillImmediately(bool informLevelControl);
    bool TestForCriticalHit();
    engine::Routine ReceiveDamageAddPersistentEffectDelay(PersistentEffectSetupData data);
    void NotifyAttackerOfKill(CharacterStateControl* killedCharacter, engine::Component* damageSource);
    void GemReviveCharacter(CraftedGem* revivalGem);
    void PlayImpactSFXMelee();
    void PlayImpactSFXRanged();
    // True when a reflect effect or an armed power turns the projectile back.
    virtual bool CheckProjectileReflection(Projectile* whichProjectile);

    // ---- Attack strength from collected tiles: paths, the final attack value, the score during a turn and
    // when hit, and collecting a tile (CharacterStateControlAttack.cpp) ----
    // The reset the HUD's active-character panel shows: old score, new score, and the floor of the change.
    struct AttackResetNotice {
        int oldScore = 0;
        int newScore = 0;
        int floor = 0;
    };
    std::optional<AttackResetNotice> lastAttackReset;
    int CalculateSelectionAttackStrength(const std::vector<FieldElement*>& selection) const;
    static void CountSelectionTiles(const std::vector<FieldElement*>& selection, int& melee, int& ranged,
                                    int& heart, int& special, int& zeridid);
    static void CountSelectionTiles(const std::vector<FieldElement*>& selection, int upToThisIndex,
                                    int& melee, int& ranged, int& heart, int& special, int& zeridid);
    // The bonus part of the strength for every prefix of the path (what the path display draws).
    void CreateAttackBonusStrengthList(std::vector<int>& referenceList,
                                       const std::vector<FieldElement*>& selection,
                                       bool& overChargeInEffect) const;
    static bool selectionIsChargeAttack(const std::vector<FieldElement*>& selection);
    int CalculateFinalAttackValue(CharacterStateControl* againstThisCharacter);
    void CalculateSpecialPowerAttackAdjustments(CharacterStateControl* target, float& attackAddition,
                                                float& attackMultiplier);
    void CalculatePersistentEffectAttackAdjustments(float& attackAddition) const;
    void ResetRoundTileScores(bool alsoResetAttackScore, bool showResetFX);
    // Called with minus the damage taken.
    void ResetRoundTileScores(int modifyAttackScore);
    bool AttackScoreBuffed(int& byAmount) const;
    virtual engine::Routine PickupCollected(engine::Ref<Collectible> collectible);
    virtual void HealthCollected(Collectible* collectible);
    virtual void SpecialCollected(Collectible* collectible);
    virtual void MeleeCollected(Collectible* collectible);
    virtual void RangedCollected(Collectible* collectible);
    virtual void ZerididCollected(Collectible* collectible);
    virtual void JusticeCoinCollected();
    virtual bool ShouldSpawnJusticeTile(int numTilesTravelled);
    virtual void SpawnAllocatedJusticeTile() {}
    void ModifyBonusHealthPerTile(float amount) { bonusHealthPerTile += amount; }
    void SetBonusHealthPerTile(float amount) { bonusHealthPerTile = amount; }
    // ---- end of attack strength from collected tiles ----

protected:
    // The character as messages name it: its scene object's name, which is its template's name.
    std::string LogName() const;

private:
    int m_attackScore = 0;
    std::vector<engine::Ref<SpecialPower>> ownPowerSlots;  // used only without a SpecialPowerControl
};

}  // namespace game
