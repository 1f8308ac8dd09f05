// SpecialStatStrikes: the race-scaled damages, the texts and each strike's timeline.
#include "powers/SpecialStatStrikes.h"

#include <fmt/format.h>

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/HealthText.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "combat/Projectile.h"
#include "combat/ProjectileKinds.h"
#include "combat/Weapon.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "items/PickupControl.h"
#include "powers/TargetedPowerSteps.h"
#include "powers/TargetedShotSteps.h"

namespace game {

namespace {
using engine::Localization;

// Both factors are widened to double before the product, and the rounding happens once, at the
// end. A stat of 9 with a factor of 1.75 gives 15.75 and so 16.
int Scaled(int stat, float factor) {
    return engine::Mathf::RoundToInt(static_cast<double>(stat) * static_cast<double>(factor));
}
// The four-factor variant of the race rule, for strikes that also scale against obstacles. The
// factors are passed in the order organic, cyber, mutant, obstacle; all are floats, so a swapped
// pair would compile without complaint.
int FourRace(int stat, CharacterRace race, float organic, float cyber, float mutant, float obstacle) {
    switch (race) {
        case CharacterRace::ORGANIC:
            return Scaled(stat, organic);
        case CharacterRace::CYBER:
            return Scaled(stat, cyber);
        // The race is called OUTSIDER in the code, while the factors and the text placeholders
        // call it mutant.
        case CharacterRace::OUTSIDER:
            return Scaled(stat, mutant);
        case CharacterRace::OBSTACLE:
            return Scaled(stat, obstacle);
    }
    // A race without a case of its own takes the statistic unscaled, as if its factor were 1.
    return stat;
}
// Decided by the class of the object, not by its race or character type. A null pointer gives
// false, because dynamic_cast of null is null.
bool IsDestructible(const CharacterStateControl* c) {
    return dynamic_cast<const DestructibleBarrierStateControl*>(c) != nullptr;
}
// Both turret types count. Null gives false, so a caller that needs a character must test for that
// separately.
bool IsTurret(const CharacterStateControl* c) {
    return c &&
           (c->characterType == CharacterType::Turret || c->characterType == CharacterType::Turret_Flamer);
}
// The hit most strikes deal: started on the victim, not waited for.
void Hit(CharacterStateControl* victim, engine::Component* source, engine::Vec3 from, int damage, bool turn,
         bool armour, std::string prefix = {}, std::vector<PersistentEffectSetupData> effects = {}) {
    // A victim that has gone is skipped without a word, so a caller can walk a list of references
    // gathered earlier without testing each one.
    if (!victim) return;
    DamageOptions options;
    options.uiPrefex = std::move(prefix);
    options.rotateTowardsDamageDealer = turn;
    options.useArmour = armour;
    options.optionalEffects = std::move(effects);
    // The routine belongs to the victim and not to the power, and this call returns without
    // waiting for it. That is why the strikes pause for a while after their hits.
    victim->StartRoutine(victim->ReceiveDamage(source, from, damage, options));
}
}  // namespace

// ---- The shared rule ----

int SpecialStatStrike::OwnerStat() const {
    // Without an owner the statistic counts as 0, so the texts can ask for damages before the
    // power belongs to anyone; each scaled value then comes out as 0.
    return characterStateController ? characterStateController->GetStat(scaledByStat) : 0;
}
// The shared rule knows three factors and none for obstacles. Strikes with an obstacle factor go
// through FourRace instead.
int SpecialStatStrike::GetDamage(CharacterRace race) const {
    return RaceScaled(OwnerStat(), race,
                      RaceFactors{damageScaleOrganic, damageScaleCyber, damageScaleMutant});
}
// Fills the damage numbers of the current owner into the localized text. The placeholders must
// appear there exactly as <Cyber>, <Organic> and <Mutant>; one that a translation leaves out is
// simply not replaced.
std::string SpecialStatStrike::GetDetailedDamageString() {
    // With no owner there are no numbers to show, so the short text stands in.
    if (!characterStateController) return GetDamageString();
    std::string text = Localization::Get(DetailTerm());
    text = engine::ReplaceAll(text, "<Cyber>", std::to_string(GetDamage(CharacterRace::CYBER)));
    text = engine::ReplaceAll(text, "<Organic>", std::to_string(GetDamage(CharacterRace::ORGANIC)));
    return engine::ReplaceAll(text, "<Mutant>", std::to_string(GetDamage(CharacterRace::OUTSIDER)));
}

// ---- Cannon fist ----

SpecialCannonFist::SpecialCannonFist() {
    damageScaleOrganic = 1.5f;
    damageScaleCyber = 1.75f;
    damageScaleMutant = 1.5f;
}
std::string SpecialCannonFist::GetPowerName() {
    return Localization::Get("Power/Name/CannonFist");
}
std::string SpecialCannonFist::GetDescription() {
    return Localization::Get("Power/Desc/CannonFist");
}
std::string SpecialCannonFist::GetDamageString() {
    return Localization::Get("Power/Damage/ScalesWithAgilitySplash");
}
// Uses the same statistic as the direct hit but its own set of four factors, so splash and direct
// damage can be tuned apart.
int SpecialCannonFist::GetSplashDamage(CharacterRace race) const {
    return FourRace(OwnerStat(), race, splashDamageScaleOrganic, splashDamageScaleCyber,
                    splashDamageScaleMutant, splashDamageScaleObstacle);
}

// Timeline: charge, swing, flight of the ball, explosion, then all hits at once. Owner and target
// are copied into local references at the start, so a later change of the power's fields does not
// redirect a strike under way. The power, the owner or the target can vanish during a wait, hence
// the tests after the timed waits.
engine::Routine SpecialCannonFist::PowerAction() {
    engine::Ref<SpecialCannonFist> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> aimed = targetCharacter;
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner || !aimed) co_return;
    if (CharacterView* model = owner->characterModelRef.get()) model->ShowSpecialPowerFX(true, false);
    engine::Audio::PlaySound("DocAttackChargeHeavy");
    co_await engine::WaitSeconds{0.5f};
    if (!self || !owner || !aimed) co_return;
    if (CharacterView* model = owner->characterModelRef.get())
        model->AttackInit(aimed->characterModelRef.get());
    engine::Audio::StopAllOfSound("DocAttackCharge");
    // The ball leaves after three quarters of the weapon's impact delay, so a delay of 0.4 s means
    // 0.3 s here. Without a weapon it leaves at once.
    co_await engine::WaitSeconds{0.75f * (owner->weapon ? owner->weapon->weaponImpactDelay : 0.0f)};
    if (!self || !owner || !aimed) co_return;
    // The ball is a plain scene object moved by this routine, not a Projectile, so it deals no
    // damage itself. Without one the flight is skipped, and explosion and hits follow directly.
    if (engine::SceneObject* ball = cannonBall.get()) {
        CharacterView* model = owner->characterModelRef.get();
        engine::SceneObject* anchor = model ? model->WeaponAttachmentPoint() : nullptr;
        ball->transform().SetPosition(anchor ? anchor->transform().position() : ModelPosition(owner.get()));
        ball->SetActive(true);
        // The aim point is read once, before the flight. A target that moves meanwhile is not
        // followed by the ball, yet it is still the one that is hit.
        const engine::Vec3 aim = aimed->characterModelRef
                                     ? aimed->characterModelRef->preferredAttackTransform().position()
                                     : ModelPosition(aimed.get());
        // The power is tested first because cannonBall is its member, and cannonBall is tested
        // before the raw pointer is used again after a frame. The flight ends within 0.001 units
        // of the aim, as the limit is on the squared distance.
        while (self && cannonBall && (aim - ball->transform().position()).sqrMagnitude() > 1e-6f) {
            const engine::Vec3 to = aim - ball->transform().position();
            // The ball flies 15 units per second whatever the frame rate; a frame of 0.02 s moves
            // it 0.3 units.
            const float step = 15.0f * static_cast<float>(engine::Time::deltaTime());
            const float distance = std::sqrt(to.sqrMagnitude());
            // The last step is clamped to the aim, otherwise the ball could overshoot and swing
            // around it for ever. At a distance of 3 with a step of 0.3 it covers a tenth of the
            // way; at 0.2 it lands exactly on the aim. The clamp also keeps the division away from
            // a distance of zero.
            ball->transform().SetPosition(
                distance <= step ? aim : ball->transform().position() + to * (step / distance));
            co_await engine::NextFrame{};
        }
        // The loop also ends when the power or the ball has gone, so the power must be tested
        // again before its members are read.
        if (!self || !aimed) co_return;
        if (engine::SceneObject* b = cannonBall.get()) b->SetActive(false);
    }
    if (TriggerStandard* blast = explosion.get()) {
        blast->transform().SetPosition(ModelPosition(aimed.get()));
        blast->Activate();
    }
    const engine::Vec3 from = ModelPosition(owner.get());
    // The splash goes to everyone on the 3 x 3 round the target, the target (again) and the owner included.
    std::vector<std::pair<engine::Ref<CharacterStateControl>, int>> hits;
    // The direct hit goes in first, and every damage is worked out before any is dealt. A hit can
    // therefore change neither who else is struck nor for how much.
    hits.emplace_back(aimed, GetDamage(aimed->characterRace));
    GameField* board = GameField::instance();
    // Without a board or a tile under the target there is no splash, and the list holds just the
    // direct hit. A position with no tile, or a tile with no character, adds nothing.
    if (FieldElement* centre = aimed->characterFieldElement.get(); board && centre)
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc)
                if (FieldElement* tile =
                        board->GetElement(centre->FieldElementCol() + dc, centre->FieldElementRow() + dr))
                    if (CharacterStateControl* c = tile->GetCharacterStateControl())
                        hits.emplace_back(engine::Ref<CharacterStateControl>(c),
                                          GetSplashDamage(c->characterRace));
    // These hits ignore armour and do not turn the victims towards the owner, unlike the blow of
    // the blazing fist.
    for (auto& [victim, damage] : hits) Hit(victim.get(), this, from, damage, false, false);
    co_await engine::WaitSeconds{2.0f};
}

