// InitCommandHandler: the shared PATH and TAG tile commands.
#include "board/InitCommandHandler.h"

#include <fmt/format.h>

#include <string_view>

#include "board/FieldElement.h"
#include "board/TileCommandValues.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game {

namespace {

// "name-index|name-index": the tile's place on each named tutorial path. A bad index has been reported with
// the level file and line.
void ApplyPath(FieldElement& tile, std::string_view value) {
    for (auto& [path, index] : TileCommandValues::PathPlaces(value)) tile.AddTutorialPathInfo(path, index);
}

}  // namespace

// Walks the commands in list order. PATH goes to the FieldElement on the handler's own object, TAG
// to the element passed in, and a missing element skips just that command. Other keys are left to
// overrides, which must call this base to keep PATH and TAG working.
void InitCommandHandler::ActivateCommandsOnInit(FieldElement* parentElement) {
    for (const GameFieldCommand& c : initCommands) {
        if (c.command == TileCommandKey::PATH) {
            if (FieldElement* own = GetComponent<FieldElement>()) ApplyPath(*own, c.value);
        } else if (c.command == TileCommandKey::TAG) {
            // Tags are appended without a duplicate check, so a repeated command or a second run
            // adds the tag again.
            if (parentElement) parentElement->tags.push_back(c.value);
        }
    }
}

// Gives the name with column before row, such as "Door (3, 5)", or plain "tile" for null, so that
// Named can report without a tile.
std::string InitCommandHandler::TileName(const FieldElement* tile) {
    if (!tile) return "tile";
    return fmt::format("{} ({}, {})", tile->gameObject()->name, tile->FieldElementCol(),
                       tile->FieldElementRow());
}

// The base init does not call this; a derived handler that wants INIT_STATE to set a collectible
// has to.
void InitCommandHandler::ApplyInitState() {
    FieldElement* own = GetComponent<FieldElement>();
    if (!own) return;
    for (const GameFieldCommand& c : initCommands) {
        if (c.command != TileCommandKey::INIT_STATE) continue;
        if (auto type = Named<CollectibleType>(own, c))
            own->ForceCollectibleSpawnType(*type, FieldElement::ForceCollectible::Once);
    }
}

void InitCommandHandler::ActivateCommandsOnPlacement(FieldElement* parentElement,
                                                     FieldElementObject* objectPlaced) {
    // The flag is cleared only after the virtual overload returns, so an override that reads the
    // field still sees true on the first placement.
    ActivateCommandsOnPlacement(parentElement, objectPlaced, firstTimeObjectPlaced);
    firstTimeObjectPlaced = false;
}

}  // namespace game

using game::InitCommandHandler;

VQZ_COMPONENT(InitCommandHandler, engine::Component) {
    VQZ_FIELDS(r, initCommands, firstTimeObjectPlaced);
}
