// LevelSpecificPowersForPlayer: a level's power loadout for one player character that keeps its template's
// statistics; any number sit on the level object, one per character.
#pragma once

#include <string>

#include "board/Enumerations.h"
#include "engine/core/Component.h"

namespace game {

class LevelSpecificPowersForPlayer : public engine::Component {
public:
    PlayerType player = PlayerType::Undefined;
    std::string powerMelee, powerRanged, powerHealth, powerWill;  // power names
    bool enableJusticePower = true;
};

}  // namespace game
