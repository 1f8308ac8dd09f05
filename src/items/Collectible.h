// Collectible: the coloured tile collectible standing on a board tile. It draws nothing itself: its cell of
// the board-wide grid mesh shows it.
#pragma once

#include <optional>
#include <string>

#include "board/Enumerations.h"
#include "board/FieldElementObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class CollectibleStaticMeshControl;
class TriggerStandard;

class Collectible : public FieldElementObject {
public:
    // The cell in the grid mesh: `col` is the tile's row and `row` the tile's column.
    int col = 0;
    int row = 0;
    // Fired each time the collectible is shown on its tile.
    engine::Ref<TriggerStandard> triggerActivate;
    CollectibleType type = CollectibleType::Health;
    // The tile-selected effect last taken for this collectible.
    engine::Ref<TriggerStandard> tileSelectedFX;

    void Init(int cellCol, int cellRow) {
        col = cellCol;
        row = cellRow;
    }

    // Sets the colour and shows the cell after `delay` game seconds (one frame at the earliest).
    void Spawn(CollectibleType collectibleType, float delay);
    engine::Routine SpawnRoutine(CollectibleType collectibleType, float delay);
    // Hides the cell; the object itself stays active.
    void PickedUp();
    void SetSelected(bool setToSelected) override;
    Collectible* AsCollectible() override { return this; }
    std::optional<CollectibleType> CollectibleColour() const override { return type; }
    void PlayCollectSFX() const;
    // An easing-completion hook kept for scripted use: despawns through the controller.
    void PickedUpComplete();

    // The localised colour name wrapped in its rich-text colour.
    static std::string GetCollectibleTypeText(CollectibleType collectibleType);
    // The sound group of a colour, empty for a value outside the five.
    static const char* CollectSoundGroup(CollectibleType collectibleType);
    // The active level render's grid mesh, or none.
    static CollectibleStaticMeshControl* GridMesh();

private:
    // A newer placement replaces a show still waiting, so one collectible never queues several.
    engine::RoutineHandle pendingSpawn;
};

}  // namespace game
