// Incoming-damage powers: the factors they put on the hits the owner receives and the auras' sequences.
#include "powers/SpecialIncomingDamage.h"

#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/PersistentStateControl.h"
#include "combat/Projectile.h"
#include "combat/WeaponMelee.h"
#include "engine/content/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "powers/PowerCommon.h"
#include "powers/SpecialSelfBuffs.h"

namespace game {

using namespace self_power_steps;

namespace {
// Does nothing when the owner or its model is gone, so the damage code can call it without checks
// of its own.
void ShieldHit(CharacterStateControl* owner) {
    if (CharacterView* model = owner ? owner->characterModelRef.get() : nullptr) model->ShowShieldHitFX("");
}

// A dealer counts only while it still has a game object. Both GetDamageMultiplier methods test
// this before they cast the dealer to a weapon type.
bool Present(engine::Component* dealer) {
    return dealer && dealer->gameObject();
}
}  // namespace

// ---- Ballistic shield ----
std::string SpecialBallisticShield::GetPowerName() {
    return PowerTerm("Power/Name/BallisticShield");
}
std::string SpecialBallisticShield::GetDescription() {
    return PowerTerm("Power/Desc/BallisticShield");
}
std::string SpecialBallisticShield::GetDurationString() {
    return FormatDurationString(numberOfRounds);
}
bool SpecialBallisticShield::ShouldShowPowerDisplay() {
    return isActive;
}

// Arming again refills the counter to numberOfRounds instead of adding to it, so unspent charges
// from an earlier use do not stack.
engine::Routine SpecialBallisticShield::CharacterPowerActivated() {
    PayCost();
    isActive = true;
    ShieldUp(characterStateController.get());
    roundCounter = numberOfRounds;
    co_return;
}

// Asking for the factor also spends a charge, so this must be called once per hit and not for a
// preview. Hits that are not projectiles get 1.0 and leave the counter alone.
float SpecialBallisticShield::GetDamageMultiplier(engine::Component* dealer, int damage, bool& hideDamageUI) {
    hideDamageUI = false;
    if (!isActive || !Present(dealer) || !dynamic_cast<Projectile*>(dealer)) return 1.0f;
    // The counter drops before the test, yet the hit that empties it is still scaled. With
    // numberOfRounds at 3 it goes 2, 1, 0: all three projectiles are multiplied by 0.5, and the
    // third one disarms the shield.
    if (--roundCounter < 1) isActive = false;
    ShieldHit(characterStateController.get());
    return damageMultiplier;
}

// ---- The next-hit family ----
engine::Routine SpecialNextHitPower::CharacterPowerActivated() {
    PayCost();
    ShieldUp(characterStateController.get());
    isActive = true;
    co_return;
}

// One matching hit uses the power up; other hits pass at 1.0 and leave it armed. Factor() decides
// the result: the base value 0 turns a hit of 12 into 0, while the -1 of SpecialBulletCatch turns
// it into -12, which counts as health.
float SpecialNextHitPower::GetDamageMultiplier(engine::Component* dealer, int damage, bool& hideDamageUI) {
    hideDamageUI = false;
    if (!isActive || !Present(dealer) || !Matches(dealer)) return 1.0f;
    // Disarmed before the effects and the banner, so the power is already spent whatever they set
    // off.
    isActive = false;
    CharacterStateControl* owner = characterStateController.get();
    PowerFX(owner, false);
    ShieldHit(owner);
    NameBanner(*this, owner);
    return Factor();
}

std::string SpecialDodgeABullet::GetPowerName() {
    return PowerTerm("Power/Name/DodgeABullet");
}
std::string SpecialDodgeABullet::GetDescription() {
    return PowerTerm("Power/Desc/DodgeABullet");
}
std::string SpecialDodgeABullet::GetDurationString() {
    return PowerTerm("Power/Duration/NextRangedAttack");
}
bool SpecialDodgeABullet::ShouldShowPowerDisplay() {
    return isActive;
}
// The cast result serves as the answer: non-null means the dealer is a projectile. A missing
// dealer has been turned away before this is asked.
bool SpecialDodgeABullet::Matches(engine::Component* dealer) const {
    return dynamic_cast<Projectile*>(dealer);
}

std::string SpecialBulletCatch::GetPowerName() {
    return PowerTerm("Power/Name/BulletCatch");
}
std::string SpecialBulletCatch::GetDescription() {
    return PowerTerm("Power/Desc/BulletCatch");
}
std::string SpecialBulletCatch::GetDurationString() {
    return PowerTerm("Power/Duration/NextRangedAttack");
}
bool SpecialBulletCatch::Matches(engine::Component* dealer) const {
    return dynamic_cast<Projectile*>(dealer);
}

std::string SpecialMeleeDodge::GetPowerName() {
    return PowerTerm("Power/Name/MeleeDodge");
}
std::string SpecialMeleeDodge::GetDescription() {
    return PowerTerm("Power/Desc/MeleeDodge");
}
std::string SpecialMeleeDodge::GetDurationString() {
    return PowerTerm("Power/NextAttackDuration");
}
bool SpecialMeleeDodge::ShouldShowPowerDisplay() {
    return isActive;
}
// The dealer has to be the melee weapon component itself; a hit that names some other component as
// its source does not use up the dodge.
bool SpecialMeleeDodge::Matches(engine::Component* dealer) const {
    return dynamic_cast<WeaponMelee*>(dealer);
}

// ---- Auras ----
std::string SpecialAuraPower::GetDurationString() {
    // One round, because CharacterTurnBegins ends the aura when the owner's next turn starts.
    return FormatRoundDurationString(1);
}

// Arms before the first wait, so the aura already counts while its opening plays. The power may be
// destroyed during the last wait, which has no check after it, so each caller must test its own
// Ref before touching members again.
engine::Routine SpecialAuraPower::ActivationStart() {
    engine::Ref<SpecialAuraPower> self(this);
    PayCost();
    isActive = true;
    VisionOff(characterStateController.get());
    co_await engine::WaitSeconds{0.25f};
    if (!self) co_return;
    PowerFX(characterStateController.get(), true);
    co_await engine::WaitSeconds{0.5f};
}

// The local scale is read before the new parent is set and written back afterwards, while position
// and rotation are reset so that the effect sits at the model's origin. A missing trigger or model
// makes this a no-op.
void SpecialAuraPower::AttachToModel(TriggerStandard* trigger, bool activate) {
    CharacterView* model =
        characterStateController ? characterStateController->characterModelRef.get() : nullptr;
    if (!trigger || !model) return;
    engine::Transform& t = trigger->transform();
    const engine::Vec3 scale = t.localScale();
    t.SetParent(model->gameObject(), false);
    t.SetLocalPositionAndRotation(engine::Vec3{}, engine::Quat{});
    t.SetLocalScale(scale);
    if (activate) trigger->Activate();
}

engine::Routine SpecialAuraPower::CharacterTurnBegins() {
    if (isActive) Deactivate();
    co_await engine::NextFrame{};
}

// The hook can report the death of other characters too, hence the comparison; only the owner's
// own death ends the aura.
engine::Routine SpecialAuraPower::CharacterKilled(CharacterStateControl* killed) {
    if (killed && killed == characterStateController.get()) Deactivate();
    co_await engine::NextFrame{};
}

void SpecialAuraPower::DeactivatePowerIfActive() {
    if (isActive) Deactivate();
}

// Turn start, owner death and DeactivatePowerIfActive all end the aura through this virtual
// method, so an override can release what its subclass holds.
void SpecialAuraPower::Deactivate() {
    isActive = false;
    if (TriggerStandard* aura = auraFX.get()) aura->Deactivate();
}

std::string SpecialAbsorbEnergy::GetPowerName() {
    return PowerTerm("Power/Name/AbsorbEnergy");
}
std::string SpecialAbsorbEnergy::GetDescription() {
    return PowerTerm("Power/Desc/AbsorbEnergy");
}

engine::Routine SpecialAbsorbEnergy::CharacterPowerActivated() {
    engine::Ref<SpecialAbsorbEnergy> self(this);
    co_await ActivationStart();
    if (!self) co_return;
    if (useStandardShieldActivateFX) ShieldUp(characterStateController.get());
    if (auraFX) {
        AttachToModel(auraFX.get(), true);
        // Attached but not started: this trigger is fired by GetAttackScoreModificationOnDamage
        // when a hit arrives.
        AttachToModel(onHitTrigger.get(), false);
    }
    co_await engine::WaitSeconds{1.0f};
}

int SpecialAbsorbEnergy::GetAttackScoreModificationOnDamage(int modify) {
    if (TriggerStandard* hit = onHitTrigger.get()) {
        hit->Activate();
        if (characterStateController)
            characterStateController->ShowBanner(
                engine::ReplaceAll(PowerTerm("Combat/AttackBonus"), "#", std::to_string(-modify)));
    }
    // The negative default factor flips the sign and doubles the amount: a modify of -3 returns 6.
    return engine::Mathf::RoundToInt(damageFactor * static_cast<float>(modify));
}

std::string SpecialBurningSoul::GetPowerName() {
    return PowerTerm("Power/Name/BurningSoul");
}
std::string SpecialBurningSoul::GetDescription() {
    return PowerTerm("Power/Desc/BurningSoul");
}

engine::Routine SpecialBurningSoul::CharacterPowerActivated() {
    engine::Ref<SpecialBurningSoul> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    if (owner) {
        // An id left from an earlier activation is removed first; otherwise a second use would
        // leave two handlers and each melee hit would set the attacker alight twice. Subscribing
        // before ActivationStart also covers hits during the opening waits.
        if (receiveDamageHandler) owner->receiveDamageEvents.Remove(receiveDamageHandler);
        receiveDamageHandler = owner->receiveDamageEvents.Add(this, &SpecialBurningSoul::ReceiveDamage);
    }
    co_await ActivationStart();
    if (!self || !owner) co_return;
    if (useStandardShieldActivateFX) ShieldUp(owner.get());
    if (TriggerStandard* fx = activateFX.get()) {
        FieldElement* tile = owner->characterFieldElement.get();
        if (tile && tile->terrainLocator)
            fx->transform().SetPosition(tile->terrainLocator->transform().position());
        fx->Activate();
    }
    AttachToModel(auraFX.get(), true);
    co_await engine::WaitSeconds{1.0f};
}

// Returns 0 whatever the change was, so the modification is dropped. The hit effect is moved to
// the model each time because, unlike in SpecialAbsorbEnergy, it is not attached there.
int SpecialBurningSoul::GetAttackScoreModificationOnDamage(int) {
    if (TriggerStandard* hit = onHitTrigger.get()) {
        if (CharacterView* model =
                characterStateController ? characterStateController->characterModelRef.get() : nullptr)
            hit->transform().SetPosition(model->transform().position());
        hit->Activate();
    }
    return 0;
}

void SpecialBurningSoul::Deactivate() {
    SpecialAuraPower::Deactivate();
    if (receiveDamageHandler && characterStateController)
        characterStateController->receiveDamageEvents.Remove(receiveDamageHandler);
    // Zero means no subscription. It is cleared even when the owner is already gone, so a stale id
    // is not removed later.
    receiveDamageHandler = 0;
}

// Goes from the weapon to the character holding it. A projectile or any other source gives no
// attacker and nothing burns.
void SpecialBurningSoul::ReceiveDamage(CharacterStateControl*, engine::Component* damageSource, int) {
    auto* melee = dynamic_cast<WeaponMelee*>(damageSource);
    CharacterStateControl* attacker = melee ? melee->characterControl.get() : nullptr;
    if (attacker && attacker->persistentStateControl)
        attacker->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Fire, 3, true);
}

// roundCounter is left out because it is run-time state that activation sets anew.
VQZ_COMPONENT(SpecialBallisticShield, game::SpecialPower) {
    VQZ_FIELDS(r, numberOfRounds, damageMultiplier);
}
VQZ_COMPONENT(SpecialNextHitPower, game::SpecialPower) {}
VQZ_COMPONENT(SpecialDodgeABullet, game::SpecialNextHitPower) {}
VQZ_COMPONENT(SpecialBulletCatch, game::SpecialNextHitPower) {}
VQZ_COMPONENT(SpecialMeleeDodge, game::SpecialNextHitPower) {}
VQZ_COMPONENT(SpecialAuraPower, game::SpecialPower) {
    VQZ_FIELDS(r, onHitTrigger, auraFX, useStandardShieldActivateFX);
}
VQZ_COMPONENT(SpecialAbsorbEnergy, game::SpecialAuraPower) {
    VQZ_FIELDS(r, damageFactor);
}
VQZ_COMPONENT(SpecialBurningSoul, game::SpecialAuraPower) {
    VQZ_FIELDS(r, activateFX);
}

}  // namespace game
