// InitCommandHandlerExitPoint and InitCommandHandlerPlayerSpawn: the handlers of exit and player-spawn
// tiles. An exit opens when the board is built and is locked again by each INIT_STATE "LOCKED".
#pragma once

#include "board/InitCommandHandler.h"
#include "engine/core/Ref.h"

namespace game {

class ExitPoint;

class InitCommandHandlerExitPoint : public InitCommandHandler {
public:
    engine::Ref<ExitPoint> exitPoint;

    void ActivateCommandsOnInit(FieldElement* parentElement) override;
};

// Acts on the shared commands only.
class InitCommandHandlerPlayerSpawn : public InitCommandHandler {};

}  // namespace game
