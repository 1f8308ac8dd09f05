// GhostLieutenantStateControl and GhostThugStateControl: the ghost lieutenant strikes adjacent hostiles with
// its melee weapon and shoots the rest, and orders a concentrated volley of its thugs when at least two of
// them each have a hostile in range; the ghost thug is a ranged ghost that heals itself once when badly hurt.
#pragma once

#include "characters/EnemyStateControl.h"
#include "enemies/RegeneratingEnemyStateControl.h"

namespace game {

class TriggerStandard;
class GhostThugStateControl;

class GhostLieutenantStateControl : public EnemyStateControl {
public:
    static constexpr int turnsBeforeSpecial = 3;

    engine::Ref<TriggerStandard> specialFX;
    int turnsBeforeSpecialCounter = 0;
    engine::Ref<Weapon> weaponMelee;
    engine::Ref<Weapon> weaponRanged;

    bool usingMeleeWeapon() const { return weapon && weapon == weaponMelee; }

    void CreateWeapon() override;
    engine::Routine StartPhaseCoroutine() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    using EnemyStateControl::KillCharacter;
    void KillCharacter(const KillOptions& options) override;
    void CreateCharacter() override;
    bool CheckAndActivateSpecial();
    engine::Routine SpecialPowerRoutine();
    engine::Routine GetThugToAttackTarget(engine::Ref<GhostThugStateControl> thug,
                                          engine::Ref<CharacterView> attackThisCharacter);

private:
    static std::vector<GhostThugStateControl*> Thugs();
    CharacterStateControl* AdjacentHostile();
    engine::Routine MeleeStrike(engine::Ref<CharacterStateControl> target, bool rotationMax);
};

class GhostThugStateControl : public RegeneratingEnemyStateControl {};

}  // namespace game
