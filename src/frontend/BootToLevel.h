// BootToLevel: the start-up scene's stand-in for the title and map screens: a save that names no level to
// play gets the configured level and that level's party, and the level scene is loaded.
#pragma once

#include <string>
#include <vector>

#include "board/Enumerations.h"
#include "engine/core/Component.h"

namespace game {

class LevelControl;

class BootToLevel : public engine::Component {
public:
    std::string levelResource = "Prefabs/LevelData/Level0";
    std::string sceneName = "Puzzle";

    void Start() override;

    // The party a level is played with when nobody chose one: its mandatory character first, then its
    // allowed characters in order, up to its party size (one character when the level names no size).
    static std::vector<PlayerType> DefaultParty(const LevelControl& level);
};

}  // namespace game
