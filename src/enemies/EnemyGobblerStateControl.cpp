// EnemyGobblerStateControl and EnemyGobblerTutorialStateControl: weapon choice, hostility, the turn's bite or
// spit around its walk, the beater's longer walk, and the tutorial gobbler's guided walk and bite.
#include "enemies/EnemyGobblerStateControl.h"

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "combat/Weapon.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyPathFinder.h"
#include "enemies/PotPlantStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "scripting/TutorialControl.h"

namespace game {

using namespace enemy_kinds;

// Gives gobblers their weapons, their choice of foes and a turn that attacks around a single walk.
// Init records the path finder's limits, which each turn's walk is then built on.
// EvaluateTurnPhaseCoroutine calls BiteOrSpit before the walk and again after it, and that picks
// Bite or Spit by whether a hostile stands beside the gobbler. The two attacks swap the weapon in
// hand, so CreateWeapon must have set up both. The tutorial gobbler replaces this turn with a
// named path followed by an attack on whoever stands on a tagged tile.
void EnemyGobblerStateControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    if (EnemyPathFinder* finder = enemyPathFinder.get()) {
        // Recorded once, so the beater bonus is added to the original limit every time and does
        // not pile up from turn to turn.
        initialLimitMovementRange = finder->limitRange;
        initialMovementRangeLimit = finder->rangeLimit;
    }
}

void EnemyGobblerStateControl::CreateWeapon() {
    if (!weaponMelee && !weaponRanged) {
        EnemyStateControl::CreateWeapon();
        return;
    }
    // A melee-only gobbler starts with the melee weapon and the others with the ranged one. If the
    // preferred weapon is missing, the line below takes whichever exists.
    Weapon* chosen =
        characterType == CharacterType::Gobbler_MeleeOnly ? weaponMelee.get() : weaponRanged.get();
    if (!chosen) chosen = weaponMelee ? weaponMelee.get() : weaponRanged.get();
    SetWeapon(chosen);
    // Both are initialised whichever was chosen, because Bite and Spit change between them in the
    // middle of a turn.
    if (weaponMelee) weaponMelee->Init(this);
    if (weaponRanged) weaponRanged->Init(this);
    if (characterVision && weaponRanged) {
        // The view distance comes from the ranged weapon even when the melee one is in hand, since
        // ClosestHostileInWeaponRange searches through the vision and does not ask the weapon.
        characterVision->lockedViewDistance = weaponRanged->weaponRange;
        characterVision->lockViewDistance = true;
        characterVision->ResetViewDistance();
    }
    UpdateCharacterAttackScore();
}

bool EnemyGobblerStateControl::IsHostile(CharacterStateControl* other) {
    if (!other) return false;
    // This comes before every other rule, so a toxic gobbler with the flag set also cares for
    // nothing but plants.
    if (onlyInterestedInPlants) return dynamic_cast<PotPlantStateControl*>(other) != nullptr;
    if (characterType == CharacterType::Gobbler_Toxic) {
        // A toxic gobbler is hostile to everyone but itself. The types listed here are the
        // exception and fall back on the ordinary rules.
        switch (other->characterType) {
            case CharacterType::ZerididBox:
            case CharacterType::JusticeCrate:
            case CharacterType::GemCrate:
            case CharacterType::Gobbler_Toxic:
                return EnemyStateControl::IsHostile(other);
            default:
                return other != this;
        }
    }
    return EnemyStateControl::IsHostile(other);
}

CharacterStateControl* EnemyGobblerStateControl::HostileNextToMe() {
    GameField* board = GameField::instance();
    if (!board || !characterFieldElement) return nullptr;
    // Returns the first match in the order of the grid, not the weakest or the nearest to its
    // facing. Its own character is skipped explicitly.
    for (FieldElement* tile : board->GetCustomGridAsList(characterFieldElement.get(), 1))
        if (CharacterStateControl* c = tile->GetCharacterStateControl(); c && c != this && IsHostile(c))
            return c;
    return nullptr;
}

bool EnemyGobblerStateControl::IsRoachBeaterOnField() {
    // Being in the turn list is enough; whether the beater is alive is not tested.
    for (CharacterStateControl* c : TurnList())
        if (c && c->characterType == CharacterType::Beater) return true;
    return false;
}

CharacterStateControl* EnemyGobblerStateControl::ClosestHostileInWeaponRange() {
    return characterVision ? characterVision->ClosestHostileInRange() : nullptr;
}

engine::Routine EnemyGobblerStateControl::Bite(engine::Ref<CharacterStateControl> target) {
    engine::Ref<EnemyGobblerStateControl> self(this);
    if (weaponMelee) SetWeapon(weaponMelee.get());
    if (target) co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
    if (!self) co_return;
    // The ranged weapon is the one held between attacks, so it goes back in hand even when the
    // target was gone and no bite took place. Spit therefore has nothing to restore.
    if (canDoRangedAttack && weaponRanged) SetWeapon(weaponRanged.get());
}

engine::Routine EnemyGobblerStateControl::Spit(engine::Ref<CharacterStateControl> target) {
    if (weaponRanged) SetWeapon(weaponRanged.get());
    if (target) co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
}

