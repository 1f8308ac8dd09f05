// DamageResolution: what a hit does, as pure functions of plain values. The victim's difficulty step, its
// weapon's and powers' changes, a held victim's double damage, reflection, invulnerability, an attacker's
// outright kill, the critical mark of the text and the kind of death make the outcome; ReceiveDamage
// gathers the inputs, resolves, applies the outcome, raises its events and lets the view show it.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"

namespace game {

// What dealt the hit, as the damage rules tell sources apart.
enum class DamageSourceKind {
    Other,   // an effect, a power, a collectible, a character
    Melee,   // a weapon's blow
    Ranged,  // a projectile
};

struct DamageInput {
    int damage = 0;  // as the source passes it
    DamageSourceKind source = DamageSourceKind::Other;
    bool sourceIsLaser = false;
    // The victim's difficulty step (a player on Easy takes less); skipped when the source asks.
    float difficultyScalar = 1.0f;
    bool ignoreDifficultyAdjustment = false;
    // The victim's weapon's change of the damage it receives, and the product of its active powers'
    // multipliers, which may also hide the damage text.
    int weaponAdjustment = 0;
    float powerMultiplier = 1.0f;
    bool powersHideText = false;
    // Stunned or asleep: blows and shots hit twice as hard.
    bool victimHeld = false;
    int victimHealth = 0;
    int victimMaxHealth = 0;      // the template's maximum, which the overkill is measured against
    int victimCurrMaxHealth = 0;  // with bonuses and overcharge, which an outright kill doubles
    // The victim's kind may be blown apart by an overkill (machines and outsiders, organics where the level
    // allows it).
    bool victimMayExplode = false;
    bool reflect = false;
    bool invulnerable = false;
    // A melee attacker still standing and active takes a reflected blow back.
    bool attackerTakesReflection = false;
    // The attacker's ability kills outright; asked only of a melee hit that lands (DamageLands).
    bool instantKill = false;
    // The text's prefix as the source passes it; it may carry the critical mark.
    std::string uiPrefix;
};

// A banner the hit names, over the victim or over the attacker.
struct DamageBanner {
    const char* term = "";  // localisation term
    bool overAttacker = false;
    bool operator==(const DamageBanner& o) const;
};

struct DamageOutcome {
    // The damage after the difficulty step, the weapon, the powers and doubling: what the level's
    // objectives hear of and what the kind of death is measured by.
    int beforeProtection = 0;
    // What the victim's health loses.
    int dealt = 0;
    // The hit reached the health: no protection stopped it and at least 1 was left.
    bool landed = false;
    bool doubled = false;
    bool reflected = false;
    // A reflected blow goes back to the attacker as it was passed, through the attacker's own damage routine.
    bool hitsAttackerBack = false;
    int reflectedDamage = 0;
    bool invulnerable = false;
    bool instantKill = false;
    bool critical = false;
    // Powers or a protection keep the health text from showing.
    bool textHidden = false;
    std::string textPrefix;  // the passed prefix without the critical mark
    SpecialDeathType deathType = SpecialDeathType::None;
    std::vector<DamageBanner> banners;  // in the order they are raised
};

// The mark a critical hit puts at the front of the text's prefix.
inline constexpr const char* kCriticalPrefix = "CRITICAL\n";

int DamageBeforeProtection(const DamageInput& input);
// The kind of death an overkill of a third of the maximum brings (none when the victim's kind cannot).
SpecialDeathType DamageDeathType(const DamageInput& input);
// Whether the hit reaches the victim's health before any attacker ability is asked.
bool DamageLands(const DamageInput& input);
DamageOutcome ResolveDamage(const DamageInput& input);

}  // namespace game
