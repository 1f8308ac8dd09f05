// The line powers that act once a direction is taken: the assault path repaints a line as melee tiles,
// the piercing gaze and the piercing shot strike through a line, the ground punch strikes both ways and the
// seismic blast strikes a band of lines beyond the caster; impose order asks for an orientation and
// repaints the whole board in stripes. The choice itself is SpecialLinePower's.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "powers/SpecialLinePowers.h"

namespace game {

class TriggerPool;
class TriggerStandard;

// Each collectible of the chosen row or column becomes a melee tile, 0.1 s apart.
class SpecialAssaultPath : public SpecialLinePower {
public:
    static constexpr float kTimeBetweenTiles = 0.1f;
    engine::Ref<TriggerStandard> waveBladeTrigger;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetRangeString() override;
    engine::Routine CharacterPowerActivated() override;
    void ActivateParticleEffect();
};

// The line powers whose damage is a statistic of the caster times a factor per race, and the opening they
// share: the choice, the payment and the line of tiles.
class SpecialRaceLinePower : public SpecialLinePower {
public:
    CharacterStat scaledByStat = CharacterStat::Strength;
    float damageScaleOrganic = 1.0f, damageScaleCyber = 1.0f, damageScaleMutant = 1.0f,
          damageScaleObstacle = 1.0f;

    int GetDamage(CharacterRace race) const;
    // "<Organic>", "<Cyber>" and "<Mutant>" filled in; the plain damage text without an owner.
    std::string GetDetailedDamageString() override;

protected:
    // The choice; on a direction the cost is paid and the line from the owner kept. `go` is false when the
    // choice was cancelled or the line is empty (the choice is then already ended).
    engine::Routine ChooseAndPay(DirectionSet directions, CancelTest test, bool& go);
};

// A beam down a row or column: every living enemy on it is hit in turn (agility by race), players duck.
class SpecialPiercingGaze : public SpecialRaceLinePower {
public:
    engine::Ref<TriggerStandard> waveBladeTrigger;
    float eyeSpacing = 0.18f;

    SpecialPiercingGaze();
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetRangeString() override;
    engine::Routine CharacterPowerActivated() override;
    void ActivateParticleEffect();
    // Holds the beam at the eyes while the power runs.
    void Update() override;

private:
    engine::Ref<CharacterStateControl> currEnemy;
};

// One shot of the owner's ranged weapon at every hostile unit along a line, in one frame; a barrier
// stronger than the obstacle damage stops the rest.
// Obstacles take the bare statistic: its obstacle factor stays 1.
class SpecialPiercingShot : public SpecialRaceLinePower {
public:
    engine::Ref<TriggerStandard> visualFX;

    using SpecialLinePower::IsDirectionValid;
    bool IsDirectionValid(ArrowDirection dir, int charRow, int charCol) const;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetRangeString() override;
    engine::Routine CharacterPowerActivated() override;
    void ActivateParticleEffect();
    // The characters shot by the last use, in line order.
    const std::vector<engine::Ref<CharacterStateControl>>& LastTargets() const { return lastTargets; }

private:
    std::vector<engine::Ref<CharacterStateControl>> lastTargets;
};

// The shock runs both ways along the chosen line; each side ends at its first barrier.
class SpecialGroundPunch : public SpecialRaceLinePower {
public:
    engine::Ref<TriggerStandard> waveBladeTrigger;

    SpecialGroundPunch();
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetRangeString() override;
    engine::Routine CharacterPowerActivated() override;
    void ActivateParticleEffect();

private:
    void StrikeLine(const std::vector<FieldElement*>& line);
};

// The shock strikes every line beyond the caster's row (or column) in the chosen direction.
class SpecialSeismicBlast : public SpecialRaceLinePower {
public:
    engine::Ref<TriggerPool> seismicBlastFX;

    SpecialSeismicBlast();
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetRangeString() override;
    engine::Routine CharacterPowerActivated() override;
    // The band of lines for a direction from a tile: one line per tile of the cross line through it.
    static std::vector<std::vector<FieldElement*>> BandOfLines(ArrowDirection dir, int row, int col);
};

// Vertical or horizontal stripes of the four colours, in an order drawn once per use.
class SpecialImposeOrder : public SpecialLinePower {
public:
    static constexpr float TIME_BETWEEN_CHANGES = 0.05f;

    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetRangeString() override;
    engine::Routine CharacterPowerActivated() override;
    // The four colours of the last use, stripe 0 first.
    const std::vector<CollectibleType>& LastColours() const { return colours; }

private:
    std::vector<CollectibleType> colours;
};

}  // namespace game
