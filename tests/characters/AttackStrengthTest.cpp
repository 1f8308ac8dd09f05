// The attack-strength arithmetic as pure functions: the strength from a path's tiles, the final value
// against a target, and an attack's plain and critical damage.
#include "characters/AttackStrength.h"

#include <gtest/gtest.h>

#include <functional>

using namespace game;

namespace {

// Checks the attack arithmetic in three stages with plain numbers and no scene. Tiles, weapon and
// statistic give a base and a bonus, that strength is turned into a final value against a target,
// and an attack splits it into normal and critical damage. The rounding differs by step, so the
// inputs are picked to land on halves. This helper gives the first stage an armed input that each
// table row then alters.
AttackStrengthInput Armed(int weaponStrength, int statBonus = 0) {
    AttackStrengthInput in;
    in.armed = true;
    in.weaponStrength = weaponStrength;
    in.statBonus = statBonus;
    return in;
}

TEST(AttackStrength, TheBaseIsTheWeaponAndStatisticAndTheBonusComesFromThePathsTiles) {
    struct Row {
        const char* name;
        // Changes a fresh input with weapon 4 and statistic bonus 2, so a row that leaves both
        // alone has a base of 6.
        std::function<void(AttackStrengthInput&)> setUp;
        int base, bonus;
        bool overcharge;
    } rows[] = {
        {"no weapon, no strength", [](AttackStrengthInput& in) { in.armed = false; }, 0, 0, false},
        {"the statistic's bonus adds to the weapon", [](AttackStrengthInput&) {}, 6, 0, false},
        {"a base never falls below nothing", [](AttackStrengthInput& in) { in.statBonus = -9; }, 0, 0, false},
        {"every collected tile adds one",
         [](AttackStrengthInput& in) {
             // 2 + 1 + 0 + 1 + 0 = 4 tiles give a bonus of 4, for a total of 10.
             in.tiles = {2, 1, 0, 1, 0};
         },
         6, 4, false},
        {"unless the character adds no distance",
         [](AttackStrengthInput& in) {
             in.tiles = {2, 1, 0, 1, 0};
             in.addDistanceTravelled = false;
         },
         6, 0, false},
        {"an affinity counts once for a kind collected at all",
         [](AttackStrengthInput& in) {
             in.tiles = {2, 0, 1, 0, 1};
             // Two melee tiles bring the affinity of 2 once, not twice. No ranged tile was
             // collected, so the 5 stays out, and the single heart tile brings 1.
             in.meleeTileAffinity = 2;
             in.rangedTileAffinity = 5;
             in.heartTileAffinity = 1;
         },
         6, 4 + 2 + 1, false},
        {"the fifth tile starts the overcharge",
         [](AttackStrengthInput& in) {
             // Five tiles give 5 and the first overcharge step adds 1: a bonus of 6 and a total of
             // 12.
             in.tiles = {5, 0, 0, 0, 0};
         },
         6, 5 + 1, true},
        {"whose steps grow with its level",
         [](AttackStrengthInput& in) {
             in.tiles = {12, 0, 0, 0, 0};
             in.overchargeLevel = 3;
         },
         6, 12 + 20, true},  // 1+1+2+2+3+3+4, and the twelfth as the eleventh: 4
        {"a level past the table counts as the last",
         [](AttackStrengthInput& in) {
             in.tiles = {12, 0, 0, 0, 0};
             in.overchargeLevel = 9;
         },
         6, 12 + 20, true},
        {"a character without overcharge has none",
         [](AttackStrengthInput& in) {
             in.tiles = {12, 0, 0, 0, 0};
             // Twelve tiles would be far into the overcharge; with it switched off they count as
             // twelve and the flag stays false.
             in.useOverCharge = false;
         },
         6, 12, false},
    };
    for (const auto& row : rows) {
        AttackStrengthInput in = Armed(4, 2);
        row.setUp(in);
        AttackStrength strength = ResolveAttackStrength(in);
        EXPECT_EQ(strength.base, row.base) << row.name;
        EXPECT_EQ(strength.bonus, row.bonus) << row.name;
        EXPECT_EQ(strength.total(), row.base + row.bonus) << row.name;
        EXPECT_EQ(strength.overchargeInEffect, row.overcharge) << row.name;
    }
}

TEST(AttackStrength, TheFinalValueRoundsHalfToEvenAndNeverGoesBelowNothing) {
    // (5 + 1.5) x 2 + 0.5 = 13.5, which goes up to the even 14.
    EXPECT_EQ(FinalAttackValue(5, 1.5f, 2.0f, 0.5f), 14);   // 13.5
    // (5 + 1.25) x 2 = 12.5 goes down to the even 12, where rounding halves up would give 13.
    EXPECT_EQ(FinalAttackValue(5, 1.25f, 2.0f, 0.0f), 12);  // 12.5
    EXPECT_EQ(FinalAttackValue(7, 0.0f, 1.0f, 0.0f), 7);
    // 3 - 10 = -7 is held at zero.
    EXPECT_EQ(FinalAttackValue(3, -10.0f, 1.0f, 0.0f), 0);
}

TEST(AttackStrength, AnAttackAddsTheAbilitysShareScalesDownByTheEffectsAndMultipliesForACritical) {
    AttackDamage plain = ResolveAttackDamage(10, 0.0f, 1.0f, 1.5f);
    EXPECT_EQ(plain.normal, 10);
    EXPECT_EQ(plain.critical, 15);
    // The ability's share is rounded by itself and then added: 10 x 0.25 = 2.5 becomes 2, and 10 +
    // 2 = 12.
    AttackDamage shared = ResolveAttackDamage(10, 0.25f, 1.0f, 1.0f);
    EXPECT_EQ(shared.normal, 12) << "2.5 rounds to 2";
    // The critical builds on the normal damage after its rounding: 3 x 1.5 = 4.5 goes to 4. Taken
    // from the unrounded 3.5 it would be 5.25 and give 5.
    AttackDamage weakened = ResolveAttackDamage(7, 0.0f, 0.5f, 1.5f);
    EXPECT_EQ(weakened.normal, 3) << "3.5 is rounded down";
    EXPECT_EQ(weakened.critical, 4) << "4.5 rounds to 4";
}

}  // namespace
