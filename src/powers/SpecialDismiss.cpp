// SpecialDismiss: the immune types and the teleport to a far collectible tile; no tile, no move.
#include "powers/SpecialDismiss.h"

#include <algorithm>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "items/Collectible.h"
#include "items/CollectibleControl.h"
#include "powers/TargetedPowerSteps.h"

namespace game {

// Moves the chosen character to a tile picked by the board, with one effect where it stood and
// another where it arrives. IsValidTarget filters out immune types while the player is choosing;
// PowerAction then plays the departure, asks the board for a tile, empties both tiles and places
// the model. About one second passes before the move, and the references are tested again after
// each of those waits.
std::string SpecialDismiss::GetPowerName() {
    return engine::Localization::Get("Power/Name/Dismiss");
}
std::string SpecialDismiss::GetDescription() {
    return engine::Localization::Get("Power/Desc/Dismiss");
}

// A null candidate skips the immunity test and is left to the base class, which also has the last
// word on types that are not immune. An empty list makes no type immune.
bool SpecialDismiss::IsValidTarget(CharacterStateControl* candidate) {
    if (candidate && std::find(immuneCharacterTypes.begin(), immuneCharacterTypes.end(),
                               candidate->characterType) != immuneCharacterTypes.end())
        return false;
    return SpecialPowerSelectUnit::IsValidTarget(candidate);
}

engine::Routine SpecialDismiss::PowerAction() {
    engine::Ref<SpecialDismiss> self(this);
    engine::Ref<CharacterStateControl> owner = characterStateController;
    engine::Ref<CharacterStateControl> dismissed = targetCharacter;
    co_await engine::WaitSeconds{0.25f};
    if (!self || !owner || !dismissed) co_return;
    FaceTargetAndShowPowerFX(owner.get(), dismissed.get(), true);
    co_await engine::WaitSeconds{0.5f};
    if (!self || !dismissed) co_return;
    // The sound belongs to the effect: without teleportFXIn neither is played, but the move still
    // goes ahead.
    if (teleportFXIn) {
        engine::Audio::PlaySound("Teleport", 1.0f, std::nullopt, 0.0f);
        if (CharacterView* model = dismissed->characterModelRef.get())
            teleportFXIn->transform().SetPosition(model->transform().position());
        teleportFXIn->Activate();
    }
    co_await engine::WaitSeconds{0.25f};
    if (!self || !dismissed) co_return;

    GameField* board = GameField::instance();
    engine::Ref<FieldElement> destination(
        board ? board->FindFieldElementForDismiss(dismissed->characterFieldElement.get()) : nullptr);
    // Without a board, a free choice of tile or a model, the character stays where it is, although
    // the departure effect has already played. The 2 s pause still runs.
    if (!destination || !dismissed->characterModelRef) {
        co_await engine::WaitSeconds{2.0f};
        co_return;
    }
    // The old tile is released before the character's tile is reassigned below; afterwards the
    // character would no longer lead to it.
    if (dismissed->characterFieldElement) dismissed->characterFieldElement->RemoveObject();
    // A collectible on the destination is taken off the tile first and then counted as picked up,
    // so the tile is empty when the model is placed.
    if (Collectible* taken = destination->GetCollectible()) {
        destination->RemoveObject();
        taken->PickedUp();
    }
    dismissed->SetCharacterFieldElement(destination.get());
    co_await destination->PlaceObject(engine::Ref<FieldElementObject>(dismissed->characterModelRef.get()),
                                      true, true);
    // The move is complete by now; if the power has gone, only the respawn and the arrival effect
    // are dropped.
    if (!self) co_return;
    if (CollectibleControl* collectibles = CollectibleControl::instance())
        collectibles->RespawnCollectibles(nullptr);
    if (teleportFXOut && destination) {
        teleportFXOut->transform().SetPosition(destination->transform().position());
        teleportFXOut->Activate();
    }
    co_await engine::WaitSeconds{0.25f};
    co_await engine::WaitSeconds{2.0f};
}

VQZ_COMPONENT(SpecialDismiss, game::SpecialPowerSelectUnit) {
    VQZ_FIELDS(r, teleportFXOut, teleportFXIn, immuneCharacterTypes);
}

}  // namespace game
