// GobbledJusticeCoinEffect: the health bar's mark and the coin dropped back at the carrier's end.
#include "combat/GobbledJusticeCoinEffect.h"

#include "board/PickupType.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"
#include "items/PickupControl.h"

namespace game {

// Marks a carrier that swallowed a coin and asks for one coin back when that carrier goes. Landing
// switches the mark on and TargetKilled switches it off, then spawns the pickup around the
// carrier's tile. No count is kept anywhere, which is why several swallowed coins still give a
// single one.
std::string GobbledJusticeCoinEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/GobbledJustice");
}

std::string GobbledJusticeCoinEffect::GetEffectText() {
    return engine::Localization::Get("Effect/Text/GobbledJustice");
}

engine::Routine GobbledJusticeCoinEffect::AddedToCharacter(CharacterStateControl* character) {
    if (CharacterView* view = ViewOf(character)) view->GobbledJusticeCoin(true);
    co_await engine::NextFrame{};
}

engine::Routine GobbledJusticeCoinEffect::TargetKilled(CharacterStateControl* character) {
    engine::Ref<CharacterStateControl> carrier(character);
    if (CharacterView* view = ViewOf(character)) view->GobbledJusticeCoin(false);
    PickupControl* pickups = PickupControl::instance();
    // The drop needs both a pickup control and a tile to spawn around; if either is missing, the
    // mark still goes off and the base hook still runs.
    if (pickups && character && character->characterFieldElement)
        pickups->SpawnPickupsAroundPosition(PickupType::JusticeCoin, character->characterFieldElement.get(),
                                            1, 1, 0.0f, false, true, nullptr);
    co_await PersistentTargetedEffect::TargetKilled(carrier.get());
}

}  // namespace game

using game::GobbledJusticeCoinEffect;

VQZ_COMPONENT(GobbledJusticeCoinEffect, game::PersistentTargetedEffect) {}
