// InitCommandHandlerExitPoint: unlock the exit silently, then lock it per INIT_STATE "LOCKED".
#include "board/InitCommandHandlerExitPoint.h"

#include "board/ExitPoint.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"

namespace game {

// The base runs first, so PATH and TAG take effect even when no exit is found below.
void InitCommandHandlerExitPoint::ActivateCommandsOnInit(FieldElement* parentElement) {
    InitCommandHandler::ActivateCommandsOnInit(parentElement);
    ExitPoint* exit = gameObject()->GetComponentInChildren<ExitPoint>(true);
    if (!exit) {
        engine::Log::Error("Tried to activate InitCommands for an ExitPoint, but found no ExitPoint child!");
        return;
    }
    exitPoint = exit;
    // Unlocking has to come before the loop; after it, it would undo the lock a command has just
    // set.
    exit->Unlock("");
    // The value is upper-cased before the comparison, so "locked" and "Locked" count too. Other
    // INIT_STATE values leave the exit unlocked.
    for (const GameFieldCommand& c : initCommands)
        if (c.command == TileCommandKey::INIT_STATE && engine::ToUpperAscii(c.value) == "LOCKED")
            exit->Lock();
}

}  // namespace game

using namespace game;

VQZ_COMPONENT(InitCommandHandlerExitPoint, game::InitCommandHandler) {
    VQZ_FIELDS(r, exitPoint);
}
VQZ_COMPONENT(InitCommandHandlerPlayerSpawn, game::InitCommandHandler) {}
