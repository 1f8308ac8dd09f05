// SpecialDartPowers: damage by race, the effect each dart carries, and the shared launch sequence.
#include "powers/SpecialDartPowers.h"

#include <memory>

#include "characters/CharacterStateControl.h"
#include "combat/PersistentTargetedEffectData.h"
#include "combat/ProjectileKinds.h"
#include "combat/ProjectileObject.h"
#include "engine/content/Reflection.h"
#include "powers/PowerCommon.h"
#include "powers/SpecialNextAttack.h"
#include "powers/TargetedPowerSteps.h"
#include "powers/TargetedShotSteps.h"
#include "save/ZQAchievements.h"

namespace game {

// Runs one launch sequence for the dart powers, while the subclasses supply the projectile, the
// damage and the effect. PowerAction opens on the target, starts the pose, then lets PrepareDart
// queue the effect and return the damage that Activate sends off with the dart. The razor and
// shock darts share one race table on agility; the other three go through GetDamage with a
// configurable statistic. Owner and target are held in local references and tested again after the
// early waits, since either may vanish while the routine is suspended.
engine::Routine SpecialDartPower::PowerAction() {
    engine::Ref<SpecialDartPower> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> target = targetCharacter;
    // OpenOnTarget reports through this flag; when it stays false the power ends at once, without
    // the closing pause.
    bool stillThere = false;
    co_await OpenOnTarget(self, owner, target, false, false, stillThere);
    if (!stillThere) co_return;
    StartAttackPose(owner.get(), target.get());
    co_await engine::WaitSeconds{0.4f};
    if (!self || !owner || !target) co_return;
    engine::Ref<Projectile> dart(Dart());
    if (dart) {
        // PrepareDart has to come before Activate: it registers the effect for the dart's next
        // hit, and that hit belongs to the launch below. Its result is the damage for this target
        // only.
        const int damage = PrepareDart(target.get());
        dart->Activate(WeaponVisualPosition(owner.get()), owner.get(), target.get(), damage, "", 0.0f,
                       Projectile::totalReflectionsAllowed);
        // Only a power that overrides WaitsForLanding, here the poison dart, holds the sequence
        // until its projectile is no longer active. For the others the 2 s below start at launch.
        if (WaitsForLanding()) co_await WaitWhileProjectileActive(dart);
    } else {
        engine::Log::Warning("{}: the power has no dart to shoot", gameObject()->name);
    }
    // This pause also runs when there was no dart, so the turn keeps its rhythm after the warning.
    co_await engine::WaitSeconds{2.0f};
}

// ---- Razor and shock dart ----

int SpecialIronDart::GetDamageCyber() const {
    return ScaledStat(characterStateController.get(), CharacterStat::Agility, cyberScale);
}
int SpecialIronDart::GetDamageOrganic() const {
    return ScaledStat(characterStateController.get(), CharacterStat::Agility, organicScale);
}
int SpecialIronDart::GetDamageMutant() const {
    return ScaledStat(characterStateController.get(), CharacterStat::Agility, mutantScale);
}
int SpecialIronDart::GetDamageObstacle() const {
    return ScaledStat(characterStateController.get(), CharacterStat::Agility, obstacleScale);
}

// The race comes from TargetRace rather than from the characterRace field, which is how a beater
// ends up in the cyber row. A race without a case of its own takes the obstacle figure.
int SpecialIronDart::DamageAgainst(const CharacterStateControl* target) const {
    switch (SpecialNextAttackPower::TargetRace(target)) {
        case CharacterRace::ORGANIC:
            return GetDamageOrganic();
        case CharacterRace::OUTSIDER:
            return GetDamageMutant();
        case CharacterRace::CYBER:
            return GetDamageCyber();
        default:
            return GetDamageObstacle();
    }
}

// Picks the bleed length with the same TargetRace lookup as the damage, so both follow one row of
// the table. ScaleOfRace works in floats, hence the cast back to whole turns. With the default
// values an organic target bleeds for 3 turns and a mutant for 1; cyber and obstacle targets get
// an effect of duration 0.
int SpecialIronDart::PrepareDart(CharacterStateControl* target) {
    const int duration =
        static_cast<int>(ScaleOfRace(SpecialNextAttackPower::TargetRace(target), organicBleedDuration,
                                     cyberBleedDuration, mutantBleedDuration, obstacleBleedDuration));
    if (Projectile* dart = Dart())
        dart->RegisterPersistentEffectForNextHit(PersistentEffectType::Bleed, duration);
    return DamageAgainst(target);
}

// Defined here and not in the header, because turning the reference into a Projectile pointer
// needs the complete projectile type, which the header only forward declares.
Projectile* SpecialIronDart::Dart() const {
    return projectileDart.get();
}

std::string SpecialIronDart::GetPowerName() {
    return PowerTerm("Power/Name/RazorDart");
}
std::string SpecialIronDart::GetDescription() {
    return PowerTerm("Power/Desc/RazorDart");
}
std::string SpecialIronDart::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithAgility");
}
// The figures depend on the owner's agility, so without an owner the general sentence is shown
// instead. The obstacle damage is not part of the text.
std::string SpecialIronDart::GetDetailedDamageString() {
    if (!characterStateController) return GetDamageString();
    return RaceDetailText("Power/Damage/AttributeOnlyDetail", GetDamageOrganic(), GetDamageCyber(),
                          GetDamageMutant());
}
std::string SpecialIronDart::GetRangeString() {
    return PowerTerm("Power/UnlimitedRange");
}

