// EnemySevenStateControl: Seven's timers, his powers, the kill report at his floor and his despawn.
#include "enemies/EnemySevenStateControl.h"

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/LevelSession.h"
#include "enemies/BotKindSupport.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "powers/SpecialAreaStatusPowers.h"
#include "powers/SpecialEnergyChain.h"
#include "powers/SpecialRepulsion.h"
#include "powers/SpecialSelfBuffs.h"
#include "save/ZQAchievements.h"

namespace game {

using namespace enemy_kinds;
using namespace boss_pattern;

// Runs a boss that draws on five timed powers before it considers attacking or moving. Init seeds
// the timers, StartPhaseCoroutine counts them down, and EvaluateTurnPhaseCoroutine lets
// DoSpecialPower use at most one due power per evaluation. If none was used, the first evaluation
// of a phase tries an attack and later ones only plan movement. The coroutines that use `this`
// after a wait hold a reference to it and test that first, since the object may be gone by then.
// Reaching minimum health reports the kill once, and Despawn handles the departure.
void EnemySevenStateControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    // Powers are optional, so a missing one is skipped. The cast selects the Init that
    // SpecialPower offers.
    if (psychicScream) static_cast<SpecialPower*>(psychicScream.get())->Init(this);
    if (reflectiveBarrier) static_cast<SpecialPower*>(reflectiveBarrier.get())->Init(this);
    if (repulsion) static_cast<SpecialPower*>(repulsion.get())->Init(this);
    if (energyChain) static_cast<SpecialPower*>(energyChain.get())->Init(this);
    repulsionTimer = repulsionTimerInitial;
    psychicScreamTimer = psychicScreamTimerInitial;
    reflectiveTimer = reflectiveTimerInitial;
    teleportTimer = teleportTimerInitial;
    energyChainTimer = energyChainTimerInitial;
}

// Clears the per-phase flags and moves the timers on before the base phase runs. A timer starting
// at 3 reads 2, 1 and 0 on successive phases and is due on the third. Nothing stops it at 0, so an
// unused power remains due.
engine::Routine EnemySevenStateControl::StartPhaseCoroutine() {
    evaluatedAttack = false;
    evaluatedMovement = false;
    --repulsionTimer;
    --psychicScreamTimer;
    --reflectiveTimer;
    --teleportTimer;
    --energyChainTimer;
    co_await CharacterStateControl::StartPhaseCoroutine();
}

std::vector<CharacterStateControl*> EnemySevenStateControl::GetHostilesWithinRange(int range) {
    std::vector<CharacterStateControl*> out;
    // Hostility is asked from the other character's side. Destructible barriers are left out so
    // that they neither trigger powers nor become their targets.
    for (CharacterStateControl* c : TurnList())
        if (c != this && c->IsHostile(this) && !dynamic_cast<DestructibleBarrierStateControl*>(c) &&
            FieldElementInRange(c->characterFieldElement.get(), characterFieldElement.get(), range))
            out.push_back(c);
    return out;
}

// The highest attack score wins and the earlier entry is kept on a tie: 4, 7, 7 yields the first
// 7. Negative scores are ignored, so the result can be null even for a list that is not empty.
CharacterStateControl* EnemySevenStateControl::GetMostThreateningCharacterIn(
    const std::vector<CharacterStateControl*>& list) {
    CharacterStateControl* best = nullptr;
    for (CharacterStateControl* c : list)
        if (c->attackScore() >= 0 && (!best || c->attackScore() > best->attackScore())) best = c;
    return best;
}

// One call settles one step of the turn: a power, an attack or a planned path. The path is left in
// movementPath, and turnEnded signals that nothing more is to come.
engine::Routine EnemySevenStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<EnemySevenStateControl> self(this);
    didSpecialPower = false;
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    co_await DoSpecialPower();
    if (!self || didSpecialPower) co_return;
    // An attack was already considered in this phase, so only movement is left. An empty path
    // costs an action, which brings the count down towards the end-of-turn check above.
    if (evaluatedAttack) {
        CreateMovementPath();
        if (movementPath.empty()) --numActionsRemainThisTurn;
        co_return;
    }
    // Set before the attack is awaited, so the next evaluation in this phase goes on to movement
    // instead of attacking again.
    evaluatedAttack = true;
    CharacterStateControl* target = characterVision ? characterVision->ClosestHostileInRange() : nullptr;
    if (target && MayAttack(this)) {
        co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
        co_return;
    }
    // The old path is dropped first; otherwise an enemy that may not move would still appear to
    // have one. With no path, the remaining actions are given up and the turn ends.
    movementPath.clear();
    if (MayMove(this)) CreateMovementPath();
    if (movementPath.empty()) {
        numActionsRemainThisTurn = 0;
        turnEnded = true;
    }
}

