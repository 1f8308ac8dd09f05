// SpecialShotPowers: the damage each shot hands to its projectile and the shared launch sequence; the
// satellite strike's beam from the sky.
#include "powers/SpecialShotPowers.h"

#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "combat/Projectile.h"
#include "combat/ProjectileKinds.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "powers/PowerCommon.h"
#include "powers/TargetedPowerSteps.h"
#include "powers/TargetedShotSteps.h"

namespace game {

std::string SpecialShotPower::GetRangeString() {
    return PowerTerm("Power/WeaponRange");
}

// The default pause between the attack pose and the shot follows the delay of the owner's weapon.
float SpecialShotPower::WaitBeforeLaunch() const {
    return ImpactDelayOf(characterStateController.get());
}

// The one launch sequence for the projectile powers. Subclasses shape it through its hooks: Shot
// picks the projectile, DamageAgainst the damage, BeforeLaunch the last preparations, and others
// the pause, the starting point and whether to wait for the landing.
engine::Routine SpecialShotPower::PowerAction() {
    engine::Ref<SpecialShotPower> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> target = targetCharacter;
    // OpenOnTarget reports through this reference, which stays valid across the wait because the
    // local lives in this coroutine's frame. It starts false, so an opening that never sets it
    // ends the power here.
    bool stillThere = false;
    co_await OpenOnTarget(self, owner, target, false, false, stillThere);
    if (!stillThere) co_return;
    StartAttackPose(owner.get(), target.get());
    co_await engine::WaitSeconds{WaitBeforeLaunch()};
    // Owner and target are dereferenced below, and DamageAgainst reads the target without a test
    // of its own, so this check has to follow the wait.
    if (!self || !owner || !target) co_return;
    // Held as a ref because the projectile is still needed after the launch, across the waits
    // below.
    engine::Ref<Projectile> shot(Shot());
    if (!shot) {
        engine::Log::Warning("{}: the power has no projectile to fire", gameObject()->name);
        co_return;
    }
    // Must come before Activate: this is where a power loads its projectile with what it has to
    // carry, such as the bleed or the link back to the barrage.
    BeforeLaunch(target.get());
    const engine::Vec3 from =
        LaunchFromWeaponVisual() ? WeaponVisualPosition(owner.get()) : WeaponAttachmentPosition(owner.get());
    // The damage is fixed at launch and handed over as a number.
    shot->Activate(from, owner.get(), target.get(), DamageAgainst(target.get()), "", 0.0f,
                   Projectile::totalReflectionsAllowed);
    // A power that does not wait for its landing ends a flat 2 s after launch, wherever the shot
    // is by then.
    if (!WaitsForLanding()) {
        co_await engine::WaitSeconds{2.0f};
        co_return;
    }
    // The power stays busy until the projectile goes inactive, then for another half second.
    co_await WaitWhileProjectileActive(shot);
    co_await engine::WaitSeconds{0.5f};
}

// ---- Flechette shot ----

int SpecialFlechetteShot::GetDamageAmount(CharacterRace race) const {
    // The race picks one of the four scales, which is applied to the stat named by scaledByStat.
    // PowerAction and the detailed text both come through here, so the numbers shown match those
    // dealt. Without an owner the null goes on to ScaledStat.
    return ScaledStat(characterStateController.get(), scaledByStat,
                      ScaleOfRace(race, organicScale, cyberScale, mutantScale, obstacleScale));
}
int SpecialFlechetteShot::DamageAgainst(CharacterStateControl* target) {
    return GetDamageAmount(target->characterRace);
}
// Aims the muzzle effect, then arms the bleed. The effect is optional, and the bleed is registered
// even without it.
void SpecialFlechetteShot::BeforeLaunch(CharacterStateControl* target) {
    CharacterStateControl* owner = characterStateController.get();
    if (weaponFX && owner) {
        // Position first: the look direction below is measured from where the effect now stands.
        weaponFX->transform().SetPosition(WeaponAttachmentPosition(owner));
        if (target && target->characterModelRef) {
            engine::Vec3 look = target->characterModelRef->preferredAttackTransform().position() -
                                weaponFX->transform().position();
            // A zero vector has no direction to turn to, so the effect then keeps its old
            // rotation.
            if (look.sqrMagnitude() > 0.0f)
                weaponFX->transform().SetRotation(engine::Quat::LookRotation(look));
        }
        weaponFX->Activate();
    }
    // Registered for the next hit only, so it has to be done again for each shot.
    if (projectile) projectile->RegisterPersistentEffectForNextHit(PersistentEffectType::Bleed, kBleedTurns);
}
Projectile* SpecialFlechetteShot::Shot() const {
    return projectile.get();
}
std::string SpecialFlechetteShot::GetPowerName() {
    return PowerTerm("Power/Name/FlechetteShot");
}
std::string SpecialFlechetteShot::GetDescription() {
    return PowerTerm("Power/Desc/FlechetteShot");
}
std::string SpecialFlechetteShot::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithStrength");
}
// Without an owner there is no stat to work from, so the plain text is given. Otherwise three
// races are listed; the obstacle scale counts in the damage but has no figure here.
std::string SpecialFlechetteShot::GetDetailedDamageString() {
    if (!characterStateController) return GetDamageString();
    return RaceDetailText("Power/Damage/AttributeOnlyDetail", GetDamageAmount(CharacterRace::ORGANIC),
                          GetDamageAmount(CharacterRace::CYBER), GetDamageAmount(CharacterRace::OUTSIDER));
}

