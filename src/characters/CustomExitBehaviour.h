// CustomExitBehaviour: a level's own way for a character to leave by an exit, in place of running off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class CharacterStateControl;

class CustomExitBehaviour : public engine::Component {
public:
    // Awaited by the movement that reached the exit; the character's state is already Exited.
    virtual engine::Routine CharacterExits(CharacterStateControl* character);
};

}  // namespace game
