// The small destructible kinds: hostility, tile marks, healing and the zeridid blast.
#include "enemies/DestructibleBarrierKinds.h"

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/HealthText.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/LevelSession.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "items/Collectible.h"

namespace game {

bool DestructibleZerididBoxStateControl::IsHostile(CharacterStateControl* other) {
    return dynamic_cast<PlayerStateControl*>(other) != nullptr;
}

// The tile is marked before the base death runs, because that death rolls drops and changes the
// character's state; the marks are in place by then and do not depend on the tile still being set
// afterwards.
void PowerCoreWeakSpotStateControl::KillCharacter(const KillOptions& options) {
    if (FieldElement* tile = characterFieldElement.get()) {
        tile->allowEnemySpawn = false;
        tile->allowPlayerSpawn = false;
        tile->allowCollectibleSpawn = false;
    }
    DestructibleBarrierStateControl::KillCharacter(options);
}

void DestructibleLifeSupportControl::Init(FieldElement* spawnFieldElement) {
    DestructibleBarrierStateControl::Init(spawnFieldElement);
    // Set at spawn and not at death, so collectibles are kept off the tile while the unit still
    // stands on it.
    if (spawnFieldElement) spawnFieldElement->allowCollectibleSpawn = false;
}

// The object's own destruction runs first, then the healing. Without a level session the unit
// still breaks, but nobody is healed.
void DestructibleLifeSupportControl::KillCharacter(const KillOptions& options) {
    DestructibleBarrierStateControl::KillCharacter(options);
    LevelSession* session = LevelSession::instance();
    if (!session) return;
    // The loop runs over a copy, so a change to the session's list during the healing cannot
    // invalidate the iteration.
    std::vector<engine::Ref<CharacterStateControl>> turnList = session->characterTurnList;
    for (const auto& c : turnList) {
        auto* player = dynamic_cast<PlayerStateControl*>(c.get());
        if (!player) continue;
        player->ModifyHealth(healPlayersOnDestruction, true);
        // A player without an avatar has already received the health; only the flash and the
        // number are skipped.
        if (!player->characterModelRef) continue;
        if (EnvironmentEffects* env = EnvironmentEffects::instance()) {
            if (TriggerStandard* flash = env->GetHealthFlashFX()) {
                flash->transform().SetPosition(player->characterModelRef->transform().position());
                flash->Activate();
            }
        }
        player->characterModelRef->DisplayUIInfo(HealthText::Plain(healPlayersOnDestruction), false);
    }
}

// The tile is saved before the base death so that the delayed routine does not depend on
// characterFieldElement still being set. A negative radius turns the conversion off, and an object
// no longer active after its death starts no routine.
void ExplosiveBarrelStateControl::KillCharacter(const KillOptions& options) {
    engine::Ref<FieldElement> centre = characterFieldElement;
    DestructibleBarrierStateControl::KillCharacter(options);
    if (zerididBlastRadius >= 0 && gameObject()->activeInHierarchy())
        StartRoutine(DeathRoutine(centre), "DeathRoutine");
}

engine::Routine ExplosiveBarrelStateControl::DeathRoutine(engine::Ref<FieldElement> centre) {
    co_await engine::WaitSeconds{kZerididDelaySeconds};
    GameField* field = GameField::instance();
    // Tile and board are checked after the wait, since either can vanish during it, for instance
    // when the level closes.
    if (!centre || !field) co_return;
    // The default radius of 1 covers the 3 by 3 square around the barrel. Tiles without a
    // collectible stay as they are; the blast converts and never adds.
    for (FieldElement* tile : field->GetCustomGridAsList(centre.get(), zerididBlastRadius)) {
        Collectible* collectible = tile->GetCollectible();
        if (!collectible) continue;
        collectible->Spawn(CollectibleType::Zeridid, 0.0f);
        if (EnvironmentEffects* env = EnvironmentEffects::instance()) env->ShowTileChangeFX(tile);
    }
}

}  // namespace game

using namespace game;

VQZ_COMPONENT(GeneratorStateControl, game::DestructibleBarrierStateControl) {}
VQZ_COMPONENT(DestructibleZerididBoxStateControl, game::DestructibleBarrierStateControl) {}
VQZ_COMPONENT(PowerCoreWeakSpotStateControl, game::DestructibleBarrierStateControl) {}
// Only kinds with a field of their own list one here; the others have empty bodies because they
// add none to the base's list.
VQZ_COMPONENT(DestructibleLifeSupportControl, game::DestructibleBarrierStateControl) {
    VQZ_FIELDS(r, healPlayersOnDestruction);
}
VQZ_COMPONENT(ExplosiveBarrelStateControl, game::DestructibleBarrierStateControl) {
    VQZ_FIELDS(r, zerididBlastRadius);
}
