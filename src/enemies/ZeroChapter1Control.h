// ZeroChapter1Control: Zero at his first encounter, a lieutenant of the jackals with a knock-back blast
// against an adjacent player, a berserk charge along a player's row or column and the war cry, each on its
// own timer; at his health floor he queues his story exit once, which takes him off the board.
#pragma once

#include <string>

#include "enemies/BossPattern.h"
#include "enemies/JackalLieutenantStateControl.h"

namespace game {

class LevelActivityZeroKilled;
class SpecialBeserkCharge;
class SpecialKnockbackBlast;

class ZeroChapter1Control : public JackalLieutenantStateControl, public DespawningBoss {
public:
    using ArrowDirection = game_field_arrow_detail::ArrowDirection;

    engine::Ref<LevelActivityZeroKilled> activityWhenKilled;
    std::string knockbackBlastPath;
    std::string beserkChargePath;
    int initialTurnsBeforeKnockback = 3, subsequentTurnsBeforeKnockback = 5, turnsBeforeKnockback = 0;
    int initialTurnsBeforeCharge = 2, subsequentTurnsBeforeCharge = 3, turnsBeforeCharge = 0;
    engine::Ref<SpecialKnockbackBlast> knockbackBlast;
    engine::Ref<SpecialBeserkCharge> beserkCharge;
    bool activitiesTriggered = false;

    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine StartPhaseCoroutine() override;
    void OnReachedMinimumHealth() override;
    engine::Routine DoSpecialPowers() override;
    engine::Routine KnockbackBlast();
    engine::Routine BeserkCharge(ArrowDirection direction);
    bool WaitsForDespawn() const override { return activitiesTriggered && state != State::Killed; }
    engine::Routine Despawn() override;
};

}  // namespace game
