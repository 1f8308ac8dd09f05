// WeaponRenderKinds: the attack, impact and power looks of each visual, the baton's length, Seven's head gear
// and the zozezi's beam.
#include "combat/WeaponRenderKinds.h"

#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "combat/Weapon.h"
#include "combat/WeaponLine.h"
#include "engine/anim/Animator.h"
#include "engine/content/Reflection.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"

namespace game {

// Plays the looks of the single weapon kinds on top of WeaponRender. On an attack most kinds
// switch on an attack trigger and start PlayImpact, which waits for the weapon's impact delay; the
// impact trigger must be registered once with ReturnImpactOnCompletion, or it would stay detached
// after its first use. Longer looks, such as the baton's retraction and the beam, run as routines
// that advance by frame time. Trigger fields may be empty, so they are switched through a helper
// that accepts null or are tested first.
void SwitchTrigger(TriggerStandard* trigger, bool on) {
    if (!trigger) return;
    if (on)
        trigger->Activate();
    else
        trigger->Deactivate();
}

namespace {

// Parents the child and resets its local position and rotation, but leaves its scale alone. A null
// on either side does nothing, so callers can pass optional parts and anchors unchecked.
void HangUnder(engine::SceneObject* child, engine::SceneObject* parent) {
    if (!child || !parent) return;
    child->transform().SetParent(parent, false);
    child->transform().SetLocalPosition({0, 0, 0});
    child->transform().SetLocalRotation(engine::Quat{});
}

engine::Ref<CharacterStateControl> RefOf(CharacterStateControl* c) {
    return engine::Ref<CharacterStateControl>(c);
}

}  // namespace

// ---- Sword and bomber ----

void WeaponRenderBasicSword::Awake() {
    // Registered once here and not on each attack, which would add another callback every time.
    ReturnImpactOnCompletion(weaponImpactFX.get());
}

void WeaponRenderBasicSword::WeaponActivate(CharacterStateControl* targetCharacter) {
    SwitchTrigger(attackFX.get(), true);
    if (weaponImpactFX)
        StartRoutine(PlayImpact(weaponImpactFX, RefOf(targetCharacter), ImpactDelay()), "PlayImpact");
}

// Adds to the sword's attack a pause of the standing effect: activeFX goes off now and is switched
// on again 2 seconds later by a routine.
void WeaponRenderJackalBomber::WeaponActivate(CharacterStateControl* targetCharacter) {
    if (visibilityFX) visibilityFX->Activate(ImpactDelay());
    WeaponRenderBasicSword::WeaponActivate(targetCharacter);
    SwitchTrigger(activeFX.get(), false);
    StartRoutine(ActivateActiveFX(2.0f), "ActivateActiveFX");
}

engine::Routine WeaponRenderJackalBomber::ActivateActiveFX(float seconds) {
    engine::Ref<WeaponRenderJackalBomber> self(this);
    co_await engine::WaitSeconds{seconds};
    // The visual may have been destroyed or hidden during the wait, and a hidden one should not
    // light up again.
    if (!self || !gameObject()->activeInHierarchy()) co_return;
    Weapon* w = weapon();
    // A bomber that died in the meantime keeps its active effect off.
    if (!w || !w->characterControl || !w->characterControl->IsAlive()) co_return;
    SwitchTrigger(activeFX.get(), true);
}

// ---- Doc's gloves and fists ----

void WeaponRenderDoc::Awake() {
    ReturnImpactOnCompletion(weaponImpactFX.get());
}

void WeaponRenderDoc::WeaponActivate(CharacterStateControl* targetCharacter) {
    SwitchTrigger(attackFX.get(), true);
    // No test for an empty trigger is needed, as PlayImpact checks it after the wait and ends.
    StartRoutine(PlayImpact(weaponImpactFX, RefOf(targetCharacter), ImpactDelay()), "PlayImpact");
}

void WeaponRenderFists::Awake() {
    ReturnImpactOnCompletion(meleeHitFX.get());
}

void WeaponRenderFists::WeaponActivate(CharacterStateControl* targetCharacter) {
    // A new punch cancels an impact still waiting, so quick blows do not queue up on the one
    // shared trigger. It stops every routine of this visual, not just the impact.
    StopAllRoutines();
    StartRoutine(PlayImpact(meleeHitFX, RefOf(targetCharacter), ImpactDelay()), "PlayImpact");
}

// ---- Night stick ----

void WeaponRenderNightStick::Awake() {
    ReturnImpactOnCompletion(weaponImpactFX.get());
    // The baton starts out short, with isExpanded and the shown scale in agreement.
    RetractInstant();
}

void WeaponRenderNightStick::SetLength(engine::Vec3 scale) {
    if (scaleRender) scaleRender->transform().SetLocalScale(scale);
}

void WeaponRenderNightStick::WeaponActivate(CharacterStateControl* targetCharacter) {
    SwitchTrigger(attackFX.get(), true);
    // Expands without delay, so the baton has its full length before the impact plays; one already
    // marked as expanded is left as it is.
    if (!isExpanded) Expand(0.0f);
    if (weaponImpactFX)
        StartRoutine(PlayImpact(weaponImpactFX, RefOf(targetCharacter), ImpactDelay()), "PlayImpact");
}

void WeaponRenderNightStick::Expand(float delay) {
    // Set at once even when the growth is delayed, so the flag tells the intended state and not
    // the length currently shown.
    isExpanded = true;
    if (delay <= 0.0f)
        SetLength(expandedScale);
    else
        StartRoutine(ExpandAfter(delay), "Expand");
}

engine::Routine WeaponRenderNightStick::ExpandAfter(float delay) {
    co_await engine::WaitSeconds{delay};
    SetLength(expandedScale);
}

void WeaponRenderNightStick::RetractInstant() {
    isExpanded = false;
    SetLength(retractedScale);
}

// Clears the flag immediately while the baton is still long; the routine shortens it afterwards.
void WeaponRenderNightStick::RetractSyncWithAnim() {
    isExpanded = false;
    StartRoutine(RetractRoutine(), "Retract");
}

engine::Routine WeaponRenderNightStick::RetractRoutine() {
    // The baton keeps its length for 0.3 seconds, then shrinks over about a sixth of a second.
    co_await engine::WaitSeconds{0.3f};
    for (float t = 0.0f; t < 1.0f;) {
        t += static_cast<float>(engine::Time::deltaTime()) * 6.0f;
        // The last step uses retractedScale itself because t can pass 1: with frames of 0.05
        // seconds it runs 0.3, 0.6, 0.9, 1.2, and the final value must land exactly on the short
        // length.
        SetLength(t < 1.0f ? engine::Vec3::Lerp(expandedScale, retractedScale, t) : retractedScale);
        co_await engine::NextFrame{};
    }
}

// ---- Scythe ----

void WeaponRenderZealotScythe::Init(Weapon* a_weapon) {
    WeaponRender::Init(a_weapon);
    ReturnImpactOnCompletion(weaponImpactFX.get());
}

void WeaponRenderZealotScythe::WeaponActivate(CharacterStateControl* targetCharacter) {
    if (attackFX) {
        attackFX->Activate();
        attackFX->Deactivate(0.75f);
    }
    if (weaponImpactFX)
        StartRoutine(PlayImpact(weaponImpactFX, RefOf(targetCharacter), ImpactDelay()), "PlayImpact");
}

// Plays the impact without an attack: no attack effect and a wait of 0, so the weapon's impact
// delay is not applied.
void WeaponRenderZealotScythe::ShowImpactFXOnCharacter(CharacterStateControl* targetCharacter) {
    if (weaponImpactFX) StartRoutine(PlayImpact(weaponImpactFX, RefOf(targetCharacter), 0.0f), "PlayImpact");
}

// ---- Lasers and Seven ----

void WeaponRenderLaser::WeaponActivate(CharacterStateControl*) {
    SwitchTrigger(triggerWeaponShoot.get(), true);
}

// Spreads the visual over three places on Seven's model: the focus at the weapon attachment, the
// head gear at the head attachment and the orb at the model's root. The weapon must already know
// its wielder, or the placing is skipped with a warning.
void WeaponRenderSeven::Init(Weapon* a_weapon) {
    WeaponRender::Init(a_weapon);
    CharacterStateControl* wielder = a_weapon ? a_weapon->characterControl.get() : nullptr;
    CharacterView* model = wielder ? wielder->characterModelRef.get() : nullptr;
    if (!model || !model->IsSevenAvatar()) {
        engine::Log::Warning("{}: Seven's focus can only be placed on Seven", gameObject()->name);
        return;
    }
    HangUnder(gameObject(), model->WeaponAttachmentPoint());
    HangUnder(headGear.get(), model->WeaponAttachmentPointHead());
    if (orbTrigger) HangUnder(orbTrigger->gameObject(), model->gameObject());
}

void WeaponRenderSeven::WeaponActivate(CharacterStateControl* targetCharacter) {
    WeaponRenderLaser::WeaponActivate(targetCharacter);
    SwitchTrigger(orbTrigger.get(), true);
}

// Takes back the orb and head gear that Init hung on the model. Left there, they would not be
// destroyed along with the visual and would stay on Seven.
void WeaponRenderSeven::CleanupPreDestruction() {
    if (orbTrigger) HangUnder(orbTrigger->gameObject(), gameObject());
    HangUnder(headGear.get(), gameObject());
}

// ---- Hammer ----

void WeaponRenderGhostHammer::Awake() {
    // An animator set in the template is kept; the component search is only the fallback.
    if (!animator) animator = GetComponent<engine::Animator>();
}

// ---- Zozezi beam ----

void WeaponRenderZozeziRanged::Awake() {
    // Characters are left out of the mask, so the line test stops only at other colliders;
    // characters that stop the beam are found through the weapon's target list.
    layerMask = engine::Physics::AllLayersExcept({"Character"});
    if (laserRenderer) laserRenderer->SetEnabled(false);
}

void WeaponRenderZozeziRanged::WeaponActivate(CharacterStateControl*) {
    StartRoutine(LaserRoutine(), "LaserRoutine");
}

// Works out the beam's end once, then draws the beam for beamSeconds. The raw pointers to the
// model and the targets are used only before the first wait, so they need no Refs.
engine::Routine WeaponRenderZozeziRanged::LaserRoutine() {
    engine::Ref<WeaponRenderZozeziRanged> self(this);
    engine::SceneObject* model = WielderModel();
    // The beam follows the avatar's facing, and the visual's own direction is used only when there
    // is no model.
    const engine::Vec3 forward = model ? model->transform().forward() : transform().forward();
    const engine::Vec3 start = transform().position();
    beamEnd = start + forward * beamLength;
    bool blocked = false;
    std::vector<CharacterStateControl*> targets;
    auto* line = dynamic_cast<WeaponRangedZozezi*>(weapon());
    if (line) targets = line->CreateAttackTargetList(blocked);
    // A blocked line ends at the distance of the last target, measured along the forward
    // direction: with that target 4 units away the beam is 4 long, even if the target stands
    // slightly off the axis.
    if (blocked && !targets.empty()) {
        CharacterStateControl* last = targets.back();
        if (last->characterModelRef)
            beamEnd = start + forward * engine::Vec3::Distance(
                                            start, last->characterModelRef->transform().position());
    } else if (!blocked || !line) {
        engine::RaycastHit hit;
        // With no character blocking, the beam is cut at the first obstacle the mask allows, or
        // keeps its full beamLength when nothing is hit.
        if (engine::Physics::Linecast(start, beamEnd, hit, layerMask)) beamEnd = hit.point;
    }
    if (laserRenderer) {
        // The two positions set below are world coordinates, so the renderer must not treat them
        // as relative to the weapon.
        laserRenderer->useWorldSpace = true;
        laserRenderer->SetEnabled(true);
    }
    SwitchTrigger(activateFX.get(), true);
    SwitchTrigger(hitObjectFX.get(), true);
    for (float timer = beamSeconds; timer > 0.0f;) {
        timer -= static_cast<float>(engine::Time::deltaTime());
        // The start is read anew each frame and follows the weapon as it moves, while the end
        // stays where it was computed.
        if (laserRenderer) laserRenderer->SetPositions({transform().position(), beamEnd});
        if (hitObjectFX) hitObjectFX->transform().SetPosition(beamEnd);
        co_await engine::NextFrame{};
        // The visual may be destroyed between frames; leaving here keeps the loop from touching
        // its members.
        if (!self) co_return;
    }
    if (laserRenderer) laserRenderer->SetEnabled(false);
}

// Lists the effect fields for reflection. Kinds registered below with an empty body add none of
// their own.
VQZ_COMPONENT(WeaponRenderBasicSword, game::WeaponRender) {
    VQZ_FIELDS(r, specialFX, attackFX, weaponImpactFX, fireBladeFX, criticalStrikeFX, poisonfx);
}
VQZ_COMPONENT(WeaponRenderJackalBomber, game::WeaponRenderBasicSword) {
    VQZ_FIELDS(r, visibilityFX, activeFX);
}
VQZ_COMPONENT(WeaponRenderDoc, game::WeaponRender) {
    VQZ_FIELDS(r, attackFX, weaponImpactFX, criticalStrikeFX);
}
VQZ_COMPONENT(WeaponRenderFists, game::WeaponRender) {
    VQZ_FIELDS(r, meleeHitFX);
}
VQZ_COMPONENT(WeaponRenderNightStick, game::WeaponRender) {
    VQZ_FIELDS(r, scaleRender, specialFX, attackFX, weaponImpactFX);
}
VQZ_COMPONENT(WeaponRenderZealotScythe, game::WeaponRender) {
    VQZ_FIELDS(r, attackFX, weaponImpactFX);
}
VQZ_COMPONENT(WeaponRenderLaser, game::WeaponRender) {
    VQZ_FIELDS(r, triggerWeaponShoot, triggerPowerDisplay);
}
VQZ_COMPONENT(WeaponRenderSeven, game::WeaponRenderLaser) {
    VQZ_FIELDS(r, headGear, orbTrigger);
}
VQZ_COMPONENT(WeaponRenderGhostSniper, game::WeaponRenderLaser) {}
VQZ_COMPONENT(WeaponRenderInitiateConfessor, game::WeaponRenderLaser) {}
VQZ_COMPONENT(WeaponRenderGhostHammer, game::WeaponRender) {
    VQZ_FIELDS(r, animator);
}
VQZ_COMPONENT(WeaponRenderRepairBot, game::WeaponRender) {}
VQZ_COMPONENT(WeaponRenderGobbler, game::WeaponRender) {}
VQZ_COMPONENT(WeaponRenderInvisible, game::WeaponRender) {}
VQZ_COMPONENT(WeaponRenderZombieRanged, game::WeaponRender) {}
VQZ_COMPONENT(WeaponRenderZozeziRanged, game::WeaponRender) {
    VQZ_FIELDS(r, activateFX, hitObjectFX, laserRenderer);
}

}  // namespace game
