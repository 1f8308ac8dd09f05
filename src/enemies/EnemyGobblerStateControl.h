// EnemyGobblerStateControl and EnemyGobblerTutorialStateControl: the gobbler bites a hostile beside it (the
// diagonals too) and otherwise spits at the closest one in range, attacking before its walk when it can and
// after it otherwise; template variants bite only, spit only, go for pot plants only or, the toxic one, turn
// on nearly everyone. The tutorial gobbler walks a named guided path and then bites whoever stands on a
// tagged tile.
#pragma once

#include <string>

#include "characters/EnemyStateControl.h"
#include "engine/content/Enum.h"

namespace game {

class EnemyGobblerStateControl : public EnemyStateControl {
public:
    engine::Ref<Weapon> weaponMelee;
    engine::Ref<Weapon> weaponRanged;
    bool onlyInterestedInPlants = false;
    int bonusBeaterRangeLimit = 0;
    bool canDoMeleeAttack = true;
    bool canDoRangedAttack = true;
    bool initialLimitMovementRange = false;
    int initialMovementRangeLimit = 0;

    bool usingMeleeWeapon() const { return weapon && weapon == weaponMelee; }

    void Init(FieldElement* spawnFieldElement) override;
    void CreateWeapon() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    bool IsHostile(CharacterStateControl* other) override;
    // The first hostile on the square of radius 1 around the gobbler, in the board's tile order.
    CharacterStateControl* HostileNextToMe();
    static bool IsRoachBeaterOnField();

protected:
    engine::Routine Bite(engine::Ref<CharacterStateControl> target);
    engine::Routine Spit(engine::Ref<CharacterStateControl> target);
    // The bite of a hostile beside it, else the spit at the closest one in range.
    engine::Routine BiteOrSpit();
    CharacterStateControl* ClosestHostileInWeaponRange();
};

namespace gobbler_detail {
VQZ_ENUM(TutorialEnemyPhase, GetIntoPosition = 0, AttackTarget = 1)
}

class EnemyGobblerTutorialStateControl : public EnemyGobblerStateControl {
public:
    using TutorialEnemyPhase = gobbler_detail::TutorialEnemyPhase;
    // Seconds a turn waits for the tutorial to name the path before it gives up on it for the turn.
    static constexpr float kPathWaitSeconds = 10.0f;

    std::string initialPathName;
    std::string targetTagName;
    bool forceExplosiveDeath = false;
    TutorialEnemyPhase tutorialEnemyPhase = TutorialEnemyPhase::GetIntoPosition;

    void CreateWeapon() override;
    engine::Routine EvaluateTurnPhaseCoroutine() override;
    using EnemyGobblerStateControl::KillCharacter;
    void KillCharacter(const KillOptions& options) override;
};

}  // namespace game
