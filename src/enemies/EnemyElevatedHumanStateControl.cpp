// EnemyElevatedHumanStateControl: the elevated human's counters, its power choice and its three powers.
#include "enemies/EnemyElevatedHumanStateControl.h"

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/PersistentStateControl.h"
#include "enemies/BotKindSupport.h"
#include "enemies/BotKindViews.h"
#include "enemies/EnemyKindSupport.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "items/Collectible.h"

namespace game {

using namespace enemy_kinds;
using namespace bot_kinds;

// Drives an enemy that walks, then uses one due power or a plain attack, then walks again while it
// has actions. Init loads a countdown for each power, StartPhaseCoroutine lowers them, and
// DoSpecialPower picks a power whose countdown has run out and reloads it afterwards.
// didSpecialPower links the steps: while it is false, EvaluateTurnPhaseCoroutine keeps looking for
// a power or a target, and once it is true only walking remains. The routines keep a Ref to the
// character and test it after waits, since it may be destroyed while they are suspended.
void EnemyElevatedHumanStateControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    turnsBeforeBlindAttack = initialTurnsBeforeBlindAttack;
    turnsBeforeZerididTileAttack = initialTurnsBeforeZerididTileAttack;
    turnsBeforeTeleport = initialTurnsBeforeTeleport;
    ClearTileLists();
}

void EnemyElevatedHumanStateControl::ClearTileLists() {
    meleeTiles.clear();
    rangedTiles.clear();
    healthTiles.clear();
    willTiles.clear();
}

// The counters may fall below zero, so a power that could not be used stays due. With the default
// start of 2 a counter reads 1 in the first turn and 0, thus due, in the second; a reload of 3
// makes it due again three turns later.
engine::Routine EnemyElevatedHumanStateControl::StartPhaseCoroutine() {
    didSpecialPower = false;
    evaluatedMovement = false;
    --turnsBeforeBlindAttack;
    --turnsBeforeZerididTileAttack;
    --turnsBeforeTeleport;
    co_await EnemyStateControl::StartPhaseCoroutine();
}

// Returns the first match in the order of the grid list, which need not be the nearest. The
// question of hostility is put to the other character, so objects whose IsHostile returns false,
// such as the destructible barriers, are not picked.
CharacterStateControl* EnemyElevatedHumanStateControl::GetValidBlindAttackTarget() {
    GameField* board = GameField::instance();
    if (!board || !characterFieldElement) return nullptr;
    for (FieldElement* tile : board->GetCustomGridAsList(characterFieldElement.get(), blindAttackRange)) {
        CharacterStateControl* c = tile->GetCharacterStateControl();
        if (c && c != this && c->IsAlive() && c->IsHostile(this)) return c;
    }
    return nullptr;
}

engine::Routine EnemyElevatedHumanStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<EnemyElevatedHumanStateControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    // The first pass of a turn only lays out a path. Powers and attacks are weighed in later
    // passes.
    if (!evaluatedMovement) {
        evaluatedMovement = true;
        CreateMovementPath();
        co_await engine::NextFrame{};
        co_return;
    }
    if (!didSpecialPower) {
        co_await DoSpecialPower();
        if (!self) co_return;
        // DoSpecialPower answers through this flag. If it is still false, no power was carried out
        // and the plain attack gets its chance.
        if (!didSpecialPower) {
            CharacterStateControl* found =
                characterVision ? characterVision->ClosestHostileInRange() : nullptr;
            engine::Ref<CharacterStateControl> target(found);
            if (target && MayAttack(this)) {
                if (ElevatedView* view = KindView<ElevatedView>(this)) {
                    co_await view->RotateTowards(target->characterModelRef.get());
                    if (!self) co_return;
                }
                // Turning takes time and the target may be destroyed meanwhile, so the Ref is
                // tested again before the attack.
                if (target) {
                    co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
                    if (!self) co_return;
                }
                if (ElevatedView* view = KindView<ElevatedView>(this)) view->SetRotatesWhenMoving(false);
                // Set for the plain attack as well, so a turn holds either a power or an attack,
                // not both.
                didSpecialPower = true;
            } else if (MayMove(this)) {
                CreateMovementPath();
                // With no path, or no leave to move, an action is given up. Repeated passes thus
                // run the count down to zero and the turn ends; otherwise they would go on without
                // change. After a real walk the flag is still false, so powers and targets are
                // looked at again.
                if (movementPath.empty()) --numActionsRemainThisTurn;
            } else {
                --numActionsRemainThisTurn;
            }
        }
        co_await engine::NextFrame{};
        co_return;
    }
    if (MayMove(this)) {
        CreateMovementPath();
        if (!movementPath.empty()) co_return;
    }
    numActionsRemainThisTurn = 0;
    turnEnded = true;
}

