// UISingleShotGems: remembers which character and gem the flash shows.
#include "hud/UISingleShotGems.h"

#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "items/CraftedGem.h"

namespace game {

void UISingleShotGems::Activate(CharacterStateControl* csc, CraftedGem* gem) {
    shownFor = csc;
    shownGem = gem ? gem->itemID : "";
}

VQZ_COMPONENT(UISingleShotGems, engine::Component) {}

}  // namespace game