// Makes one attack at most. A gobbler with canDoMeleeAttack off and a hostile beside it takes
// neither branch and does nothing.
engine::Routine EnemyGobblerStateControl::BiteOrSpit() {
    // A hostile beside it that it may not bite still keeps it from spitting.
    engine::Ref<CharacterStateControl> beside = HostileNextToMe();
    if (canDoMeleeAttack && MayAttack(this) && beside) {
        co_await Bite(beside);
    } else if (canDoRangedAttack && MayAttack(this) && !beside) {
        if (engine::Ref<CharacterStateControl> target = ClosestHostileInWeaponRange()) co_await Spit(target);
    }
}

engine::Routine EnemyGobblerStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<EnemyGobblerStateControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    // Taken before the attack, which may change the count. The test after the walk uses this same
    // value, so a single pass cannot attack twice.
    const bool firstPass = numActionsRemainThisTurn == numActionsAllowedPerTurn;
    if (firstPass) {
        co_await BiteOrSpit();
        if (!self) co_return;
    }
    if (!evaluatedMovement) {
        evaluatedMovement = true;
        // Written afresh for each walk: a limit of 4 with a bonus of 3 gives 7 while a beater is
        // listed and 4 again once it is gone. A finder that had no range limit at Init is left
        // alone.
        if (initialLimitMovementRange && enemyPathFinder)
            enemyPathFinder->rangeLimit =
                initialMovementRangeLimit + (IsRoachBeaterOnField() ? bonusBeaterRangeLimit : 0);
        CreateMovementPath();
        co_return;
    }
    if (!firstPass) {
        co_await BiteOrSpit();
        if (!self) co_return;
    }
    // After the second attack whatever actions remain are dropped, and the next pass ends the
    // turn.
    numActionsRemainThisTurn = 0;
}

// ---------------------------------------------------------------------------------------------------

void EnemyGobblerTutorialStateControl::CreateWeapon() {
    // weaponRanged plays no part here. Without a melee weapon this goes straight to
    // EnemyStateControl and passes over the gobbler's own choice.
    if (!weaponMelee) {
        EnemyStateControl::CreateWeapon();
        return;
    }
    SetWeapon(weaponMelee.get());
    weaponMelee->Init(this);
}

engine::Routine EnemyGobblerTutorialStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<EnemyGobblerTutorialStateControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    if (tutorialEnemyPhase == TutorialEnemyPhase::GetIntoPosition) {
        // The tutorial names its paths when its own set-up has run; a path it never names must not hold the
        // enemy turn for ever.
        const double giveUpAt = engine::Time::unscaledTime() + kPathWaitSeconds;
        const TutorialPathRegistry::PathTiles* path = nullptr;
        for (;;) {
            // Looked up again each frame, because the tutorial itself may not exist yet when the
            // turn begins.
            if (TutorialControl* tutorial = TutorialControl::instance())
                path = tutorial->GetTutorialPath(initialPathName);
            if (path || engine::Time::unscaledTime() >= giveUpAt) break;
            co_await engine::NextFrame{};
            if (!self) co_return;
        }
        if (!path) {
            engine::Log::Warning(
                "{}: the tutorial names no path '{}' after {} s; the gobbler stays put this turn.",
                gameObject()->name, initialPathName, kPathWaitSeconds);
            // The phase is left as it was, so the next turn looks for the path again.
            numActionsRemainThisTurn = 0;
            co_return;
        }
        movementPath.clear();
        // The tile it already stands on is dropped only from the front of the path. Standing on A,
        // a path A, B, A, C becomes B, A, C, so a later return to A is kept.
        for (const auto& tile : *path)
            if (tile && !(movementPath.empty() && tile == characterFieldElement))
                movementPath.push_back(tile);
        tutorialEnemyPhase = TutorialEnemyPhase::AttackTarget;
        co_return;
    }
    GameField* board = GameField::instance();
    FieldElement* tagged = board ? board->FindFieldElementWithTag(targetTagName, false) : nullptr;
    // Whoever stands on the tagged tile is attacked, with no test of hostility or distance. An
    // empty or missing tile just uses up the turn. The phase does not change, so later turns
    // attack the same tile.
    if (engine::Ref<CharacterStateControl> victim = tagged ? tagged->GetCharacterStateControl() : nullptr) {
        co_await AttackActionCoroutine(victim->characterFieldElement, victim->characterModelRef);
        if (!self) co_return;
    }
    numActionsRemainThisTurn = 0;
}

void EnemyGobblerTutorialStateControl::KillCharacter(const KillOptions& options) {
    KillOptions kill = options;
    // Overrides the caller's death type only when the flag is set; otherwise the caller's choice
    // stands.
    if (forceExplosiveDeath) kill.specialDeathType = SpecialDeathType::Explosive;
    EnemyStateControl::KillCharacter(kill);
}

VQZ_COMPONENT(EnemyGobblerStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, weaponMelee, weaponRanged, onlyInterestedInPlants, bonusBeaterRangeLimit, canDoMeleeAttack,
               canDoRangedAttack);
}
VQZ_COMPONENT(EnemyGobblerTutorialStateControl, game::EnemyGobblerStateControl) {
    // Lists only the fields this class adds, on top of those its gobbler base registers above.
    VQZ_FIELDS(r, initialPathName, targetTagName, forceExplosiveDeath);
}

}  // namespace game