// Replaces the razor version without calling it, so no bleed is queued. The inherited
// DamageAgainst reads this class's scales: with agility 20, a cyber target takes 20 × 1.5 = 30.
int SpecialShockDart::PrepareDart(CharacterStateControl* target) {
    if (Projectile* dart = Dart())
        dart->RegisterPersistentEffectForNextHit(PersistentEffectType::Stun, kStunTurns);
    return DamageAgainst(target);
}
std::string SpecialShockDart::GetPowerName() {
    return PowerTerm("Power/Name/ShockDart");
}
std::string SpecialShockDart::GetDescription() {
    return PowerTerm("Power/Desc/ShockDart");
}

// ---- Darts scaled by one statistic ----

int SpecialStatDartPower::GetDamage(CharacterRace race) const {
    // Destructible objects take the statistic unscaled, the beater included.
    const float scale = ScaleOfRace(race, damageScaleOrganic, damageScaleCyber, damageScaleMutant, 1.0f);
    return ScaledStat(characterStateController.get(), scaledByStat, scale);
}
std::string SpecialStatDartPower::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithAgility");
}
// GetDamageString is virtual, so without an owner the exploding dart falls back to its own splash
// wording.
std::string SpecialStatDartPower::GetDetailedDamageString() {
    if (!characterStateController) return GetDamageString();
    return RaceDetailText("Power/Damage/AttributeOnlyDetail", GetDamage(CharacterRace::ORGANIC),
                          GetDamage(CharacterRace::CYBER), GetDamage(CharacterRace::OUTSIDER));
}

// The target must not be null, since its race is read directly. That raw race also selects the
// damage, with no TargetRace lookup as in the razor dart.
int SpecialPoisonDart::PrepareDart(CharacterStateControl* target) {
    Projectile* dart = Dart();
    if (target->characterRace == CharacterRace::OUTSIDER) {
        // The holder turns a poison on a mutant into regeneration: the poison carries no damage of its own.
        if (dart) dart->RegisterPersistentEffectForNextHit(PersistentEffectType::Poison, poisonDuration);
        // Activated while the dart is being prepared, before it has been launched or has hit.
        ZQAchievements::ActivateByID(kMutantAchievement);
    } else if (dart) {
        // Other races get the poison strength as attached data, 10 by default, separate from the
        // impact damage returned below.
        dart->RegisterPersistentEffectForNextHit(PersistentEffectType::Poison, poisonDuration,
                                                 std::make_shared<PoisonEffectData>(poisonDamage));
    }
    return GetDamage(target->characterRace);
}
Projectile* SpecialPoisonDart::Dart() const {
    return poisonDart.get();
}
std::string SpecialPoisonDart::GetPowerName() {
    return PowerTerm("Power/Name/PoisonDart");
}
std::string SpecialPoisonDart::GetDescription() {
    return PowerTerm("Power/Desc/PoisonDart");
}

