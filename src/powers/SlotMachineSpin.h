// SlotMachineSpin: what the HUD's slot machine tells the power that spun it: the kind of result, the
// schools that make it and the damage of the shot.
#pragma once

#include <vector>

#include "board/SpecialType.h"
#include "engine/content/Enum.h"

namespace game {

namespace slot_wheel_detail {
VQZ_ENUM(Result, Jackpot = 0, FourOfAKind = 1, ThreeOfAKind = 2, TwoPair = 3, OnePair = 4, Nothing = 5)
VQZ_ENUM(PowerContext, LUCKY_SHOT = 0, MAGIC_BULLET = 1)
}  // namespace slot_wheel_detail

struct SlotMachineSpin {
    slot_wheel_detail::Result resultType = slot_wheel_detail::Result::Nothing;
    // One school, or two for two pairs; none for nothing.
    std::vector<SpecialType> resultsTypes;
    int totalAttackDamage = 0;
};

}  // namespace game
