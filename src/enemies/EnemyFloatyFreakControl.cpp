// EnemyFloatyFreakControl: the freak's turn choice, its drains, its scream and its teleport.
#include "enemies/EnemyFloatyFreakControl.h"

#include <cstdlib>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/HealthText.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "enemies/BotKindSupport.h"
#include "enemies/BotKindViews.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "enemies/EnemyKindSupport.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "powers/SpecialAreaStatusPowers.h"

namespace game {

using namespace enemy_kinds;
using namespace bot_kinds;

// Runs the freak's turn as stages spread over repeated passes. StartPhaseCoroutine lowers the
// action-drain countdown and fixes floatyFreakBehavior for the turn; EvaluateTurnPhaseCoroutine
// then handles one stage per pass, and a pass that finds no actions left sets turnEnded. Init has
// to run before the first turn, since it loads the countdown and ties the scream to the freak. The
// routines hold a reference to the freak and test it after their waits, because it may be gone by
// the time they resume.
void EnemyFloatyFreakControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    if (SpecialPsychicScream* scream = psychicScream.get()) {
        scream->Init(this);
        // The freak's scream hurts but never stuns.
        scream->doesStun = false;
    }
    // StartPhaseCoroutine lowers the counter before it is read, so an initial value of 3 reads 2,
    // 1 and 0 on the first three turns, and the third is the first that can drain actions.
    currentTurnsBeforeActionDrain = initialTurnsBeforeActionDrain;
}

engine::Routine EnemyFloatyFreakControl::StartPhaseCoroutine() {
    // Falls every turn, drained or not, and may go below zero. The later test is <= 0, so a drain
    // that has come due waits for a turn that ends beside a hostile.
    --currentTurnsBeforeActionDrain;
    // Chosen once here and not looked at again during the turn, so a hostile that comes near or
    // drops out of range later does not switch the plan.
    floatyFreakBehavior = DecideBehavior();
    co_await EnemyStateControl::StartPhaseCoroutine();
}

EnemyFloatyFreakControl::FloatyFreakBehavior EnemyFloatyFreakControl::DecideBehavior() {
    return GetHostilesWithinRange(kNearRange).empty() ? FloatyFreakBehavior::TELEPORT_AND_SCREAM
                                                      : FloatyFreakBehavior::MOVE_AND_ATTACK;
}

bool EnemyFloatyFreakControl::FieldElementInRange(const FieldElement* testObject,
                                                  const FieldElement* fromElement, int range) {
    // On a board smaller than the range both ways everything counts as in range, even a null tile,
    // because this test comes first. With range 5 on a 4 by 4 board, Teleport therefore finds no
    // tile.
    if (GameField* board = GameField::instance();
        board && board->GameFieldRows() < range && board->GameFieldCols() < range)
        return true;
    if (!testObject || !fromElement) return false;
    // From column 3, row 3, a tile at column 5, row 1 differs by 2 and 2 and is within range 2;
    // column 6 differs by 3 and is not. Diagonals count the same as straight lines.
    return std::abs(testObject->FieldElementCol() - fromElement->FieldElementCol()) <= range &&
           std::abs(testObject->FieldElementRow() - fromElement->FieldElementRow()) <= range;
}

std::vector<CharacterStateControl*> EnemyFloatyFreakControl::GetHostilesWithinRange(int range) {
    std::vector<CharacterStateControl*> near;
    for (CharacterStateControl* c : TurnList()) {
        // Hostility is asked of the other character about the freak, not of the freak about the
        // other.
        if (c == this || !c->IsAlive() || c->HasLeftBoard() || !c->IsHostile(this)) continue;
        // Barriers are left out, so one standing nearby neither keeps the freak from teleporting
        // nor gets picked for a drain.
        if (dynamic_cast<DestructibleBarrierStateControl*>(c)) continue;
        if (FieldElementInRange(c->characterFieldElement.get(), characterFieldElement.get(), range))
            near.push_back(c);
    }
    return near;
}

// The explosion is fired here for every death, and the copied options drop whatever special death
// type the caller asked for, so the base class plays a plain death on top of it. The remaining
// options pass through unchanged.
void EnemyFloatyFreakControl::KillCharacter(const KillOptions& options) {
    FireAt(explosionFX.get(), ModelPosition(this));
    KillOptions plain = options;
    plain.specialDeathType = SpecialDeathType::None;
    plain.informCharacterModel = true;
    EnemyStateControl::KillCharacter(plain);
}

