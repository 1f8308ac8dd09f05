// PotPlantStateControl and DestructibleBeaterStateControl: the two board objects outside the destructible
// family: their set-up, idle turn, damage rule and death.
#include "enemies/PotPlantStateControl.h"

#include "board/FieldElement.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/TipsController.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "enemies/DestructibleBeaterStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "items/PickupControl.h"
#include "save/SaveControl.h"

namespace game {

namespace {
// Gives two board objects, the pot plant and the beater, their set-up, idle turn and death. Both
// deaths go the same way: the effect fires at the avatar, a pickup drop is requested for the tile,
// and the base kill runs with the special death type removed. The plant also swallows damage while
// invincible, and the beater can leave a heart behind. The effect is activated where it already
// stands if there is no avatar.
void FireAt(TriggerStandard* fx, CharacterView* avatar) {
    if (!fx) return;
    if (avatar) fx->transform().SetPosition(avatar->transform().position());
    fx->Activate();
}

// Does nothing without a pickup control or a tile, so callers may pass a null tile.
void RollKillDrop(FieldElement* tile) {
    if (PickupControl* pickups = PickupControl::instance(); pickups && tile)
        pickups->SpawnPickupsEnemyKilled(tile);
}
}  // namespace

void PotPlantStateControl::Init(FieldElement* spawnFieldElement) {
    SaveControl* save = SaveControl::instance();
    // The bonus goes in before the base Init so that the set-up works with the raised maximum: on
    // Easy, 10 becomes 15. Without a save control the maximum stays as it was.
    if (save && save->GetDifficulty() == SaveControl::Difficulty::Easy) maxHealth += kEasyExtraHealth;
    CharacterStateControl::Init(spawnFieldElement);
}

// The idle turn is a static helper of the barrier class that takes the character as an argument,
// so the plant can share it without deriving from that class.
engine::Routine PotPlantStateControl::EvaluateTurnPhaseCoroutine() {
    co_await DestructibleBarrierStateControl::IdleTurn(*this);
}

engine::Routine PotPlantStateControl::ReceiveDamage(engine::Component* damageSource,
                                                    engine::Vec3 positionOfEnemy, int damage,
                                                    DamageOptions options) {
    // A vulnerable plant takes the ordinary damage path and the caller waits for it to finish; the
    // invincible path below starts a reaction and returns without waiting.
    if (!invincible) {
        co_await CharacterStateControl::ReceiveDamage(damageSource, positionOfEnemy, damage,
                                                      std::move(options));
        co_return;
    }
    // Only the reaction: the plant flinches towards the blow and loses nothing.
    if (CharacterView* avatar = characterModelRef.get()) {
        // The position of the damage source is preferred; the one passed in serves when there is
        // no source.
        const engine::Vec3 from = damageSource ? damageSource->transform().position() : positionOfEnemy;
        avatar->StartRoutine(avatar->Damaged(from, false), "Damaged");
    }
}

void PotPlantStateControl::KillCharacter(const KillOptions& options) {
    // The effect and the drop come before the base kill because they read the avatar and the tile.
    FireAt(killedFX.get(), characterModelRef.get());
    RollKillDrop(characterFieldElement.get());
    // The caller's options are constant, so a copy is changed: whatever special death was asked
    // for, the plant dies the plain way.
    KillOptions death = options;
    death.specialDeathType = SpecialDeathType::None;
    CharacterStateControl::KillCharacter(death);
}

void DestructibleBeaterStateControl::Init(FieldElement* spawnFieldElement) {
    CharacterStateControl::Init(spawnFieldElement);
    if (TipsController* tips = TipsController::instance()) tips->TriggerBespokeTip(kTipName);
}

engine::Routine DestructibleBeaterStateControl::EvaluateTurnPhaseCoroutine() {
    co_await DestructibleBarrierStateControl::IdleTurn(*this);
}

void DestructibleBeaterStateControl::KillCharacter(const KillOptions& options) {
    // Kept across the base kill because the heart below still needs the tile afterwards.
    engine::Ref<FieldElement> tile = characterFieldElement;
    FireAt(killedFX.get(), characterModelRef.get());
    RollKillDrop(tile.get());
    KillOptions death = options;
    death.specialDeathType = SpecialDeathType::None;
    CharacterStateControl::KillCharacter(death);
    // The heart comes on top of the drop requested above, so one destroyed beater can yield both.
    if (!spawnHeartOnDestruction || !tile) return;
    if (PickupControl* pickups = PickupControl::instance())
        pickups->SpawnPickup(PickupType::HealthHeart, tile.get());
}

}  // namespace game

using namespace game;

VQZ_COMPONENT(PotPlantStateControl, game::CharacterStateControl) {
    VQZ_FIELDS(r, killedFX, invincible, enemiesTryToAttack);
}
VQZ_COMPONENT(DestructibleBeaterStateControl, game::CharacterStateControl) {
    VQZ_FIELDS(r, killedFX, spawnHeartOnDestruction);
}
