// ZeroBossControl and ZeroBossFinalLevelControl: the reactor charge, its powers and the final form's timers.
#include "enemies/ZeroBossControl.h"

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/HealthText.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "enemies/BotKindSupport.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "enemies/EnemyPathFinder.h"
#include "enemies/ReactorPoleStateControl.h"
#include "enemies/StoryEnemyViews.h"
#include "engine/content/Reflection.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "powers/SpecialBlasts.h"
#include "powers/SpecialLinePowers.h"
#include "powers/SpecialSevenFoldStrike.h"
#include "powers/SpecialStatStrikes.h"

namespace game {

using namespace enemy_kinds;
using namespace boss_pattern;

// Drives two bosses through turn phases written as coroutines. StartPhaseCoroutine lowers the
// power timers, then EvaluateTurnPhaseCoroutine tries a power first, plans a path on one pass and
// attacks or walks on a later one. The reactor boss adds a charge cycle: None becomes Charging
// beside a full-health pole, Charged on his next turn, Unplugged once the charge is spent or
// broken, and None again when his phase ends. A boss can be destroyed while a routine waits, so
// the longer routines hold a Ref to themselves and test it before touching members again.
void SetUpZeroPowers(EnemyStateControl* zero, const std::string& blastPath, const std::string& chargePath,
                     bool setBlastDistance, engine::Ref<SpecialKnockbackBlast>& blast,
                     engine::Ref<SpecialBeserkCharge>& charge) {
    blast = LoadPower<SpecialKnockbackBlast>(zero, blastPath, "knock-back blast");
    if (blast) {
        // The limit is overridden only on request; otherwise the blast keeps the distance it was
        // loaded with.
        if (setBlastDistance) blast->maxKnockbackDistance = 10;
        blast->hostileOnly = false;
    }
    charge = LoadPower<SpecialBeserkCharge>(zero, chargePath, "berserk charge");
    if (charge) charge->useAutomaticDirection = true;
}

// ---------------------------------------------------------------------------------------------------
// Zero at the reactor.

void ZeroBossControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    SetUpZeroPowers(this, knockbackBlastPath, beserkChargePath, true, knockbackBlast, beserkCharge);
    specialZeroGroundPound = TakeChildPower<SpecialZeroGroundPound>(this);
    // StartPhaseCoroutine lowers this before the first power check, and the pound is due at zero
    // or below. An initial value of 2 therefore gives 1, then 0, and the pound comes on turn two;
    // 0 and 1 both give turn one.
    turnsBeforePound = initialTurnsBeforePound;
}

engine::Routine ZeroBossControl::StartPhaseCoroutine() {
    --turnsBeforePound;
    co_await EnemyStateControl::StartPhaseCoroutine();
}

// Only Unplugged is cleared here. Charging must survive the end of the turn in which it began, and
// an unspent Charged is kept for later turns. Holding Unplugged until now also stops him from
// starting a new charge in the turn he lost or used one.
engine::Routine ZeroBossControl::EndPhaseCoroutine() {
    if (m_chargeStatus == ChargeStatus::Unplugged) m_chargeStatus = ChargeStatus::None;
    co_await EnemyStateControl::EndPhaseCoroutine();
}

// Searches the tiles the field returns for range 1 and recognises a pole by the type of its view.
// The first such piece decides the result, which is null if its controller is not a
// ReactorPoleStateControl.
ReactorPoleStateControl* ZeroBossControl::FindReactorPole() const {
    GameField* field = GameField::instance();
    if (!field || !characterFieldElement) return nullptr;
    for (FieldElement* tile : field->GetCustomGridAsList(characterFieldElement.get(), 1)) {
        CharacterStateControl* c = tile->GetCharacterStateControl();
        if (!c || !dynamic_cast<ReactorPoleView*>(c->characterModelRef.get())) continue;
        return dynamic_cast<ReactorPoleStateControl*>(c);
    }
    return nullptr;
}

