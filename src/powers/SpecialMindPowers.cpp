// SpecialMindPowers: the overload's blast area and stun, and the levitation's lift and fall.
#include "powers/SpecialMindPowers.h"

#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "powers/PowerCommon.h"
#include "powers/TargetedPowerSteps.h"
#include "powers/TargetedShotSteps.h"
#include "ui/screens/EaseHelper.h"

namespace game {

// ---- Overload ----

int SpecialOverload::GetDamage(CharacterRace race) const {
    // The race picks one of the four scales, which ScaledStat then applies to the statistic named
    // by scaledByStat. With the defaults a cyber target's scale is 1.5, twice the 0.75 of an
    // organic one, and an obstacle's is 0. The scales go in by position: organic, cyber, mutant,
    // obstacle.
    return ScaledStat(
        characterStateController.get(), scaledByStat,
        ScaleOfRace(race, damageScaleOrganic, damageScaleCyber, damageScaleMutant, damageScaleObstacle));
}

// Gives an empty list, not an error, when the owner, the target, the session or the target's tile
// is missing. Hostility is asked of the candidate towards the owner, so the owner's allies next to
// the target are left out.
std::vector<CharacterStateControl*> SpecialOverload::BlastArea(CharacterStateControl* target) const {
    std::vector<CharacterStateControl*> area;
    CharacterStateControl* owner = characterStateController.get();
    LevelSession* session = LevelSession::instance();
    if (!owner || !target || !session || !target->characterFieldElement) return area;
    for (const auto& entry : session->characterTurnList) {
        CharacterStateControl* c = entry.get();
        if (!c || !c->characterFieldElement || dynamic_cast<DestructibleBarrierStateControl*>(c)) continue;
        if (!FieldElementInRange(c->characterFieldElement.get(), target->characterFieldElement.get(), 1))
            continue;
        if (c->IsHostile(owner)) area.push_back(c);
    }
    return area;
}

// Two race rules meet here. With an organic target beside one cyber and one organic enemy, the
// target is hurt but not stunned, the cyber neighbour is hurt and stunned, and the organic
// neighbour is untouched.
engine::Routine SpecialOverload::PowerAction() {
    engine::Ref<SpecialOverload> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    // This local hides the inherited member of the same name, which is the targeting mode that
    // IsValidTarget of the levitation switches on.
    engine::Ref<CharacterStateControl> target = targetCharacter;
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner || !target) co_return;
    // The area is fixed here, 0.6 seconds before the hits, so a character that steps away in the
    // meantime is still hit. The entries are kept as Refs because one may be gone by then; the
    // loop skips those.
    std::vector<engine::Ref<CharacterStateControl>> area;
    for (CharacterStateControl* c : BlastArea(target.get())) area.emplace_back(c);
    FaceTargetAndShowPowerFX(owner.get(), target.get(), true);
    co_await engine::WaitSeconds{0.5f};
    if (!self || !owner || !target) co_return;
    const std::vector<PersistentEffectSetupData> stun{
        PersistentEffectSetupData(PersistentEffectType::Stun, stunDuration, true, 0.0f)};
    if (pkEnergyBlastFX) {
        pkEnergyBlastFX->transform().SetPosition(ModelPosition(target.get()));
        pkEnergyBlastFX->Activate();
    }
    co_await engine::WaitSeconds{0.1f};
    // The target is no longer required from here on: if it has gone, the cyber neighbours are
    // still hit.
    if (!self || !owner) co_return;
    const engine::Vec3 from = ModelPosition(owner.get());
    for (const auto& c : area) {
        if (!c) continue;
        const bool cyber = c->characterRace == CharacterRace::CYBER;
        // Of the neighbours only machines are hit; the target always is.
        if (c != target && !cyber) continue;
        PowerHit(c.get(), this, from, GetDamage(c->characterRace), true, true,
                 cyber ? stun : std::vector<PersistentEffectSetupData>{});
    }
    // Keeps the power running for two seconds after the hits. No member is used afterwards, so
    // self needs no further check.
    co_await engine::WaitSeconds{2.0f};
}

std::string SpecialOverload::GetPowerName() {
    return PowerTerm("Power/Name/Overload");
}
std::string SpecialOverload::GetDescription() {
    return PowerTerm("Power/Desc/Overload");
}
std::string SpecialOverload::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithAgilitySplash");
}
std::string SpecialOverload::GetDetailedDamageString() {
    if (!characterStateController) return GetDamageString();
    return RaceDetailText("Power/Damage/AttributeSplashDetail", GetDamage(CharacterRace::ORGANIC),
                          GetDamage(CharacterRace::CYBER), GetDamage(CharacterRace::OUTSIDER));
}

// ---- Levitate ----

int SpecialLevitate::GetDamage(CharacterRace race) const {
    return ScaledStat(
        characterStateController.get(), scaledByStat,
        ScaleOfRace(race, damageScaleOrganic, damageScaleCyber, damageScaleMutant, damageScaleObstacle));
}

