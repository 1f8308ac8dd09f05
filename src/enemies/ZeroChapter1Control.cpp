// ZeroChapter1Control: his three timers, his exit at the floor and his despawn.
#include "enemies/ZeroChapter1Control.h"

#include "board/FieldElement.h"
#include "characters/CharacterView.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/ZeroBossControl.h"
#include "engine/content/Reflection.h"
#include "powers/SpecialBlasts.h"
#include "powers/SpecialLinePowers.h"
#include "scripting/LevelActivityBossExits.h"

namespace game {

using namespace enemy_kinds;
using namespace boss_pattern;

// Gives a lieutenant boss three timed powers and takes him off the board at his exit. Init loads
// the timers, each turn start lowers them, and DoSpecialPowers uses at most one due power per call
// and reloads its timer. Reaching minimum health registers the exit activity, which Init has
// pointed back at him, and Despawn then serves to remove him.
void ZeroChapter1Control::Init(FieldElement* spawnFieldElement) {
    JackalLieutenantStateControl::Init(spawnFieldElement);
    if (activityWhenKilled) activityWhenKilled->zeroChapter1Control = this;
    SetUpZeroPowers(this, knockbackBlastPath, beserkChargePath, false, knockbackBlast, beserkCharge);
    turnsBeforeKnockback = initialTurnsBeforeKnockback;
    turnsBeforeCharge = initialTurnsBeforeCharge;
    turnsBeforePower = initialTurnsBeforePower;
}

engine::Routine ZeroChapter1Control::StartPhaseCoroutine() {
    --turnsBeforeKnockback;
    --turnsBeforeCharge;
    --turnsBeforePower;
    // This calls the EnemyStateControl version directly, so a start phase defined in
    // JackalLieutenantStateControl would be bypassed.
    co_await EnemyStateControl::StartPhaseCoroutine();
}

// Tries the blast, then the charge, then the critical power. A due blast without an adjacent
// player, or a due charge without a player in line, keeps its timer and lets the next power have
// its chance.
engine::Routine ZeroChapter1Control::DoSpecialPowers() {
    engine::Ref<ZeroChapter1Control> self(this);
    if (!MayUsePower(this)) co_return;
    if (DueAtOrBelowZero(turnsBeforeKnockback) && FirstAdjacentPlayer(characterFieldElement.get())) {
        co_await KnockbackBlast();
        if (!self) co_return;
        turnsBeforeKnockback = subsequentTurnsBeforeKnockback;
    } else if (const ArrowDirection direction =
                   DueAtOrBelowZero(turnsBeforeCharge) ? FirstPlayerInLine(this) : ArrowDirection::Undefined;
               direction != ArrowDirection::Undefined) {
        // Reloaded before the wait, so the charge is no longer due while it runs. A value of 3
        // falls to 2, 1 and 0, making it due on the third turn after.
        turnsBeforeCharge = subsequentTurnsBeforeCharge;
        co_await BeserkCharge(direction);
        if (!self) co_return;
    } else if (DueAtOrBelowZero(turnsBeforePower)) {
        turnsBeforePower = subsequentTurnsBeforePower;
        co_await ActivateCritPower();
        if (!self) co_return;
    }
    co_await engine::NextFrame{};
}

engine::Routine ZeroChapter1Control::KnockbackBlast() {
    engine::Ref<ZeroChapter1Control> self(this);
    Caption(this, "KNOCKBACK BLAST");
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    if (engine::Ref<SpecialKnockbackBlast> blast = knockbackBlast) co_await blast->CharacterPowerActivated();
}

engine::Routine ZeroChapter1Control::BeserkCharge(ArrowDirection direction) {
    engine::Ref<ZeroChapter1Control> self(this);
    Caption(this, "BESERK CHARGE");
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    if (engine::Ref<SpecialBeserkCharge> charge = beserkCharge)
        co_await charge->CharacterPowerActivatedAutoDirection(direction);
}

void ZeroChapter1Control::OnReachedMinimumHealth() {
    // The activitiesTriggered flag is handed over so that repeated calls register the exit once.
    RegisterExitOnce(this, activityWhenKilled.get(), activitiesTriggered);
}

engine::Routine ZeroChapter1Control::Despawn() {
    engine::Ref<ZeroChapter1Control> self(this);
    state = State::Killed;
    // The tile is released before the model's despawn is awaited, so he does not occupy it
    // meanwhile.
    if (characterFieldElement) characterFieldElement->RemoveObject();
    if (engine::Ref<CharacterView> model = characterModelRef) {
        co_await model->DeSpawnRoutine({});
        if (!self) co_return;
    }
    DespawnTail(this, true);
}

VQZ_COMPONENT(ZeroChapter1Control, game::JackalLieutenantStateControl) {
    VQZ_FIELDS(r, activityWhenKilled, knockbackBlastPath, beserkChargePath, initialTurnsBeforeKnockback,
               subsequentTurnsBeforeKnockback, initialTurnsBeforeCharge, subsequentTurnsBeforeCharge);
}

}  // namespace game