engine::Routine EnemyFloatyFreakControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<EnemyFloatyFreakControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    if (floatyFreakBehavior == FloatyFreakBehavior::TELEPORT_AND_SCREAM) {
        // The action is spent before the wait, so a teleport that finds no tile still costs one.
        // With 2 actions the first pass sees 2 and teleports, the second sees 1 and screams, and
        // the third ends the turn.
        const int before = numActionsRemainThisTurn--;
        if (before > 1) {
            // A freak that may not move forfeits all its remaining actions, the scream included.
            if (MayMove(this))
                co_await Teleport();
            else
                numActionsRemainThisTurn = 0;
        } else if (MayUsePower(this)) {
            co_await PsychicScream();
        } else {
            numActionsRemainThisTurn = 0;
        }
    } else if (numActionsRemainThisTurn > 1) {
        CreateMovementPath();
        // Without a path nothing would use up the action, and the next pass would come back to the
        // same count.
        if (movementPath.empty()) --numActionsRemainThisTurn;
    } else {
        // The last action goes to a drain. Range 1 takes in the diagonal neighbours, and one of
        // those found is picked at random.
        std::vector<CharacterStateControl*> beside = GetHostilesWithinRange(1);
        if (!beside.empty() && MayUsePower(this)) {
            engine::Ref<CharacterStateControl> target(
                beside[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(beside.size())))]);
            if (currentTurnsBeforeActionDrain <= 0) {
                co_await SpecialAttackActionDrain(target);
                if (!self) co_return;
                // The countdown restarts even if the target vanished partway and nothing was
                // drained. A life drain leaves it alone.
                currentTurnsBeforeActionDrain = turnsBeforeActionDrain;
            } else {
                co_await SpecialAttackLifeDrain(target);
                if (!self) co_return;
            }
            --numActionsRemainThisTurn;
        } else {
            // With nobody to drain, the last action becomes one more walk. The old path is cleared
            // first so that a freak that may not move does not keep it.
            movementPath.clear();
            if (MayMove(this)) CreateMovementPath();
            numActionsRemainThisTurn = 0;
        }
    }
    if (!self) co_return;
    co_await engine::NextFrame{};
}

void EnemyFloatyFreakControl::FaceTarget(CharacterStateControl* target) {
    if (FloatyFreakView* view = KindView<FloatyFreakView>(this); view && target)
        view->FaceTarget(target->characterModelRef.get());
}

// Makes an ordinary attack and, unless the target resists, heals the freak by a share of the
// attack value. That value is worked out beforehand, so the heal does not depend on the damage the
// attack really did.
engine::Routine EnemyFloatyFreakControl::SpecialAttackLifeDrain(engine::Ref<CharacterStateControl> target) {
    engine::Ref<EnemyFloatyFreakControl> self(this);
    if (!target) co_return;
    auto* player = dynamic_cast<PlayerStateControl*>(target.get());
    // Read before the first wait because player is a raw pointer; after a wait only the target
    // reference can tell whether the character still exists.
    const bool servitor = player && player->playerType == PlayerType::Servitor;
    co_await engine::WaitSeconds{0.3f};
    if (!self || !target) co_return;
    FaceTarget(target.get());
    co_await engine::WaitSeconds{0.3f};
    if (!self || !target) co_return;
    const int drained = CalculateFinalAttackValue(target.get());
    // A vitality of 10 resists on draws 0 to 9, 10 chances in 40. From 40 up it always resists,
    // and at 0 it never does.
    const bool resisted =
        engine::Random::Range(0, kResistDrawBound) < target->GetStat(CharacterStat::Vitality);
    if (drained <= 0 || resisted || servitor) {
        co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
        if (!self) co_return;
        co_await engine::WaitSeconds{0.3f};
        co_return;
    }
    ShowBanner(UpperTerm("Power/Name/LifeDrain"));
    co_await engine::WaitSeconds{0.3f};
    if (!self || !target) co_return;
    co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
    if (!self) co_return;
    co_await engine::WaitSeconds{0.3f};
    if (!self) co_return;
    // The attack may have removed the target. The effects on it are then skipped, but the freak is
    // still healed.
    if (FloatyFreakView* view = KindView<FloatyFreakView>(this); view && target) {
        co_await view->FreakLeechFX(target->characterModelRef.get(), 1.0f);
        if (!self) co_return;
    }
    if (target)
        if (CharacterView* victim = target->characterModelRef.get())
            victim->StartRoutine(victim->Damaged(ModelPosition(this), true));
    const int healed = RoundShare(vampiricAttackScalar, drained);
    ModifyHealthOverCharge(healed);
    ++lifeDrainCount;
    HealthFlashAt(TilePosition(characterFieldElement.get()));
    if (CharacterView* model = characterModelRef.get()) model->DisplayUIInfo(HealthText::Of(healed), false);
    co_await engine::WaitSeconds{0.3f};
}

