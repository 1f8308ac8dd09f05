// CharacterStateControl: the movement phase: walking the path tile by tile, collecting, charging into a
// hostile at its end, leaving by an exit, overwatch reactions between steps, and the movement's close.
#include <algorithm>

#include "board/ExitPoint.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/CustomExitBehaviour.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/Weapon.h"
#include "engine/core/SceneObject.h"
#include "items/Collectible.h"
#include "items/PickupAutoCollect.h"
#include "powers/SpecialPower.h"
#include "save/ZQAchievements.h"
#include "scripting/TutorialControl.h"

namespace game {

// Walks movementPath from the front, dropping a tile once it is dealt with, until the path is
// empty or blocked or the character dies, exits or can no longer move. A step runs in a fixed
// order: fight or stop at an occupied tile, animate, collect or exit, update the score, take the
// tile, then face overwatch. The closing part runs however the walk ended. Waits let other code
// change things, so conditions are tested again after them.
engine::Routine CharacterStateControl::MovementPhaseCoroutine() {
    currTurnPhase = TurnPhase::Movement;
    state = State::Movement;
    if (characterVision && characterVision->isActive()) characterVision->Deactivate(0.1f, false);
    movementBeginEvents.Invoke(this);

    // The walk costs one action, and a charge needs another. Starting with 2, the walk leaves 1
    // and the charge takes it to 0; starting with 1, a hostile merely blocks the path.
    --numActionsRemainThisTurn;
    // Taken before the weapon and the powers hear of the move. Scores below are rebuilt from it,
    // so with a base of 10, bonuses of 3 and then 5 give 13 and then 15, not 18.
    const int baseScore = attackScore();
    if (weapon) weapon->CharacterMovementInit();
    for (const auto& power : ActiveSpecialPowers())
        if (power) co_await power->CharacterMovementInit();
    if (characterFieldElement) characterFieldElement->CharacterMoveInit();

    bool animationsStarted = false;
    bool pathBlocked = false;
    movementDistance = 0;
    auto canMove = [this] { return !persistentStateControl || persistentStateControl->CanMove(); };

    while (IsAlive() && !pathBlocked && !movementPath.empty() && canMove()) {
        engine::Ref<FieldElement> next = movementPath.front();
        if (!next) {
            // An empty entry is dropped without counting as a step.
            movementPath.erase(movementPath.begin());
            continue;
        }

        if (CharacterView* standing = CharacterView::On(next.get())) {
            CharacterStateControl* other = standing->characterStateControl.get();
            bool mayAttack = !persistentStateControl || persistentStateControl->CanAttack();
            bool charges = other && IsHostile(other) && mayAttack && numActionsRemainThisTurn > 0;
            // A tutorial waiting for an attack on one target lets a player charge only into that one.
            if (charges && dynamic_cast<PlayerStateControl*>(this))
                if (TutorialControl* tutorial = TutorialControl::instance())
                    charges = tutorial->AcceptAttack(other);
            if (charges) {
                if (characterModelRef) characterModelRef->StopMoveToTile();
                chargeAttackInProgress = true;
                co_await AttackActionCoroutine(next, engine::Ref<CharacterView>(standing));
                chargeAttackInProgress = false;
            }
            // An occupied tile ends the walk whether or not a charge took place, even if the
            // charge killed its occupant.
            pathBlocked = true;
        }
        if (!IsAlive() || pathBlocked || !canMove()) break;

        if (characterModelRef) {
            if (!animationsStarted) {
                animationsStarted = true;
                co_await characterModelRef->MovementBegin(movementPath);
            }
            if (characterModelRef) {
                characterModelRef->MoveToTile(movementPath);
                // Polls once a frame. The model is tested each time because it may disappear
                // during the wait.
                while (characterModelRef && !characterModelRef->MoveToTileComplete())
                    co_await engine::NextFrame{};
            }
        }
        if (!next) break;

        FieldElementObject* onNext = next->GetObject();
        if (auto* collectible = dynamic_cast<Collectible*>(onNext)) {
            // Taken off the tile before the waits, leaving room for the character that is placed
            // there below.
            next->RemoveObject();
            engine::Ref<Collectible> taken(collectible);
            co_await PickupCollected(taken);
            // A locked exit is treated as plain ground and the walk goes on over it.
            if (taken) taken->PickedUp();
        } else if (auto* exit = dynamic_cast<ExitPoint*>(onNext); exit && !exit->IsLocked()) {
            if (customExitBehaviour) {
                state = State::Exited;
                co_await customExitBehaviour->CharacterExits(this);
            } else {
                ExitLevelMoveOffScreen(next.get());
            }
        }

        int base = 0, bonus = 0;
        bool overcharge = false;
        CalculateCurrentAttackStrength(base, bonus, overcharge);
        SetAttackScore(baseScore + bonus);
        // A maxDamage of 0 or less means no cap: the score is then left as computed.
        if (weapon && weapon->maxDamage > 0) SetAttackScore(std::clamp(attackScore(), 0, weapon->maxDamage));

        // A character that died or left on this tile neither counts the step nor takes the place.
        if (state != State::Killed && state != State::Exited && IsAlive() && next) {
            ++movementDistance;
            if (characterFieldElement && characterFieldElement->GetObject() == characterModelRef.get())
                characterFieldElement->RemoveObject();
            // The tile being entered is still at the front of the path, so a size of 1 means it is
            // the last.
            bool lastTile = movementPath.size() == 1;
            if (characterModelRef)
                co_await next->PlaceObject(engine::Ref<FieldElementObject>(characterModelRef.get()), lastTile,
                                           false);
            SetCharacterFieldElement(next.get());
            for (const auto& power : ActiveSpecialPowers())
                if (power) co_await power->CharacterMovement();
        }

        if (!movementPath.empty()) movementPath.erase(movementPath.begin());
        // Leaves before overwatch, so nobody reacts to a character that has gone.
        if (state == State::Exited) break;

        std::vector<OverwatchAction> actions;
        if (LevelSession* session = LevelSession::instance()) actions = session->CheckOverWatchActions(this);
        if (!actions.empty()) {
            if (characterModelRef) co_await characterModelRef->MovementEnd();
            state = State::Custom;
            for (const auto& action : actions)
                if (action) co_await action(this);
            co_await engine::WaitSeconds{0.5f};
            // Restored only if still Custom, so a character killed by a reaction stays Killed.
            if (state == State::Custom) state = State::Movement;
            // MovementEnd has been played, so the next step must begin the animation again.
            animationsStarted = false;
        }
    }

    if (characterModelRef) co_await characterModelRef->MovementEnd();
    // Told before the path is cleared, while tiles not walked are still in it.
    if (auto* player = dynamic_cast<PlayerStateControl*>(this))
        if (ZQAchievements* achievements = ZQAchievements::instance())
            achievements->CompletedMovingPath(player);
    movementPath.clear();
    // The path restarts from the tile the character now stands on.
    if (characterFieldElement) movementPath.push_back(characterFieldElement);
    if (GameField* board = GameField::instance()) board->ShowAllFieldElementsSelected(false);

    if (weapon) weapon->CharacterMovementCompleted();
    for (const auto& power : ActiveSpecialPowers())
        if (power) co_await power->CharacterMovementCompleted();
    movementCompletedEvents.Invoke(this);
    if (engine::Ref<PickupAutoCollect> harvester = pickupAutoCollect) co_await harvester->EvaluateAndHoover();

    // movementDistance counts tiles actually taken, not the length of the planned path. Without a
    // session the tile may still spawn.
    if (ShouldSpawnJusticeTile(movementDistance)) {
        LevelSession* session = LevelSession::instance();
        if (!session || session->MaySpawnJusticeTiles()) SpawnAllocatedJusticeTile();
    }
}

}  // namespace game