// Tries the powers in a fixed order and runs one at most. With the default counters all three fall
// due in the second turn: if nothing prevents them, the zeridid attack goes then, the blind attack
// in the third turn and the teleport in the fourth, and the zeridid attack is due again in the
// fifth.
engine::Routine EnemyElevatedHumanStateControl::DoSpecialPower() {
    engine::Ref<EnemyElevatedHumanStateControl> self(this);
    if (!MayUsePower(this)) co_return;
    if (turnsBeforeZerididTileAttack <= 0) {
        // The flag and the action are spent before the power runs, and the counter is reloaded
        // only after it. DoTeleport relies on this order when it hands the first two back.
        didSpecialPower = true;
        --numActionsRemainThisTurn;
        co_await BlackZerididAttackRoutine();
        if (!self) co_return;
        turnsBeforeZerididTileAttack = subsequentTurnsBeforeZerididTileAttack;
    } else if (turnsBeforeBlindAttack <= 0) {
        // Without a target in reach the blind attack waits, and nothing else is tried this pass.
        if (CharacterStateControl* found = GetValidBlindAttackTarget()) {
            didSpecialPower = true;
            --numActionsRemainThisTurn;
            co_await BlindAttackRoutine(engine::Ref<CharacterStateControl>(found));
            if (!self) co_return;
            turnsBeforeBlindAttack = subsequentTurnsBeforeBlindAttack;
        }
    } else if (turnsBeforeTeleport <= 0) {
        didSpecialPower = true;
        --numActionsRemainThisTurn;
        co_await DoTeleport();
        if (!self) co_return;
        // A teleport that found no tile is reloaded too. With a reload above zero it is not tried
        // again in the same turn, and the refunded action can go to a plain attack or a walk.
        turnsBeforeTeleport = subsequentTurnsBeforeTeleport;
    }
    co_await engine::NextFrame{};
}

// Turns to the target, strikes it with damage equal to the Willpower stat and then blinds it. Up
// to the strike, losing either character ends the routine; the caller reloads the countdown even
// if the target vanished first.
engine::Routine EnemyElevatedHumanStateControl::BlindAttackRoutine(
    engine::Ref<CharacterStateControl> target) {
    engine::Ref<EnemyElevatedHumanStateControl> self(this);
    engine::Log::Info("Blind Attack");
    if (CharacterView* model = characterModelRef.get()) model->ShowSpecialPowerFX(true, true);
    co_await engine::WaitSeconds{0.2f};
    if (!self || !target) co_return;
    if (ElevatedView* view = KindView<ElevatedView>(this)) {
        view->SetRotatesWhenMoving(true);
        co_await view->RotateTowards(target->characterModelRef.get());
        if (!self || !target) co_return;
    }
    co_await engine::WaitSeconds{0.4f};
    if (!self || !target) co_return;
    if (blindsightFX)
        if (CharacterView* victim = target->characterModelRef.get())
            FireAt(blindsightFX.get(), victim->preferredAttackTransform().position());
    ShowBanner(engine::Localization::Get("Combat/BlindSight"));
    co_await engine::WaitSeconds{0.33f};
    if (!self || !target) co_return;
    DamageOptions strike;
    strike.useArmour = true;
    target->StartRoutine(
        target->ReceiveDamage(this, ModelPosition(this), GetStat(CharacterStat::Willpower), strike));
    ++blindCount;
    co_await engine::WaitSeconds{0.33f};
    // The target may have died of the strike, so from here on only the attacker is required, and
    // the target is tested just where the blindness is added.
    if (!self) co_return;
    if (target && target->IsAlive() && target->persistentStateControl)
        target->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Blind, blindDuration,
                                                             true);
    if (ElevatedView* view = KindView<ElevatedView>(this)) view->SetRotatesWhenMoving(false);
    co_await engine::WaitSeconds{0.33f};
    if (!self) co_return;
    co_await engine::NextFrame{};
}