// ---- Blazing fist ----

SpecialBlazingFist::SpecialBlazingFist() {
    damageScaleOrganic = 2.0f;
    damageScaleCyber = 1.5f;
    damageScaleMutant = 2.5f;
}
// Replaces the three-factor rule so that obstacles get a factor of their own.
int SpecialBlazingFist::GetDamage(CharacterRace race) const {
    return FourRace(OwnerStat(), race, damageScaleOrganic, damageScaleCyber, damageScaleMutant,
                    damageScaleObstacle);
}
int SpecialBlazingFist::GetSplashDamage(CharacterRace race) const {
    return FourRace(OwnerStat(), race, splashDamageScaleOrganic, splashDamageScaleCyber,
                    splashDamageScaleMutant, splashDamageScaleObstacle);
}
std::string SpecialBlazingFist::GetPowerName() {
    return Localization::Get("Power/Name/BlazingFist");
}
std::string SpecialBlazingFist::GetDescription() {
    return Localization::Get("Power/Desc/BlazingFist");
}
std::string SpecialBlazingFist::GetDamageString() {
    return Localization::Get("Power/Damage/ScalesWithAgilitySplash");
}
std::string SpecialBlazingFist::GetRangeString() {
    return Localization::Get("Power/UnlimitedRange");
}

