// InitCommandHandler: acts on a tile's footer commands, once while the board is built and again whenever an
// object is placed on the tile. The base handles the commands every tile family shares (PATH, TAG).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/GameFieldCommand.h"
#include "engine/content/Enum.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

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

protected:
    // The command's value as an enumerator spelled exactly; a value that names nothing is reported with
    // the tile and the command is skipped.
    template <typename E>
    static std::optional<E> Named(const FieldElement* tile, const GameFieldCommand& c);
    static std::string TileName(const FieldElement* tile);
    // INIT_STATE: the colour of the first collectible spawned on the handler's own tile.
    void ApplyInitState();
};

template <typename E>
std::optional<E> InitCommandHandler::Named(const FieldElement* tile, const GameFieldCommand& c) {
    std::optional<E> value = engine::EnumParse<E>(c.value);
    if (!value)
        engine::Log::Warning("{}: {} value '{}' names nothing; the command is skipped.", TileName(tile),
                             engine::EnumName(c.command), c.value);
    return value;
}

}  // namespace game
