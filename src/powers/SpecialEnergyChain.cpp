// SpecialEnergyChain: the chain's order and damage, and the spark that carries it.
#include "powers/SpecialEnergyChain.h"

#include <algorithm>
#include <cmath>

#include "board/Utilities.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "powers/TargetedPowerSteps.h"
#include "powers/TargetedShotSteps.h"

namespace game {

// Strikes a list of characters one after another, with damage that shrinks by position in the
// list. PowerAction fixes the order once through ChainOrder, then for each link starts ZapTowards
// to fly the spark, waits out the flight and applies LinkDamage, which builds on GetDamage. The
// single zapFX object is reused for the whole chain, so each flight starts where the last one
// ended. DoPowerAuto enters the same sequence with a given target.
int SpecialEnergyChain::GetDamage(CharacterRace race) const {
    return ScaledStat(
        characterStateController.get(), scaledByStat,
        ScaleOfRace(race, damageScaleOrganic, damageScaleCyber, damageScaleMutant, damageScaleObstacle));
}

// The minimum also holds for the first link, so a base of 0 still deals it. With a base of 40, a
// scalar of 0.5 and a minimum of 5, the links deal 40, 20, 10 and 5; the fifth would be floor(2.5)
// = 2 and is raised to 5.
int SpecialEnergyChain::LinkDamage(CharacterRace race, int n) const {
    int damage = GetDamage(race);
    if (n > 0) damage = static_cast<int>(std::floor(std::pow(static_cast<double>(scalar), n) * damage));
    return std::max(damage, minimumDamage);
}

// The target is taken as given, with no test for life, hostility or race; those apply only to
// characters added from the turn list. A null target gives an empty chain, and a missing owner or
// session leaves the target alone in it.
std::vector<CharacterStateControl*> SpecialEnergyChain::ChainOrder(CharacterStateControl* target) const {
    std::vector<CharacterStateControl*> chain;
    CharacterStateControl* owner = characterStateController.get();
    if (!target) return chain;
    chain.push_back(target);
    if (LevelSession* session = LevelSession::instance())
        for (const auto& entry : session->characterTurnList) {
            CharacterStateControl* c = entry.get();
            if (!c || !c->IsAlive() || !owner || !c->IsHostile(owner)) continue;
            if (c->characterRace == CharacterRace::OBSTACLE) continue;
            // Keeps the target, which may itself be in the turn list, and repeated entries from
            // being hit twice.
            if (std::find(chain.begin(), chain.end(), c) == chain.end()) chain.push_back(c);
        }
    // Each distance is read once (a model's world position walks its parents); the sort is stable, so equal
    // distances keep the turn-list order and the target, at distance 0, stays first.
    const engine::Vec3 from = ModelPosition(target);
    std::vector<std::pair<float, CharacterStateControl*>> keyed;
    keyed.reserve(chain.size());
    // Squared distances sort in the same order as real ones and spare the square root.
    for (CharacterStateControl* c : chain) keyed.emplace_back((ModelPosition(c) - from).sqrMagnitude(), c);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) chain[i] = keyed[i].second;
    return chain;
}