// ---- Rocket ----

int SpecialRPG::DamageAgainst(CharacterStateControl* target) {
    // Uses the owner's normal attack value against this target, with no race scales of its own,
    // unlike the other shots here. The result is 0 without an owner.
    CharacterStateControl* owner = characterStateController.get();
    return owner ? owner->CalculateFinalAttackValue(target) : 0;
}
Projectile* SpecialRPG::Shot() const {
    return projectileGrenade.get();
}
std::string SpecialRPG::GetPowerName() {
    return PowerTerm("Power/Name/RPG");
}
std::string SpecialRPG::GetDescription() {
    return PowerTerm("Power/Desc/RPG");
}
std::string SpecialRPG::GetDamageString() {
    return PowerTerm("Power/WeaponDamageSplash");
}

// ---- Vitality shots ----

int SpecialVitalityShotPower::GetDamageAmount(CharacterRace race) const {
    // Shared by the EMP round and the sonic barrage. The stat is always Vitality, and only the
    // four scales vary, so those two classes add little more than a projectile and their texts.
    return ScaledStat(characterStateController.get(), CharacterStat::Vitality,
                      ScaleOfRace(race, organicVitalityScale, cyberVitalityScale, mutantVitalityScale,
                                  obstacleVitalityScale));
}

// The target must not be null; PowerAction has tested it just before the launch.
int SpecialVitalityShotPower::DamageAgainst(CharacterStateControl* target) {
    return GetDamageAmount(target->characterRace);
}

Projectile* SpecialEMPRound::Shot() const {
    return projectileEMP.get();
}
std::string SpecialEMPRound::GetPowerName() {
    return PowerTerm("Power/Name/EMPShot");
}
std::string SpecialEMPRound::GetDescription() {
    return PowerTerm("Power/Desc/EMPShot");
}
std::string SpecialEMPRound::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithVitalitySplash");
}
std::string SpecialEMPRound::GetDetailedDamageString() {
    if (!characterStateController) return GetDamageString();
    return RaceDetailText("Power/Damage/AttributeSplashDetail", GetDamageAmount(CharacterRace::ORGANIC),
                          GetDamageAmount(CharacterRace::CYBER), GetDamageAmount(CharacterRace::OUTSIDER));
}

Projectile* SpecialSonicBarrage::Shot() const {
    return projectileSonic.get();
}
// Gives the projectile a link back to this power before it flies. The target plays no part, so the
// parameter is unnamed.
void SpecialSonicBarrage::BeforeLaunch(CharacterStateControl*) {
    if (projectileSonic) projectileSonic->sonicBarrageRef = engine::Ref<engine::Component>(this);
}
std::string SpecialSonicBarrage::GetPowerName() {
    return PowerTerm("Power/Name/SonicBarrage");
}
std::string SpecialSonicBarrage::GetDescription() {
    return PowerTerm("Power/Desc/SonicBarrage");
}
std::string SpecialSonicBarrage::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithVitalityMultiple");
}
// The figures come from the same GetDamageAmount that the launch uses, one per listed race.
std::string SpecialSonicBarrage::GetDetailedDamageString() {
    if (!characterStateController) return GetDamageString();
    return RaceDetailText("Power/Damage/AttributeOnlyDetail", GetDamageAmount(CharacterRace::ORGANIC),
                          GetDamageAmount(CharacterRace::CYBER), GetDamageAmount(CharacterRace::OUTSIDER));
}

