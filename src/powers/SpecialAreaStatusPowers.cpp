// The area status powers: blinding flash, psychic scream and mind storm.
#include "powers/SpecialAreaStatusPowers.h"

#include "board/triggers/TriggerPool.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/PersistentStateControl.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Transform.h"
#include "powers/BoardPowerSteps.h"
#include "powers/PowerCommon.h"
#include "powers/RaceScaling.h"
#include "powers/TargetedShotSteps.h"

namespace game {

// Runs three powers that hit hostile units with damage scaled by race. Candidates supplies the
// units, and each activation pays the cost, keeps its targets as references through the waits and
// sends one PowerHit per unit that still qualifies, with GetDamage for its race. The constructors
// choose the statistic and the factors GetDamage reads. After a wait the power and the caster are
// tested again before either is used.
int SpecialAreaStatusPower::GetDamage(CharacterRace race) const {
    return StatByRace(characterStateController.get(), scaledByStat, race, damageScaleOrganic,
                      damageScaleCyber, damageScaleMutant, damageScaleObstacle);
}

std::string SpecialAreaStatusPower::GetDetailedDamageString() {
    if (!characterStateController) return GetDamageString();
    return RaceDetailText("Power/Damage/AttributeOnlyDetail",
                          [this](CharacterRace r) { return GetDamage(r); });
}

std::vector<CharacterStateControl*> SpecialAreaStatusPower::Candidates() const {
    std::vector<CharacterStateControl*> list;
    CharacterStateControl* caster = characterStateController.get();
    // Without a caster nobody can be hostile to it, so the list is empty; HasTarget then reports
    // no target.
    if (!caster) return list;
    for (CharacterStateControl* unit : TurnListCharacters())
        if (unit != caster && !dynamic_cast<DestructibleBarrierStateControl*>(unit) &&
            unit->IsHostile(caster))
            list.push_back(unit);
    return list;
}

// ---------------------------------------------------------------------------------------------------
// Blinding flash.

SpecialBlindingFlash::SpecialBlindingFlash() {
    // These are inherited fields, so the defaults of this power are assigned in the constructor
    // body. The factor 0.75 means a mutant's share is three quarters of the statistic: 6 from a
    // Strength of 8.
    scaledByStat = CharacterStat::Strength;
    damageScaleOrganic = 1.0f, damageScaleCyber = 1.0f, damageScaleMutant = 0.75f, damageScaleObstacle = 0.0f;
}
std::string SpecialBlindingFlash::GetPowerName() {
    return PowerTerm("Power/Name/BlindingFlash");
}
std::string SpecialBlindingFlash::GetDescription() {
    return PowerTerm("Power/Desc/BlindingFlash");
}
std::string SpecialBlindingFlash::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithStrength");
}
std::string SpecialBlindingFlash::GetRangeString() {
    return PowerTerm("Power/UnlimitedRange");
}

engine::Routine SpecialBlindingFlash::CharacterPowerActivated() {
    engine::Ref<SpecialBlindingFlash> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    PayCost();
    // The targets are settled here, before the waits, and held as references: a unit that
    // disappears meanwhile turns null and is skipped, and one that joins later is not hit.
    std::vector<engine::Ref<CharacterStateControl>> targets;
    for (CharacterStateControl* c : Candidates()) targets.emplace_back(c);
    co_await engine::WaitSeconds{0.4f};
    if (!self || !owner) co_return;
    FireEffectAt(activateFX.get(), ModelPosition(owner.get()));
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner) co_return;
    for (const auto& t : targets) {
        if (!t) continue;
        // An immune unit gets the banner in place of both the blindness and the damage.
        if (t->immuneToPowers) {
            ShowImmune(t.get());
            continue;
        }
        // A unit without a persistent-state control cannot be blinded but still takes the hit
        // below.
        if (t->persistentStateControl)
            t->persistentStateControl->AddEffectToCharacter(PersistentEffectType::Blind, blindDuration, true);
        PowerHit(t.get(), this, ModelPosition(owner.get()), GetDamage(t->characterRace), false, false);
    }
    // Keeps the routine running after the hits, for a total of 0.4 + 0.25 + 2.5 = 3.15 seconds.
    co_await engine::WaitSeconds{2.5f};
}

// ---------------------------------------------------------------------------------------------------
// Psychic scream.

SpecialPsychicScream::SpecialPsychicScream() {
    scaledByStat = CharacterStat::Agility;
    damageScaleOrganic = 0.25f, damageScaleCyber = 0.2f, damageScaleMutant = 0.25f,
    damageScaleObstacle = 0.0f;
}
std::string SpecialPsychicScream::GetPowerName() {
    return PowerTerm("Power/Name/PsychicScream");
}
std::string SpecialPsychicScream::GetDescription() {
    return PowerTerm("Power/Desc/PsychicScream");
}
std::string SpecialPsychicScream::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithAgility");
}
std::string SpecialPsychicScream::GetRangeString() {
    return FormatRangeString(kRange);
}

