// GhostHammerStateControl: the ghost hammer's turn: walk toward the middle of the board once, turn to the
// centre and set the mortar up, aim at the nearest hostile's tile (the far side of its square when it stands
// next to the hammer), and in later turns fire there when a hostile is still in that square, else re-aim.
#pragma once

#include "characters/EnemyStateControl.h"
#include "engine/content/Enum.h"

namespace game {

class MortarStatic;

namespace hammer_detail {
VQZ_ENUM(HammerTurnPhase, FindPosition = 0, SetupGun = 1, AimGun = 2, ShootGun = 3)
}

class GhostHammerStateControl : public EnemyStateControl {
public:
    using HammerTurnPhase = hammer_detail::HammerTurnPhase;

    engine::Ref<FieldElement> targetFieldElement;
    HammerTurnPhase hammerTurnPhase = HammerTurnPhase::FindPosition;

    bool hasSetupGun() const {
        return hammerTurnPhase != HammerTurnPhase::FindPosition &&
               hammerTurnPhase != HammerTurnPhase::SetupGun;
    }

    void Init(FieldElement* spawnFieldElement) override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    // A knock-back moved the hammer: aim again instead of firing at the old tile.
    void ResetToAimPhase();
    void CreateMovementPathToCenter();
    bool NextToHostile();
    void SetTarget();
    engine::Routine AimGun();
    engine::Routine ShootGun();

    // Shells fired in this level.
    int shotsFired() const { return mortarShotsFired; }

private:
    int mortarShotsFired = 0;
    MortarStatic* Mortar();
    // The first hostile, rows from the lowest, on the 3 × 3 square around the target tile.
    CharacterStateControl* HostileAroundTarget();
};

}  // namespace game
