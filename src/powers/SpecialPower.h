// SpecialPower: the base of every special power, with the hooks a character's turn calls on active powers.
// Each power kind overrides the hooks it needs; the base answers "not involved" everywhere.
#pragma once

#include <functional>
#include <string>

#include "board/Enumerations.h"
#include "board/SpecialType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class CharacterStateControl;

class SpecialPower : public engine::Component {
public:
    using SpecialType = game::SpecialType;
    // One overwatch reaction: a routine carried out on the moving character.
    using OverwatchAction = std::function<engine::Routine(CharacterStateControl* movingCharacter)>;

    std::string powerID;
    int powerCost = 0;  // tiles of the power's colour
    int actionPointCost = 0;
    std::string uiIcon;  // sprite resource of the power button
    int goldCost = 0;
    float percentReadyToActivate = 0.0f;  // 0 when uncharged, 1 when fully charged
    // Read by the caster's avatar when the power is used: the standard effect and the power animation.
    bool playStandardActivateFX = true;
    bool playAnimationOnActivate = true;

    // Called once when the holder initialises its slots.
    virtual void Init(CharacterStateControl* owner);
    CharacterStateControl* owner() const { return ownerCharacter.get(); }

    virtual std::string GetPowerName();
    virtual std::string GetDescription();
    virtual std::string GetDamageString();
    virtual std::string GetRangeString();
    virtual std::string GetDurationString();
    virtual AttackEffectiveness GetEffectivenessOrganic();
    virtual AttackEffectiveness GetEffectivenessCyber();
    virtual AttackEffectiveness GetEffectivenessMutant();
    virtual SpecialType GetPowerType();
    static std::string GetPowerTypeText(SpecialType type);

    virtual bool IsActive();
    virtual bool IsReady();
    virtual bool ShouldShowPowerDisplay();

    virtual engine::Routine CharacterPowerActivated();
    virtual engine::Routine CharacterTurnBegins();
    virtual engine::Routine CharacterPointsCollected(CollectibleType type, int number);
    virtual engine::Routine CharacterMovementInit();
    virtual engine::Routine CharacterMovement();
    virtual engine::Routine CharacterMovementCompleted();
    virtual engine::Routine CharacterAttackInit(CharacterStateControl* targetCharacter);
    virtual engine::Routine CharacterAttackExecuted(CharacterStateControl* targetCharacter);
    virtual engine::Routine CharacterTurnEnds();
    virtual engine::Routine CharacterKilled(CharacterStateControl* killedCharacter);

    // The caller presets 0 and 1; an armed power changes them.
    virtual void CharacterAttackStrengthAdjustments(CharacterStateControl* attackThisCharacter,
                                                    float& attackAddition, float& attackMultiplier);
    virtual float GetDamageMultiplier(engine::Component* damageDealer, int damage, bool& hideDamageUI);
    virtual int GetAttackScoreModificationOnDamage(int damage);
    virtual std::string GetAttackUIPrefix(CharacterStateControl* targetCharacter);
    virtual bool ForceCriticalHit(CharacterStateControl* targetCharacter);
    virtual OverwatchAction CheckForOverwatchAction(CharacterStateControl* targetCharacter);

    virtual void Drain();

protected:
    engine::Ref<CharacterStateControl> ownerCharacter;
};

}  // namespace game
