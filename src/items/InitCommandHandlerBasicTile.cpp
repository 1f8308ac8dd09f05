// InitCommandHandlerBasicTile: INIT_STATE on init; ITEM, NO_AI_WALK and GEM_SINGLE at the first placement.
// Values come from level files: one that names nothing is reported with the tile and skipped.
#include "items/InitCommandHandlerBasicTile.h"

#include "board/FieldElement.h"
#include "engine/content/Enum.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "items/Pickup.h"
#include "items/PickupControl.h"

namespace game {

// Turns a tile's list of level commands into state and objects in two stages. At init the base
// handler runs and then the initial state is applied; at the first placement the list is walked in
// order and each recognised command acts on the board. A command that cannot be carried out is
// skipped without stopping those after it.
void InitCommandHandlerBasicTile::ActivateCommandsOnInit(FieldElement* parentElement) {
    InitCommandHandler::ActivateCommandsOnInit(parentElement);
    ApplyInitState();
}

void InitCommandHandlerBasicTile::ActivateCommandsOnPlacement(FieldElement* parentElement,
                                                              FieldElementObject*, bool firstTime) {
    // A later placement would otherwise lay another pickup or gem from the same list.
    if (!firstTime) return;
    // The no-walk mark goes on this object's own element, which may be absent, while pickups and
    // gems go to parentElement.
    FieldElement* own = GetComponent<FieldElement>();
    for (const GameFieldCommand& c : initCommands) {
        switch (c.command) {
            case TileCommandKey::ITEM: {
                auto type = Named<PickupType>(parentElement, c);
                PickupControl* control = PickupControl::instance();
                // This break leaves the switch, not the loop, so the next command still runs.
                if (!type || !control) break;
                Pickup* pickup = control->CreatePickup(*type, {}, false, nullptr);
                if (pickup && parentElement) pickup->Spawn(parentElement, 1.0f);
                break;
            }
            case TileCommandKey::NO_AI_WALK:
                if (own) own->noAIWalk = true;
                break;
            case TileCommandKey::GEM_SINGLE: {
                auto colour = Named<GemColour>(parentElement, c);
                if (!colour) break;
                if (PickupControl* control = PickupControl::instance())
                    control->SpawnSingleGemFromInitCommand(*colour, parentElement);
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace game

using game::InitCommandHandlerBasicTile;

VQZ_COMPONENT(InitCommandHandlerBasicTile, game::InitCommandHandler) {}
