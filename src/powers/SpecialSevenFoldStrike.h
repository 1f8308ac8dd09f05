// SpecialSevenFoldStrike: the owner blinks from foe to foe and strikes each once with its own weapon, the
// nearest first and the chosen target last, each blow harder than the one before; its model returns home
// and its tile never changes.
#pragma once

#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Math.h"
#include "powers/SpecialPowerSelectUnit.h"

namespace game {

class FieldElement;
class GameField;
class TriggerStandard;

class SpecialSevenFoldStrike : public SpecialPowerSelectUnit {
public:
    CharacterStat scaledByStat = CharacterStat::Undefined;  // template fields the blows do not read
    float maxDamageScalar = 2.0f, minDamageScalar = 0.25f;
    float delayBeforeAttackAnim = 0.4f;
    engine::Ref<TriggerStandard> teleportInFX, teleportOutFX;
    engine::Ref<engine::SceneObject> trail;  // follows the model while it blinks
    float originalWeaponImpactDelay = 0.0f;

    static constexpr float kStrikeImpactDelay = 0.1f;

    void Init(CharacterStateControl* owner) override;
    // Also some foe of the owner alive on the board.
    bool IsReady() override;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetDetailedDamageString() override;
    engine::Routine PowerAction() override;
    // Without picking or cost, for an enemy owner.
    engine::Routine EnemyDoPower(engine::Ref<CharacterStateControl> target);

    // The living foes of the owner in `candidates` that count the owner as a foe too, nearest model first,
    // then the target.
    static std::vector<CharacterStateControl*> OrderVictims(
        CharacterStateControl* owner, CharacterStateControl* target,
        const std::vector<engine::Ref<CharacterStateControl>>& candidates);
    // The blows from half the attack (rounded up) to all of it, rising evenly; one victim takes it all.
    static std::vector<int> BlowDamages(int highest, size_t victims);
    // The tiles of the 3 x 3 square round the victim's tile with a collectible and no pickup on them.
    static std::vector<FieldElement*> LandingTiles(const GameField& board, const FieldElement& victimTile);

    bool isStriking() const { return striking; }

private:
    bool striking = false;
    engine::Routine MoveModelTo(engine::Ref<CharacterStateControl> owner, engine::Vec3 from, engine::Vec3 to);
    void PlayTeleport(engine::Vec3 from, engine::Vec3 to);
};

}  // namespace game
