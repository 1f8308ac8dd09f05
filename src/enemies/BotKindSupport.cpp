// BotKindSupport: players, effects and the teleport step of the machine and mutant kinds.
#include "enemies/BotKindSupport.h"

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "characters/PlayerStateControl.h"
#include "enemies/EnemyKindSupport.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "items/Collectible.h"

namespace game::bot_kinds {

// A player must pass all four tests: be a player, be alive, not have left the board and hold a
// tile. Callers may therefore use characterFieldElement without a null check as long as nothing
// has changed since the call.
std::vector<PlayerStateControl*> ActivePlayers() {
    std::vector<PlayerStateControl*> players;
    for (CharacterStateControl* c : enemy_kinds::TurnList()) {
        auto* player = dynamic_cast<PlayerStateControl*>(c);
        if (player && player->IsAlive() && !player->HasLeftBoard() && player->characterFieldElement)
            players.push_back(player);
    }
    return players;
}

void FireAt(TriggerStandard* trigger, engine::Vec3 position) {
    if (!trigger) return;
    // The trigger is moved before it is activated, so the effect starts at the new point and not
    // where it last played.
    trigger->transform().SetPosition(position);
    trigger->Activate();
}

void HealthFlashAt(engine::Vec3 position) {
    EnvironmentEffects* environment = EnvironmentEffects::instance();
    FireAt(environment ? environment->GetHealthFlashFX() : nullptr, position);
}

// Both tiles are cleared before the character is assigned to the new one, and the refill comes
// last, once the avatar has been placed, so the vacated tile is refilled and the destination is
// already taken.
engine::Routine MoveCharacterToTile(engine::Ref<CharacterStateControl> character,
                                    engine::Ref<FieldElement> destination,
                                    engine::Ref<TriggerStandard> fxIn) {
    if (!character || !destination) co_return;
    if (Collectible* collectible = destination->GetCollectible()) collectible->PickedUp();
    destination->RemoveObject();
    if (character->characterFieldElement) character->characterFieldElement->RemoveObject();
    FireAt(fxIn.get(), enemy_kinds::TilePosition(destination.get()));
    character->SetCharacterFieldElement(destination.get());
    engine::Ref<CharacterView> model = character->characterModelRef;
    // Without an avatar there is nothing to wait for, and the move finishes at once with the tile
    // assigned.
    if (model) co_await destination->PlaceObject(engine::Ref<FieldElementObject>(model.get()), true, true);
    // The character may be gone after the wait, so its Ref is tested again before the refill.
    if (!character) co_return;
    character->RespawnCollectibles(0.0f, {});
}

std::string UpperTerm(const char* term) {
    return engine::ToUpperLatin(engine::Localization::Get(term));
}

}  // namespace game::bot_kinds
