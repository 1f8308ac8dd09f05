// SpecialGrenadePowers: the damage each grenade hands to its projectile, the hostiles around the target and
// the effects added once the grenade has landed.
#include "powers/SpecialGrenadePowers.h"

#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "combat/Projectile.h"
#include "combat/ProjectileKinds.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Text.h"
#include "powers/PowerCommon.h"
#include "powers/TargetedShotSteps.h"
#include "save/ZQAchievements.h"

namespace game {

namespace {
// Throws a grenade at the chosen target and, for some kinds, adds a lasting effect to the hostiles
// around it once the projectile is done. PowerAction fixes the order: collect the victims, pose,
// BeforeLaunch, Activate, wait for the landing, then AddEffect for each victim. The subclasses
// plug into those steps: the stun grenade loads its effect onto the projectile beforehand, the
// flash and toxin grenades define theirs in AddEffect, and the fire bomb makes its damage depend
// on race. The description texts use the same damage methods as the throw.
std::string HPSplash(int damage) {
    return engine::ReplaceAll(PowerTerm("Power/Damage/HPSplash"), "#", std::to_string(damage));
}
}  // namespace

std::string SpecialGrenadePower::GetRangeString() {
    return PowerTerm("Power/UnlimitedRange");
}

// Gives an empty list when the session, the owner, the target or the target's tile is missing. The
// target gets no special place: it is included only if it passes the same tests as the others.
// Life is not tested here.
std::vector<engine::Ref<CharacterStateControl>> SpecialGrenadePower::HostilesAround(
    CharacterStateControl* target, int r) const {
    std::vector<engine::Ref<CharacterStateControl>> found;
    LevelSession* session = LevelSession::instance();
    CharacterStateControl* owner = characterStateController.get();
    if (!session || !owner || !target || !target->characterFieldElement) return found;
    for (const auto& entry : session->characterTurnList) {
        CharacterStateControl* c = entry.get();
        // Characters without a tile cannot be measured against the range, and destructible
        // barriers are left out whatever their side.
        if (!c || !c->characterFieldElement || dynamic_cast<DestructibleBarrierStateControl*>(c)) continue;
        if (!c->IsHostile(owner)) continue;
        if (!FieldElementInRange(c->characterFieldElement.get(), target->characterFieldElement.get(), r))
            continue;
        bool known = false;
        // The turn list may name a character more than once; this keeps the effect from being
        // added twice to the same victim.
        for (const auto& f : found) known = known || f.get() == c;
        if (!known) found.emplace_back(c);
    }
    return found;
}

engine::Routine SpecialGrenadePower::PowerAction() {
    engine::Ref<SpecialGrenadePower> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> target = targetCharacter;
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner || !target) co_return;
    if (owner->characterModelRef) owner->characterModelRef->ShowSpecialPowerFX(true, false);
    // The victims are fixed before the throw. A hostile that enters or leaves the range during the
    // waits does not change the list, and one that is destroyed leaves an empty reference, skipped
    // further down.
    std::vector<engine::Ref<CharacterStateControl>> around = Collect(target.get());
    co_await engine::WaitSeconds{0.5f};
    if (!self || !owner || !target) co_return;
    StartAttackPose(owner.get(), target.get());
    // The delay comes from the owner, so the grenade leaves in step with that character's attack
    // pose.
    co_await engine::WaitSeconds{ImpactDelayOf(owner.get())};
    if (!self || !owner || !target) co_return;
    engine::Ref<Projectile> grenade(Grenade());
    // Without a grenade the power stops here, after the pose has been started but before anything
    // is queued or damaged.
    if (!grenade) {
        engine::Log::Warning("{}: the power has no grenade to throw", gameObject()->name);
        co_return;
    }
    // Has to run before Activate, because an effect registered for the next hit must be on the
    // projectile when it lands.
    BeforeLaunch(target.get());
    grenade->Activate(WeaponVisualPosition(owner.get()), owner.get(), target.get(),
                      DamageAgainst(target.get()), "", 0.0f, Projectile::totalReflectionsAllowed);
    co_await WaitWhileProjectileActive(grenade);
    co_await engine::WaitSeconds{SecondsAfterLanding()};
    // From here only the power itself is needed, so owner and target are no longer tested. A
    // grenade that adds nothing after landing ends here and skips the last half second.
    if (!self || !AddsEffectsAfterLanding()) co_return;
    // Whoever the blast has killed is refused by its effect holder.
    for (const auto& victim : around)
        if (victim) AddEffect(victim.get());
    co_await engine::WaitSeconds{0.5f};
}

