// EnemyClawBotStateControl: the claw bot's spin, its ordinary walk and attack, its death and its despawn.
#include "enemies/EnemyClawBotStateControl.h"

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "enemies/BotKindSupport.h"
#include "enemies/BotKindViews.h"
#include "enemies/EnemyKindSupport.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"

namespace game {

using namespace enemy_kinds;
using namespace bot_kinds;

// Plays the turn of a melee enemy that may open with one spin against everybody around it.
// StartPhaseCoroutine re-arms the spin, and EvaluateTurnPhaseCoroutine takes one step per pass
// (spin, first path, attack or further walk) until it sets turnEnded. SpinAttack handles the show
// and leaves the hits to DamageSurroundingCharacters, which runs beside it. The longer routines
// keep a Ref to the bot and test it after their waits, since the bot may be destroyed while they
// are suspended.
engine::Routine EnemyClawBotStateControl::StartPhaseCoroutine() {
    doneSpinThisTurn = false;
    co_await EnemyStateControl::StartPhaseCoroutine();
}

// One Malady in the grid rules the spin out however many hostiles stand there. The loop therefore
// cannot stop at the second hostile; it has to look at the remaining tiles too.
bool EnemyClawBotStateControl::ShouldSpin() {
    GameField* board = GameField::instance();
    if (!board || !characterFieldElement) return false;
    int hostiles = 0;
    for (FieldElement* tile : board->GetCustomGridAsList(characterFieldElement.get(), 1)) {
        CharacterStateControl* c = tile->GetCharacterStateControl();
        if (!c || c == this) continue;
        // The boss stands its ground against the spin.
        if (c->characterType == CharacterType::Malady) return false;
        if (IsHostile(c)) ++hostiles;
    }
    return hostiles >= 2;
}

engine::Routine EnemyClawBotStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<EnemyClawBotStateControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    // The flag limits the bot to one spin per turn. The spin costs one action, charged once it is
    // over, and any actions left go to walking and attacking in later passes.
    if (!doneSpinThisTurn && ShouldSpin()) {
        doneSpinThisTurn = true;
        co_await SpinAttack();
        if (!self) co_return;
        --numActionsRemainThisTurn;
        co_return;
    }
    if (!evaluatedMovement) {
        evaluatedMovement = true;
        CreateMovementPath();
        co_return;
    }
    CharacterStateControl* target = characterVision ? characterVision->ClosestHostileInRange() : nullptr;
    if (target && MayAttack(this)) {
        // An attack that spent no action would leave the next pass facing the same choice, so an
        // unchanged count ends the turn instead of repeating it.
        const int before = numActionsRemainThisTurn;
        co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
        if (!self) co_return;
        if (numActionsRemainThisTurn == before) turnEnded = true;
        co_return;
    }
    CreateMovementPath();
    if (!movementPath.empty()) {
        co_await engine::WaitSeconds{0.5f};
        co_return;
    }
    turnEnded = true;
}

engine::Routine EnemyClawBotStateControl::SpinAttack() {
    engine::Ref<EnemyClawBotStateControl> self(this);
    ShowBanner(UpperTerm("Power/Name/SpinAttack"));
    co_await engine::WaitSeconds{1.5f};
    if (!self) co_return;
    CrossFadeAvatar(this, "SpinAttack", 0.01f);
    PlayKindSound(this, KindSound::Attack2);
    if (CharacterView* model = characterModelRef.get()) model->ShowSpecialPowerFX(true, false);
    ++spins;
    // Started, not awaited, so the hits fall during the wait below. The first lands after about
    // 0.3 seconds and the rest follow 0.1 apart, so an eighth victim would be struck at about 1.0,
    // well within the 2.5.
    StartRoutine(DamageSurroundingCharacters(), "DamageSurroundingCharacters");
    co_await engine::WaitSeconds{2.5f};
    if (!self) co_return;
    co_await engine::NextFrame{};
}

engine::Routine EnemyClawBotStateControl::DamageSurroundingCharacters() {
    engine::Ref<EnemyClawBotStateControl> self(this);
    // The victims are fixed before the delay, so a character that steps away during it is still
    // hit. Hostility is not asked, so allies in the grid are struck too. The Refs let the loop
    // skip anyone destroyed in the meantime.
    std::vector<engine::Ref<CharacterStateControl>> around;
    if (GameField* board = GameField::instance(); board && characterFieldElement)
        for (FieldElement* tile : board->GetCustomGridAsList(characterFieldElement.get(), 1))
            if (CharacterStateControl* c = tile->GetCharacterStateControl(); c && c != this)
                around.emplace_back(c);
    co_await engine::WaitSeconds{0.3f};
    if (!self) co_return;
    DamageOptions options;
    options.useArmour = true;
    options.optionalEffects.emplace_back(PersistentEffectType::Bleed, spinAttackBleedDuration, true, 0.0f);
    for (const auto& victim : around) {
        // Each hit runs as a routine of the victim, so a long reaction does not hold up the next
        // hit.
        if (victim)
            victim->StartRoutine(victim->ReceiveDamage(this, ModelPosition(this), spinAttackDamage, options));
        co_await engine::WaitSeconds{0.1f};
        if (!self) co_return;
    }
}

void EnemyClawBotStateControl::KillCharacter(const KillOptions& options) {
    EnemyStateControl::KillCharacter(options);
    FireAt(killedFX.get(), ModelPosition(this));
}

// Takes the bot off the board without going through KillCharacter, so killedFX stays silent and
// teleportFX plays instead. The session and the persistent state control are still told that it is
// gone.
engine::Routine EnemyClawBotStateControl::Despawn() {
    engine::Ref<EnemyClawBotStateControl> self(this);
    state = State::Killed;
    if (characterFieldElement) characterFieldElement->RemoveObject();
    FireAt(teleportFX.get(), ModelPosition(this));
    if (CharacterView* model = characterModelRef.get()) {
        model->gameObject()->SetActive(false);
        model->SetDamageFX(false);
        model->DeactivateAndDisableUI();
    }
    if (LevelSession* session = LevelSession::instance()) session->CharacterKilled(this, false);
    if (persistentStateControl) persistentStateControl->TargetKilled(this);
    RespawnCollectibles(0.5f, {});
    co_await engine::NextFrame{};
}

VQZ_COMPONENT(EnemyClawBotStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, spinAttackDamage, spinAttackBleedDuration, killedFX, teleportFX);
}

}  // namespace game
