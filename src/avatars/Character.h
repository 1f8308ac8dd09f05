// Character: the avatar (presentation half) of a board character, standing on its tile.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "level/FieldElementObject.h"

namespace game {

class CharacterStateControl;

class Character : public FieldElementObject {
public:
    engine::Ref<CharacterStateControl> characterStateControl;

    // Binds the avatar to its logic; called once after the avatar is created.
    virtual void Init(CharacterStateControl* controlRef);

    // Presentation hooks the character logic calls; the avatar kinds give them their looks and sounds.
    // An avatar that is visible from the level's start only completes its spawn later.
    virtual void SetupPreSpawn() {}
    // Switches the damage effect to match the character's health.
    virtual void CheckDamageFX() {}
    // Floating text over the avatar (health changes, effect names).
    virtual void DisplayUIInfo(const std::string& info, bool fixInPlace) {}
};

}  // namespace game
