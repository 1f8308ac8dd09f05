// BotKindSupport: what the machine and mutant kinds share: the active player characters, an effect fired at
// a point, the level's health flash, and the teleport of a character to another tile.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class CharacterStateControl;
class FieldElement;
class PlayerStateControl;
class TriggerStandard;

namespace bot_kinds {

// The players of the turn list that are on the board and alive, in turn-list order.
std::vector<PlayerStateControl*> ActivePlayers();
// Places the trigger at the point and fires it; nothing without a trigger.
void FireAt(TriggerStandard* trigger, engine::Vec3 position);
// The level's health flash at the point, when the level has one.
void HealthFlashAt(engine::Vec3 position);
// The character leaves its tile for `destination`: a collectible there is picked up, `fxIn` fires there,
// the avatar is placed on it and the empty tiles are refilled. Finishes once the avatar stands there.
engine::Routine MoveCharacterToTile(engine::Ref<CharacterStateControl> character,
                                    engine::Ref<FieldElement> destination, engine::Ref<TriggerStandard> fxIn);
// "Life Drain" → "LIFE DRAIN": captions show their terms in upper case.
std::string UpperTerm(const char* term);

}  // namespace bot_kinds
}  // namespace game