// ---- Flash grenade ----

int SpecialFlashGrenade::GetDamageAmount() const {
    return ScaledStat(characterStateController.get(), CharacterStat::Agility, agilityScale);
}
// Races without a duration of their own, obstacles among them, are blinded for 1 turn.
int SpecialFlashGrenade::GetBlindDuration(CharacterRace race) const {
    switch (race) {
        case CharacterRace::ORGANIC:
            return blindDurationOrganic;
        case CharacterRace::CYBER:
            return blindDurationCyber;
        case CharacterRace::OUTSIDER:
            return blindDurationMutant;
        default:
            return 1;
    }
}
// The caller has already ruled out a null victim; a victim without an effect holder is passed over
// silently.
void SpecialFlashGrenade::AddEffect(CharacterStateControl* victim) {
    if (PersistentStateControl* holder = victim->persistentStateControl.get())
        holder->AddEffectToCharacter(PersistentEffectType::Blind, GetBlindDuration(victim->characterRace),
                                     true);
}
Projectile* SpecialFlashGrenade::Grenade() const {
    return molotov.get();
}
std::string SpecialFlashGrenade::GetPowerName() {
    return PowerTerm("Power/Name/FlashGrenade");
}
std::string SpecialFlashGrenade::GetDescription() {
    return PowerTerm("Power/Desc/FlashGrenade");
}
std::string SpecialFlashGrenade::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithAgilitySplash");
}
// One number is enough, because this damage does not vary with the victim's race.
std::string SpecialFlashGrenade::GetDetailedDamageString() {
    return HPSplash(GetDamageAmount());
}

// ---- Stun grenade ----

int SpecialStunGrenade::GetDamageAmount() const {
    return ScaledStat(characterStateController.get(), CharacterStat::Willpower, willScale);
}
// The target is ignored since the stun length is the same for everyone. The stun travels with the
// projectile and so arrives with its hit, not in the step after the landing.
void SpecialStunGrenade::BeforeLaunch(CharacterStateControl*) {
    if (molotov) molotov->RegisterPersistentEffectForNextHit(PersistentEffectType::Stun, stunDuration);
}
Projectile* SpecialStunGrenade::Grenade() const {
    return molotov.get();
}
std::string SpecialStunGrenade::GetPowerName() {
    return PowerTerm("Power/Name/StunGrenade");
}
std::string SpecialStunGrenade::GetDescription() {
    return PowerTerm("Power/Desc/StunGrenade");
}
std::string SpecialStunGrenade::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithWillSplash");
}
std::string SpecialStunGrenade::GetDetailedDamageString() {
    return HPSplash(GetDamageAmount());
}

// ---- Toxin grenade ----

