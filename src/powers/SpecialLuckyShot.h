// SpecialLuckyShot: a ranged shot decided by the HUD's slot machine. After the pick the machine spins four
// reels of power schools; the combination gives the shot's damage and a reward: justice coins, coins of
// three sizes and health hearts dropped around the target, and for the best results a heal or an effect on
// the owner. The shot is the owner's own ranged weapon's projectile; without one the power is not ready.
#pragma once

#include <vector>

#include <utility>

#include "board/PersistentEffectType.h"
#include "board/PickupType.h"
#include "powers/SlotMachineSpin.h"
#include "powers/SpecialPowerSelectUnit.h"

namespace game {

class SpecialLuckyShot : public SpecialPowerSelectUnit {
public:
    using Result = slot_wheel_detail::Result;
    static constexpr const char* kJackpotAchievement = "luckyShotJackpot";
    static constexpr int kHeal = 10;

    // What one result hands out.
    struct Reward {
        int justiceCoins = 0, smallCoins = 0, mediumCoins = 0, largeCoins = 0, hearts = 0;
        bool heal = false;
        std::vector<PersistentEffectType> effects;
        bool achievement = false;
        bool operator==(const Reward&) const = default;
    };

    bool spawnLootAtTargetLocation = true;

    // The reward of a result; a school list of the wrong length gives none and is logged.
    static Reward RewardFor(const SlotMachineSpin& spin);
    // What is dropped around the chosen tile, in order, each kind with a count above 0: justice coins,
    // small coins, hearts, then the medium and the large coins.
    static std::vector<std::pair<PickupType, int>> Drops(const Reward& reward);

    bool IsReady() override;
    void GetReadyStatus(ReadyStatusInfo& info) override;
    std::string GetPowerName() override;
    std::string GetDescription() override;
    std::string GetDamageString() override;
    std::string GetRangeString() override;
    std::string GetDurationString() override;
    engine::Routine PowerAction() override;

    const SlotMachineSpin& lastSpin() const { return spin; }

protected:
    // The owner stays a candidate (tinted) even when the template excludes it.
    bool SkipsOwnerWhenPicking() const override { return false; }
    // With a target the tint stays over the spin: only the tip banner goes now, the rest after the spin.
    void EndPickingInfo(bool targetChosen) override;

private:
    SlotMachineSpin spin;
};

}  // namespace game
