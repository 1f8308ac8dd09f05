// PersistentStateControl: the holder of a character's status effects, one slot per effect type. It is the
// only way effects are put on a character (outsider poison rule, shield rule, resistance roll, temporary
// immunities), answers what the effects allow, passes the character's moments on to each effect in type
// order, removes effects, and feeds the status icons and texts.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/PersistentEffectType.h"
#include "characters/CharacterStateControl.h"
#include "combat/PersistentTargetedEffectData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class PersistentTargetedEffect;

class PersistentStateControl : public engine::Component {
public:
    using PersistentEffectType = game::PersistentEffectType;
    struct TemporaryImmunity {
        PersistentEffectType type;
        int rounds;  // remaining owner turn ends
        TemporaryImmunity(PersistentEffectType a_type, int a_rounds) : type(a_type), rounds(a_rounds) {}
    };
    using EffectMap = std::map<PersistentEffectType, engine::Ref<PersistentTargetedEffect>>;

    static constexpr const char* kEffectFolder = "Prefabs/Effects/";

    std::vector<PersistentEffectType> persistentEffectTypes;  // every type, ascending: the walk order
    int currentIndexTypeForUISprite = 0;
    engine::Ref<PersistentTargetedEffect> currentEffectForInfo;
    int currEffectIconForInfoIndex = 0;
    std::string currEffectIconForInfoSprite;
    float stunnedResistance = 0, sleepResistance = 0, terrorResistance = 0, blindResitance = 0,
          bleedResistance = 0, poisonResistance = 0, fireResistance = 0, cursedResistance = 0,
          virusResistance = 0, timeBombResistance = 0, weakenResistance = 0, shakenResistance = 0,
          explodeResistance = 0;
    bool immuneActionDrain = false;
    engine::Ref<CharacterStateControl> characterStateControl;
    CharacterStateControl::CharacterEvent effectRemovedEvents;
    std::vector<TemporaryImmunity> temporaryImmunity;
    EffectMap persistentEffects;

    // ---- Set-up and lookups.
    void Init(CharacterStateControl* owner);
    bool isInitialised() const { return characterStateControl.get() != nullptr; }
    const EffectMap& GetPersistentEffects() const { return persistentEffects; }
    PersistentTargetedEffect* GetEffect(PersistentEffectType type) const;
    bool HasEffect(PersistentEffectType type) const;
    int PersistentEffectCount() const;
    std::vector<PersistentTargetedEffect*> GetEffectsAsList() const;
    static bool isPhysicalEffect(PersistentEffectType type);
    static bool isMindEffect(PersistentEffectType type);
    static bool isNegativeEffect(PersistentEffectType type);

    // ---- Adding. Each returns whether the effect landed.
    bool AddEffectToCharacter(PersistentEffectType type, bool showUIStatus);
    bool AddEffectToCharacter(PersistentEffectType type, int customDuration, bool showUIStatus);
    bool AddEffectToCharacter(PersistentEffectType type, int customDuration,
                              std::shared_ptr<PersistentTargetedEffectData> customDataObj, bool showUIStatus);
    bool TryAddEffectToCharacter(PersistentEffectType type, bool showUIStatus, bool useCustomDuration,
                                 int customDurationValue,
                                 std::shared_ptr<PersistentTargetedEffectData> customDataObject);
    // True when the effect lands; one uniform draw for the types that roll at all.
    bool RollForResistEffect(PersistentEffectType type, bool& immune);
    float ApplyResistBonus(PersistentEffectType type, float baseResistance) const;
    bool HasTemporaryImmunity(PersistentEffectType type) const;
    // The type's template path; empty, with an error, for Undefined and values outside the enumeration.
    static std::string EffectResource(PersistentEffectType type);
    static std::string EffectResistFeedbackString(PersistentEffectType type, bool immune);

    // ---- Durations and immunities.
    void ReplaceEffectDuration(PersistentEffectType type, int newDuration);
    void ExtendEffectDuration(PersistentEffectType type, int durationExtend);
    void AddTemporaryImmunity(PersistentEffectType type, int rounds);
    // The owner's turn end: every immunity loses a round; the last round removes it.
    void CharacterTurnEnd();
    // An open-ended shield is used up by the first hit or reflected shot.
    void CheckReflectionEffectsForExpired();
    void CheckInvulnerableEffectsForExpired();
    bool HasReflectOrShield() const;

    // ---- What the effects allow.
    bool CanMove() const;
    bool CanAttack() const;
    bool CanUsePower() const;
    bool CanCollectTiles() const;
    bool GiveAutoCrit() const;
    float GetExtraCriticalChance() const;
    float GetAttackDamageModifier() const;
    void TargetAttackStrengthAdjustments(CharacterStateControl* character, float& attackAddition) const;

    // ---- Removing.
    void RemoveEffect(PersistentEffectType type);
    // Empties the effect's slot while it still holds that effect, then tells effectRemovedEvents.
    void RemoveEffectFromList(PersistentTargetedEffect* effect);
    void RemoveAllStatusEffects(const std::vector<PersistentEffectType>& exceptions = {});
    void RemoveNegativeMentalEffects();
    void RemoveNegativeEffects();

    // ---- The owner's moments, passed on in type order; each effect's routine is awaited before the next.
    engine::Routine TargetTurnBegins(CharacterStateControl* character);
    engine::Routine TargetTurnEnds(CharacterStateControl* character);
    engine::Routine TargetAttackInit(CharacterStateControl* character, CharacterStateControl* attackTarget);
    engine::Routine TargetAttackExecuted(CharacterStateControl* character,
                                         CharacterStateControl* attackTarget);
    engine::Routine TargetPointsCollected(CharacterStateControl* character, CollectibleType type, int number);
    // These start every effect's routine at once and return.
    void TargetDamaged(CharacterStateControl* character);
    void TargetKilled(CharacterStateControl* character);

    // ---- Interface texts and icons.
    static std::string GetTemporaryImmunityName(const TemporaryImmunity& immunity);
    static std::string GetTemporaryImmunityFlavourText(const TemporaryImmunity& immunity);
    static int GetTemporaryImmunityDuration(const TemporaryImmunity& immunity) { return immunity.rounds; }
    // The icon of a temporary immunity to a type.
    static std::string ImmunityIcon(PersistentEffectType type);
    int GetNumEffectIconsToShow() const;
    const std::string& GetNextEffectSpriteForUI();
    const std::string& GetCurrEffectSpriteForUI() const { return currEffectIconForInfoSprite; }
    std::string GetUIStringOfEffectsPreventingAttacks() const;

private:
    enum class Moment { TurnBegins, TurnEnds, AttackInit, AttackExecuted, PointsCollected };
    engine::Routine RunInTypeOrder(Moment moment, engine::Ref<CharacterStateControl> character,
                                   engine::Ref<CharacterStateControl> attackTarget, CollectibleType type,
                                   int number);
    float BaseResistance(PersistentEffectType type) const;
    void ShowOverOwner(const std::string& text) const;
    bool AnyLiveEffect(bool PersistentTargetedEffect::*flag) const;
};

}  // namespace game
