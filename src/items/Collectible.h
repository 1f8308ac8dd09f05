// Collectible: the coloured tile collectible standing on a board tile.
#pragma once

#include "level/Enumerations.h"
#include "level/FieldElementObject.h"

namespace game {

class Collectible : public FieldElementObject {
public:
    CollectibleType type = CollectibleType::Health;

    // The collectible shows a path selection itself, instead of the tile's floor piece.
    void SetSelected(bool setToSelected) override;
};

}  // namespace game
