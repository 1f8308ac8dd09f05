// Projectile: a flying shot, and the laser kind that callers test for to tell a laser death.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CharacterStateControl;

class Projectile : public engine::Component {
public:
    engine::Ref<CharacterStateControl> sourceCharacter;
};

class ProjectileLaser : public Projectile {};

}  // namespace game
