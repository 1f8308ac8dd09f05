// DestructibleBarrierStateControl: set-up, the idle turn and the destruction of a board object.
#include "enemies/DestructibleBarrierStateControl.h"

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/PersistentStateControl.h"
#include "characters/PlayerStateControl.h"
#include "combat/Projectile.h"
#include "combat/Weapon.h"
#include "combat/WeaponMelee.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "items/PickupControl.h"
#include "save/SaveControl.h"

namespace game {

// Clears the blast flag, so an object initialised again can blast again. The difficulty is read
// once here, so a later change does not reach this object; without a save control it counts as not
// Easy.
void DestructibleBarrierStateControl::Init(FieldElement* spawnFieldElement) {
    CharacterStateControl::Init(spawnFieldElement);
    volumeDamageCalculated = false;
    SaveControl* save = SaveControl::instance();
    gameIsEasy = save && save->GetDifficulty() == SaveControl::Difficulty::Easy;
}

// Takes the character as a parameter and touches only CharacterStateControl members, so it can
// idle any character. With no lasting effects it ends the turn without waiting.
engine::Routine DestructibleBarrierStateControl::IdleTurn(CharacterStateControl& self) {
    self.currTurnPhase = TurnPhase::EvaluateTurn;
    self.state = State::EvaluateTurn;
    // The object can be destroyed during the wait, for example by the very poison being shown, so
    // the turn is ended through this Ref and not through self.
    engine::Ref<CharacterStateControl> ref(&self);
    // Poison, burn and the like are seen to act on the object.
    if (self.persistentStateControl && self.persistentStateControl->PersistentEffectCount() > 0)
        co_await engine::WaitSeconds{kEffectsShowSeconds};
    if (ref) ref->turnEnded = true;
}

engine::Routine DestructibleBarrierStateControl::EvaluateTurnPhaseCoroutine() {
    co_await IdleTurn(*this);
}

// Without an avatar the effect still fires, at whatever place it already has.
void DestructibleBarrierStateControl::FireKilledFX() {
    TriggerStandard* fx = killedFX.get();
    if (!fx) return;
    if (characterModelRef) fx->transform().SetPosition(characterModelRef->transform().position());
    fx->Activate();
}

// Reads characterFieldElement directly, which is why KillCharacter calls it before the base death.
void DestructibleBarrierStateControl::RollKillDrop() {
    if (PickupControl* pickups = PickupControl::instance(); pickups && characterFieldElement)
        pickups->SpawnPickupsEnemyKilled(characterFieldElement.get());
}

// Returns true when this call used up the blast, even if it hit nobody, and false when it was
// already spent.
bool DestructibleBarrierStateControl::DealBlastOnce(const Blast& blast) {
    if (volumeDamageCalculated) return false;
    // Set before any damage goes out. When two barriers stand side by side and the first blast
    // destroys the second, the second's blast may come back to the first, which then does not
    // blast again.
    volumeDamageCalculated = true;
    GameField* field = GameField::instance();
    FieldElement* centre = characterFieldElement.get();
    if (!field || !centre || blast.amount <= 0) return true;
    const engine::Vec3 from =
        characterModelRef ? characterModelRef->transform().position() : centre->transform().position();
    for (FieldElement* tile : field->GetCustomGridAsList(centre, blast.halfWidth)) {
        CharacterView* view = CharacterView::On(tile);
        // The object's own avatar stands on the centre tile of the grid and must not be hit by its
        // own blast.
        if (!view || view == characterModelRef.get()) continue;
        CharacterStateControl* victim = view->CharacterLogic();
        if (!victim || !victim->gameObject()->activeInHierarchy()) continue;
        // An unset onlyRace spares nobody; the value is read only after the test that it is set.
        if (blast.onlyRace && victim->characterRace != *blast.onlyRace) continue;
        DamageOptions options;
        options.rotateTowardsDamageDealer = blast.turnTowardsSource;
        options.useArmour = blast.useArmour;
        options.showDamageAnimations = blast.showDamageAnimations;
        // The routine runs on the victim, not on this object, so the damage does not depend on the
        // destroyed object staying active.
        victim->StartRoutine(victim->ReceiveDamage(this, from, blast.amount, std::move(options)),
                             "ReceiveDamage");
    }
    return true;
}

// Decides who is handed the drops directly; null means they are left on the board. An unknown
// killer fails both casts and gives null.
PlayerStateControl* DestructibleBarrierStateControl::DecideReceiver(engine::Component* killerIfKnown,
                                                                    engine::Vec3 killerPosition) const {
    // Avatar, then tile, then own transform: KillCharacter asks after the base death, when the
    // first two may already be unset.
    const engine::Vec3 here = characterModelRef       ? characterModelRef->transform().position()
                              : characterFieldElement ? characterFieldElement->transform().position()
                                                      : transform().position();
    const bool close = engine::Vec3::Distance(killerPosition, here) <= kHandOverDistance;
    if (auto* player = dynamic_cast<PlayerStateControl*>(killerIfKnown)) {
        if (gameIsEasy) return player;
        // Outside Easy a player that struck with its own melee weapon from the next tile earns the drops
        // like a close shot does.
        if (close && dynamic_cast<WeaponMelee*>(player->weapon.get())) return player;
        return nullptr;
    }
    if (auto* projectile = dynamic_cast<Projectile*>(killerIfKnown)) {
        auto* shooter = dynamic_cast<PlayerStateControl*>(projectile->sourceCharacter.get());
        // A shot counts for the player behind it when close, or from any distance on Easy. A
        // projectile fired by an enemy has no player as its source and earns nobody the drops.
        if (shooter && (close || gameIsEasy)) return shooter;
    }
    return nullptr;
}

// Effect, blast and drop roll need the object still on its tile and come before the base death;
// the heart, coins and tile effect follow it and use the tile saved at the top.
void DestructibleBarrierStateControl::KillCharacter(const KillOptions& options) {
    engine::Ref<FieldElement> tile = characterFieldElement;
    FireKilledFX();
    // If the blast was already dealt earlier, this call does nothing, so dying cannot deal the
    // damage twice.
    if (splashDamage > 0)
        DealBlastOnce(Blast{splashDamage, splashDamageRange, true, true, true, std::nullopt});
    RollKillDrop();
    // Only the copy loses its special death type; the caller's options stay unchanged and still
    // name the killer and its position for DecideReceiver.
    KillOptions death = options;
    death.specialDeathType = SpecialDeathType::None;
    CharacterStateControl::KillCharacter(death);

    PlayerStateControl* receiver = DecideReceiver(options.killerIfKnown, options.positionOfKiller);
    PickupControl* pickups = PickupControl::instance();
    if (pickups && tile) {
        if (spawnHeartOnDestruction) {
            if (receiver)
                pickups->SpawnPickupFromCrate(PickupType::HealthHeart, tile.get(), receiver);
            else
                pickups->SpawnPickup(PickupType::HealthHeart, tile.get());
        }
        if (numJusticeCoinsOnDestruction > 0) {
            // Coins need both a receiver and pickupAutoCollected to be handed over, whereas the
            // heart needs only a receiver.
            if (receiver && pickupAutoCollected)
                pickups->SpawnPickupFromCrate(PickupType::JusticeCoin, tile.get(), receiver);
            else
                pickups->SpawnPickupsAroundPosition(PickupType::JusticeCoin, tile.get(),
                                                    numJusticeCoinsOnDestruction, 2, 0.0f, true, false,
                                                    nullptr);
        }
    }
    // Both settings are required: an effect type with a duration of 0 leaves no mark on the tile.
    if (tile && addEffectorOnDestruction != PersistentEffectType::Undefined && effectorDuration > 0)
        tile->AddPersistentEffectToTile(addEffectorOnDestruction, effectorDuration);
}

// volumeDamageCalculated and gameIsEasy are not listed, as Init sets both at run time.
VQZ_COMPONENT(DestructibleBarrierStateControl, game::CharacterStateControl) {
    VQZ_FIELDS(r, killedFX, isPowerTarget, splashDamage, splashDamageRange, enemyOwned,
               spawnHeartOnDestruction, numJusticeCoinsOnDestruction, pickupAutoCollected,
               addEffectorOnDestruction, effectorDuration);
}

}  // namespace game
