// Collectible: showing, hiding and selecting one tile collectible through its grid-mesh cell.
#include "items/Collectible.h"

#include "board/EnvironmentEffects.h"
#include "board/VQZColors.h"
#include "board/triggers/TriggerStandard.h"
#include "engine/audio/Audio.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "items/CollectibleControl.h"
#include "items/CollectibleStaticMeshControl.h"

namespace game {

// Turns the life of a tile collectible into calls on its cell of the shared grid mesh, addressed
// by col and row, with the matching sounds and effects. The mesh is looked up afresh for each call
// and may be absent, in which case the cell update is skipped while sounds, triggers and flags
// still go ahead. Init has to set the cell before Spawn, PickedUp or SetSelected, or they address
// cell 0, 0.
CollectibleStaticMeshControl* Collectible::GridMesh() {
    EnvironmentEffects* environment = EnvironmentEffects::instance();
    return environment ? environment->collectibleStaticMesh.get() : nullptr;
}

void Collectible::Spawn(CollectibleType collectibleType, float delay) {
    // Set before the activity check, so an inactive collectible still takes the new colour
    // although no show is started.
    type = collectibleType;
    if (!gameObject()->activeInHierarchy()) return;
    if (pendingSpawn.IsRunning()) StopRoutine(pendingSpawn);
    pendingSpawn = StartRoutine(SpawnRoutine(collectibleType, delay), "SpawnRoutine");
}

engine::Routine Collectible::SpawnRoutine(CollectibleType collectibleType, float delay) {
    co_await engine::WaitSeconds{delay};
    // Looked up after the wait, so the cell goes to the mesh that is current when the delay ends.
    if (CollectibleStaticMeshControl* mesh = GridMesh()) mesh->SpawnCollectible(col, row, collectibleType);
    if (triggerActivate) triggerActivate->Activate();
}

void Collectible::PickedUp() {
    if (CollectibleStaticMeshControl* mesh = GridMesh()) mesh->SetCollectibleActive(col, row, false);
}

void Collectible::SetSelected(bool setToSelected) {
    // Repeating the current state does nothing, so the sound and the effect come once per change.
    if (setToSelected == isSelected) return;
    if (setToSelected) {
        engine::Audio::PlaySound("TileSelect");
        if (EnvironmentEffects* environment = EnvironmentEffects::instance()) {
            tileSelectedFX = environment->GetTileSelectedFX();
            if (tileSelectedFX) {
                // Moved before it is activated, so the effect starts on this tile and not where it
                // was last used.
                tileSelectedFX->transform().SetPosition(transform().position());
                tileSelectedFX->Activate();
            }
        }
    } else {
        engine::Audio::PlaySound("TileDeselect");
    }
    if (CollectibleStaticMeshControl* mesh = GridMesh()) mesh->PickupSelected(col, row, setToSelected);
    isSelected = setToSelected;
}

// With no default case, a compiler can warn when a new colour is left out; a value outside the
// enum falls through to the empty string.
const char* Collectible::CollectSoundGroup(CollectibleType collectibleType) {
    switch (collectibleType) {
        case CollectibleType::Health:
            return "HealthCollected";
        case CollectibleType::Will:
            return "BrainCollected";
        case CollectibleType::Melee:
            return "MeleeCollected";
        case CollectibleType::Ranged:
            return "RangeCollected";
        case CollectibleType::Zeridid:
            return "ZerididCollected";
    }
    return "";
}

void Collectible::PlayCollectSFX() const {
    const char* group = CollectSoundGroup(type);
    // An empty group name means there is no sound for this value, so nothing is played.
    if (*group) engine::Audio::PlaySound(group);
}

void Collectible::PickedUpComplete() {
    if (CollectibleControl* control = CollectibleControl::instance()) control->DespawnCollectible(this);
}

std::string Collectible::GetCollectibleTypeText(CollectibleType collectibleType) {
    const char* term = nullptr;
    switch (collectibleType) {
        case CollectibleType::Health:
            term = "TileType/Heart";
            break;
        case CollectibleType::Will:
            term = "TileType/Mind";
            break;
        case CollectibleType::Melee:
            term = "TileType/Hand";
            break;
        case CollectibleType::Ranged:
            term = "TileType/Eye";
            break;
        case CollectibleType::Zeridid:
            term = "TileType/Zeridid";
            break;
    }
    // An unhandled colour is logged and returned as plain text, without colour tags.
    if (!term) {
        engine::Log::Error(
            "Unhandled collectible type! Investigate this, did a new value get added to the enum?");
        return "UNKNOWN!";
    }
    // Without a palette the name is drawn in opaque white.
    std::string hex =
        VQZColors::instance() ? VQZColors::instance()->GetCollectibleColorHex(collectibleType) : "FFFFFFFF";
    return "<color=#" + hex + ">" + engine::Localization::Get(term) + "</color>";
}

VQZ_COMPONENT(Collectible, game::FieldElementObject) {
    VQZ_FIELDS(r, col, row, triggerActivate, type, tileSelectedFX);
}

}  // namespace game
