// SFXHelper: an avatar's table of sound events; each event plays its list of sound groups, in 2D, at the
// avatar or following it, each after its own delay.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/content/Enum.h"
#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

VQZ_ENUM(eSFX, ATTACK = 0, TAKE_DAMAGE = 1, DEATH = 2, MOVE_BEGIN = 3, MOVE_END = 4, IDLE = 5, SPAWN = 6,
         TURN_BEGIN = 7, VICTORY_POSE = 8, FOOTSTEP = 9, ATTACK_2 = 10, ATTACK_3 = 11, ATTACK_4 = 12)

struct SFX {
    std::string id;  // sound group
    bool is3D = false;
    bool attachToTransform = false;  // a 3D sound follows the avatar
    float delay = 0.0f;              // seconds

    void Play(engine::Transform* trans) const;
    void Stop() const;
};

struct SFXCollection {
    eSFX eventName = eSFX::ATTACK;
    std::vector<SFX> sfx;
};

class SFXHelper : public engine::Component {
public:
    bool supressAllSounds = false;
    // Undefined fits any character kind and never overrides another table.
    CharacterType useForCharType = CharacterType::Undefined;
    std::vector<SFXCollection> allSFX;

    void PlaySFX(eSFX id);
    // Plays one sound group once in 2D.
    void PlaySFX(const std::string& soundGroup);
    // Stops even while all sounds are suppressed.
    void StopSFX(eSFX id);
};

}  // namespace game

VQZ_STRUCT(game::SFX, id, is3D, attachToTransform, delay)
VQZ_STRUCT(game::SFXCollection, eventName, sfx)
