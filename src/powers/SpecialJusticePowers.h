// The justice powers, the fifth power of a hero, charged by justice coins: blades of justice and the
// orbital strike strike every hostile character, the wormhole swallows those the blow would kill and lifts
// and hurts the rest, and surge cleanses, strengthens and charges every hero.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "powers/SpecialPower.h"

namespace game {

class CharacterView;
class TriggerPool;
class TriggerStandard;

// The common opening: the targets, the sound, the dimmed world, the symbol. Nothing is paid without a
// target: the charge of justice coins is too dear to spend on an empty board.
class SpecialJusticePower : public SpecialPower {
public:
    float delayAfterJusticeSymbol = 2.0f;
    engine::Color worldTintColor = engine::Color{0.35f, 0.3f, 0.55f, 1.0f};
    float worldTintTime = 0.5f;
    float worldTintResetTime = 0.5f;

    SpecialJusticePower() { powerType = SpecialType::Justice; }
    std::string GetRangeString() override;
    // Every character hostile to the owner, barriers and the beater left out, in turn order.
    std::vector<CharacterStateControl*> HostileTargets() const;
    static bool OnEasy();

protected:
    // Targets gathered, paid, sound, dimming, symbol; false when there was no target (nothing paid).
    engine::Routine Opening(std::vector<engine::Ref<CharacterStateControl>> targets, bool& go);
    // How the scene dims: the whole interface, the vision area only, or vision and HUD panel.
    enum class Dim { Interface, Vision, VisionAndHud };
    virtual Dim DimStyle() const { return Dim::Vision; }
    virtual bool LockTint() const { return false; }
    std::string DamageText(int damage) const;
    // Blades and orbital strike: each target from the last to the first, skipped once it is no longer
    // hostile, the immune banner and 0.75 s for the immune, else the strike, its hit, its sound and the
    // pause.
    engine::Routine StrikeFromLastToFirst(std::vector<engine::Ref<CharacterStateControl>> targets, int damage,
                                          engine::Ref<TriggerPool> pool, std::string sound,
                                          bool soundAtStrike, float pause);
};

class SpecialBladesOfJustice : public SpecialJusticePower {
public:
    int damageIfNormal = 50;
    int damageIfEasy = 100;
    engine::Ref<TriggerPool> laserStrikeFXPool;

    int GetDamage() const { return OnEasy() ? damageIfEasy : damageIfNormal; }
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    engine::Routine CharacterPowerActivated() override;

protected:
    Dim DimStyle() const override { return Dim::Interface; }
};

class SpecialOrbitalStrike : public SpecialJusticePower {
public:
    int damageNormal = 50;
    int damageIfEasy = 100;
    engine::Ref<TriggerPool> laserStrikeFXPool;

    int GetDamage() const { return OnEasy() ? damageIfEasy : damageNormal; }
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    engine::Routine CharacterPowerActivated() override;
};

class SpecialWormHole : public SpecialJusticePower {
public:
    int damageIfNormal = 100;
    int damageIfEasy = 150;
    engine::Ref<TriggerStandard> wormHoleFX, wormHoleEatPlayerFX, landFX;
    std::string wormholeFirstTimeConvo;
    std::string wormholeFirstTimeConvo2;

    int GetDamage() const { return OnEasy() ? damageIfEasy : damageIfNormal; }
    // Whether the blow swallows the target: it would die, and no health floor holds it.
    static bool Swallows(const CharacterStateControl* target, int damage);
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetRangeString() override;
    std::string GetDurationString() override;
    engine::Routine CharacterPowerActivated() override;
    engine::Routine LevitateCharacter(engine::Ref<CharacterView> character);
    engine::Routine MoveToWormHole(engine::Ref<CharacterView> character);

protected:
    Dim DimStyle() const override { return Dim::VisionAndHud; }
    bool LockTint() const override { return true; }

private:
    static bool UsedBefore();
    engine::Routine PlayConversation(std::string conversation);
};

class SpecialSurge : public SpecialJusticePower {
public:
    engine::Ref<TriggerPool> surgeFXPool;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    engine::Routine CharacterPowerActivated() override;
};

}  // namespace game