// Opens like the cannon fist, but the fire ball is a real Projectile that carries the damage. This
// routine therefore launches it and waits instead of moving it and dealing the hits.
engine::Routine SpecialBlazingFist::PowerAction() {
    engine::Ref<SpecialBlazingFist> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> aimed = targetCharacter;
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner || !aimed) co_return;
    engine::Audio::PlaySound("DocAttackChargeHeavy");
    if (CharacterView* model = owner->characterModelRef.get()) model->ShowSpecialPowerFX(true, false);
    co_await engine::WaitSeconds{0.5f};
    if (!self || !owner || !aimed) co_return;
    if (CharacterView* model = owner->characterModelRef.get())
        model->AttackInit(aimed->characterModelRef.get());
    engine::Audio::StopAllOfSound("DocAttackCharge");
    co_await engine::WaitSeconds{owner->weapon ? owner->weapon->weaponImpactDelay : 0.0f};
    if (!self || !owner || !aimed) co_return;
    // Fixed at launch, so a change of the owner's statistic during the flight no longer matters.
    const int damage = GetDamage(aimed->characterRace);
    // A local reference lets the wait below watch the ball without going through the power's
    // members.
    engine::Ref<Projectile> ball = fireBall;
    if (!ball) {
        // A template without its fire ball still lands the blow rather than costing the turn for nothing.
        engine::Log::Warning("{}: no fire ball in the template; the blow lands without it",
                             gameObject()->name);
        Hit(aimed.get(), this, ModelPosition(owner.get()), damage, true, true);
        co_await engine::WaitSeconds{2.0f};
        co_return;
    }
    // Must be set before the launch. The splash is a single number, chosen by the race of the
    // aimed character. A projectile of another kind fails the cast and flies with its direct
    // damage alone.
    if (auto* fire = dynamic_cast<ProjectileFireBall*>(ball.get()))
        fire->SetSplashDamage(GetSplashDamage(aimed->characterRace));
    CharacterView* model = owner->characterModelRef.get();
    engine::SceneObject* anchor = model ? model->WeaponAttachmentPoint() : nullptr;
    ball->Activate(anchor ? anchor->transform().position() : ModelPosition(owner.get()), owner.get(),
                   aimed.get(), damage, "", 0.0f, Projectile::totalReflectionsAllowed);
    while (ball && ball->isActive) co_await engine::NextFrame{};
    // Reached once the ball is inactive or gone. Nothing from here on uses the power or the
    // characters, so no further test is needed.
    co_await engine::WaitSeconds{2.0f};
}