// Needs status None, a Recharge tile underfoot and a neighbouring pole at full health. Once past
// the tile check it also overwrites chargingFromReactor, with null when there is no pole.
bool ZeroBossControl::ShouldBeginCharge() {
    if (m_chargeStatus != ChargeStatus::None || !characterFieldElement) return false;
    if (!characterFieldElement->HasTag("Recharge")) return false;
    chargingFromReactor = FindReactorPole();
    return chargingFromReactor && chargingFromReactor->currHealth >= chargingFromReactor->maxHealth;
}

// Heads for a Recharge tile only while he has no charge and none was just lost. In every other
// status, or when no such route is found, the ordinary enemy path is used.
void ZeroBossControl::CreateMovementPath() {
    movementPath.clear();
    if (m_chargeStatus == ChargeStatus::None) {
        if (!enemyPathFinder) enemyPathFinder = GetComponent<EnemyPathFinder>();
        if (enemyPathFinder) {
            std::vector<engine::Ref<FieldElement>> move =
                enemyPathFinder->GenerateMoveToTaggedElement("Recharge", true);
            // The first entry of the generated move is dropped, so a move of one tile holds no
            // step and leaves the path empty for the fallback below.
            if (move.size() >= 2) movementPath.assign(move.begin() + 1, move.end());
        }
    }
    if (movementPath.empty()) EnemyStateControl::CreateMovementPath();
}

engine::Routine ZeroBossControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<ZeroBossControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    auto turnIsOver = [this] {
        return endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0;
    };
    if (turnIsOver()) {
        turnEnded = true;
    } else {
        // A full set of actions marks the start of the turn, which is when a charge that lasted
        // since the previous turn pays out. It then counts as Charged, so ShouldBeginCharge fails
        // and DoSpecialPowers can spend it in this same pass.
        if (numActionsRemainThisTurn == numActionsAllowedPerTurn &&
            m_chargeStatus == ChargeStatus::Charging) {
            co_await ChargeComplete();
            if (!self) co_return;
        }
        if (ShouldBeginCharge()) {
            CharacterStateControl* target =
                characterVision ? characterVision->ClosestHostileInRange() : nullptr;
            // ChargeZero throws away all remaining actions, so with at least two left he first
            // attacks a hostile in range instead of wasting them.
            if (numActionsRemainThisTurn > 1 && target && MayAttack(this)) {
                co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
                if (!self) co_return;
            }
            co_await ChargeZero();
            if (!self) co_return;
        }
        // After a charge has begun the actions stand at zero, so the turn is closed here and
        // neither powers nor movement are evaluated.
        if (numActionsRemainThisTurn <= 0) {
            co_await engine::NextFrame{};
            if (!self) co_return;
            if (turnIsOver()) turnEnded = true;
        }
        if (!turnEnded) {
            co_await DoSpecialPowers();
            if (!self) co_return;
            if (!evaluatedMovement) {
                evaluatedMovement = true;
                CreateMovementPath();
            } else {
                co_await AttackOrWalk(engine::Ref<EnemyStateControl>(this), true);
                if (!self) co_return;
            }
        }
    }
    // While Charging he is left facing the pole that ChargeZero turned him to.
    if (IsAlive() && state != State::Exited && MayMove(this) && MayAttack(this) &&
        m_chargeStatus != ChargeStatus::Charging)
        co_await FaceNearestPlayer();
}

engine::Routine ZeroBossControl::FaceNearestPlayer() {
    CharacterView* model = characterModelRef.get();
    if (!model) co_return;
    const engine::Vec3 from = model->transform().position();
    CharacterView* nearest = nullptr;
    float best = 0.0f;
    for (PlayerStateControl* p : bot_kinds::ActivePlayers()) {
        if (!p->characterModelRef) continue;
        const engine::Vec3 d = p->characterModelRef->transform().position() - from;
        // Squared distances are enough for a comparison: players 3 and 5 units away compare as 9
        // and 25. On a tie the earlier player is kept.
        const float sq = d.x * d.x + d.y * d.y + d.z * d.z;
        if (!nearest || sq < best) {
            nearest = p->characterModelRef.get();
            best = sq;
        }
    }
    if (nearest) co_await model->FacePosition(nearest->transform().position());
}

