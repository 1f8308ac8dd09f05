// FieldElementPickup: the base of the items lying on a tile (coins, shards, gems, hearts), as the tile sees
// them: how tall each is in the tile's stack, whether an arriving character collects it, and hiding,
// showing and taking it away. The pickups derive from it; the tile knows no pickup kind.
#pragma once

#include "engine/core/Component.h"

namespace game {

class CharacterStateControl;

class FieldElementPickup : public engine::Component {
public:
    // The pickup's height in world units, used to stack pickups on a tile.
    virtual float PickupHeight() = 0;
    // Whether `character`, arriving on the pickup's tile, collects it; one it does not collect hides until
    // the character leaves. `easyModeTile`: the tile was made in easy difficulty.
    virtual bool IsCollectedBy(CharacterStateControl* character, bool easyModeTile) const = 0;
    // The collector may be none.
    virtual void PickedUp(CharacterStateControl* collector) = 0;
    virtual void HidePickup() = 0;
    virtual void ShowPickup() = 0;
    // Takes the pickup off its tile for good.
    virtual void DestroyMe() = 0;
    // A justice coin, which some board searches avoid.
    virtual bool IsJusticeToken() const { return false; }
};

}  // namespace game
