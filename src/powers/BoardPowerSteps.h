// BoardPowerSteps: the pieces the powers that work on a line, an area or the whole board share: the
// character on a tile, the immune banner, a tile repainted with its effect and sound, the pickups cleared
// from a tile, the damage of a statistic by race, and the characters of the turn list.
#pragma once

#include <vector>

#include "board/Enumerations.h"

namespace game {

class CharacterStateControl;
class FieldElement;

// The logic of the character whose avatar stands on the tile, or none.
CharacterStateControl* CharacterOnTile(const FieldElement* tile);
// "Combat/Immune" in the swipe over the character, at normal size.
void ShowImmune(CharacterStateControl* character);
// The tile's collectible takes the colour at once, with the tile-change effect and the sound; false (and
// nothing done) when no collectible stands on the tile.
bool RecolourTile(FieldElement* tile, CollectibleType type, const char* sound);
// Every pickup lying on the tile leaves play.
void DestroyPickupsOn(FieldElement* tile);
// The owner's statistic times the factor of the race (organic, cyber, mutant, obstacle), halves to even.
int StatByRace(const CharacterStateControl* owner, CharacterStat stat, CharacterRace race, float organic,
               float cyber, float mutant, float obstacle);
// The live characters of the level's turn list, in turn order (none without a level).
std::vector<CharacterStateControl*> TurnListCharacters();

}  // namespace game
