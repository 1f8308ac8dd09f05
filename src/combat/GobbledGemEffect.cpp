// GobbledGemEffect: the health bar's mark and the gems dropped back at the carrier's end.
#include "combat/GobbledGemEffect.h"

#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"
#include "items/PickupControl.h"

namespace game {

// Collects the gems its carrier swallows and turns them back into pickups when the carrier goes.
// Landing empties the list and switches the mark on, PickedUpGem then fills the list, and
// TargetKilled switches the mark off and spawns the chips. The base TargetKilled ends in the empty
// CleanUpAndDestroy override, so it does not remove this effect.
std::string GobbledGemEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/Gobbled_Gem");
}

std::string GobbledGemEffect::GetEffectText() {
    return engine::Localization::Get("Effect/Text/Gobbled_Gem");
}

engine::Routine GobbledGemEffect::AddedToCharacter(CharacterStateControl* character) {
    gobbledGems.clear();
    if (CharacterView* view = ViewOf(character)) view->GobbledGem(true);
    co_await engine::NextFrame{};
}

engine::Routine GobbledGemEffect::TargetKilled(CharacterStateControl* character) {
    engine::Ref<CharacterStateControl> carrier(character);
    if (CharacterView* view = ViewOf(character)) view->GobbledGem(false);
    if (!gobbledGems.empty()) {
        // Whatever its size, every gem comes back as a chip of its colour.
        std::vector<GemColour> colours;
        for (const GemInfo& gem : gobbledGems) colours.push_back(gem.gemColour);
        PickupControl* pickups = PickupControl::instance();
        // Three swallowed gems ask for three chips, but without a pickup control or a tile under
        // the carrier nothing is spawned.
        if (pickups && character && character->characterFieldElement)
            pickups->SpawnGemsAroundPosition(GemSize::Chip, colours, character->characterFieldElement.get(),
                                             kDropGridDistance, kDropDelay, true);
        // Emptied even when nothing could be spawned, so a second call cannot drop the same gems
        // again.
        gobbledGems.clear();
    }
    co_await PersistentTargetedEffect::TargetKilled(carrier.get());
}

}  // namespace game

using game::GobbledGemEffect;

VQZ_COMPONENT(GobbledGemEffect, game::PersistentTargetedEffect) {}