engine::Routine SpecialEnergyChain::PowerAction() {
    engine::Ref<SpecialEnergyChain> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> target = targetCharacter;
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner || !target) co_return;
    FaceTargetAndShowPowerFX(owner.get(), target.get(), true);
    co_await engine::WaitSeconds{0.5f};
    if (!self || !owner || !target) co_return;

    engine::Audio::PlaySound("EnergyChain");
    std::vector<engine::Ref<CharacterStateControl>> chain;
    // The raw pointers become references because the loop below suspends many times, and a
    // character may be gone before its turn comes. The order is not worked out again.
    for (CharacterStateControl* c : ChainOrder(target.get())) chain.emplace_back(c);
    engine::Vec3 origin = ModelPosition(owner.get());
    if (zapFX) {
        zapFX->transform().SetPosition(origin);
        zapFX->Activate();
    }
    for (size_t n = 0; n < chain.size(); ++n) {
        engine::Ref<CharacterStateControl> member = chain[n];
        // A vanished member is skipped but keeps its index, so the next one is still weakened as
        // if this link had been dealt.
        if (!member) continue;
        const int damage = LinkDamage(member->characterRace, static_cast<int>(n));
        // The hit comes from the previous member's current position. If that member is gone, the
        // last known origin is used again.
        if (n > 0 && chain[n - 1]) origin = ModelPosition(chain[n - 1].get());
        // The flight runs beside this routine and is not awaited. The wait below is 0.1 s longer
        // than the flight, 0.25 s by default, so that the spark arrives before the damage.
        StartRoutine(ZapTowards(ModelPosition(member.get()), zapMovementInterval), "Zap");
        co_await engine::WaitSeconds{zapMovementInterval + 0.1f};
        if (!self || !owner) co_return;
        if (!member) continue;
        engine::Audio::PlaySound("EnergyChain");
        DamageOptions hit;
        hit.useArmour = true;
        co_await member->ReceiveDamage(owner.get(), origin, damage, std::move(hit));
        if (!self || !owner) co_return;
        co_await engine::WaitSeconds{zapLingerInterval};
        if (!self || !owner) co_return;
    }
    if (zapFX) zapFX->Deactivate();
    engine::Audio::FadeOutAllOfSound("EnergyChain", 0.25f);
    co_await engine::WaitSeconds{1.0f};
}

// PowerAction reads its target from the member, so it has to be set before the call.
engine::Routine SpecialEnergyChain::DoPowerAuto(engine::Ref<CharacterStateControl> target) {
    targetCharacter = target;
    co_await PowerAction();
}

// The destination is copied when the flight starts, so the spark does not follow a character that
// moves. Without zapFX the impact effect is skipped too, while PowerAction still deals the damage.
engine::Routine SpecialEnergyChain::ZapTowards(engine::Vec3 targetPosition, float interval) {
    engine::Ref<SpecialEnergyChain> self(this);
    if (!zapFX) co_return;
    const engine::Vec3 start = zapFX->transform().position();
    float timer = 0.0f, t = 0.0f;
    while (t < 1.0f) {
        timer += static_cast<float>(engine::Time::deltaTime());
        // An interval of 0 or less jumps straight to the end instead of dividing by zero. Clamping
        // makes the last step land on t = 1: with 0.15 s and frames of 0.06 s, t runs 0.4, 0.8, 1.
        t = interval > 0.0f ? engine::Mathf::Clamp01(timer / interval) : 1.0f;
        // Tested after each resumed frame and before any member is touched, since the power or the
        // spark may have been destroyed in between.
        if (!self || !zapFX) co_return;
        zapFX->transform().SetPosition(Utilities::SampleParabola(start, targetPosition, 1.0f, t));
        co_await engine::NextFrame{};
    }
    if (self && impactFX) {
        impactFX->transform().SetPosition(targetPosition);
        impactFX->Activate();
    }
}

std::string SpecialEnergyChain::GetPowerName() {
    return engine::Localization::Get("Power/Name/EnergyChain");
}
std::string SpecialEnergyChain::GetDescription() {
    return engine::Localization::Get("Power/Desc/EnergyChain");
}
std::string SpecialEnergyChain::GetDamageString() {
    return engine::Localization::Get("Power/Damage/ScalesWithWill");
}

VQZ_COMPONENT(SpecialEnergyChain, game::SpecialPowerSelectUnit) {
    VQZ_FIELDS(r, minimumDamage, scalar, zapFX, impactFX, zapMovementInterval, zapLingerInterval,
               scaledByStat, damageScaleOrganic, damageScaleCyber, damageScaleMutant, damageScaleObstacle);
}

}  // namespace game
