// UISingleShotGems: the opening and the closing started together for a revival.
#include "hud/UISingleShotGems.h"

#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "items/CraftedGem.h"

namespace game {

void UISingleShotGems::Activate(CharacterStateControl* csc, CraftedGem* gem) {
    shownFor = csc;
    shownGem = gem ? gem->itemID : "";
    ++flashes;
    // The closing's delay (template) is how long the flash stays.
    UITransition::Activate();
    UITransition::Deactivate();
}

VQZ_COMPONENT(UISingleShotGems, game::UITransition) {}

}  // namespace game
