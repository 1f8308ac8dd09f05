// The damage arithmetic as pure functions: each row sets up a hit and names what it must resolve to.
#include "characters/DamageResolution.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace game;

namespace {

using Src = DamageSourceKind;
using Death = SpecialDeathType;
// Rows compare banners as whole vectors, so their number and their order both count: the row with
// a held victim and a critical expects kDouble before kCritical.
const DamageBanner kDouble{"Power/Damage/DoubleDamage", false};
const DamageBanner kReflect{"Combat/Reflect", false};
const DamageBanner kFatal{"Combat/FatalBlow", true};
const DamageBanner kCritical{"Combat/Critical", false};

// The members with defaults come last, so a plain row can stop after landed and thereby claims
// that no banner shows, no special death follows and the text stays visible.
struct Row {
    const char* name;
    // Runs on a fresh Hit(5) for every row, so a row states only how it differs from a five-point
    // hit from Src::Other.
    std::function<void(DamageInput&)> setUp;
    // The damage after the adjustments but before reflection, invulnerability or an outright kill.
    // It stays 5 in the rows where dealt becomes 0 or 80.
    int beforeProtection;
    int dealt;
    bool landed;
    std::vector<DamageBanner> banners = {};
    Death death = Death::None;
    bool textHidden = false;
};

// All three health values start at 30, so a five-point hit is far from killing and a row changes
// just the value whose effect it wants to see. Fields not set here keep DamageInput's own
// defaults.
DamageInput Hit(int damage, Src source = Src::Other) {
    DamageInput in;
    in.damage = damage;
    in.source = source;
    in.victimHealth = in.victimMaxHealth = in.victimCurrMaxHealth = 30;
    return in;
}

// Read together, the rows pin down the order of the arithmetic: the difficulty step with its floor
// of one, then the weapon's change, then the powers' multiplier, and the protections last. The
// first row gives 5 * 0.5 = 2.5, which rounds to 2 and not to 3.
TEST(DamageResolution, EachHitResolvesToItsDamageProtectionsBannersAndDeath) {
    const Row rows[] = {
        {"the difficulty step rounds half to even", [](DamageInput& in) { in.difficultyScalar = 0.5f; }, 2, 2,
         true},
        {"and never takes a hit below one",
         [](DamageInput& in) {
             in.damage = 0;
             in.difficultyScalar = 0.8f;
         },
         1, 1, true},
        {"a hit that skips the step may be nothing",
         [](DamageInput& in) {
             // Skipping the step skips its floor as well: 0 stays 0, and a hit of 0 does not land.
             in.damage = 0;
             in.ignoreDifficultyAdjustment = true;
         },
         0, 0, false},
        {"the weapon's change comes before the powers' multiplier",
         [](DamageInput& in) {
             in.damage = 10;
             // (10 - 2) * 1.5 = 12, whereas multiplying first would give 10 * 1.5 - 2 = 13.
             in.weaponAdjustment = -2;
             in.powerMultiplier = 1.5f;
         },
         12, 12, true},
        {"a guard's reduction beyond the scaled hit leaves nothing, never healing",
         [](DamageInput& in) {
             in.damage = 10;
             in.difficultyScalar = 0.8f;
             // 10 * 0.8 = 8, and 8 - 10 = -2 is clamped to 0. The floor of one belongs to the
             // difficulty step alone, so it does not lift this result back to 1.
             in.weaponAdjustment = -10;
         },
         0, 0, false},
        {"a power may hide the text of a hit that lands",
         [](DamageInput& in) { in.powersHideText = true; },
         5,
         5,
         true,
         {},
         Death::None,
         true},
        {"a held victim takes double from a blow",
         [](DamageInput& in) {
             in.source = Src::Melee;
             in.victimHeld = true;
         },
         10,
         10,
         true,
         {kDouble}},
        {"and from a shot",
         [](DamageInput& in) {
             in.source = Src::Ranged;
             in.victimHeld = true;
         },
         10,
         10,
         true,
         {kDouble}},
        {"but not from an effect", [](DamageInput& in) { in.victimHeld = true; }, 5, 5, true},
        {"a reflected blow deals nothing here",
         [](DamageInput& in) {
             in.source = Src::Melee;
             in.reflect = true;
             in.attackerTakesReflection = true;
         },
         5,
         0,
         false,
         {kReflect},
         Death::None,
         true},
        {"an invulnerable victim loses nothing and the text says why",
         [](DamageInput& in) { in.invulnerable = true; },
         5,
         0,
         false,
         {},
         Death::None,
         true},
        {"an outright kill doubles the maximum",
         [](DamageInput& in) {
             in.source = Src::Melee;
             in.instantKill = true;
             // Only the current maximum is raised to 40 while victimMaxHealth stays 30, so the
             // expected 80 = 2 * 40 shows which of the two is doubled.
             in.victimCurrMaxHealth = 40;
         },
         5,
         80,
         true,
         {kFatal}},
        {"only a blow kills outright",
         [](DamageInput& in) {
             in.source = Src::Ranged;
             in.instantKill = true;
         },
         5, 5, true},
        {"the critical mark comes off the text and names its banner",
         [](DamageInput& in) {
             in.source = Src::Melee;
             in.victimHeld = true;
             // The mark adds no damage here: the 10 is 5 doubled for the held victim.
             in.uiPrefix = "CRITICAL\nStrike";
         },
         10,
         10,
         true,
         {kDouble, kCritical}},
        {"a critical that does not land names nothing",
         [](DamageInput& in) {
             in.invulnerable = true;
             in.uiPrefix = "CRITICAL\n";
         },
         5,
         0,
         false,
         {},
         Death::None,
         true},
        {"an overkill of a third of the maximum blows apart",
         [](DamageInput& in) {
             in.damage = 20;
             in.victimHealth = 10;
             in.victimMayExplode = true;
         },
         20,
         20,
         true,
         {},
         Death::Explosive},  // 10 - 20 = -10 <= -9.9
        {"a smaller overkill does not",
         [](DamageInput& in) {
             // 10 - 19 = -9, which stays above the limit of -9.9, so the death remains None.
             in.damage = 19;
             in.victimHealth = 10;
             in.victimMayExplode = true;
         },
         19, 19, true},
        {"a laser's overkill is its own death",
         [](DamageInput& in) {
             in.damage = 20;
             in.victimHealth = 10;
             in.victimMayExplode = true;
             // The numbers are those of the explosive row; the laser flag alone changes the kind
             // of death.
             in.sourceIsLaser = true;
         },
         20,
         20,
         true,
         {},
         Death::Laser},
        {"a kind that may not explode only falls",
         [](DamageInput& in) {
             in.damage = 25;
             in.victimHealth = 10;
         },
         25, 25, true},
        {"the death is measured before any protection",
         [](DamageInput& in) {
             in.damage = 20;
             in.victimHealth = 10;
             in.victimMayExplode = true;
             // The source is still Src::Other, so reflection stops more than blows. The death type
             // is set although nothing is dealt, so it does not by itself mean that the victim
             // died.
             in.reflect = true;
         },
         20,
         0,
         false,
         {kReflect},
         Death::Explosive,
         true},
    };
    for (const Row& row : rows) {
        DamageInput in = Hit(5);
        row.setUp(in);
        DamageOutcome out = ResolveDamage(in);
        EXPECT_EQ(out.beforeProtection, row.beforeProtection) << row.name;
        // The standalone functions must agree with the full resolve on the same input, so a change
        // to one path has to be made in the other.
        EXPECT_EQ(DamageBeforeProtection(in), row.beforeProtection) << row.name;
        EXPECT_EQ(out.dealt, row.dealt) << row.name;
        EXPECT_EQ(out.landed, row.landed) << row.name;
        EXPECT_EQ(out.banners, row.banners) << row.name;
        EXPECT_EQ(out.deathType, row.death) << row.name;
        EXPECT_EQ(DamageDeathType(in), row.death) << row.name;
        EXPECT_EQ(out.textHidden, row.textHidden) << row.name;
    }
}

TEST(DamageResolution, OnlyAReflectedBlowGoesBackAndOnlyToAnAttackerStillStanding) {
    struct Case {
        Src source;
        bool attackerStanding;
        bool hitsBack;
    } cases[] = {{Src::Melee, true, true}, {Src::Melee, false, false}, {Src::Ranged, true, false}};
    for (const Case& c : cases) {
        DamageInput in = Hit(6, c.source);
        // Scaled, the hit would be 6 * 0.5 = 3, so the 6 expected below can only be the unscaled
        // damage.
        in.difficultyScalar = 0.5f;
        in.reflect = true;
        in.attackerTakesReflection = c.attackerStanding;
        DamageOutcome out = ResolveDamage(in);
        // Holds in all three cases: the hit is turned away from the victim even when it is a shot
        // or when no attacker is left to strike.
        EXPECT_TRUE(out.reflected);
        EXPECT_EQ(out.hitsAttackerBack, c.hitsBack);
        // The blow goes back as passed: the attacker's own pipeline adjusts it.
        EXPECT_EQ(out.reflectedDamage, c.hitsBack ? 6 : 0);
    }
}

TEST(DamageResolution, TheTextKeepsItsPrefixAndLosesOnlyTheCriticalMarkOfAHitThatLands) {
    DamageInput in = Hit(5, Src::Melee);
    // Removing the mark also trims the blanks on both sides of what remains, hence "Poisoned"
    // below.
    in.uiPrefix = "CRITICAL\n  Poisoned ";
    DamageOutcome out = ResolveDamage(in);
    EXPECT_TRUE(out.critical);
    EXPECT_EQ(out.textPrefix, "Poisoned");

    in.uiPrefix = "Ouch";
    out = ResolveDamage(in);
    EXPECT_FALSE(out.critical);
    EXPECT_EQ(out.textPrefix, "Ouch");

    in.damage = 0;
    // Without this the floor of one would turn the 0 into a landing hit, and the mark would be
    // stripped.
    in.ignoreDifficultyAdjustment = true;
    in.uiPrefix = "CRITICAL\nOuch";
    out = ResolveDamage(in);
    EXPECT_FALSE(out.landed);
    EXPECT_EQ(out.textPrefix, "CRITICAL\nOuch") << "a miss keeps the prefix as passed";
}

TEST(DamageResolution, NoHitLandsThroughAProtectionOrBelowOne) {
    DamageInput in = Hit(5, Src::Melee);
    EXPECT_TRUE(DamageLands(in));
    in.reflect = true;
    EXPECT_FALSE(DamageLands(in));
    in.reflect = false;
    in.invulnerable = true;
    EXPECT_FALSE(DamageLands(in));
    in.invulnerable = false;
    // 5 * 0 = 0 after the difficulty step, too late for its floor of one, so the hit fails to land
    // with no protection set.
    in.powerMultiplier = 0.0f;
    EXPECT_FALSE(DamageLands(in));
}

}  // namespace