// Turns to the pole, waits a second, then gives up the rest of the turn and starts absorbing.
// Without a pole it returns before changing the actions or the status.
engine::Routine ZeroBossControl::ChargeZero() {
    engine::Ref<ZeroBossControl> self(this);
    chargingFromReactor = FindReactorPole();
    engine::Ref<ReactorPoleStateControl> pole = chargingFromReactor;
    if (!pole) co_return;
    if (CharacterView* model = characterModelRef.get())
        co_await model->FacePosition(ModelPosition(pole.get()));
    if (!self) co_return;
    Caption(this, "ABSORB ENERGY");
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    numActionsRemainThisTurn = 0;
    damageReceivedWhileCharging = 0;
    // The status must be Charging before UpdateChargingPower starts, because its loop ends at once
    // in any other status.
    m_chargeStatus = ChargeStatus::Charging;
    endTurnRequested = true;
    StartRoutine(UpdateChargingPower(), "UpdateChargingPower");
    if (ZeroView* view = KindView<ZeroView>(this)) {
        engine::SceneObject* anchor = nullptr;
        if (pole && pole->reactorPole()) anchor = pole->reactorPole()->HealthBarAnchor();
        if (!anchor && pole && pole->characterModelRef) anchor = pole->characterModelRef->gameObject();
        view->SetAbsorbEnergyTrue(anchor);
    }
}

// Checks the pole once a frame, across turns, and breaks the charge when the pole is gone or below
// full health. It stops by itself when ChargeComplete or enough damage to Zero changes the status.
engine::Routine ZeroBossControl::UpdateChargingPower() {
    engine::Ref<ZeroBossControl> self(this);
    while (self && m_chargeStatus == ChargeStatus::Charging) {
        if (!chargingFromReactor || chargingFromReactor->currHealth < chargingFromReactor->maxHealth) {
            ChargingUnplugged();
            break;
        }
        co_await engine::NextFrame{};
    }
}

void ZeroBossControl::ChargingUnplugged() {
    m_chargeStatus = ChargeStatus::Unplugged;
    // True reports a broken charge; ChargeComplete passes false for one that ran its course.
    if (ZeroView* view = KindView<ZeroView>(this)) view->SetAbsorbEnergyFalse(true);
}

engine::Routine ZeroBossControl::ChargeComplete() {
    engine::Ref<ZeroBossControl> self(this);
    if (ZeroView* view = KindView<ZeroView>(this)) view->SetAbsorbEnergyFalse(false);
    m_chargeStatus = ChargeStatus::Charged;
    Caption(this, "ZERIDID CHARGE");
    // The share is a tenth of maximum health, so a maximum of 200 restores 20. The amount is
    // stored because the text shown after the delay and lastChargeHeal both read it.
    chargeHeal = RoundShare(kChargeHealShare, maxHealth);
    ModifyHealth(chargeHeal, true);
    bot_kinds::HealthFlashAt(ModelPosition(this));
    if (persistentStateControl) persistentStateControl->RemoveNegativeEffects();
    co_await engine::WaitSeconds{kHealTextDelay};
    if (!self) co_return;
    if (CharacterView* model = characterModelRef.get())
        model->DisplayUIInfo(HealthText::Plain(chargeHeal), false);
}

