// DamageOptions and KillOptions: how a hit is taken and shown, and how a character dies, in place of the
// long tails of flags. The defaults are those of an ordinary blow and an ordinary death.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "combat/PersistentEffectSetupData.h"
#include "engine/core/Math.h"

namespace engine {
class Component;
}

namespace game {

struct DamageOptions {
    // Put before the health text; a leading "CRITICAL\n" marks a critical hit.
    std::string uiPrefex;
    bool rotateTowardsDamageDealer = true;
    // Passed by weapons and projectiles; no armour changes the damage.
    bool useArmour = false;
    bool showUIInfo = true;
    bool showDamageAnimations = true;
    // Effects the hit lands when the victim survives it.
    std::vector<PersistentEffectSetupData> optionalEffects;
    bool ignoreDifficultyAdjustment = false;
};

struct KillOptions {
    engine::Component* killerIfKnown = nullptr;
    engine::Vec3 positionOfKiller;
    SpecialDeathType specialDeathType = SpecialDeathType::None;
    // The avatar plays the death; off when something else has already shown it.
    bool informCharacterModel = true;
};

}  // namespace game
