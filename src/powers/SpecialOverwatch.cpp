// SpecialOverwatch: arming, the reaction rule, and the shot.
#include "powers/SpecialOverwatch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/FieldElement.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "combat/Projectile.h"
#include "combat/WeaponRanged.h"
#include "combat/WeaponRender.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"

namespace game {

namespace {
// Gives null both for a missing owner and for a weapon that is not a ranged one, so callers have
// one check to make.
WeaponRanged* RangedWeaponOf(CharacterStateControl* owner) {
    return owner ? dynamic_cast<WeaponRanged*>(owner->weapon.get()) : nullptr;
}
// The vision area never reaches past the square of its range rounded up; a target outside it is answered
// without building the area (every watcher is asked at every step of every mover).
bool InVisionSquare(CharacterStateControl* owner, const FieldElement* target) {
    const FieldElement* from = owner->characterFieldElement.get();
    // An owner that stands on no tile cannot be measured from, so the question is passed on to the
    // exact vision test.
    if (!from) return true;
    // Rounding up keeps this test from refusing a tile that the exact test might accept. A range
    // of 4.2 gives a reach of 5: a target 5 columns away goes on to the exact test, one 6 columns
    // away is dropped here.
    const int reach = static_cast<int>(std::ceil(owner->characterVision->currentRange()));
    return std::abs(target->FieldElementCol() - from->FieldElementCol()) <= reach &&
           std::abs(target->FieldElementRow() - from->FieldElementRow()) <= reach;
}
}  // namespace

void SpecialOverwatch::Init(CharacterStateControl* owner) {
    // A custom routine has to be set after Init, because an earlier one is dropped here.
    customOverwatch = nullptr;
    SpecialPower::Init(owner);
    hasShotThisCharacter.clear();
}

std::string SpecialOverwatch::GetPowerName() {
    return engine::Localization::Get("Power/Name/Overwatch");
}
std::string SpecialOverwatch::GetDescription() {
    std::string text = engine::Localization::Get("Power/Desc/Overwatch");
    // Replaces just the first '#' with the shot limit, so the default limit puts a 4 there; a text
    // without '#' is shown unchanged.
    if (size_t at = text.find('#'); at != std::string::npos) text.replace(at, 1, std::to_string(shotLimit));
    return text;
}
std::string SpecialOverwatch::GetDurationString() {
    return engine::Localization::Get("Power/NextTurnDuration");
}
std::string SpecialOverwatch::GetRangeString() {
    return engine::Localization::Get("Power/WeaponRange");
}
std::string SpecialOverwatch::GetDamageString() {
    return engine::Localization::Get("Power/Damage/AttackPower");
}

// Arms the watch. The flag, the shot count and the request to end the turn are all dealt with
// before the first wait, so a check made during that wait already finds the power armed.
engine::Routine SpecialOverwatch::CharacterPowerActivated() {
    engine::Ref<SpecialOverwatch> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    if (!owner) co_return;
    PayCost();
    isActive = true;
    shotsRemaining = shotLimit;
    owner->RequestEndTurn();
    hasShotThisCharacter.clear();
    if (owner->characterVision) {
        co_await owner->characterVision->ForceKeepActiveOnAndYield();
        // Power and owner can be destroyed while the routine is suspended, hence the new check of
        // both references.
        if (!self || !owner) co_return;
    }
    engine::Audio::PlaySound("ThugGhostTurnBegin");
    co_await engine::WaitSeconds{1.0f};
}

// Disarms the watch. Shots left over need no reset, as a cleared isActive already stops
// CheckForOverwatchAction and arming refills the count.
engine::Routine SpecialOverwatch::CharacterTurnBegins() {
    isActive = false;
    CharacterStateControl* owner = characterStateController.get();
    if (owner && owner->characterVision) owner->characterVision->ForceKeepActive(false);
    hasShotThisCharacter.clear();
    if (owner) owner->ResetRoundTileScores(true, true);
    co_return;
}

// Decides only whether to react, and returns the reaction as a function for the caller to run; an
// empty result means no reaction. The cheap refusals come first and the vision test last.
SpecialPower::OverwatchAction SpecialOverwatch::CheckForOverwatchAction(CharacterStateControl* target) {
    CharacterStateControl* owner = characterStateController.get();
    if (!isActive || !owner || !owner->characterVision || !owner->IsAlive() || !target) return {};
    if (!owner->IsHostile(target) || shotsRemaining <= 0) return {};
    if (dynamic_cast<DestructibleBarrierStateControl*>(target)) return {};
    if (std::any_of(hasShotThisCharacter.begin(), hasShotThisCharacter.end(),
                    [target](const auto& c) { return c.get() == target; }))
        return {};
    if (!target->characterFieldElement || !InVisionSquare(owner, target->characterFieldElement.get()) ||
        !owner->characterVision->ObjectInRange(target->characterFieldElement.get()))
        return {};
    // Noted when the decision is made, not when the shot lands, so a target that takes another
    // step in view is not answered twice. An immune target is noted as well: it gets one banner
    // and uses up no shot.
    hasShotThisCharacter.emplace_back(target);
    if (target->immuneToPowers) {
        target->ShowBanner(engine::Localization::Get("Combat/Immune"));
        return {};
    }
    engine::Ref<SpecialOverwatch> self(this);
    // Chosen before the weapon check, so an owner with a custom routine needs no ranged weapon.
    if (customOverwatch)
        return [self](CharacterStateControl* moving) -> engine::Routine {
            if (self) co_await self->Custom(engine::Ref<CharacterStateControl>(moving));
        };
    // Without a ranged weapon there is nothing to shoot with: the watcher reacts with nothing.
    if (!RangedWeaponOf(owner)) {
        engine::Log::Warning("{}: overwatch needs a ranged weapon; {} is not shot", owner->gameObject()->name,
                             target->gameObject()->name);
        return {};
    }
    // The function may run later than this check; holding a reference instead of a bare this turns
    // it into a no-op if the power is gone by then.
    return [self](CharacterStateControl* moving) -> engine::Routine {
        if (self) co_await self->ShootPlayer(engine::Ref<CharacterStateControl>(moving));
    };
}

engine::Routine SpecialOverwatch::Custom(engine::Ref<CharacterStateControl> whichCharacter) {
    if (!customOverwatch || !whichCharacter) co_return;
    co_await customOverwatch(whichCharacter.get());
}

// Counts the pause down frame by frame and stops at exactly zero, which is the value ShootPlayer
// waits for.
engine::Routine SpecialOverwatch::StartMinShotTimer() {
    engine::Ref<SpecialOverwatch> self(this);
    minTimeBetweenShotsTimer = minTimeBetweenShots;
    while (self && minTimeBetweenShotsTimer > 0.0f) {
        co_await engine::NextFrame{};
        if (!self) co_return;
        minTimeBetweenShotsTimer =
            std::max(0.0f, minTimeBetweenShotsTimer - static_cast<float>(engine::Time::deltaTime()));
    }
}

// Waits out the pause left by an earlier shot, then waits for the target to be spawned, and only
// then begins the attack.
engine::Routine SpecialOverwatch::ShootPlayer(engine::Ref<CharacterStateControl> whichCharacter) {
    engine::Ref<SpecialOverwatch> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    while (self && minTimeBetweenShotsTimer > 0.0f) co_await engine::NextFrame{};
    while (self && whichCharacter && !whichCharacter->isSpawned) co_await engine::NextFrame{};
    if (!self || !owner || !whichCharacter) co_return;
    // Started before the impact delay, so the pause runs from the start of the attack and not from
    // the moment the projectile leaves.
    StartRoutine(StartMinShotTimer());
    owner->ShowBanner(engine::ToUpperLatin(GetPowerName()));
    WeaponRanged* weapon = RangedWeaponOf(owner.get());
    if (CharacterView* model = owner->characterModelRef.get())
        model->AttackInit(whichCharacter->characterModelRef.get());
    if (weapon && weapon->weaponRender) weapon->weaponRender->WeaponActivate(whichCharacter.get());
    co_await engine::WaitSeconds{weapon ? weapon->weaponImpactDelay : 0.0f};
    if (!self || !owner || !whichCharacter) co_return;
    // Looked up again because the weapon may have been changed or removed during the delay, which
    // would leave the earlier pointer stale.
    weapon = RangedWeaponOf(owner.get());
    engine::Ref<Projectile> projectile(weapon ? weapon->GetProjectile() : nullptr);
    if (projectile) {
        const engine::Vec3 from = weapon->weaponRender ? weapon->weaponRender->transform().position()
                                                       : owner->transform().position();
        projectile->Activate(from, owner.get(), whichCharacter.get(),
                             owner->CalculateFinalAttackValue(whichCharacter.get()), "", 0.0f, 6);
    }
    // Counts the shot even if no projectile came out. With a limit of 4, the fourth shot brings
    // this to 0 and the forced vision ends at once, without waiting for the owner's next turn.
    if (--shotsRemaining <= 0) {
        if (owner->characterVision) owner->characterVision->ForceKeepActive(false);
        owner->ResetCharacterVision();
    }
    while (self && projectile && projectile->IsFlying()) co_await engine::NextFrame{};
    if (!self) co_return;
    co_await engine::WaitSeconds{0.75f};
}

// Only the limit is listed here; the remaining shots, the timer and the list of targets are
// run-time state.
VQZ_COMPONENT(SpecialOverwatch, game::SpecialPower) {
    VQZ_FIELDS(r, shotLimit);
}

}  // namespace game