// A link that was already set is kept, so a dart tied to another power is not taken over. Through
// this link the dart reaches DamageForRace for its splash victims.
void SpecialExplosiveDart::Init(CharacterStateControl* owner) {
    SpecialStatDartPower::Init(owner);
    if (projectileDart && !projectileDart->specialExplosiveDartRef.WasSet())
        projectileDart->specialExplosiveDartRef = engine::Ref<engine::Component>(this);
}

// Queues no effect: the returned value covers the chosen target, and splash damage is asked for
// later, race by race.
int SpecialExplosiveDart::PrepareDart(CharacterStateControl* target) {
    return GetDamage(target->characterRace);
}
Projectile* SpecialExplosiveDart::Dart() const {
    return projectileDart.get();
}
std::string SpecialExplosiveDart::GetPowerName() {
    return PowerTerm("Power/Name/ExplosiveDart");
}
std::string SpecialExplosiveDart::GetDescription() {
    return PowerTerm("Power/Desc/ExplosiveDart");
}
std::string SpecialExplosiveDart::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithAgilitySplash");
}
std::string SpecialExplosiveDart::GetRangeString() {
    return PowerTerm("Power/WeaponRange");
}

// The time bomb is queued on top of the impact, so the target takes the race damage on the hit as
// well.
int SpecialGrenadeDart::PrepareDart(CharacterStateControl* target) {
    if (Projectile* dart = Dart())
        dart->RegisterPersistentEffectForNextHit(PersistentEffectType::TimeBomb, explodeDuration);
    return GetDamage(target->characterRace);
}
Projectile* SpecialGrenadeDart::Dart() const {
    return projectileDart.get();
}
std::string SpecialGrenadeDart::GetPowerName() {
    return PowerTerm("Power/Name/GrenadeDart");
}
std::string SpecialGrenadeDart::GetDescription() {
    return PowerTerm("Power/Desc/GrenadeDart");
}
std::string SpecialGrenadeDart::GetRangeString() {
    return PowerTerm("Power/WeaponRange");
}

VQZ_COMPONENT(SpecialDartPower, game::SpecialPowerSelectUnit) {}
VQZ_COMPONENT(SpecialIronDart, game::SpecialDartPower) {
    VQZ_FIELDS(r, cyberScale, organicScale, mutantScale, obstacleScale, organicBleedDuration,
               cyberBleedDuration, mutantBleedDuration, obstacleBleedDuration, projectileDart);
}
// Has no fields of its own: the stun length is a constant, and the scales are inherited members
// given other defaults in the constructor.
VQZ_COMPONENT(SpecialShockDart, game::SpecialIronDart) {}
VQZ_COMPONENT(SpecialStatDartPower, game::SpecialDartPower) {
    VQZ_FIELDS(r, scaledByStat, damageScaleOrganic, damageScaleCyber, damageScaleMutant);
}
VQZ_COMPONENT(SpecialPoisonDart, game::SpecialStatDartPower) {
    VQZ_FIELDS(r, poisonDart, poisonDamage, poisonDuration);
}
VQZ_COMPONENT(SpecialExplosiveDart, game::SpecialStatDartPower) {
    VQZ_FIELDS(r, projectileDart);
}
VQZ_COMPONENT(SpecialGrenadeDart, game::SpecialStatDartPower) {
    VQZ_FIELDS(r, explodeDuration, projectileDart);
}

}  // namespace game
