// Collectible: selection display of tile collectibles.
#include "items/Collectible.h"

#include "engine/content/Reflection.h"

namespace game {

void Collectible::SetSelected(bool setToSelected) {
    FieldElementObject::SetSelected(setToSelected);
}

}  // namespace game

using game::Collectible;

VQZ_COMPONENT(Collectible, game::FieldElementObject) {
    VQZ_FIELDS(r, type);
}
