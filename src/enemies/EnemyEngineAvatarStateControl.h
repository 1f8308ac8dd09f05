// EnemyEngineAvatarStateControl: the engine's machine guardian. On patrol it only moves; in attack mode it
// moves, then spins and fires a beam along both lines of a cross through its tile, straight or diagonal,
// sparing its own kind, logic gates and malware spikes and stopped by a barrier. Every beam it survives
// doubles the next one's damage along its table. Level scripting switches the mode (a level whose avatars
// arrive passive puts each on patrol as it spawns).
#pragma once

#include <vector>

#include "characters/EnemyStateControl.h"
#include "enemies/BossBeam.h"

namespace game {

class TriggerStandard;

class EnemyEngineAvatarStateControl : public EnemyStateControl {
public:
    static constexpr float kAlertWait = 1.5f;
    static constexpr float kCaptionWait = 1.0f;
    static constexpr float kAfterBeamWait = 0.75f;
    static constexpr float kBeamHoldSeconds = 1.0f;
    static constexpr float kAmplifyWait = 0.5f;

    engine::Ref<TriggerStandard> deathFX;
    bool isInAttackMode = true;
    int currentWeaponLevel = 0;
    std::vector<int> damageLevels{4, 8, 16, 32, 64, 128, 1024};

    engine::Routine EvaluateTurnPhaseCoroutine() override;
    void CreateMovementPath() override;
    using EnemyStateControl::KillCharacter;
    void KillCharacter(const KillOptions& options) override;

    void SetPatrolMode() { isInAttackMode = false; }
    // Into attack mode, with the alert caption shortly after.
    void SetAttackMode();
    // The beam's damage at the current weapon level; the table's last entry beyond it.
    int GetDamage() const;
    engine::Routine RangedAttack();
    // A draw of 1 to 9: the beam goes straight on 1 to 5, diagonally otherwise.
    static bool OrthogonalDraw(int draw) { return draw < 6; }
    engine::Routine DamageEnemies(bool ortho);
    engine::Routine AmplifyDamage();

    // The tiles of the cross and whom a beam along them strikes, in order.
    std::vector<FieldElement*> BeamTiles(bool ortho) const;
    void BeamTargetsInto(const std::vector<FieldElement*>& tiles,
                         std::vector<CharacterStateControl*>& out) const;
    boss_beam::BeamRules BeamRules() const;

    // Whether the last beam went straight (test reads it).
    bool lastBeamOrtho = true;

private:
    engine::Routine AlertCombatModeRoutine();
    engine::Routine Spin(float yawTurn, bool fireOnTheWay);
    void FireWeapon();
};

}  // namespace game