// ---- Combust ----

SpecialCombust::SpecialCombust() {
    damageScaleOrganic = 0.5f;
    damageScaleCyber = 0.5f;
    damageScaleMutant = 1.5f;
}
int SpecialCombust::GetDamage(CharacterRace race) const {
    return FourRace(OwnerStat(), race, damageScaleOrganic, damageScaleCyber, damageScaleMutant,
                    damageScaleObstacle);
}
std::string SpecialCombust::GetPowerName() {
    return Localization::Get("Power/Name/Combust");
}
std::string SpecialCombust::GetDescription() {
    return Localization::Get("Power/Desc/Combust");
}
std::string SpecialCombust::GetDamageString() {
    return Localization::Get("Power/Damage/ScalesWithAgility");
}
std::string SpecialCombust::GetRangeString() {
    return Localization::Get("Power/UnlimitedRange");
}
std::string SpecialCombust::GetDurationString() {
    return Localization::Get("Power/InstantDuration");
}

// Has no projectile: after the shared opening the hit lands directly on the target, wherever it
// stands.
engine::Routine SpecialCombust::PowerAction() {
    engine::Ref<SpecialCombust> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> aimed = targetCharacter;
    bool stillThere = false;
    // The opening reports through stillThere, which starts as false. The flag lives in this
    // coroutine's frame, so the reference to it stays valid across the waits.
    co_await OpenOnTarget(engine::Ref<SpecialPowerSelectUnit>(this), owner, aimed, true, true, stillThere);
    if (!stillThere || !self) co_return;
    // The fire effect travels with the hit as an optional effect instead of being applied to the
    // target separately.
    PersistentEffectSetupData burn(PersistentEffectType::Fire, true, 0.0f);
    Hit(aimed.get(), this, ModelPosition(owner.get()), GetDamage(aimed->characterRace), true, true, "",
        {burn});
    // The blast is for show; damage and burning do not depend on it.
    if (TriggerStandard* blast = pkEnergyBlastFX.get()) {
        blast->transform().SetPosition(ModelPosition(aimed.get()));
        blast->Activate();
    }
    co_await engine::WaitSeconds{2.0f};
}

// ---- Shakedown ----

