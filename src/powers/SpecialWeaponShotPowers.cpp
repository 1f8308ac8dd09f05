// SpecialWeaponShotPowers: the point-blank shot's bonus and the ricochet's bounce targets, both fired with
// the owner's ranged weapon.
#include "powers/SpecialWeaponShotPowers.h"

#include <algorithm>

#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/LevelSession.h"
#include "combat/Projectile.h"
#include "combat/WeaponRanged.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Text.h"
#include "powers/PowerCommon.h"
#include "powers/SpecialNextAttack.h"
#include "powers/TargetedPowerSteps.h"
#include "powers/TargetedShotSteps.h"

namespace game {

// A cast of a null pointer gives null, so an owner without a weapon and one holding another kind
// of weapon both come out as "none". The readiness tests and the shots share this lookup and so
// agree on what counts as a ranged weapon.
WeaponRanged* RangedWeaponOf(const CharacterStateControl* owner) {
    return owner ? dynamic_cast<WeaponRanged*>(owner->weapon.get()) : nullptr;
}

// ---- Point-blank shot ----

int SpecialPointBlankShotTargeted::GetDamageBonus(CharacterRace race) const {
    // The race picks one of the four scales, which then multiplies the owner's Strength. With the
    // default scales and a Strength of 5, an organic target gives 10 and an OUTSIDER gives 7.5,
    // rounded to 8. Without an owner the bonus is 0.
    return ScaledStat(
        characterStateController.get(), CharacterStat::Strength,
        ScaleOfRace(race, organicBonusScale, cyberBonusScale, mutantBonusScale, obstacleBonusScale));
}

bool SpecialPointBlankShotTargeted::IsReady() {
    return SpecialPowerSelectUnit::IsReady() && RangedWeaponOf(characterStateController.get());
}

// Only a Ready answer from the base class is replaced, so any other reason it found is still the
// one reported. The weapon test is the same as in IsReady, and the two must change together.
void SpecialPointBlankShotTargeted::GetReadyStatus(ReadyStatusInfo& info) {
    SpecialPowerSelectUnit::GetReadyStatus(info);
    if (info.status == ReadyStatus::Ready && !RangedWeaponOf(characterStateController.get()))
        info = ReadyStatusInfo{ReadyStatus::NoTarget, 0, 0};
}

engine::Routine SpecialPointBlankShotTargeted::PowerAction() {
    engine::Ref<SpecialPointBlankShotTargeted> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> target = targetCharacter;
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner || !target) co_return;
    // A beater takes the cyber bonus.
    const int damage = GetDamageBonus(SpecialNextAttackPower::TargetRace(target.get())) +
                       owner->CalculateFinalAttackValue(target.get());
    // The damage is already fixed here, before the effects and the wait, so later changes to the
    // score do not alter this shot. A bonus of 10 and an attack value of 14 send 24 with the
    // bullet.
    FaceTargetAndShowPowerFX(owner.get(), target.get(), true);
    owner->ShowBanner(engine::ToUpperLatin(GetPowerName()), false);
    StartAttackPose(owner.get(), target.get());
    // Holds the bullet back until the attack pose reaches the moment of firing, which the weapon's
    // own delay gives.
    co_await engine::WaitSeconds{ImpactDelayOf(owner.get())};
    if (!self || !owner || !target) co_return;
    // The weapon is looked up again after the wait instead of being kept from before it, and both
    // the weapon and its projectile are tested before the launch.
    if (WeaponRanged* gun = RangedWeaponOf(owner.get()))
        if (Projectile* bullet = gun->GetProjectile())
            bullet->Activate(WeaponVisualPosition(owner.get()), owner.get(), target.get(), damage, "", 0.0f,
                             Projectile::totalReflectionsAllowed);
    // The reset has to stay behind the damage calculation, which works from the owner's attack.
    // The two seconds that follow are a fixed pause and do not depend on when the bullet lands.
    owner->ResetRoundTileScores(true, false);
    co_await engine::WaitSeconds{2.0f};
}

