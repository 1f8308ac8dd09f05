// SpecialLuckyShot: the spin, the reward tables and the shot with the owner's ranged weapon.
#include "powers/SpecialLuckyShot.h"

#include <memory>

#include "characters/CharacterStateControl.h"
#include "characters/PersistentStateControl.h"
#include "combat/Projectile.h"
#include "combat/WeaponRanged.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "items/PickupControl.h"
#include "powers/PowerCommon.h"
#include "powers/PowerHud.h"
#include "powers/SpecialWeaponShotPowers.h"
#include "powers/TargetedShotSteps.h"
#include "save/ZQAchievements.h"

namespace game {

namespace {
using Reward = SpecialLuckyShot::Reward;
using E = PersistentEffectType;

// Arguments run in coin order with hearts last, so R(0, 5, 0, 0, 1) is five small coins and one
// heart. The heal flag, effects and achievement flag keep whatever defaults Reward gives them.
Reward R(int justice, int small, int medium, int large, int hearts) {
    Reward r;
    r.justiceCoins = justice, r.smallCoins = small, r.mediumCoins = medium, r.largeCoins = large,
    r.hearts = hearts;
    return r;
}
// Builds on R with small and medium coins fixed at 0. Setting the achievement flag here is what
// makes PowerAction activate the achievement for each entry of kFour.
Reward Four(int justice, int large, int hearts, bool heal, std::vector<E> effects) {
    Reward r = R(justice, 0, 0, large, hearts);
    r.heal = heal;
    r.effects = std::move(effects);
    r.achievement = true;
    return r;
}

// Jackpot and four of a kind, by school (Health, Will, Melee, Ranged, Justice).
const Reward kFour[] = {Four(2, 0, 4, true, {}), Four(2, 0, 2, false, {E::Invulnerable}),
                        Four(3, 4, 1, false, {E::Strengthened}), Four(1, 4, 1, false, {E::Focus}),
                        Four(4, 0, 2, false, {})};
// Three of a kind, two pairs and one pair: justice, small, medium and large coins, hearts.
const Reward kThree[] = {R(1, 0, 2, 0, 3), R(1, 0, 1, 2, 1), R(1, 0, 5, 0, 1), R(1, 0, 1, 2, 1),
                         R(3, 0, 0, 1, 2)};
// A single reward rather than a table: two pairs pay the same whichever two schools came up.
const Reward kTwoPair = R(1, 0, 4, 0, 1);
// Indexed by school in the same order as kFour, so the third entry, Melee, pays five small coins
// and one heart.
const Reward kPair[] = {R(0, 0, 0, 0, 2), R(1, 0, 1, 0, 0), R(0, 5, 0, 0, 1), R(0, 4, 1, 0, 0),
                        R(2, 0, 0, 0, 0)};

// A school outside 0 to 4 falls back to the last entry instead of reading past the table: a value
// of 7 gives table[4], the Justice reward. The tables must therefore keep exactly five entries in
// school order.
const Reward& BySchool(const Reward (&table)[5], SpecialType school) {
    const int i = static_cast<int>(school);
    return table[i >= 0 && i < 5 ? i : 4];
}
}  // namespace

// Turns the spin's result into a reward. The number of schools listed is checked before the first
// one is read, so a mismatched or empty list is logged and yields a default Reward rather than an
// out-of-range access.
SpecialLuckyShot::Reward SpecialLuckyShot::RewardFor(const SlotMachineSpin& spin) {
    const size_t n = spin.resultsTypes.size();
    switch (spin.resultType) {
        case Result::Jackpot:
        case Result::FourOfAKind:
            if (n != 1) {
                engine::Log::Info("LuckyShot - FourOfAKind result but not 1 entry in resultsTypes list.");
                return {};
            }
            return BySchool(kFour, spin.resultsTypes[0]);
        case Result::ThreeOfAKind:
            if (n != 1) {
                engine::Log::Error("LuckyShot - ThreePair result but not 1 entry in resultsTypes list.");
                return {};
            }
            return BySchool(kThree, spin.resultsTypes[0]);
        // Two schools are expected here, one per pair, but they serve only as a consistency check.
        case Result::TwoPair:
            if (n != 2) {
                engine::Log::Error("LuckyShot - TwoPair result but not 2 resultsTypes listed.");
                return {};
            }
            return kTwoPair;
        case Result::OnePair:
            if (n != 1) {
                engine::Log::Error("LuckyShot - OnePair result but not 1 entry in resultsTypes list.");
                return {};
            }
            return BySchool(kPair, spin.resultsTypes[0]);
        case Result::Nothing:
            break;
    }
    return {};
}

// Flattens a reward into pickup kinds and counts. The Melee four of a kind, for example, gives
// three justice coins, one heart and four large coins, in that order.
std::vector<std::pair<PickupType, int>> SpecialLuckyShot::Drops(const Reward& reward) {
    // The tables count medium and large coins too: they are dropped as their own kinds, not lost.
    const std::pair<PickupType, int> all[] = {{PickupType::JusticeCoin, reward.justiceCoins},
                                              {PickupType::Coin, reward.smallCoins},
                                              {PickupType::HealthHeart, reward.hearts},
                                              {PickupType::Coin_Med, reward.mediumCoins},
                                              {PickupType::Coin_Large, reward.largeCoins}};
    std::vector<std::pair<PickupType, int>> drops;
    // Kinds with a count of zero are left out, so the caller never asks for an empty spawn.
    for (const auto& entry : all)
        if (entry.second > 0) drops.push_back(entry);
    return drops;
}

bool SpecialLuckyShot::IsReady() {
    return SpecialPowerSelectUnit::IsReady() && RangedWeaponOf(characterStateController.get());
}

// The base class decides first, and only a Ready verdict is replaced, so its own reason for
// refusing is kept. The weapon test matches the one in IsReady; change both together.
void SpecialLuckyShot::GetReadyStatus(ReadyStatusInfo& info) {
    SpecialPowerSelectUnit::GetReadyStatus(info);
    if (info.status == ReadyStatus::Ready && !RangedWeaponOf(characterStateController.get()))
        info = ReadyStatusInfo{ReadyStatus::NoTarget, 0, 0};
}

// With a target chosen only the tip goes away here; PowerAction calls HideSpecialInfo itself once
// the spin is over.
void SpecialLuckyShot::EndPickingInfo(bool targetChosen) {
    if (!targetChosen) {
        HideSpecialInfo();
        return;
    }
    if (PowerHud* hud = PowerHud::instance()) hud->HideTip();
}

engine::Routine SpecialLuckyShot::PowerAction() {
    // These references outlive each suspension and are tested again after it, since the power or
    // either character may be gone by the time the routine resumes.
    engine::Ref<SpecialLuckyShot> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> target = targetCharacter;
    // Cleared first, so that leaving early does not keep the previous use's result.
    spin = SlotMachineSpin{};
    co_await engine::WaitSeconds{0.5f};
    if (!self || !owner || !target) co_return;

    // Shared with the HUD's routine, which fills it in while this one is suspended. Without a HUD
    // no reels turn, and only the damage is set, from the owner's normal attack value.
    auto result = std::make_shared<SlotMachineSpin>();
    engine::Ref<PowerHud> hud(PowerHud::instance());
    if (hud)
        co_await hud->SpinSlotMachine(owner, target, slot_wheel_detail::PowerContext::LUCKY_SHOT, result);
    else
        result->totalAttackDamage = owner->CalculateFinalAttackValue(target.get());
    if (!self || !owner || !target) co_return;
    spin = *result;
    HideSpecialInfo();
    co_await engine::WaitSeconds{0.5f};
    if (!self || !owner || !target) co_return;

    // Settled before the attack starts, so the achievement does not depend on the shot being
    // fired.
    const Reward reward = RewardFor(spin);
    if (reward.achievement) ZQAchievements::ActivateByID(kJackpotAchievement);
    StartAttackPose(owner.get(), target.get());
    co_await engine::WaitSeconds{ImpactDelayOf(owner.get())};
    if (!self || !owner || !target) co_return;
    // Whatever the reels say, the shot is fired.
    if (WeaponRanged* gun = RangedWeaponOf(owner.get()))
        if (Projectile* bullet = gun->GetProjectile())
            bullet->Activate(WeaponVisualPosition(owner.get()), owner.get(), target.get(),
                             spin.totalAttackDamage, "", 0.0f, Projectile::totalReflectionsAllowed);

    // Read after the shot is launched; if the chosen character stands on no tile, the pickups are
    // skipped while healing and effects still apply.
    FieldElement* around =
        spawnLootAtTargetLocation ? target->characterFieldElement.get() : owner->characterFieldElement.get();
    if (PickupControl* pickups = PickupControl::instance(); pickups && around)
        for (const auto& [kind, count] : Drops(reward))
            pickups->SpawnPickupsAroundPosition(kind, around, count, 2, 0.0f, true, false, nullptr);
    if (reward.heal) {
        owner->ModifyHealth(kHeal, true);
        owner->ShowHealthUIInfo(kHeal, "");
    }
    for (PersistentEffectType effect : reward.effects)
        if (owner->persistentStateControl) owner->persistentStateControl->AddEffectToCharacter(effect, true);
    co_await engine::WaitSeconds{1.0f};
    // The target is no longer needed, so its disappearance during this last wait does not prevent
    // the owner's tile scores from being reset.
    if (!self || !owner) co_return;
    owner->ResetRoundTileScores(true, false);
    co_await engine::NextFrame{};
}

std::string SpecialLuckyShot::GetPowerName() {
    return PowerTerm("Power/Name/LuckyShot");
}
std::string SpecialLuckyShot::GetDescription() {
    return PowerTerm("Power/Desc/LuckyShot");
}
std::string SpecialLuckyShot::GetDamageString() {
    return PowerTerm("Power/Damage/LuckyShot");
}
std::string SpecialLuckyShot::GetRangeString() {
    return PowerTerm("Power/WeaponRange");
}
std::string SpecialLuckyShot::GetDurationString() {
    return PowerTerm("Power/InstantDuration");
}

VQZ_COMPONENT(SpecialLuckyShot, game::SpecialPowerSelectUnit) {
    VQZ_FIELDS(r, spawnLootAtTargetLocation);
}

}  // namespace game
