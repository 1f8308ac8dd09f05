// WeaponMeleeKinds: what each enemy blow adds to the plain strike.
#include "combat/WeaponMeleeKinds.h"

#include <cmath>
#include <memory>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "combat/WeaponRender.h"
#include "combat/WeaponRenderKinds.h"
#include "enemies/EnemyZombieSlicerStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "items/Collectible.h"
#include "items/CollectibleControl.h"

namespace game {

namespace {

// Moves a trigger to the character's preferred attack anchor and activates it.
void PlayOn(TriggerStandard* trigger, CharacterStateControl* c) {
    // A missing effect, character or model makes this do nothing, so callers can pass their Refs'
    // pointers untested.
    if (!trigger || !c || !c->characterModelRef) return;
    trigger->transform().SetPosition(c->characterModelRef->preferredAttackTransform().position());
    trigger->Activate();
}

// Wraps a single effect in the list form that StrikeTarget takes. The data stays null for effects
// that need no settings of their own here, such as the stuns.
std::vector<PersistentEffectSetupData> One(PersistentEffectType type, int duration,
                                           std::shared_ptr<PersistentTargetedEffectData> data = nullptr) {
    return {PersistentEffectSetupData(type, duration, std::move(data), true, 0.0f)};
}

}  // namespace

// ---- Brutal jackal ----

void WeaponMeleeJackalBrutal::CharacterAttackInit(CharacterStateControl* targetCharacter, int damage,
                                                  const std::string& damageUIPrefix) {
    // The plain strike starts its own damage routine first; the knock-back then runs beside it as
    // a second routine with its own delay.
    WeaponMelee::CharacterAttackInit(targetCharacter, damage, damageUIPrefix);
    // Psychic wards take the damage but are not thrown.
    if (targetCharacter && targetCharacter->characterType != CharacterType::PsychicWard)
        StartRoutine(KnockBackRoutine(engine::Ref<CharacterStateControl>(targetCharacter)),
                     "KnockBackRoutine");
}

engine::Routine WeaponMeleeJackalBrutal::Slide(engine::Ref<CharacterStateControl> target, engine::Vec3 from,
                                               engine::Vec3 to) {
    // Here t is the share of the way covered and not seconds, so a slide lasts 1 / 16.67, about
    // 0.06 seconds, whatever its length. At 60 frames a second t grows by about 0.28 a frame and
    // the slide takes four frames.
    for (float t = 0.0f; t < 1.0f;) {
        t += static_cast<float>(engine::Time::deltaTime()) * slideSpeed;
        // Tested on each pass, since the target or its model may go away between frames. The
        // caller has to test again after the slide for the same reason.
        if (!target || !target->characterModelRef) co_return;
        engine::Vec3 at = engine::Vec3::Lerp(from, to, t);
        target->characterModelRef->transform().SetPosition(at);
        if (knockedBackTrailFX) knockedBackTrailFX->transform().SetPosition(at);
        co_await engine::NextFrame{};
    }
}

// Moves only the model while the throw plays, remembers the last tile reached in finalTile, and
// changes the board once at the end.
engine::Routine WeaponMeleeJackalBrutal::KnockBackRoutine(engine::Ref<CharacterStateControl> target) {
    co_await engine::WaitSeconds{knockBackWait};
    CharacterStateControl* wielder = characterControl.get();
    if (!target || !target->characterModelRef || !wielder || !wielder->characterModelRef ||
        !wielder->characterFieldElement || !target->characterFieldElement)
        co_return;
    // Read after the wait, so the direction follows where the two stand at that moment. Each axis
    // counts as a step from 0.5 upwards: an offset of (2, 1) normalizes to about (0.89, 0.45) and
    // gives (1, 0), while an even diagonal of 0.71 each gives (1, 1).
    engine::Vec3 d = (target->characterModelRef->transform().position() -
                      wielder->characterModelRef->transform().position())
                         .normalized();
    const int colStep = static_cast<int>(std::round(d.x));
    const int rowStep = static_cast<int>(std::round(d.z));
    if (colStep == 0 && rowStep == 0) co_return;
    std::vector<engine::Ref<FieldElement>> line;
    for (FieldElement* tile :
         GameField::GetFieldElementLine(rowStep, colStep, wielder->characterFieldElement->FieldElementRow(),
                                        wielder->characterFieldElement->FieldElementCol()))
        line.emplace_back(tile);
    // The loop below starts at entry 1, so a line of fewer than two tiles leaves nowhere to be
    // thrown.
    if (line.size() < 2) co_return;
    if (knockedBackTrailFX) {
        knockedBackTrailFX->transform().SetPosition(target->characterModelRef->transform().position());
        knockedBackTrailFX->Activate();
    }
    // Starts as the tile the target already stands on. If it is still that one after the loop, the
    // board is left alone.
    engine::Ref<FieldElement> finalTile = target->characterFieldElement;
    // Only a tile with a collectible lets the throw go on; the first other tile ends it. With
    // collectibles on entries 1 and 2 and a character on entry 3, the model slides to 1, to 2,
    // halfway to 3 and back to 2, and finalTile is entry 2.
    for (size_t i = 1; i < line.size(); ++i) {
        engine::Ref<FieldElement> tile = line[i];
        if (!tile || !target || !target->characterModelRef) break;
        const engine::Vec3 here = target->characterModelRef->transform().position();
        const engine::Vec3 anchor =
            tile->GetLocator() ? tile->GetLocator()->position() : tile->transform().position();
        if (tile->GetCollectible()) {
            // Recorded before the slide, so the landing tile is known even if the slide ends
            // early.
            finalTile = tile;
            co_await Slide(target, here, anchor);
            continue;
        }
        // The model goes only half the way towards a tile it cannot enter, pauses briefly, and
        // returns to where this step began.
        const engine::Vec3 halfway = engine::Vec3::Lerp(here, anchor, 0.5f);
        co_await Slide(target, here, halfway);
        co_await engine::WaitSeconds{0.05f};
        // The slide and the pause both gave up control, so the target must be tested before its
        // model is used as the source of the bump.
        if (!target || !target->characterModelRef) break;
        // The bump hurts only the character that was run into. If the tile holds none, the model
        // still bounces back but nobody takes damage.
        if (CharacterStateControl* struck = tile ? tile->GetCharacterStateControl() : nullptr) {
            DamageOptions bump;
            bump.useArmour = true;
            // The thrown character's model is given as the source, with its position, so the blow
            // comes from where the bump happens and not from the jackal.
            StartRoutine(struck->ReceiveDamage(target->characterModelRef.get(),
                                               target->characterModelRef->transform().position(),
                                               specialSplashDamage, std::move(bump)),
                         "ReceiveDamage");
            PlayOn(collisionFX.get(), struck);
        }
        co_await Slide(target, halfway, here);
        break;
    }
    if (knockedBackTrailFX) knockedBackTrailFX->Deactivate();
    // A target that died during the throw, or one that was never moved off its tile, is not placed
    // anew.
    if (target && target->IsAlive() && finalTile && finalTile != target->characterFieldElement &&
        target->characterModelRef) {
        // The order matters: the old tile lets go of the character first, and the collectible is
        // fetched before RemoveObject empties the new tile, so that it can still be picked up
        // afterwards.
        if (target->characterFieldElement) target->characterFieldElement->RemoveObject();
        if (Collectible* taken = finalTile->GetCollectible()) {
            finalTile->RemoveObject();
            taken->PickedUp();
        }
        co_await finalTile->PlaceObject(engine::Ref<FieldElementObject>(target->characterModelRef.get()),
                                        true, false);
        // The character's own tile is set only after the placement has finished, so both are
        // tested once more.
        if (target && finalTile) target->SetCharacterFieldElement(finalTile.get());
    }
    // Also runs after a throw that ended in a bump without moving; the early returns above skip
    // it.
    if (CollectibleControl* collectibles = CollectibleControl::instance())
        collectibles->RespawnCollectibles(nullptr);
}

// ---- Collector ----

void WeaponJackalCollector::Init(CharacterStateControl* owner) {
    WeaponMelee::Init(owner);
    // Zero means charged, so a freshly set up weapon stuns with its first blow.
    shockRoundsCounter = 0;
}

void WeaponJackalCollector::CharacterSpawnComplete() {
    // Shows the charge on spawning only if it is still there.
    if (shockRoundsCounter == 0 && weaponRender) weaponRender->PowerDisplayOn();
}

engine::Routine WeaponJackalCollector::ApplyWeaponDamage(engine::Ref<CharacterStateControl> targetCharacter,
                                                         int damage, std::string damageUIPrefix) {
    co_await engine::WaitSeconds{weaponImpactDelay};
    std::vector<PersistentEffectSetupData> extra;
    // With roundsBeforeShockRecharge at 3, the first blow stuns and sets the counter to 3. The
    // next three bring it to 2, 1 and 0, the last of them lighting the display again, and the
    // fifth blow stuns.
    if (shockRoundsCounter <= 0) {
        // A blow without damage brings no stun and no banner, but it still spends the charge and
        // starts the count.
        if (damage > 0) {
            extra = One(PersistentEffectType::Stun, 1);
            if (stunTrigger) stunTrigger->Activate();
            if (characterControl)
                characterControl->ShowBanner(engine::Localization::Get("Combat/ElectroKnux"));
        }
        shockRoundsCounter = roundsBeforeShockRecharge;
        if (weaponRender) weaponRender->PowerDisplayOff();
    } else if (--shockRoundsCounter == 0 && weaponRender) {
        weaponRender->PowerDisplayOn();
    }
    StrikeTarget(targetCharacter.get(), damage, std::move(damageUIPrefix), std::move(extra));
    co_await engine::NextFrame{};
}

// ---- Poisoners ----

engine::Routine WeaponMeleeJackalElite::ApplyWeaponDamage(engine::Ref<CharacterStateControl> targetCharacter,
                                                          int damage, std::string damageUIPrefix) {
    co_await engine::WaitSeconds{weaponImpactDelay};
    std::vector<PersistentEffectSetupData> extra;
    // Read after the impact delay, so a Decontaminate during the swing already keeps this blow
    // from poisoning. The poison carries its damage per PoisonEffectData.
    if (poisonEnabled)
        extra = One(PersistentEffectType::Poison, poisonDuration,
                    std::make_shared<PoisonEffectData>(poisonDamage));
    StrikeTarget(targetCharacter.get(), damage, std::move(damageUIPrefix), std::move(extra));
}

void WeaponMeleeJackalElite::Decontaminate() {
    poisonEnabled = false;
    // Only a basic sword render has a poison look to switch off; with another render just the flag
    // changes.
    if (auto* sword = dynamic_cast<WeaponRenderBasicSword*>(weaponRender.get())) sword->PoisonFX(false);
}

engine::Routine WeaponMeleeZozeziTox::ApplyWeaponDamage(engine::Ref<CharacterStateControl> targetCharacter,
                                                        int damage, std::string damageUIPrefix) {
    co_await engine::WaitSeconds{weaponImpactDelay};
    std::vector<PersistentEffectSetupData> extra;
    // Passes no effect data, unlike the jackal's poison, so only the duration is set here.
    if (poisonEnabled) extra = One(PersistentEffectType::Poison, poisonDuration);
    StrikeTarget(targetCharacter.get(), damage, std::move(damageUIPrefix), std::move(extra));
}

engine::Routine WeaponMeleeGobblerTox::ApplyWeaponDamage(engine::Ref<CharacterStateControl> targetCharacter,
                                                         int damage, std::string damageUIPrefix) {
    co_await engine::WaitSeconds{weaponImpactDelay};
    // Replaces the damage whatever it was, even 0, but the poison below is added all the same.
    if (targetCharacter && targetCharacter->characterRace == CharacterRace::OUTSIDER) damage = 1;
    StrikeTarget(targetCharacter.get(), damage, std::move(damageUIPrefix),
                 One(PersistentEffectType::Poison, poisonDuration));
}

// ---- Justice servitor ----

engine::Routine WeaponMeleeJusticeServitor::ApplyWeaponDamage(
    engine::Ref<CharacterStateControl> targetCharacter, int damage, std::string damageUIPrefix) {
    co_await engine::WaitSeconds{weaponImpactDelay};
    std::vector<PersistentEffectSetupData> extra;
    // A chance of 25 stuns on the draws 1 to 25. At 0 no draw is low enough, and from 99 upwards
    // each one is.
    if (static_cast<float>(engine::Random::Range(1, 100)) <= chanceToStun) {
        extra = One(PersistentEffectType::Stun, stunDuration);
        PlayOn(stunTrigger.get(), targetCharacter.get());
        if (characterControl) characterControl->ShowBanner(engine::Localization::Get("Combat/NerveStrike"));
    }
    StrikeTarget(targetCharacter.get(), damage, std::move(damageUIPrefix), std::move(extra));
    // The weapon may be gone by the next frame, so self has to be tested before the member
    // weaponRender is touched.
    engine::Ref<WeaponMeleeJusticeServitor> self(this);
    co_await engine::NextFrame{};
    if (self && weaponRender) weaponRender->PowerDisplayOff();
}

// ---- Zombie slicer ----

engine::Routine WeaponZombieSlicer::ApplyWeaponDamage(engine::Ref<CharacterStateControl> targetCharacter,
                                                      int damage, std::string damageUIPrefix) {
    // Rage is read once, before the wait, so a change of state during the swing cannot mix the
    // raged delay with a plain blow or the reverse. A wielder of another type counts as not raged.
    auto* slicer = dynamic_cast<EnemyZombieSlicerStateControl*>(characterControl.get());
    const bool raged = slicer && slicer->slicerState == SlicerState::ACTIVE;
    co_await engine::WaitSeconds{raged ? weaponImpactDelayIfRage : weaponImpactDelay};
    std::vector<PersistentEffectSetupData> extra;
    if (raged) {
        PlayOn(ragedSmallFX.get(), targetCharacter.get());
        extra = One(PersistentEffectType::Bleed, 2);
    }
    StrikeTarget(targetCharacter.get(), damage, std::move(damageUIPrefix), std::move(extra));
    if (!raged) co_return;
    // Counted from the first impact: with the default delays the blow lands at 0.2 seconds and the
    // second impact follows at 0.5.
    co_await engine::WaitSeconds{secondImactDamageTimeIfRaged};
    if (!targetCharacter || !targetCharacter->characterModelRef) co_return;
    // Runs the model's Damaged routine in place of a second StrikeTarget, so the weapon hands over
    // its damage and the bleeding only once. It is started on the target's model and not on the
    // weapon.
    targetCharacter->characterModelRef->StartRoutine(
        targetCharacter->characterModelRef->Damaged(WielderPosition(), true), "Damaged");
    PlayOn(ragedBigFX.get(), targetCharacter.get());
}

VQZ_COMPONENT(WeaponGhostHammer, game::WeaponMelee) {}
VQZ_COMPONENT(WeaponMeleeBlade, game::WeaponMelee) {}
VQZ_COMPONENT(WeaponMeleeMonk, game::WeaponMelee) {}
VQZ_COMPONENT(WeaponMeleeWithRange, game::WeaponMelee) {}
// The wait and the slide speed are compile-time constants, so they are not among the fields
// listed.
VQZ_COMPONENT(WeaponMeleeJackalBrutal, game::WeaponMelee) {
    VQZ_FIELDS(r, knockedBackTrailFX, collisionFX, specialSplashDamage);
}
// The counter shockRoundsCounter is left out because it is running state, which Init sets.
VQZ_COMPONENT(WeaponJackalCollector, game::WeaponMelee) {
    VQZ_FIELDS(r, roundsBeforeShockRecharge, stunTrigger);
}
VQZ_COMPONENT(WeaponMeleeJackalElite, game::WeaponMelee) {
    VQZ_FIELDS(r, poisonDuration, poisonEnabled);
}
VQZ_COMPONENT(WeaponMeleeZozeziTox, game::WeaponMelee) {
    VQZ_FIELDS(r, poisonDuration, poisonEnabled);
}
VQZ_COMPONENT(WeaponMeleeGobblerTox, game::WeaponMelee) {
    VQZ_FIELDS(r, poisonDuration);
}
VQZ_COMPONENT(WeaponMeleeJusticeServitor, game::WeaponMelee) {
    VQZ_FIELDS(r, chanceToStun, stunDuration, stunTrigger);
}
VQZ_COMPONENT(WeaponZombieSlicer, game::WeaponMelee) {
    VQZ_FIELDS(r, weaponImpactDelayIfRage, secondImactDamageTimeIfRaged, ragedSmallFX, ragedBigFX);
}

}  // namespace game