std::string SpecialPointBlankShotTargeted::GetPowerName() {
    return PowerTerm("Power/Name/PointBlankShot");
}
std::string SpecialPointBlankShotTargeted::GetDescription() {
    return PowerTerm("Power/Desc/PointBlankShot");
}
std::string SpecialPointBlankShotTargeted::GetDamageString() {
    return PowerTerm("Power/Damage/AttackPlusStrength");
}
std::string SpecialPointBlankShotTargeted::GetDetailedDamageString() {
    // The figures depend on the owner's Strength, so without an owner the general text is shown
    // instead of three zeros. The obstacle bonus has no place in the detailed text.
    if (!characterStateController) return GetDamageString();
    return RaceDetailText("Power/Damage/AttackPlusAttributeDetail", GetDamageBonus(CharacterRace::ORGANIC),
                          GetDamageBonus(CharacterRace::CYBER), GetDamageBonus(CharacterRace::OUTSIDER));
}
std::string SpecialPointBlankShotTargeted::GetDurationString() {
    return PowerTerm("Power/InstantDuration");
}

// ---- Ricochet ----

bool SpecialRicochetSimple::HasShot() const {
    // IsReady and GetReadyStatus both ask this method, so the button state and the reason given
    // cannot disagree about the shot.
    CharacterStateControl* owner = characterStateController.get();
    LevelSession* session = LevelSession::instance();
    if (!owner || !session || !RangedWeaponOf(owner)) return false;
    // Two hostiles are the minimum: one to hit and one to bounce to. The count covers the turn
    // list without regard to distance, while the range test below is satisfied by a single
    // hostile.
    int hostiles = 0;
    for (const auto& c : session->characterTurnList)
        if (c && owner->IsHostile(c.get())) ++hostiles;
    return hostiles > 1 && owner->characterVision && owner->characterVision->AnyHostileInRange();
}

bool SpecialRicochetSimple::IsReady() {
    return SpecialPowerSelectUnit::IsReady() && HasShot();
}

void SpecialRicochetSimple::GetReadyStatus(ReadyStatusInfo& info) {
    SpecialPowerSelectUnit::GetReadyStatus(info);
    // Leaves the base class's own reason untouched when it has already found one.
    if (info.status != ReadyStatus::Ready) return;
    if (!HasShot()) info = ReadyStatusInfo{ReadyStatus::NoTarget, 0, 0};
}

// A three-way comparison that BounceTargets turns into a "comes before" test by asking for a
// result below 0. Kind is decided before distance, so a barrier one step away still sorts behind
// an enemy ten steps away.
int SpecialRicochetSimple::SortByDistanceAndIsDestructible(const CharacterStateControl* a,
                                                           const CharacterStateControl* b) const {
    const bool aObject = dynamic_cast<const DestructibleBarrierStateControl*>(a) != nullptr;
    // A null second argument counts as a destructible object and so sorts behind a real character.
    const bool bObject = !b || dynamic_cast<const DestructibleBarrierStateControl*>(b) != nullptr;
    if (aObject && !bObject) return 1;
    if (bObject && !aObject) return -1;
    const engine::Vec3 from = ModelPosition(characterStateController.get());
    // Squared lengths order the same way as lengths and spare the square root: offsets of (3, 0,
    // 4) and (6, 0, 0) compare as 25 and 36, so the first is nearer.
    const float da = (ModelPosition(a) - from).sqrMagnitude();
    const float db = (ModelPosition(b) - from).sqrMagnitude();
    return da < db ? -1 : (da > db ? 1 : 0);
}

