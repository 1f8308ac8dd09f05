// PickupEvilGem: its look, its banking by players and its swallowing by enemies.
#include "items/PickupEvilGem.h"

#include "board/VQZColors.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/LevelSession.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/GobbledGemEffect.h"
#include "engine/content/Reflection.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace game {

void PickupEvilGem::Awake() {
    height = MeasureHeight(gemRenderer.get(), height);
    Pickup::Awake();
}

// gemInfo must hold this gem's size and colour before the call, because SetAppearance reads it
// here. A record changed later shows only after another SetAppearance.
void PickupEvilGem::Spawn(FieldElement* tile, engine::Vec3 fromPosition, float delay, bool doFX) {
    height = MeasureHeight(gemRenderer.get(), height);
    Pickup::Spawn(tile, fromPosition, delay, doFX);
    SetAppearance();
    if (ambientFX) ambientFX->Activate();
    StartRoutine(RotateMe(rotationSpeed), "RotateMe");
}

// Size picks the mesh and colour picks the tint, independently of each other. A size whose mesh is
// unset leaves the filter's present mesh in place.
void PickupEvilGem::SetAppearance() {
    std::shared_ptr<engine::Mesh> mesh;
    if (gemInfo.gemSize == GemSize::Crystal) mesh = meshLarge;
    if (gemInfo.gemSize == GemSize::Shard) mesh = meshMedium;
    if (gemInfo.gemSize == GemSize::Chip) mesh = meshSmall;
    if (mesh && gemMeshFilter) gemMeshFilter->sharedMesh = mesh;
    if (gemColours.empty()) {
        // A template without its own looks takes the palette's gem colour.
        if (VQZColors* palette = VQZColors::instance(); palette && gemRenderer)
            gemRenderer->material()->SetColor(palette->GetGemColor(gemInfo.gemColour, false));
        return;
    }
    // The first entry for the gem's colour wins and later duplicates are ignored. With no matching
    // entry, tint and particle colour stay as they were, since the palette serves only an empty
    // list.
    for (const GemCol& look : gemColours) {
        if (look.gemColour != gemInfo.gemColour) continue;
        if (gemAmbientParticles) gemAmbientParticles->startColor = look.particleColor;
        if (gemRenderer) gemRenderer->material()->SetColor("_Color", look.col);
        break;
    }
}

// A non-player collector stores the gem in its gobbled-gem effect, while a player's gem goes to
// the level session. A null collector does neither, yet the base pickup still runs.
void PickupEvilGem::PickedUp(CharacterStateControl* collector) {
    if (collector && !dynamic_cast<PlayerStateControl*>(collector)) {
        if (PersistentStateControl* holder = collector->persistentStateControl.get()) {
            // The effect is added only when absent, so a second gem joins the one already held. It
            // is then fetched anew, and if none of the right class is found the gem goes
            // unrecorded.
            if (!holder->HasEffect(PersistentEffectType::Gobbled_Gem))
                holder->AddEffectToCharacter(PersistentEffectType::Gobbled_Gem, true);
            if (auto* belly =
                    dynamic_cast<GobbledGemEffect*>(holder->GetEffect(PersistentEffectType::Gobbled_Gem)))
                belly->PickedUpGem(gemInfo);
        }
    } else if (collector) {
        if (LevelSession* session = LevelSession::instance()) session->GemPickedUp(gemInfo);
    }
    // The reference is copied first so that nothing after the base call has to read a member of
    // this pickup.
    engine::Ref<TriggerStandard> ambient = ambientFX;
    Pickup::PickedUp(collector);
    if (ambient) ambient->Deactivate();
}

}  // namespace game

using game::PickupEvilGem;

VQZ_COMPONENT(PickupEvilGem, game::Pickup) {
    VQZ_FIELDS(r, gemInfo, gemColours, meshSmall, meshMedium, meshLarge, ambientFX, gemRenderer,
               rotationSpeed, height, gemMeshFilter, gemAmbientParticles);
}