// Uses at most one power per call, in the order ground pound, knock-back blast, berserk charge. A
// charge with no player adjacent or in line is not spent and waits for a later call.
engine::Routine ZeroBossControl::DoSpecialPowers() {
    engine::Ref<ZeroBossControl> self(this);
    if (!MayUsePower(this)) co_return;
    if (DueAtOrBelowZero(turnsBeforePound)) {
        --numActionsRemainThisTurn;
        if (engine::Ref<SpecialZeroGroundPound> pound = specialZeroGroundPound)
            co_await pound->CharacterPowerActivated();
        if (!self) co_return;
        // With the default of 2 the next two turn starts give 1 and 0, so the pound returns every
        // second turn.
        turnsBeforePound = subsequentTurnsBeforePound;
        co_return;
    }
    if (m_chargeStatus == ChargeStatus::Charged && FirstAdjacentPlayer(characterFieldElement.get())) {
        // The charge is given up before the power is awaited, so it cannot be spent twice.
        m_chargeStatus = ChargeStatus::Unplugged;
        co_await KnockbackBlast();
        co_return;
    }
    if (m_chargeStatus == ChargeStatus::Charged) {
        const ArrowDirection direction = FirstPlayerInLine(this);
        if (direction != ArrowDirection::Undefined) {
            m_chargeStatus = ChargeStatus::Unplugged;
            co_await BeserkCharge(direction);
            if (!self) co_return;
        }
    }
    co_await engine::NextFrame{};
}

engine::Routine ZeroBossControl::KnockbackBlast() {
    engine::Ref<ZeroBossControl> self(this);
    Caption(this, "KNOCKBACK BLAST");
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    if (engine::Ref<SpecialKnockbackBlast> blast = knockbackBlast) co_await blast->CharacterPowerActivated();
}

engine::Routine ZeroBossControl::BeserkCharge(ArrowDirection direction) {
    engine::Ref<ZeroBossControl> self(this);
    Caption(this, "BESERK CHARGE");
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    if (engine::Ref<SpecialBeserkCharge> charge = beserkCharge)
        co_await charge->CharacterPowerActivatedAutoDirection(direction);
}

// Takes over the hit reaction from the base method: turning and animation are switched off in the
// options, the wish to turn is remembered, and the model reacts afterwards only if he is not
// charging. A charging Zero thus keeps his pose while the damage is added up.
engine::Routine ZeroBossControl::ReceiveDamage(engine::Component* damageSource, engine::Vec3 positionOfEnemy,
                                               int damage, DamageOptions options) {
    engine::Ref<ZeroBossControl> self(this);
    const int before = currHealth;
    const bool turnToAttacker = options.rotateTowardsDamageDealer;
    options.rotateTowardsDamageDealer = false;
    options.showDamageAnimations = false;
    co_await EnemyStateControl::ReceiveDamage(damageSource, positionOfEnemy, damage, std::move(options));
    if (!self || !IsAlive()) co_return;
    if (m_chargeStatus != ChargeStatus::Charging) {
        if (CharacterView* model = characterModelRef.get())
            co_await model->Damaged(positionOfEnemy, turnToAttacker);
        co_return;
    }
    // The health actually lost is counted, not the damage asked for. Losses of 25 and 15 reach the
    // limit of 40 and break the charge; a total of 39 does not.
    damageReceivedWhileCharging += before - currHealth;
    if (damageReceivedWhileCharging >= kUnplugDamage) {
        ChargingUnplugged();
        Caption(this, "UNPLUGGED");
    }
}

// ---------------------------------------------------------------------------------------------------
// Zero in the final level.

void ZeroBossFinalLevelControl::Init(FieldElement* spawnFieldElement) {
    EnemyStateControl::Init(spawnFieldElement);
    SetUpZeroPowers(this, knockbackBlastPath, beserkChargePath, true, knockbackBlast, beserkCharge);
    specialZeroGroundPound = TakeChildPower<SpecialZeroGroundPound>(this);
    // These timers are due only below zero, one turn later than the reactor boss's pound: an
    // initial 0 is due on turn one, and 2 on turn three.
    turnsBeforePound = initialTurnsBeforePound;
    specialStunningBlow = TakeChildPower<SpecialStunningBlow>(this);
    turnsBeforeStun = initialTurnsBeforeStun;
    specialSevenFoldStrike = TakeChildPower<SpecialSevenFoldStrike>(this);
    turnsBeforeStrike = initialTurnsBeforeStrike;
}