// Barriers are decided by their own two flags alone and return before the self and hostility
// tests, so the targeting mode doesn't restrict them. Other characters must pass canBeLevitated,
// then excludeSelf, then the mode.
bool SpecialLevitate::IsValidTarget(CharacterStateControl* candidate) {
    CharacterStateControl* owner = characterStateController.get();
    if (!candidate || !owner || candidate->immuneToPowers) return false;
    if (auto* barrier = dynamic_cast<DestructibleBarrierStateControl*>(candidate))
        return barrier->isPowerTarget && barrier->canBeLevitated;
    if (!candidate->canBeLevitated) return false;
    if (excludeSelf && candidate == owner) return false;
    switch (target) {
        case Target::Hostile:
            return owner->IsHostile(candidate);
        case Target::Friendly:
            return !owner->IsHostile(candidate);
        case Target::Anyone:
            return true;
    }
    // Reached only if the mode holds none of the three named values; nothing can be targeted then.
    return false;
}

// Lifts the model for about a second, holds it for a quarter and drops it in another quarter. It
// only moves the model and plays effects; the damage is left to PowerAction, which awaits this
// routine.
engine::Routine SpecialLevitate::LevitateCharacter(engine::Ref<CharacterStateControl> victim) {
    engine::Ref<SpecialLevitate> self(this);
    // The model is held apart from its character, so the fall can finish even if the character
    // goes first. The impact sound is then the flesh one.
    engine::Ref<CharacterView> avatar = victim ? victim->characterModelRef : engine::Ref<CharacterView>();
    if (!avatar) co_return;
    engine::Audio::PlaySound("Levitate");
    avatar->DangleInAir();
    // The start position is kept because the fall ends on it and the landing effect is placed
    // there. Any other move of the model during the lift is overwritten by the next frame's step.
    const engine::Vec3 start = avatar->transform().position();
    const engine::Vec3 top = start + engine::Vec3::up() * kLiftHeight;
    using Ease = EaseHelper::EaseType;
    float v = 0.0f;
    while (v < 1.0f) {
        // The clamp makes the last step land on v = 1 exactly, however long the frame was. Without
        // it the unclamped lerp could be fed a value beyond the end of the curve.
        v = engine::Mathf::Clamp01(v + static_cast<float>(engine::Time::deltaTime()));
        if (!avatar) co_return;
        avatar->transform().SetPosition(engine::Vec3::LerpUnclamped(
            start, top, EaseHelper::GetTweenValue(0, 1, v, Ease::easeOutCirc, false)));
        co_await engine::NextFrame{};
    }
    co_await engine::WaitSeconds{0.25f};
    v = 0.0f;
    while (v < 1.0f && avatar) {
        // Four times the speed of the rise: at 0.02 seconds a frame v grows by 0.08, so the drop
        // takes 13 frames against 50 for the lift.
        v = engine::Mathf::Clamp01(v + 4.0f * static_cast<float>(engine::Time::deltaTime()));
        avatar->transform().SetPosition(engine::Vec3::LerpUnclamped(
            top, start, EaseHelper::GetTweenValue(0, 1, v, Ease::easeInExpo, false)));
        co_await engine::NextFrame{};
    }
    if (!avatar) co_return;
    const bool metal = victim && (victim->characterRace == CharacterRace::CYBER ||
                                  victim->characterRace == CharacterRace::OBSTACLE);
    engine::Audio::PlaySound(metal ? "LevitateImpactMetal" : "LevitateImpactFlesh");
    // Only the landing effect depends on the power still existing. The sound and the end of the
    // dangling don't, so a model isn't left hanging in its pose when the power goes.
    if (self && landFX) {
        landFX->transform().SetPosition(start);
        landFX->Activate();
    }
    avatar->DangleInAirCancel();
}

engine::Routine SpecialLevitate::PowerAction() {
    engine::Ref<SpecialLevitate> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> target = targetCharacter;
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner || !target) co_return;
    if (owner->characterModelRef) owner->characterModelRef->ShowSpecialPowerFX(true, true);
    co_await engine::WaitSeconds{0.05f};
    if (!self || !owner || !target) co_return;
    // Awaiting the whole lift and fall puts the hit after the landing. The three Refs are tested
    // again because about a second and a half has passed.
    co_await LevitateCharacter(target);
    if (!self || !owner || !target) co_return;
    PowerHit(target.get(), this, owner->transform().position(), GetDamage(target->characterRace), false,
             false);
    co_await engine::WaitSeconds{1.0f};
}

std::string SpecialLevitate::GetPowerName() {
    return PowerTerm("Power/Name/Levitate");
}
std::string SpecialLevitate::GetDescription() {
    return PowerTerm("Power/Desc/Levitate");
}
std::string SpecialLevitate::GetDamageString() {
    return PowerTerm("Power/Damage/ScalesWithWill");
}
std::string SpecialLevitate::GetDetailedDamageString() {
    // Without an owner there is no statistic to scale, so the general text is shown instead of
    // numbers.
    if (!characterStateController) return GetDamageString();
    return RaceDetailText("Power/Damage/AttributeOnlyDetail", GetDamage(CharacterRace::ORGANIC),
                          GetDamage(CharacterRace::CYBER), GetDamage(CharacterRace::OUTSIDER));
}

VQZ_COMPONENT(SpecialOverload, game::SpecialPowerSelectUnit) {
    VQZ_FIELDS(r, pkEnergyBlastFX, scaledByStat, damageScaleOrganic, damageScaleCyber, damageScaleMutant,
               damageScaleObstacle, stunDuration);
}
// kLiftHeight is a compile-time constant and so isn't among the reflected fields.
VQZ_COMPONENT(SpecialLevitate, game::SpecialPowerSelectUnit) {
    VQZ_FIELDS(r, landFX, scaledByStat, damageScaleOrganic, damageScaleCyber, damageScaleMutant,
               damageScaleObstacle);
}

}  // namespace game
