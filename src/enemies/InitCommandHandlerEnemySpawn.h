// The tile command handlers of enemy spawn, barrier and turret tiles: the first enemy's spawn facing, and
// the health, ownership, gem colour and turret settings of whatever object is placed on the tile.
#pragma once

#include "board/InitCommandHandler.h"

namespace game {

class DestructibleBarrierStateControl;
class TurretStateControl;

class InitCommandHandlerEnemySpawn : public InitCommandHandler {
public:
    void ActivateCommandsOnInit(FieldElement* parentElement) override;
    void ActivateCommandsOnPlacement(FieldElement* parentElement, FieldElementObject* objectPlaced,
                                     bool firstTime) override;
};

class InitCommandHandlerTurret : public InitCommandHandler {
public:
    void ActivateCommandsOnPlacement(FieldElement* parentElement, FieldElementObject* objectPlaced,
                                     bool firstTime) override;

protected:
    void ApplyTurretCommands(FieldElement* parentElement, TurretStateControl& turret) const;
};

// Barrier commands first, then the turret commands.
class InitCommandHandlerBarrier : public InitCommandHandlerTurret {
public:
    void ActivateCommandsOnPlacement(FieldElement* parentElement, FieldElementObject* objectPlaced,
                                     bool firstTime) override;

private:
    void ApplyBarrierCommands(FieldElement* parentElement, DestructibleBarrierStateControl& barrier) const;
};

}  // namespace game
