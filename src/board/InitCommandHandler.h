// InitCommandHandler: acts on a tile's footer commands, once while the board is built and again whenever an
// object is placed on the tile. The base handles the commands every tile family shares (PATH, TAG).
#pragma once

#include <vector>

#include "board/GameFieldCommand.h"
#include "engine/core/Component.h"

namespace game {

class FieldElement;
class FieldElementObject;

class InitCommandHandler : public engine::Component {
public:
    std::vector<GameFieldCommand> initCommands;
    bool firstTimeObjectPlaced = true;

    virtual void ActivateCommandsOnInit(FieldElement* parentElement);
    // Called at the end of every placement; `firstTime` is true for the first one only.
    void ActivateCommandsOnPlacement(FieldElement* parentElement, FieldElementObject* objectPlaced);
    virtual void ActivateCommandsOnPlacement(FieldElement* parentElement, FieldElementObject* objectPlaced,
                                             bool firstTime) {}
    void AddCommands(std::vector<GameFieldCommand> commands) { initCommands = std::move(commands); }
};

}  // namespace game