// All three timers fall every turn, whichever power is used. One that cannot fire goes on below
// zero and stays due.
engine::Routine ZeroBossFinalLevelControl::StartPhaseCoroutine() {
    --turnsBeforePound;
    --turnsBeforeStun;
    --turnsBeforeStrike;
    co_await EnemyStateControl::StartPhaseCoroutine();
}

PlayerStateControl* ZeroBossFinalLevelControl::FindRandomPlayer() const {
    std::vector<PlayerStateControl*> players;
    for (CharacterStateControl* c : TurnList())
        if (auto* p = dynamic_cast<PlayerStateControl*>(c)) players.push_back(p);
    if (players.empty()) return nullptr;
    engine::Random::Shuffle(players);
    return players.front();
}

engine::Routine ZeroBossFinalLevelControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<ZeroBossFinalLevelControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    // Powers come before planning, so the path is built on the board as they left it.
    co_await DoSpecialPowers();
    if (!self) co_return;
    if (!evaluatedMovement) {
        evaluatedMovement = true;
        CreateMovementPath();
        co_return;
    }
    co_await AttackOrWalk(engine::Ref<EnemyStateControl>(this), true);
}

// The chain gives one power per call, pound before stun before strike. If all timers start at 0,
// each is -1 on turn one: the first call pounds and resets that timer to its later value, and the
// next can stun.
engine::Routine ZeroBossFinalLevelControl::DoSpecialPowers() {
    engine::Ref<ZeroBossFinalLevelControl> self(this);
    if (!MayUsePower(this)) co_return;
    if (DueBelowZero(turnsBeforePound)) {
        --numActionsRemainThisTurn;
        if (engine::Ref<SpecialZeroGroundPound> pound = specialZeroGroundPound)
            co_await pound->CharacterPowerActivated();
        if (!self) co_return;
        // The random player is looked up only when the stun is due. With no player found, the
        // chain falls through to the strike.
        turnsBeforePound = subsequentTurnsBeforePound;
    } else if (engine::Ref<PlayerStateControl> player =
                   DueBelowZero(turnsBeforeStun) ? FindRandomPlayer() : nullptr) {
        --numActionsRemainThisTurn;
        if (engine::Ref<SpecialStunningBlow> blow = specialStunningBlow)
            co_await blow->ActivatePower(engine::Ref<CharacterStateControl>(player.get()));
        if (!self) co_return;
        turnsBeforeStun = subsequentTurnsBeforeStun;
    } else if (specialSevenFoldStrike && DueBelowZero(turnsBeforeStrike)) {
        LevelSession* session = LevelSession::instance();
        // The strike needs at least two active hostiles. With one, its timer is not reset, so it
        // stays due until another appears.
        const bool severalHostiles = session && session->GetActiveHostileCharacters(this, false).size() > 1;
        engine::Ref<PlayerStateControl> target = severalHostiles ? FindRandomPlayer() : nullptr;
        if (target) {
            ++strikes;
            engine::Ref<SpecialSevenFoldStrike> strike = specialSevenFoldStrike;
            co_await strike->EnemyDoPower(engine::Ref<CharacterStateControl>(target.get()));
            if (!self) co_return;
            turnsBeforeStrike = subsequentTurnsBeforeStrike;
            co_await engine::WaitSeconds{1.0f};
            if (!self) co_return;
        }
    }
    co_await engine::NextFrame{};
}

// The running timers are not listed, since Init sets them from the configured values.
VQZ_COMPONENT(ZeroBossControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, knockbackBlastPath, beserkChargePath, initialTurnsBeforePound, subsequentTurnsBeforePound,
               immuneToToxicEnvironment);
}
VQZ_COMPONENT(ZeroBossFinalLevelControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, knockbackBlastPath, beserkChargePath, initialTurnsBeforePound, subsequentTurnsBeforePound,
               initialTurnsBeforeStun, subsequentTurnsBeforeStun, initialTurnsBeforeStrike,
               subsequentTurnsBeforeStrike);
}

}  // namespace game
