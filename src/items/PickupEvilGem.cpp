// PickupEvilGem: swallowed by enemies, tinted by its record.
#include "items/PickupEvilGem.h"

#include "board/VQZColors.h"
#include "characters/CharacterStateControl.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/GobbledGemEffect.h"
#include "engine/content/Reflection.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

void PickupEvilGem::Spawn(FieldElement* tile, engine::Vec3 fromPosition, float delay, bool doFX) {
    if (VQZColors* palette = VQZColors::instance(); palette && gemRenderer)
        gemRenderer->material()->SetColor(palette->GetGemColor(gemInfo.gemColour, false));
    Pickup::Spawn(tile, fromPosition, delay, doFX);
}

void PickupEvilGem::PickedUp(CharacterStateControl* collector) {
    // The level's gem haul takes a player's gems once it exists; an enemy keeps what it swallows.
    if (collector && !dynamic_cast<PlayerStateControl*>(collector)) {
        if (PersistentStateControl* holder = collector->persistentStateControl.get()) {
            if (!holder->HasEffect(PersistentEffectType::Gobbled_Gem))
                holder->AddEffectToCharacter(PersistentEffectType::Gobbled_Gem, true);
            if (auto* belly =
                    dynamic_cast<GobbledGemEffect*>(holder->GetEffect(PersistentEffectType::Gobbled_Gem)))
                belly->PickedUpGem(gemInfo);
        }
    }
    Pickup::PickedUp(collector);
}

}  // namespace game

using game::PickupEvilGem;

VQZ_COMPONENT(PickupEvilGem, game::Pickup) {
    VQZ_FIELDS(r, gemInfo, gemRenderer, height);
}
