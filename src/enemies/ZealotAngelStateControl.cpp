// ZealotAngelStateControl and ZealotFistStateControl: the angel's attack, blood pact and purify; the fist's
// knock-back.
#include "enemies/ZealotAngelStateControl.h"

#include <algorithm>

#include "board/EnvironmentEffects.h"
#include "board/FieldElement.h"
#include "board/FieldElementPickup.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterView.h"
#include "characters/CharacterVision.h"
#include "characters/PlayerStateControl.h"
#include "combat/Weapon.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "enemies/EnemyKindSupport.h"
#include "enemies/EnemyKindViews.h"
#include "enemies/TurretStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "items/Collectible.h"
#include "items/CollectibleControl.h"
#include "powers/SpecialKnockbackPunch.h"

namespace game {

using namespace enemy_kinds;

// Runs the turns of two enemies as coroutines that pause for animations. The angel's turn is
// evaluated in passes: the first strikes, heals allies or plans a walk and then sets
// `evaluatedMovement`; later ones walk on, or end the turn when no path is found. The fist works
// through an event: its attack subscribes to the target's damage event, and the handler starts a
// knock-back or a power drain once the fist's own weapon has hurt that target. Characters and
// tiles can vanish during a pause, so they are held as Refs and tested again after it.
int ZealotAngelStateControl::BloodPactHeal(int health, int maxHealth) {
    // The smaller of the 35 % share and the missing health, so the maximum is never passed: at 70
    // of 100 the share is 35 but only 30 is missing, so 30 is healed; at 40 of 100 the full 35 is.
    // The outer max turns the negative gap of a character above its maximum into 0.
    return std::max(0, std::min(RoundShare(0.35, maxHealth), maxHealth - health));
}

// The price follows the angel's maximum, not its present health or the number of allies healed:
// with a maximum of 100 each pact costs 20.
int ZealotAngelStateControl::BloodPactCost(int maxHealth) {
    return RoundShare(0.2, maxHealth);
}

// Allies at full health are left out, so an empty result means a pact would heal nobody and the
// turn plans a walk instead.
std::vector<CharacterStateControl*> ZealotAngelStateControl::CheckForSpecialTarget() {
    std::vector<CharacterStateControl*> wounded;
    for (CharacterStateControl* c : TurnList())
        if (c != this && c->IsAlive() && !IsHostile(c) && c->currHealth < c->currMaxHealth())
            wounded.push_back(c);
    return wounded;
}

engine::Routine ZealotAngelStateControl::EvaluateTurnPhaseCoroutine() {
    engine::Ref<ZealotAngelStateControl> self(this);
    state = State::EvaluateTurn;
    co_await engine::NextFrame{};
    if (!self) co_return;
    // Each pass begins with this check, so code that sets the remaining actions to 0 ends the turn
    // on the next pass without touching `turnEnded`.
    if (endTurnRequested || !IsAlive() || LevelIsOver() || numActionsRemainThisTurn <= 0) {
        turnEnded = true;
        co_return;
    }
    // Health or a maximum of 0 or less counts as 0, which also avoids a division by zero. The
    // strike below needs strictly more than a fifth: 21 of 100 may attack, 20 of 100 may not.
    const float healthFraction =
        currHealth <= 0 || currMaxHealth() <= 0 ? 0.0f : static_cast<float>(currHealth) / currMaxHealth();
    engine::Ref<CharacterStateControl> target =
        characterVision ? characterVision->ClosestHostileInRange() : nullptr;
    // Reached once the first pass has acted. The path is built afresh, and a non-empty one returns
    // with `turnEnded` unset so that the turn goes on with the walk.
    if (evaluatedMovement) {
        movementPath.clear();
        if (MayMove(this)) CreateMovementPath();
        if (!movementPath.empty()) {
            co_await engine::WaitSeconds{0.1f};
            co_return;
        }
        // An angel barred from moving stops here without purifying; one that may move but finds no
        // path goes on to the purify.
        if (!MayMove(this)) {
            turnEnded = true;
            co_return;
        }
        if (CharacterView* model = characterModelRef.get()) {
            model->SetRotationSpeedMax();
            // Each turn of the model is awaited before the next begins, so with several living
            // hostiles it ends up facing the last one in the list.
            for (CharacterStateControl* c : TurnList())
                if (c != this && c->IsAlive() && IsHostile(c)) {
                    co_await model->FacePosition(ModelPosition(c));
                    if (!self) co_return;
                }
        }
        if (currHealth < currMaxHealth()) {
            co_await ShowPurify();
            if (!self) co_return;
        }
        turnEnded = true;
        co_return;
    }
    if (healthFraction > 0.2f && target && MayAttack(this)) {
        co_await AttackActionCoroutine(target->characterFieldElement, target->characterModelRef);
        if (!self) co_return;
        // The target may be gone after the awaited attack; casting its null pointer gives null and
        // the drain is skipped. The drain is started, not awaited, so the path below is planned at
        // once.
        if (auto* player = dynamic_cast<PlayerStateControl*>(target.get()))
            StartRoutine(
                DrainTargetPowerCharge(engine::Ref<PlayerStateControl>(player), SpecialType::Health));
        CreateMovementPath();
    } else {
        // Allies are looked up only when no hostile is in range. An angel too weak to strike with
        // a hostile near therefore plans a move instead of a pact.
        std::vector<CharacterStateControl*> wounded =
            target ? std::vector<CharacterStateControl*>{} : CheckForSpecialTarget();
        if (target || wounded.empty()) {
            CreateMovementPath();
        } else {
            // Refs replace the raw pointers because the pact waits several seconds before healing,
            // and an ally may be gone by then.
            std::vector<engine::Ref<CharacterStateControl>> list(wounded.begin(), wounded.end());
            co_await SpecialBloodPact(list);
            if (!self) co_return;
        }
    }
    evaluatedMovement = true;
}

// Takes about four seconds in all, with the heal of 5 after the third. The caller awaits it before
// ending the turn, so the animation and the health display play out within the angel's own turn.
engine::Routine ZealotAngelStateControl::ShowPurify() {
    engine::Ref<ZealotAngelStateControl> self(this);
    if (!MayUsePower(this)) co_return;
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    ShowBanner(engine::Localization::Get("Combat/Purify"));
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    if (CharacterView* model = characterModelRef.get()) model->ShowSpecialPowerFX(true, false);
    CrossFadeAvatar(this, "SpecialPurify", 0.1f);
    if (EnvironmentEffects* environment = EnvironmentEffects::instance())
        if (TriggerStandard* flash = environment->GetHealthFlashFX()) {
            flash->transform().SetPosition(ModelPosition(this));
            flash->Activate();
        }
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    ModifyHealth(5, true);
    ShowHealthUIInfo(5, "");
    co_await engine::WaitSeconds{1.0f};
}

// Heals the allies after 3.4 seconds of build-up and charges the angel 2.4 seconds later. The
// price is charged once, however many allies are in the list.
engine::Routine ZealotAngelStateControl::SpecialBloodPact(
    std::vector<engine::Ref<CharacterStateControl>> targets) {
    engine::Ref<ZealotAngelStateControl> self(this);
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    ShowBanner(engine::Localization::Get("Combat/BloodPact"));
    co_await engine::WaitSeconds{1.0f};
    if (!self) co_return;
    if (CharacterView* model = characterModelRef.get()) {
        model->ShowSpecialPowerFX(true, false);
    }
    co_await engine::WaitSeconds{1.4f};
    if (!self) co_return;
    if (bloodFXSource) {
        bloodFXSource->transform().SetPosition(ModelPosition(this) + engine::Vec3{0, 1, 0});
        bloodFXSource->Activate();
    }
    for (const auto& ally : targets) {
        // The list was made before the build-up, so allies that died or vanished since then are
        // passed over.
        if (!ally || !ally->IsAlive()) continue;
        if (bloodFXTarget) {
            bloodFXTarget->transform().SetPosition(ModelPosition(ally.get()) + engine::Vec3{0, 1, 0});
            bloodFXTarget->Activate();
        }
        // Worked out from the ally's health now, not from when the list was made, so damage or
        // healing during the build-up is taken into account.
        const int heal = BloodPactHeal(ally->currHealth, ally->currMaxHealth());
        ally->SetHealth(ally->currHealth + heal);
        ally->ShowHealthUIInfo(heal, "");
        numActionsRemainThisTurn = 0;
    }
    co_await engine::WaitSeconds{2.4f};
    if (!self) co_return;
    DamageOptions options;
    // The angel is its own damage source, so there is nobody to turn to. Armour is bypassed so
    // that it cannot reduce the price.
    options.rotateTowardsDamageDealer = false;
    options.useArmour = false;
    options.showDamageAnimations = false;
    StartRoutine(ReceiveDamage(this, ModelPosition(this), BloodPactCost(currMaxHealth()), options));
}

// ---------------------------------------------------------------------------------------------------

engine::Routine ZealotFistStateControl::AttackActionCoroutine(
    engine::Ref<FieldElement> attackThisElement, engine::Ref<CharacterView> attackThisCharacter) {
    // A null target also clears `specialAttackTarget`, so a late event from an earlier
    // subscription finds no match and moves nobody.
    CharacterStateControl* target = attackThisCharacter ? attackThisCharacter->CharacterLogic() : nullptr;
    specialAttackTarget = target;
    if (target) {
        // A former attack that dealt no damage leaves its subscription behind. Removing it first
        // keeps one blow from being handled twice when the same target is attacked again.
        if (listenedTo && damageHandler) listenedTo->receiveDamageEvents.Remove(damageHandler);
        listenedTo = target;
        damageHandler =
            target->receiveDamageEvents.Add(this, &ZealotFistStateControl::CharacterReceivedDamage);
    }
    // The subscription must exist before the base attack runs, since the damage event may be
    // raised while that attack is still being awaited.
    co_await EnemyStateControl::AttackActionCoroutine(attackThisElement, attackThisCharacter);
}

// Handles one damage event per attack: it unsubscribes first, whoever dealt the damage, and reacts
// only when the source is the fist's own weapon and the damage is above 0.
void ZealotFistStateControl::CharacterReceivedDamage(CharacterStateControl* characterDamaged,
                                                     engine::Component* damageSource, int damage) {
    if (characterDamaged && damageHandler) characterDamaged->receiveDamageEvents.Remove(damageHandler);
    damageHandler = 0;
    listenedTo = nullptr;
    const bool ownBlow = damageSource && weapon && damageSource == weapon.get();
    if (damage > 0 && characterDamaged && characterDamaged == specialAttackTarget.get() && ownBlow) {
        if (usePowerDrainBehaviour) {
            auto* player = dynamic_cast<PlayerStateControl*>(characterDamaged);
            if (nextAtttackIsPowerDrain && player)
                StartRoutine(
                    DrainTargetPowerCharge(engine::Ref<PlayerStateControl>(player), SpecialType::Melee));
            else
                StartRoutine(KnockBackAction(characterDamaged));
            // The flag flips after each counted hit, whichever action ran. Starting from false,
            // hits on a player give knock-back, drain, knock-back; a target that is not a player
            // is knocked back on the drain turns too.
            nextAtttackIsPowerDrain = !nextAtttackIsPowerDrain;
        } else {
            StartRoutine(KnockBackAction(characterDamaged));
        }
    }
    specialAttackTarget = nullptr;
}

// Slides the target's model tile by tile and changes the board only afterwards. For a line of own
// tile, B and C with collectibles and D without, the target crosses B and C, bumps halfway into D,
// falls back and lands on C.
engine::Routine ZealotFistStateControl::KnockBackAction(engine::Ref<CharacterStateControl> target) {
    engine::Ref<ZealotFistStateControl> self(this);
    if (!target || SpecialKnockbackPunch::IsImmovable(target.get()) || !characterFieldElement ||
        !target->characterFieldElement)
        co_return;
    std::vector<FieldElement*> rawLine =
        SpecialKnockbackPunch::SlideLine(*characterFieldElement, *target->characterFieldElement);
    // The line starts at the target's own tile.
    std::vector<engine::Ref<FieldElement>> line;
    line.emplace_back(target->characterFieldElement);
    for (FieldElement* tile : rawLine) line.emplace_back(tile);
    // Only the target's own tile is in the line, so there is nowhere to slide and no knock-back is
    // counted.
    if (line.size() <= 1) co_return;
    ++knockBackCount;
    if (knockedBackTrailFX) {
        knockedBackTrailFX->transform().SetPosition(ModelPosition(target.get()));
        knockedBackTrailFX->Activate();
    }
    engine::Ref<FieldElement> finalTile = line.front();
    // Only the tiles the target actually crosses give up their pickups.
    std::vector<engine::Ref<FieldElement>> crossed;
    // A coroutine lambda reads its captures from the closure object, so `slide` has to outlive
    // each call; awaiting every call in this frame ensures that. Each slide lasts 0.06 seconds
    // whatever its length: a frame of 0.015 seconds advances `t` by 0.25.
    auto slide = [self, target, this](engine::Vec3 to) -> engine::Routine {
        CharacterView* model = target ? target->characterModelRef.get() : nullptr;
        if (!model) co_return;
        const engine::Vec3 origin = model->transform().position();
        float t = 0.0f;
        while (t < 1.0f) {
            co_await engine::NextFrame{};
            model = target ? target->characterModelRef.get() : nullptr;
            if (!self || !model) co_return;
            t = std::min(1.0f, t + static_cast<float>(engine::Time::deltaTime()) / kKnockBackSecondsPerTile);
            model->transform().SetPosition(origin + (to - origin) * t);
            if (knockedBackTrailFX)
                knockedBackTrailFX->transform().SetPosition(model->transform().position());
        }
    };
    for (size_t i = 1; i < line.size(); ++i) {
        FieldElement* tile = line[i].get();
        if (!tile || !target) break;
        if (tile->GetCollectible()) {
            finalTile = line[i];
            crossed.push_back(line[i]);
            co_await slide(TilePosition(tile));
            if (!self || !target) co_return;
            continue;
        }
        // The first tile without a collectible stops the slide. The model's present position is
        // kept so that it can return there after the bump.
        const engine::Vec3 here = ModelPosition(target.get());
        co_await slide(here + (TilePosition(tile) - here) * 0.5f);
        if (!self || !target) co_return;
        co_await engine::WaitSeconds{0.05f};
        if (!self || !target) co_return;
        if (CharacterStateControl* blocker = tile->GetCharacterStateControl();
            blocker && blocker != target.get()) {
            DamageOptions options;
            options.useArmour = true;
            // The damage routine runs on the blocker, so it does not depend on the fist staying
            // alive.
            blocker->StartRoutine(blocker->ReceiveDamage(
                target->characterModelRef.get(), ModelPosition(target.get()), specialSplashDamage, options));
            if (collisionFX) {
                if (CharacterView* model = blocker->characterModelRef.get())
                    collisionFX->transform().SetPosition(model->preferredAttackTransform().position());
                collisionFX->Activate();
            }
        }
        co_await slide(here);
        if (!self || !target) co_return;
        break;
    }
    if (knockedBackTrailFX) knockedBackTrailFX->Deactivate();
    // The tile the target lands on gives up its pickups as it is placed there.
    const bool lands =
        target && target->IsAlive() && finalTile && finalTile.get() != target->characterFieldElement.get();
    for (const auto& tile : crossed) {
        if (!tile || !target || (lands && tile == finalTile)) continue;
        // A copy is walked, so a change to the tile's own list while a pickup is taken cannot
        // upset the loop.
        std::vector<engine::Ref<FieldElementPickup>> pickups = tile->pickups;
        for (const auto& pickup : pickups)
            if (pickup) pickup->PickedUp(target.get());
    }
    if (lands && target) {
        // The old tile is emptied and the collectible taken off the new one before the target is
        // placed, so that no tile holds two objects.
        if (FieldElement* old = target->characterFieldElement.get()) old->RemoveObject();
        if (Collectible* taken = finalTile->GetCollectible()) {
            finalTile->RemoveObject();
            taken->PickedUp();
        }
        target->SetCharacterFieldElement(finalTile.get());
        if (CharacterView* model = target->characterModelRef.get())
            co_await finalTile->PlaceObject(engine::Ref<FieldElementObject>(model), true, false);
        if (!self) co_return;
    }
    // Runs last, once the target stands on its final tile, so the refill sees the board as the
    // slide left it.
    if (CollectibleControl* collectibles = CollectibleControl::instance())
        collectibles->RespawnCollectibles(nullptr);
}

VQZ_COMPONENT(ZealotAngelStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, bloodFXSource, bloodFXTarget);
}

VQZ_COMPONENT(ZealotFistStateControl, game::EnemyStateControl) {
    VQZ_FIELDS(r, specialSplashDamage, knockedBackTrailFX, collisionFX, usePowerDrainBehaviour);
}

}  // namespace game
