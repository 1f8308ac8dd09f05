// DamageResolution: the damage arithmetic, in the order the rules apply it.
#include "characters/DamageResolution.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Math.h"
#include "engine/core/Text.h"

namespace game {

bool DamageBanner::operator==(const DamageBanner& o) const {
    return std::strcmp(term, o.term) == 0 && overAttacker == o.overAttacker;
}

int DamageBeforeProtection(const DamageInput& input) {
    int d = input.damage;
    // The difficulty step never lets a hit fall to nothing.
    if (!input.ignoreDifficultyAdjustment)
        d = std::max(1,
                     engine::Mathf::RoundToInt(static_cast<double>(input.difficultyScalar) * input.damage));
    // A guard's reduction is worked out on the unscaled hit, so it may exceed what is left after the
    // difficulty step; it stops at nothing rather than turning the hit into healing.
    if (input.weaponAdjustment < 0)
        d = std::max(d + input.weaponAdjustment, std::min(d, 0));
    else
        d += input.weaponAdjustment;
    d = engine::Mathf::RoundToInt(static_cast<double>(input.powerMultiplier) * d);
    if (input.victimHeld && input.source != DamageSourceKind::Other) d *= 2;
    return d;
}

SpecialDeathType DamageDeathType(const DamageInput& input) {
    // Measured by the damage the hit carries, whatever protects the victim afterwards.
    const int newHealth = input.victimHealth - DamageBeforeProtection(input);
    if (newHealth >= 0 || !input.victimMayExplode) return SpecialDeathType::None;
    if (static_cast<float>(input.victimMaxHealth) * -0.33f < static_cast<float>(newHealth))
        return SpecialDeathType::None;
    return input.sourceIsLaser ? SpecialDeathType::Laser : SpecialDeathType::Explosive;
}

bool DamageLands(const DamageInput& input) {
    return !input.reflect && !input.invulnerable && DamageBeforeProtection(input) >= 1;
}

DamageOutcome ResolveDamage(const DamageInput& input) {
    DamageOutcome out;
    const bool blowOrShot = input.source != DamageSourceKind::Other;
    out.beforeProtection = DamageBeforeProtection(input);
    out.textHidden = input.powersHideText;
    if (input.victimHeld && blowOrShot) {
        out.doubled = true;
        out.banners.push_back({"Power/Damage/DoubleDamage", false});
    }

    out.deathType = DamageDeathType(input);

    out.dealt = out.beforeProtection;
    if (input.reflect) {
        out.reflected = true;
        out.banners.push_back({"Combat/Reflect", false});
        out.textHidden = true;
        if (input.source == DamageSourceKind::Melee && input.attackerTakesReflection) {
            out.hitsAttackerBack = true;
            out.reflectedDamage = input.damage;
        }
        out.dealt = 0;
    }
    if (input.invulnerable) {
        out.invulnerable = true;
        out.textHidden = true;
        out.dealt = 0;
    } else if (out.dealt >= 1) {
        out.landed = true;
        if (input.instantKill && input.source == DamageSourceKind::Melee) {
            out.instantKill = true;
            out.banners.push_back({"Combat/FatalBlow", true});
            out.dealt = 2 * input.victimCurrMaxHealth;
        }
    }

    out.textPrefix = input.uiPrefix;
    if (out.landed) {
        if (size_t at = out.textPrefix.find(kCriticalPrefix); at != std::string::npos) {
            out.textPrefix.erase(at, std::strlen(kCriticalPrefix));
            out.textPrefix = std::string(engine::TrimWhitespace(out.textPrefix));
            out.critical = true;
            out.banners.push_back({"Combat/Critical", false});
        }
    }
    return out;
}

}  // namespace game