// ---- Satellite strike ----

int SpecialSatelliteStrike::GetDamage(CharacterRace race) const {
    // Obstacles have no field of their own here and get a fixed scale of 1.
    return ScaledStat(characterStateController.get(), scaledByStat,
                      ScaleOfRace(race, damageScaleOrganic, damageScaleCyber, damageScaleMutant, 1.0f));
}

// Replaces the sequence of the projectile powers: nothing flies, and the hit is dealt directly. It
// falls 1.75 s after the start, 0.25 s of pause and 1.5 s of charging, and the routine runs for
// 3.75 s in all.
engine::Routine SpecialSatelliteStrike::PowerAction() {
    engine::Ref<SpecialSatelliteStrike> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> target = targetCharacter;
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner || !target) co_return;
    if (owner->characterModelRef) owner->characterModelRef->ShowSpecialPowerFX(true, true);
    engine::Audio::PlaySound("SatelliteStrike_ChargeUp");
    co_await engine::WaitSeconds{1.5f};
    // Both may have gone while the strike charged up. In that case neither beam nor hit follows.
    if (!self || !owner || !target) co_return;
    // The beam is only for show and is placed on the target's model as it stands now. Without it
    // the hit below still lands.
    if (laserFX) {
        laserFX->transform().SetPosition(ModelPosition(target.get()));
        laserFX->Activate();
    }
    // The damage is read here and not at the start, so a change to the owner's stat during the
    // charge counts.
    PowerHit(target.get(), this, ModelPosition(owner.get()), GetDamage(target->characterRace), false, true);
    // Keeps the power running for 2 s after the hit before the routine ends.
    co_await engine::WaitSeconds{2.0f};
}

std::string SpecialSatelliteStrike::GetPowerName() {
    return PowerTerm("Power/Name/SatelliteStrike");
}
std::string SpecialSatelliteStrike::GetDescription() {
    return PowerTerm("Power/Desc/SatelliteStrike");
}
std::string SpecialSatelliteStrike::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithStrength");
}
std::string SpecialSatelliteStrike::GetDetailedDamageString() {
    if (!characterStateController) return GetDamageString();
    return RaceDetailText("Power/Damage/AttributeOnlyDetail", GetDamage(CharacterRace::ORGANIC),
                          GetDamage(CharacterRace::CYBER), GetDamage(CharacterRace::OUTSIDER));
}
std::string SpecialSatelliteStrike::GetRangeString() {
    return PowerTerm("Power/UnlimitedRange");
}

// The base has no fields to list; it is named so that the projectile powers below can give it as
// their parent.
VQZ_COMPONENT(SpecialShotPower, game::SpecialPowerSelectUnit) {}
VQZ_COMPONENT(SpecialFlechetteShot, game::SpecialShotPower) {
    VQZ_FIELDS(r, projectile, weaponFX, scaledByStat, organicScale, cyberScale, mutantScale, obstacleScale);
}
VQZ_COMPONENT(SpecialRPG, game::SpecialShotPower) {
    VQZ_FIELDS(r, projectileGrenade);
}
VQZ_COMPONENT(SpecialVitalityShotPower, game::SpecialShotPower) {
    VQZ_FIELDS(r, organicVitalityScale, cyberVitalityScale, mutantVitalityScale, obstacleVitalityScale);
}
// Lists only its own projectile. The four scales are listed once, under the parent named here.
VQZ_COMPONENT(SpecialEMPRound, game::SpecialVitalityShotPower) {
    VQZ_FIELDS(r, projectileEMP);
}
VQZ_COMPONENT(SpecialSonicBarrage, game::SpecialVitalityShotPower) {
    VQZ_FIELDS(r, projectileSonic);
}
VQZ_COMPONENT(SpecialSatelliteStrike, game::SpecialPowerSelectUnit) {
    VQZ_FIELDS(r, scaledByStat, damageScaleOrganic, damageScaleCyber, damageScaleMutant, laserFX);
}

}  // namespace game