SpecialShakedown::SpecialShakedown() {
    damageScaleOrganic = damageScaleCyber = damageScaleMutant = 0.2f;
}
std::string SpecialShakedown::GetPowerName() {
    return Localization::Get("Power/Name/Shakedown");
}
std::string SpecialShakedown::GetDescription() {
    return Localization::Get("Power/Desc/Shakedown");
}
std::string SpecialShakedown::GetDamageString() {
    return Localization::Get("Power/Damage/ScalesWithAgility");
}
// The bounds may be set in either order. With coinsMin 5 and coinsMax 3 the call becomes Range(3,
// 6); the + 1 is there so that the higher bound itself can be rolled.
int SpecialShakedown::RollCoins() const {
    const int lo = std::min(coinsMin, coinsMax), hi = std::max(coinsMin, coinsMax);
    return engine::Random::Range(lo, hi + 1);
}

// The blow lands first and the coins follow a quarter of a second later.
engine::Routine SpecialShakedown::PowerAction() {
    engine::Ref<SpecialShakedown> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> aimed = targetCharacter;
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner || !aimed) co_return;
    FaceTargetAndShowPowerFX(owner.get(), aimed.get(), false);
    if (CharacterView* model = owner->characterModelRef.get())
        model->AttackInit(aimed->characterModelRef.get());
    co_await engine::WaitSeconds{owner->weapon ? owner->weapon->weaponImpactDelay : 0.0f};
    if (!self || !owner || !aimed) co_return;
    // Rolled once at the moment of impact and kept in a local until the drop.
    const int coins = RollCoins();
    // Objects and turrets only drop the coins.
    if (!IsDestructible(aimed.get()) && !IsTurret(aimed.get()))
        Hit(aimed.get(), owner->weapon.get(), ModelPosition(owner.get()), GetDamage(aimed->characterRace),
            true, true);
    // The hit is already running on the target during this pause. If the target is gone
    // afterwards, the routine ends here and no coins drop.
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner || !aimed) co_return;
    if (TriggerStandard* fx = shakedownFX.get()) {
        // The effect takes place and direction from the owner's model, not from the target.
        if (CharacterView* model = owner->characterModelRef.get()) {
            fx->transform().SetPosition(model->transform().position());
            fx->transform().SetRotation(model->transform().rotation());
        }
        fx->Activate();
    }
    // The coins scatter around the target's tile, so a target without a tile drops none.
    if (PickupControl* pickups = PickupControl::instance(); pickups && aimed->characterFieldElement)
        pickups->SpawnPickupsAroundPosition(PickupType::Coin, aimed->characterFieldElement.get(), coins, 1,
                                            0.0f, true, false, nullptr);
    co_await engine::WaitSeconds{2.0f};
}

// ---- Stunning blow ----

int SpecialStunningBlow::GetDamage(CharacterRace race) const {
    const int agility = characterStateController ? characterStateController->GetAgility() : 0;
    float factor = 0.0f;
    switch (race) {
        case CharacterRace::ORGANIC:
            factor = organicScale;
            break;
        case CharacterRace::CYBER:
            factor = cyberScale;
            break;
        case CharacterRace::OUTSIDER:
            factor = mutantScale;
            break;
        case CharacterRace::OBSTACLE:
            factor = obstacleScale;
            break;
    }
    // A factor of 0 means no damage at all; without this line the bonus would still get through. A
    // race without a case ends here too.
    if (factor == 0.0f) return 0;
    return engine::Mathf::RoundToInt(static_cast<double>(factor) * static_cast<double>(agility) +
                                     bonusDamage);
}
// Use this for a real target instead of GetDamage. A Beater whose race is OBSTACLE is struck with
// the cyber factor, while other obstacles keep their own.
int SpecialStunningBlow::GetDamageAgainst(const CharacterStateControl* target) const {
    if (!target) return 0;
    if (target->characterRace == CharacterRace::OBSTACLE && target->characterType == CharacterType::Beater)
        return GetDamage(CharacterRace::CYBER);
    return GetDamage(target->characterRace);
}
std::string SpecialStunningBlow::GetPowerName() {
    return Localization::Get("Power/Name/StunningBlow");
}
std::string SpecialStunningBlow::GetDescription() {
    return Localization::Get("Power/Desc/StunningBlow");
}
std::string SpecialStunningBlow::GetDamageString() {
    return Localization::Get("Power/Damage/ScalesWithAgility");
}
std::string SpecialStunningBlow::GetRangeString() {
    return Localization::Get("Power/UnlimitedRange");
}
// Lets a caller strike a given target directly. The field must be set before PowerAction runs, as
// that copies it at its start, and the caller waits until the whole strike is over.
engine::Routine SpecialStunningBlow::ActivatePower(engine::Ref<CharacterStateControl> target) {
    targetCharacter = target;
    co_await PowerAction();
}