int SpecialToxinGrenade::GetDamageAmount() const {
    // An owner is needed for any damage; the toxin follows vitality.
    return ScaledStat(characterStateController.get(), CharacterStat::Vitality, agilityScale);
}
// Only the duration depends on race; no poison strength is passed along. Races outside the three
// cases leave early and are not poisoned.
void SpecialToxinGrenade::AddEffect(CharacterStateControl* victim) {
    PersistentStateControl* holder = victim->persistentStateControl.get();
    int duration = 0;
    switch (victim->characterRace) {
        case CharacterRace::ORGANIC:
            duration = organicToxinDuration;
            break;
        case CharacterRace::OUTSIDER:
            duration = mutantToxinDuration;
            // Activated for each mutant among the victims, before it is known whether that victim
            // has an effect holder.
            ZQAchievements::ActivateByID(kMutantAchievement);
            break;
        case CharacterRace::CYBER:
            duration = cyberToxinDuration;
            break;
        default:
            return;
    }
    if (holder) holder->AddEffectToCharacter(PersistentEffectType::Poison, duration, true);
}
Projectile* SpecialToxinGrenade::Grenade() const {
    return molotov.get();
}
std::string SpecialToxinGrenade::GetPowerName() {
    return PowerTerm("Power/Name/ToxinGrenade");
}
std::string SpecialToxinGrenade::GetDescription() {
    return PowerTerm("Power/Desc/ToxinGrenade");
}
std::string SpecialToxinGrenade::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithVitalitySplash");
}
std::string SpecialToxinGrenade::GetDetailedDamageString() {
    return HPSplash(GetDamageAmount());
}

// ---- Fire bomb ----

void SpecialFireBomb::Init(CharacterStateControl* owner) {
    SpecialGrenadePower::Init(owner);
    // The cast limits the link to a molotov projectile; a null reference or another kind is left
    // alone. A power that was already set on the bomb is kept.
    if (auto* bomb = dynamic_cast<ProjectileMolotov*>(molotov.get());
        bomb && !bomb->specialFireBombRef.WasSet())
        bomb->specialFireBombRef = engine::Ref<engine::Component>(this);
}

int SpecialFireBomb::GetDamageAmount(CharacterRace race) const {
    return ScaledStat(characterStateController.get(), CharacterStat::Strength,
                      ScaleOfRace(race, organicStrengthScale, cyberStrengthScale, mutantStrengthScale,
                                  obstacleStrengthScale));
}
// Covers the chosen target only, whose pointer must be valid because its race is read directly.
int SpecialFireBomb::DamageAgainst(CharacterStateControl* target) {
    return GetDamageAmount(target->characterRace);
}
Projectile* SpecialFireBomb::Grenade() const {
    return molotov.get();
}
std::string SpecialFireBomb::GetPowerName() {
    return PowerTerm("Power/Name/FireGrenade");
}
std::string SpecialFireBomb::GetDescription() {
    return PowerTerm("Power/Desc/FireGrenade");
}
std::string SpecialFireBomb::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithStrengthSplash");
}
// The numbers need the owner's strength, so the general sentence stands in when there is no owner.
// Damage to obstacles is not listed.
std::string SpecialFireBomb::GetDetailedDamageString() {
    if (!characterStateController) return GetDamageString();
    return RaceDetailText("Power/Damage/AttributeSplashDetail", GetDamageAmount(CharacterRace::ORGANIC),
                          GetDamageAmount(CharacterRace::CYBER), GetDamageAmount(CharacterRace::OUTSIDER));
}

VQZ_COMPONENT(SpecialGrenadePower, game::SpecialPowerSelectUnit) {}
VQZ_COMPONENT(SpecialFlashGrenade, game::SpecialGrenadePower) {
    VQZ_FIELDS(r, blindRange, blindDurationOrganic, blindDurationCyber, blindDurationMutant, agilityScale,
               molotov);
}
VQZ_COMPONENT(SpecialStunGrenade, game::SpecialGrenadePower) {
    VQZ_FIELDS(r, stunRange, stunDuration, willScale, molotov);
}
VQZ_COMPONENT(SpecialToxinGrenade, game::SpecialGrenadePower) {
    VQZ_FIELDS(r, agilityScale, toxinRange, organicToxinDuration, mutantToxinDuration, cyberToxinDuration,
               molotov);
}
// The four scales listed here are the ones GetDamageAmount chooses between, so the throw and the
// detailed text both follow the values set on the component.
VQZ_COMPONENT(SpecialFireBomb, game::SpecialGrenadePower) {
    VQZ_FIELDS(r, organicStrengthScale, cyberStrengthScale, mutantStrengthScale, obstacleStrengthScale,
               molotov);
}

}  // namespace game