// The order of the blocks is the priority when several powers are due. A timer is reset only after
// its routine has run, so a power whose conditions fail stays due and is tried again at the next
// evaluation.
engine::Routine EnemySevenStateControl::DoSpecialPower() {
    engine::Ref<EnemySevenStateControl> self(this);
    didSpecialPower = false;
    if (!MayUsePower(this)) co_return;
    if (DueAtOrBelowZero(repulsionTimer)) {
        // Needs a hostile within range 1, and the one with the highest attack score becomes the
        // target. If there is none, the powers below still get their chance.
        std::vector<CharacterStateControl*> near = GetHostilesWithinRange(1);
        if (CharacterStateControl* target = GetMostThreateningCharacterIn(near)) {
            co_await DoRepulsion(engine::Ref<CharacterStateControl>(target));
            if (!self) co_return;
            didSpecialPower = true;
            repulsionTimer = repulsionTimerSubsequent;
            co_return;
        }
    }
    // A wider range of 4 applies here, and a single hostile is enough.
    if (DueAtOrBelowZero(reflectiveTimer) && !GetHostilesWithinRange(4).empty()) {
        co_await DoReflectiveBarrier();
        if (!self) co_return;
        didSpecialPower = true;
        reflectiveTimer = reflectiveTimerSubsequent;
        co_return;
    }
    if (DueAtOrBelowZero(teleportTimer)) {
        co_await DoTeleport();
        if (!self) co_return;
        didSpecialPower = true;
        teleportTimer = teleportTimerSubsequent;
        co_return;
    }
    if (DueAtOrBelowZero(energyChainTimer)) {
        co_await DoEnergyChain();
        if (!self) co_return;
        didSpecialPower = true;
        energyChainTimer = energyChainTimerSubsequent;
        co_return;
    }
    // The scream comes last, when nothing else was due and two or more hostiles stand within its reach:
    // one hostile is the repulsion's and the chain's business.
    if (psychicScream && DueAtOrBelowZero(psychicScreamTimer) &&
        GetHostilesWithinRange(kScreamRange).size() >= 2) {
        co_await DoScream();
        if (!self) co_return;
        didSpecialPower = true;
        psychicScreamTimer = psychicScreamTimerSubsequent;
    }
}

// The caption is shown for a moment before the power acts. The action is taken off the count at
// the end, after the closing wait.
engine::Routine EnemySevenStateControl::DoRepulsion(engine::Ref<CharacterStateControl> target) {
    engine::Ref<EnemySevenStateControl> self(this);
    used.push_back("Repulsion");
    CaptionTermUpper(this, "Power/Name/Repulsion");
    co_await engine::WaitSeconds{kCaptionWait};
    if (!self) co_return;
    if (engine::Ref<SpecialRepulsion> power = repulsion) co_await power->ActivateOnCharacter(target);
    if (!self) co_return;
    co_await engine::WaitSeconds{kAfterPowerWait};
    if (!self) co_return;
    --numActionsRemainThisTurn;
}

// Unlike the repulsion, this routine does not itself lower the number of remaining actions; the
// same goes for the scream.
engine::Routine EnemySevenStateControl::DoReflectiveBarrier() {
    engine::Ref<EnemySevenStateControl> self(this);
    used.push_back("ReflectiveBarrier");
    CaptionTermUpper(this, "Power/Name/ReflectiveBarrier");
    co_await engine::WaitSeconds{kCaptionWait};
    if (!self) co_return;
    if (engine::Ref<SpecialReflectiveBarrier> power = reflectiveBarrier)
        co_await power->CharacterPowerActivated();
    if (!self) co_return;
    co_await engine::WaitSeconds{kAfterPowerWait};
}