// The dart carries damage and stun together; without a dart the same two go into a direct hit.
engine::Routine SpecialStunningBlow::PowerAction() {
    engine::Ref<SpecialStunningBlow> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> aimed = targetCharacter;
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner || !aimed) co_return;
    if (CharacterView* model = owner->characterModelRef.get()) model->ShowSpecialPowerFX(true, false);
    co_await engine::WaitSeconds{0.5f};
    if (!self || !owner || !aimed) co_return;
    FaceTargetAndShowPowerFX(owner.get(), aimed.get(), false);
    co_await engine::WaitSeconds{animPrepareTime};
    if (!self || !owner || !aimed) co_return;
    const int damage = GetDamageAgainst(aimed.get());
    engine::Ref<Projectile> dart = projectileDart;
    if (dart) {
        CharacterView* model = owner->characterModelRef.get();
        engine::SceneObject* anchor = model ? model->WeaponAttachmentPoint() : nullptr;
        // The dart stuns where it lands.
        dart->RegisterPersistentEffectForNextHit(PersistentEffectType::Stun, 0);
        // The stun is registered before this call because it applies to the dart's next hit;
        // registered later, it could miss that hit.
        dart->Activate(anchor ? anchor->transform().position() : ModelPosition(owner.get()), owner.get(),
                       aimed.get(), damage, "", 0.0f, Projectile::totalReflectionsAllowed);
        while (dart && dart->isActive) co_await engine::NextFrame{};
    } else {
        engine::Log::Warning("{}: no dart in the template; the blow lands without it", gameObject()->name);
        // Gives the fallback blow the stun that the dart would have brought.
        PersistentEffectSetupData stun(PersistentEffectType::Stun, true, 0.0f);
        Hit(aimed.get(), this, ModelPosition(owner.get()), damage, true, true, "", {stun});
    }
    if (animCompleteTime > 0.0f) co_await engine::WaitSeconds{animCompleteTime};
    co_await engine::WaitSeconds{0.5f};
}

// ---- Leech ----

SpecialLeech::SpecialLeech() {
    scaledByStat = CharacterStat::Strength;
}
// The race plays no part: a statistic of 20 with a damageScalar of 0.5 would give 10 against
// anyone.
int SpecialLeech::GetDamage(CharacterRace) const {
    return Scaled(OwnerStat(), damageScalar);
}
// Null, immune and destructible candidates are refused whatever the target setting. Cyber
// characters are allowed only when the setting is Anyone. Whoever passes must still satisfy the
// general rule of the base class.
bool SpecialLeech::IsValidTarget(CharacterStateControl* candidate) {
    if (!candidate || candidate->immuneToPowers || IsDestructible(candidate)) return false;
    if (candidate->characterRace == CharacterRace::CYBER && target != Target::Anyone) return false;
    return SpecialPowerSelectUnit::IsValidTarget(candidate);
}
std::string SpecialLeech::GetPowerName() {
    return Localization::Get("Power/Name/Leech");
}
std::string SpecialLeech::GetDescription() {
    return Localization::Get("Power/Desc/Leech");
}
std::string SpecialLeech::GetDamageString() {
    return Localization::Get("Power/Damage/ScalesWithStrength");
}
// The amount is the same for each race, so there is nothing to break down.
std::string SpecialLeech::GetDetailedDamageString() {
    return GetDamageString();
}
std::string SpecialLeech::GetRangeString() {
    return Localization::Get("Power/UnlimitedRange");
}

