// InitCommandHandlerBasicTile: the footer commands of a plain floor tile: the colour of its first
// collectible, a pickup or a gem chip from the level's shard bucket laid on it at the first placement, and
// the mark that keeps enemy moves off it.
#pragma once

#include "board/InitCommandHandler.h"

namespace game {

class InitCommandHandlerBasicTile : public InitCommandHandler {
public:
    void ActivateCommandsOnInit(FieldElement* parentElement) override;
    void ActivateCommandsOnPlacement(FieldElement* parentElement, FieldElementObject* objectPlaced,
                                     bool firstTime) override;
};

}  // namespace game