// Lays the drained effect on the target with no attack and no resistance draw. If the target is
// lost during the waits, it stops without the effect and without raising the count.
engine::Routine EnemyFloatyFreakControl::SpecialAttackActionDrain(engine::Ref<CharacterStateControl> target) {
    engine::Ref<EnemyFloatyFreakControl> self(this);
    co_await engine::WaitSeconds{0.3f};
    if (!self || !target) co_return;
    ShowBanner(UpperTerm("Power/Name/ActionDrain"));
    co_await engine::WaitSeconds{1.0f};
    if (!self || !target) co_return;
    FaceTarget(target.get());
    co_await engine::WaitSeconds{0.5f};
    if (!self || !target) co_return;
    engine::Audio::PlaySound("MutantLeechSpawn");
    if (FloatyFreakView* view = KindView<FloatyFreakView>(this)) {
        view->EnergyDrain();
        view->SpinTarget(target->characterModelRef.get());
    }
    co_await engine::WaitSeconds{0.75f};
    if (!self || !target) co_return;
    if (target->persistentStateControl)
        target->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Action_Drained, true);
    ++actionDrainCount;
    co_await engine::WaitSeconds{0.3f};
}

engine::Routine EnemyFloatyFreakControl::PsychicScream() {
    engine::Ref<EnemyFloatyFreakControl> self(this);
    ShowBanner(UpperTerm("Combat/PsychicBlast"));
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    if (FloatyFreakView* view = KindView<FloatyFreakView>(this)) view->ShowBlastPower();
    ++screamCount;
    if (engine::Ref<SpecialPsychicScream> scream = psychicScream) {
        co_await scream->CharacterPowerActivated();
        if (!self) co_return;
    }
    co_await engine::WaitSeconds{0.33f};
    if (!self) co_return;
    co_await engine::NextFrame{};
}

engine::Routine EnemyFloatyFreakControl::Teleport() {
    engine::Ref<EnemyFloatyFreakControl> self(this);
    engine::Audio::PlaySound("SixTeleport");
    GameField* board = GameField::instance();
    engine::Ref<FieldElement> from = characterFieldElement;
    // A destination must lie more than five tiles off by column or by row. From column 2, row 2,
    // column 8 qualifies, while column 7, row 7 does not.
    FieldElement* found = board ? board->GetRandomEmptyFieldElement([from](FieldElement* tile) {
        return !FieldElementInRange(tile, from.get(), kTeleportAwayRange);
    })
                                : nullptr;
    if (!found) {
        engine::Log::Warning(">>> Couldnt find a tile to teleport to. why?");
        co_await engine::NextFrame{};
        co_return;
    }
    engine::Ref<FieldElement> destination(found);
    // Fired before the move, while the model still stands on the old tile.
    FireAt(teleportFXOut.get(), ModelPosition(this));
    co_await engine::WaitSeconds{0.1f};
    if (!self) co_return;
    co_await MoveCharacterToTile(engine::Ref<CharacterStateControl>(this), destination, teleportFXIn);
    if (!self) co_return;
    ++teleportCount;
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    co_await engine::NextFrame{};
}

VQZ_COMPONENT(EnemyFloatyFreakControl, game::EnemyStateControl) {
    // The running countdown is not listed, since Init derives it from
    // initialTurnsBeforeActionDrain.
    VQZ_FIELDS(r, psychicScream, explosionFX, teleportFXOut, teleportFXIn, vampiricAttackScalar,
               turnsBeforeActionDrain, initialTurnsBeforeActionDrain);
}

}  // namespace game