// Plays the draw, then heals the owner and hits the target with one and the same amount; the
// owner's number appears a moment later.
engine::Routine SpecialLeech::PowerAction() {
    engine::Ref<SpecialLeech> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> aimed = targetCharacter;
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner || !aimed) co_return;
    if (CharacterView* model = owner->characterModelRef.get()) model->ShowSpecialPowerFX(true, true);
    if (!sfxAttackInit.empty()) engine::Audio::PlaySound(sfxAttackInit);
    CharacterView* model = owner->characterModelRef.get();
    if (model && model->HasLeechFX()) {
        // Waits for the draw to finish, so neither health changes before it ends. All three
        // references are tested again because that wait can outlast any of them.
        co_await model->ShowLeechFX(aimed->characterModelRef.get(), 1.0f);
        if (!self || !owner || !aimed) co_return;
    } else {
        engine::Log::Warning(
            "{}: the leech plays its draw only on a model that has one; it goes on without it",
            gameObject()->name);
    }
    const int amount = GetDamage(aimed->characterRace);
    // The owner's gain is the whole amount whatever the target's protection makes of the hit.
    owner->ModifyHealth(amount, true);
    // The hit ignores armour and does not turn the target. The localized prefix stands on a line
    // of its own above the damage.
    Hit(aimed.get(), this, ModelPosition(owner.get()), amount, false, false,
        Localization::Get("Power/Prefix/Leech") + "\n");
    // Borrows the hurt effect of the board's environment, and goes without it when there is no
    // environment or no such effect.
    EnvironmentEffects* environment = EnvironmentEffects::instance();
    if (TriggerStandard* hurt = environment ? environment->GetZerididTileHurtFX() : nullptr) {
        if (FieldElement* tile = aimed->characterFieldElement.get())
            hurt->transform().SetPosition(tile->transform().position());
        hurt->Activate();
    }
    co_await engine::WaitSeconds{0.33f};
    // The target is not tested here because the rest concerns the owner alone; the gain is shown
    // even if the hit removed the target.
    if (!self || !owner) co_return;
    FlashHealthAt(owner.get());
    if (CharacterView* m = owner->characterModelRef.get()) m->DisplayUIInfo(HealthText::Of(amount), false);
    co_await engine::WaitSeconds{2.0f};
}

// Lists the fields shared by all strikes. Each entry below names its base class and adds just the
// fields of its own, so a new tunable field belongs in the list of the class that declares it.
VQZ_COMPONENT(SpecialStatStrike, game::SpecialPowerSelectUnit) {
    VQZ_FIELDS(r, scaledByStat, damageScaleOrganic, damageScaleCyber, damageScaleMutant);
}
VQZ_COMPONENT(SpecialCannonFist, game::SpecialStatStrike) {
    VQZ_FIELDS(r, cannonBall, explosion, splashDamageScaleOrganic, splashDamageScaleCyber,
               splashDamageScaleMutant, splashDamageScaleObstacle);
}
// The other three direct factors are already in the list of the base class; the obstacle factor is
// the addition.
VQZ_COMPONENT(SpecialBlazingFist, game::SpecialStatStrike) {
    VQZ_FIELDS(r, damageScaleObstacle, splashDamageScaleOrganic, splashDamageScaleCyber,
               splashDamageScaleMutant, splashDamageScaleObstacle, fireBall);
}
VQZ_COMPONENT(SpecialCombust, game::SpecialStatStrike) {
    VQZ_FIELDS(r, damageScaleObstacle, pkEnergyBlastFX);
}
VQZ_COMPONENT(SpecialShakedown, game::SpecialStatStrike) {
    VQZ_FIELDS(r, coinsMin, coinsMax, shakedownFX);
}
// These four scales are the ones the stunning blow computes with; the three factors inherited from
// the base class do not enter its damage.
VQZ_COMPONENT(SpecialStunningBlow, game::SpecialStatStrike) {
    VQZ_FIELDS(r, organicScale, cyberScale, mutantScale, obstacleScale, bonusDamage, projectileDart,
               animPrepareTime, animCompleteTime);
}
VQZ_COMPONENT(SpecialLeech, game::SpecialStatStrike) {
    VQZ_FIELDS(r, damageScalar, sfxAttackInit);
}

}  // namespace game