engine::Routine EnemySevenStateControl::DoScream() {
    engine::Ref<EnemySevenStateControl> self(this);
    used.push_back("PsychicScream");
    CaptionTermUpper(this, "Power/Name/PsychicScream");
    co_await engine::WaitSeconds{kCaptionWait};
    if (!self) co_return;
    if (engine::Ref<SpecialPsychicScream> power = psychicScream) co_await power->CharacterPowerActivated();
    if (!self) co_return;
    co_await engine::WaitSeconds{kAfterPowerWait};
}

engine::Routine EnemySevenStateControl::DoEnergyChain() {
    engine::Ref<EnemySevenStateControl> self(this);
    // The target is fixed before the caption and held by reference across the wait, so the power
    // is handed the hostile chosen at the start.
    engine::Ref<CharacterStateControl> target(characterVision ? characterVision->ClosestHostileInRange()
                                                              : nullptr);
    if (!target) co_return;
    used.push_back("EnergyChain");
    CaptionTermUpper(this, "Power/Name/EnergyChain");
    co_await engine::WaitSeconds{kCaptionWait};
    if (!self) co_return;
    if (engine::Ref<SpecialEnergyChain> power = energyChain) co_await power->DoPowerAuto(target);
    if (!self) co_return;
    // Here the action is deducted before the closing wait, not after it as in the repulsion.
    --numActionsRemainThisTurn;
    co_await engine::WaitSeconds{kAfterPowerWait};
}

// Moves him to a random empty tile that his vision does not cover from where he stands, which
// takes him away from his present surroundings. Without vision, any empty tile will do.
engine::Routine EnemySevenStateControl::DoTeleport() {
    engine::Ref<EnemySevenStateControl> self(this);
    used.push_back("Teleport");
    engine::Audio::PlaySound("SixTeleport");
    GameField* field = GameField::instance();
    FieldElement* destination = nullptr;
    if (field)
        destination = field->GetRandomEmptyFieldElement([this](FieldElement* tile) {
            return !characterVision || !characterVision->ObjectInRange(tile, characterFieldElement.get());
        });
    // A failed search still costs an action, and the caller resets the timer as after a real jump,
    // so he does not search again at once.
    if (!destination) {
        engine::Log::Warning("Seven couldnt find a tile to teleport to. why?");
        --numActionsRemainThisTurn;
        co_return;
    }
    // The tile is wrapped in a reference because it is needed after a wait, when a raw pointer
    // might no longer be valid.
    engine::Ref<FieldElement> target(destination);
    FireAtModel(this, teleportFXOut.get());
    co_await engine::WaitSeconds{0.1f};
    if (!self) co_return;
    co_await bot_kinds::MoveCharacterToTile(engine::Ref<CharacterStateControl>(this), target, teleportFXIn);
    if (!self) co_return;
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    --numActionsRemainThisTurn;
}

void EnemySevenStateControl::OnReachedMinimumHealth() {
    // The flag is set before anything is reported, so further calls, including any made during the
    // reports, cannot count the kill twice.
    if (reportedKilled) return;
    reportedKilled = true;
    if (ZQAchievements* achievements = ZQAchievements::instance()) achievements->EnemyKilled(this, nullptr);
    if (LevelSession* session = LevelSession::instance()) session->CharacterKilled(this, true);
}

// The state changes and the tile is vacated before the first wait, so the tile does not stay
// occupied while the animation plays. The teleport effect fires after the one-second wait,
// followed by the shared tail of the despawn.
engine::Routine EnemySevenStateControl::Despawn() {
    engine::Ref<EnemySevenStateControl> self(this);
    state = State::Killed;
    if (characterFieldElement) characterFieldElement->RemoveObject();
    CrossFadeAvatar(this, "Special", 0.1f);
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    FireAtModel(this, teleportFXOut.get());
    DespawnTail(this, false);
}

// Only the starting and repeat values, the powers and the effects are listed. The running timers
// are absent because Init derives them from the starting values.
VQZ_COMPONENT(EnemySevenStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, repulsionTimerInitial, repulsionTimerSubsequent, psychicScreamTimerInitial,
               psychicScreamTimerSubsequent, reflectiveTimerInitial, reflectiveTimerSubsequent,
               teleportTimerInitial, teleportTimerSubsequent, energyChainTimerInitial,
               energyChainTimerSubsequent, psychicScream, reflectiveBarrier, repulsion, energyChain,
               teleportFXOut, teleportFXIn);
}

}  // namespace game