// Sorts the board's collectibles into the four member lists and returns a pointer to one of them,
// so the result holds only until the lists are next cleared or refilled. It is null without a
// board; on a board with no collectibles it is the empty melee list.
std::vector<engine::Ref<FieldElement>>* EnemyElevatedHumanStateControl::MostCommonColourTiles() {
    ClearTileLists();
    GameField* board = GameField::instance();
    if (!board) return nullptr;
    for (int col = 0; col < board->GameFieldCols(); ++col) {
        for (int row = 0; row < board->GameFieldRows(); ++row) {
            FieldElement* tile = board->GetElement(col, row);
            Collectible* c = tile ? tile->GetCollectible() : nullptr;
            if (!c) continue;
            switch (c->type) {
                case CollectibleType::Health:
                    healthTiles.emplace_back(tile);
                    break;
                case CollectibleType::Will:
                    willTiles.emplace_back(tile);
                    break;
                case CollectibleType::Melee:
                    meleeTiles.emplace_back(tile);
                    break;
                case CollectibleType::Ranged:
                    rangedTiles.emplace_back(tile);
                    break;
                // Zeridid is what the attack turns tiles into, so tiles that already hold it do
                // not count as a colour.
                case CollectibleType::Zeridid:
                    break;
            }
        }
    }
    std::vector<engine::Ref<FieldElement>>* longest = &meleeTiles;
    // Only a strictly longer list takes over, so the earlier one wins a tie: with 4 melee, 6
    // ranged and 6 health tiles the result is the ranged list.
    for (auto* list : {&rangedTiles, &healthTiles, &willTiles})
        if (list->size() > longest->size()) longest = list;
    return longest;
}

engine::Routine EnemyElevatedHumanStateControl::BlackZerididAttackRoutine() {
    engine::Ref<EnemyElevatedHumanStateControl> self(this);
    engine::Log::Info("Zeridid Tiles Attack");
    ShowBanner(engine::Localization::Get("Combat/PathOfDarkness"));
    co_await engine::WaitSeconds{2.0f};
    if (!self) co_return;
    if (CharacterView* model = characterModelRef.get()) model->ShowSpecialPowerFX(true, true);
    co_await engine::WaitSeconds{0.6f};
    if (!self) co_return;
    ++zerididCount;
    std::vector<engine::Ref<FieldElement>> tiles;
    // Copied because the loop below suspends between tiles, and the member lists could be cleared
    // or refilled during those waits.
    if (auto* longest = MostCommonColourTiles()) tiles = *longest;
    for (const auto& tile : tiles) {
        // The collectible is looked up again when the tile's turn comes. A tile that has lost it
        // is skipped without a wait; 20 recoloured tiles take about one second.
        Collectible* c = tile ? tile->GetCollectible() : nullptr;
        if (!c) continue;
        c->Spawn(CollectibleType::Zeridid, 0.0f);
        co_await engine::WaitSeconds{kRecolourSecondsPerTile};
        if (!self) co_return;
    }
    ClearTileLists();
    co_await engine::NextFrame{};
}

engine::Routine EnemyElevatedHumanStateControl::DoTeleport() {
    engine::Ref<EnemyElevatedHumanStateControl> self(this);
    engine::Log::Info("Teleport");
    GameField* board = GameField::instance();
    CharacterVision* vision = characterVision.get();
    // Range is judged before the move, from where the character stands now, and tiles within it
    // are refused. Without a vision any empty tile will do.
    FieldElement* found = board ? board->GetRandomEmptyFieldElement([vision](FieldElement* tile) {
        return !vision || !vision->ObjectInRange(tile);
    })
                                : nullptr;
    if (!found) {
        engine::Log::Info("Elevated couldnt find a tile to teleport to. why?");
        // Gives back the flag and the action that DoSpecialPower took in advance, so the turn goes
        // on as if no power had been used.
        didSpecialPower = false;
        ++numActionsRemainThisTurn;
        co_await engine::NextFrame{};
        co_return;
    }
    engine::Ref<FieldElement> destination(found);
    engine::Audio::PlaySound("SixTeleport");
    // Played before the move, while the model still stands at the place it is leaving; the arrival
    // effect is passed on to the move itself.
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

// The running countdowns are not listed, since Init sets them from the initial values.
VQZ_COMPONENT(EnemyElevatedHumanStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, blindAttackRange, blindDuration, teleportFXOut, teleportFXIn, blindsightFX,
               initialTurnsBeforeBlindAttack, subsequentTurnsBeforeBlindAttack,
               initialTurnsBeforeZerididTileAttack, subsequentTurnsBeforeZerididTileAttack,
               initialTurnsBeforeTeleport, subsequentTurnsBeforeTeleport);
}

}  // namespace game