// The target is left out because the bullet hits it first. The session supplies the hostiles, and
// the result may be empty, which PowerAction has to handle.
std::vector<engine::Ref<CharacterStateControl>> SpecialRicochetSimple::BounceTargets(
    CharacterStateControl* target) const {
    std::vector<CharacterStateControl*> candidates;
    if (LevelSession* session = LevelSession::instance())
        for (CharacterStateControl* c :
             session->GetActiveHostileCharacters(characterStateController.get(), false))
            if (c != target) candidates.push_back(c);
    // A stable sort: characters at the same distance keep their turn-list order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [this](CharacterStateControl* a, CharacterStateControl* b) {
                         return SortByDistanceAndIsDestructible(a, b) < 0;
                     });
    // The limit is raised to 0 before the cast, since a negative number would turn into a huge
    // unsigned one and nothing would be cut. With a limit of 2, four candidates shrink to the
    // first two, while a single candidate is kept as it is.
    if (candidates.size() > static_cast<size_t>(std::max(numRicochets, 0)))
        candidates.resize(std::max(numRicochets, 0));
    return {candidates.begin(), candidates.end()};
}

// The gun is held from the start and tested again before firing, because it is used after two
// waits. Without a ranged weapon the routine gives up one frame and ends before any effect, shot
// or score reset.
engine::Routine SpecialRicochetSimple::PowerAction() {
    engine::Ref<SpecialRicochetSimple> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> target = targetCharacter;
    engine::Ref<WeaponRanged> gun(RangedWeaponOf(owner.get()));
    if (!gun) {
        co_await engine::NextFrame{};
        co_return;
    }
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner || !target) co_return;
    if (owner->characterModelRef) owner->characterModelRef->ShowSpecialPowerFX(true, false);
    co_await engine::WaitSeconds{0.5f};
    if (!self || !owner || !target || !gun) co_return;
    StartAttackPose(owner.get(), target.get());
    const int damage = owner->CalculateFinalAttackValue(target.get());
    // The bounce targets are chosen after both waits, so they reflect the board at the moment of
    // the shot and not when the power was started.
    std::vector<engine::Ref<CharacterStateControl>> bounces = BounceTargets(target.get());
    // Readiness counted the turn list earlier, but the list of bounces can still be empty, for
    // instance with numRicochets at 0. The gun then fires an ordinary attack with the same damage.
    if (bounces.empty())
        gun->CharacterAttackInit(target.get(), damage, "");
    else
        gun->CharacterAttackInitWithRicochet(target.get(), damage, "", bounces);
    engine::Audio::PlaySound("WolfRicochet");
    // Comes after the damage has been worked out and given to the gun, so the shot still carries
    // the full charged attack.
    owner->ResetRoundTileScores(true, false);
    co_await engine::WaitSeconds{2.0f};
    co_await engine::NextFrame{};
}

std::string SpecialRicochetSimple::GetPowerName() {
    // Exactly one bounce uses the plain term; any other count takes the "Super" one.
    // GetDescription makes the same choice, so name and description stay matched.
    return PowerTerm(numRicochets == 1 ? "Power/Name/Ricochet" : "Power/Name/RicochetSuper");
}
std::string SpecialRicochetSimple::GetDescription() {
    return PowerTerm(numRicochets == 1 ? "Power/Desc/Ricochet" : "Power/Desc/RicochetSuper");
}
std::string SpecialRicochetSimple::GetDamageString() {
    return PowerTerm("Power/Damage/Ricochet");
}
std::string SpecialRicochetSimple::GetRangeString() {
    return PowerTerm("Power/WeaponRange");
}

VQZ_COMPONENT(SpecialPointBlankShotTargeted, game::SpecialPowerSelectUnit) {
    VQZ_FIELDS(r, organicBonusScale, cyberBonusScale, mutantBonusScale, obstacleBonusScale);
}
// numRicochets sets both the limit on bounce targets and the choice of name and description, so
// changing its value changes the text as well.
VQZ_COMPONENT(SpecialRicochetSimple, game::SpecialPowerSelectUnit) {
    VQZ_FIELDS(r, numRicochets);
}

}  // namespace game