engine::Routine SpecialPsychicScream::CharacterPowerActivated() {
    engine::Ref<SpecialPsychicScream> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    if (!sfxAttackInit.empty())
        engine::Audio::PlaySound(sfxAttackInit, 1.0f, std::nullopt, sfxAttackInitDelay);
    PayCost();
    std::vector<engine::Ref<CharacterStateControl>> targets;
    // Null when the caster stands on no tile; then no unit passes the range test, though immune
    // ones still show their banner.
    const FieldElement* from = owner ? owner->characterFieldElement.get() : nullptr;
    for (CharacterStateControl* c : Candidates()) {
        // The immunity comes before the distance: an immune unit anywhere shows it.
        if (c->immuneToPowers)
            ShowImmune(c);
        else if (from && FieldElementInRange(c->characterFieldElement.get(), from, kRange))
            targets.emplace_back(c);
    }
    co_await engine::WaitSeconds{0.4f};
    if (!self || !owner) co_return;
    FireEffectAt(activateFX.get(), ModelPosition(owner.get()));
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner) co_return;
    // One list serves all the hits. With doesStun off it stays empty and the scream does damage
    // alone.
    std::vector<PersistentEffectSetupData> stun;
    if (doesStun) stun.emplace_back(PersistentEffectType::Stun, kStunRounds, true, 0.0f);
    // Immunity and distance were settled when the list was filled, so a unit that has moved out of
    // range since then is still struck.
    for (const auto& t : targets)
        if (t)
            PowerHit(t.get(), this, ModelPosition(owner.get()), GetDamage(t->characterRace), false, false,
                     stun);
    co_await engine::WaitSeconds{2.5f};
}

// ---------------------------------------------------------------------------------------------------
// Mind storm.

SpecialMindStorm::SpecialMindStorm() {
    scaledByStat = CharacterStat::Willpower;
    damageScaleOrganic = 2.0f, damageScaleCyber = 3.0f, damageScaleMutant = 2.0f, damageScaleObstacle = 1.0f;
}
std::string SpecialMindStorm::GetPowerName() {
    return PowerTerm("Power/Name/MindStorm");
}
std::string SpecialMindStorm::GetDescription() {
    return PowerTerm("Power/Desc/MindStorm");
}
std::string SpecialMindStorm::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithWill");
}
std::string SpecialMindStorm::GetRangeString() {
    return PowerTerm("Power/UnlimitedRange");
}
std::string SpecialMindStorm::GetDurationString() {
    return PowerTerm("Power/InstantDuration");
}

// Immune units are candidates but do not count as targets, so a board holding nothing but immune
// enemies keeps the power from being ready.
bool SpecialMindStorm::HasTarget() const {
    for (CharacterStateControl* c : Candidates())
        if (!c->immuneToPowers) return true;
    return false;
}

bool SpecialMindStorm::IsReady() {
    return SpecialPower::IsReady() && HasTarget();
}

void SpecialMindStorm::GetReadyStatus(ReadyStatusInfo& info) {
    SpecialPower::GetReadyStatus(info);
    // Replaces the status only when the base found nothing else against it, so a reason the base
    // reports is kept.
    if (info.status == ReadyStatus::Ready && !HasTarget()) info = {ReadyStatus::NoTarget, 0, 0};
}

engine::Routine SpecialMindStorm::CharacterPowerActivated() {
    engine::Ref<SpecialMindStorm> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    PayCost();
    std::vector<engine::Ref<CharacterStateControl>> targets;
    for (CharacterStateControl* c : Candidates()) targets.emplace_back(c);
    // Tested before the UI is hidden, so leaving here needs no ShowUI.
    if (targets.empty() || !owner) co_return;
    if (owner->characterModelRef) owner->characterModelRef->ShowSpecialPowerFX(true, true);
    HideUI(true);
    co_await engine::WaitSeconds{1.0f};
    if (!self || !owner) co_return;
    for (const auto& t : targets) {
        if (t) {
            if (electricalFX) FireEffectAt(electricalFX->GetTrigger(), ModelPosition(t.get()));
            engine::Audio::PlaySound("Mind Storm Bolt", 1.0f);
            PowerHit(t.get(), this, ModelPosition(owner.get()), GetDamage(t->characterRace), true, true);
        }
        // The pause stands outside the test of the target, so a unit that has vanished still takes
        // its beat. Five targets take 5 x 0.2 = 1 second, between the one-second waits before and
        // after.
        co_await engine::WaitSeconds{0.2f};
        if (!self || !owner) co_return;
    }
    co_await engine::WaitSeconds{1.0f};
    if (!self || !owner) co_return;
    ShowUI();
}

// The shared statistic and factors are registered once on the base; the three powers below name it
// as their parent and list just their own fields.
VQZ_COMPONENT(SpecialAreaStatusPower, game::SpecialPower) {
    VQZ_FIELDS(r, scaledByStat, damageScaleOrganic, damageScaleCyber, damageScaleMutant, damageScaleObstacle);
}
VQZ_COMPONENT(SpecialBlindingFlash, game::SpecialAreaStatusPower) {
    VQZ_FIELDS(r, activateFX, blindDuration);
}
VQZ_COMPONENT(SpecialPsychicScream, game::SpecialAreaStatusPower) {
    VQZ_FIELDS(r, activateFX, doesStun);
}
VQZ_COMPONENT(SpecialMindStorm, game::SpecialAreaStatusPower) {
    VQZ_FIELDS(r, electricalFX);
}

}  // namespace game
