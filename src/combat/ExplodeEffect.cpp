// ExplodeEffect: the shakes, the fuse at turn starts and the explosion.
#include "combat/ExplodeEffect.h"

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "engine/content/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"

namespace game {

std::string ExplodeEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/Explode");
}

std::string ExplodeEffect::GetEffectText() {
    if (GetMinDuration() == 1) return engine::Localization::Get("Effect/Text/WillExplodeIn1Round");
    return TermWithNumber("Effect/Text/WillExplodeInXRounds", GetMinDuration());
}

// Uses the application's own splash if its record is an ExplodeEffectData, otherwise the
// template's. A missing record is normal and stays silent; one of the wrong type is logged.
int ExplodeEffect::CurrentSplashDamage() const {
    if (!customDataObject) return splashDamage;
    if (auto* data = dynamic_cast<const ExplodeEffectData*>(customDataObject.get()))
        return data->splashDamage;
    engine::Log::Warning(
        "{}: an explode effect was given a record that is not an ExplodeEffectData; it "
        "splashes the template's {}",
        gameObject()->name, splashDamage);
    return splashDamage;
}

// Jolts the view by a random angle each frame, then puts it back. The effect's members are used
// only before the first wait, so the loop can finish even if the effect is destroyed meanwhile.
engine::Routine ExplodeEffect::ShakeCharacter(float shakeStrength, float shakeTime,
                                              engine::Ref<CharacterStateControl> character) {
    CharacterView* view = ViewOf(character.get());
    if (!view) co_return;
    ActivateOnModel(explodeCharacterFX.get(), character.get());
    engine::Ref<CharacterView> avatar(view);
    const engine::Vec3 rest = view->transform().localEulerAngles();
    const bool rotates = view->rotatesWhenMoving;
    float left = shakeTime;
    while (left > 0.0f && avatar) {
        left -= static_cast<float>(engine::Time::deltaTime());
        engine::Vec3 jiggle(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                            engine::Random::Range(-1.0f, 1.0f));
        // Each jolt is added to the saved rest angles, not to the current ones, so the offsets
        // never pile up. A strength of 3 stays within 3 degrees of rest on each axis.
        avatar->transform().SetLocalEulerAngles(rest + jiggle * shakeStrength);
        co_await engine::NextFrame{};
    }
    // The view may have been destroyed between frames; then there is nothing left to restore.
    if (!avatar) co_return;
    avatar->transform().SetLocalEulerAngles(rest);
    avatar->rotatesWhenMoving = rotates;
}

engine::Routine ExplodeEffect::AddedToCharacter(CharacterStateControl* character) {
    engine::Ref<ExplodeEffect> self(this);
    co_await ShakeCharacter(3.0f, 2.0f, character);
    // The sound follows the two-second shake, and only if the effect outlived it.
    if (self) PlayApplySound();
}

// Runs the fuse: each turn start lowers the duration, and the one that brings the minimum to 0
// shakes harder and explodes in the same turn. A carrier that is already dead ends the effect
// without a blast.
engine::Routine ExplodeEffect::TargetTurnBegins(CharacterStateControl* character) {
    engine::Ref<ExplodeEffect> self(this);
    engine::Ref<CharacterStateControl> carrier(character);
    if (!IsCarrierAlive(character)) {
        CleanUpAndDestroy(character);
        co_return;
    }
    // Not the standard count-down: a spent entry must not end the fuse before it blows.
    DecreaseDuration();
    if (GetMinDuration() != 0) {
        // An endless application never gets to 0: it shakes at every turn start and never blows.
        co_await ShakeCharacter(1.5f, 0.4f, carrier);
        co_return;
    }
    co_await ShakeCharacter(3.0f, 1.0f, carrier);
    // The shake spans many frames, so the effect may be gone by now, and Explode would then run on
    // a destroyed object.
    if (!self) co_return;
    co_await Explode(carrier);
}

// Hits the carrier first and waits for that damage to finish, then splashes the neighbours and
// ends the effect.
engine::Routine ExplodeEffect::Explode(engine::Ref<CharacterStateControl> character) {
    engine::Ref<ExplodeEffect> self(this);
    if (!character) co_return;
    engine::Vec3 front = CarrierPosition(character.get());
    if (CharacterView* view = ViewOf(character.get())) front = front + view->transform().forward();
    DamageOptions own;
    own.uiPrefex = GetEffectNameForDamage();
    own.ignoreDifficultyAdjustment = true;
    // Twice the current maximum, whatever health is left: a carrier with a maximum of 40 is dealt
    // 80. Its options do not ask for armour, unlike those of the splash.
    co_await character->ReceiveDamage(this, front, 2 * character->currMaxHealth(), std::move(own));
    if (!self) co_return;

    // The carrier died in its own start phase, so the killed hook left the effect for this one to end.
    const int amount = CurrentSplashDamage();
    GameField* board = GameField::instance();
    // The carrier is checked again because it may have vanished during its own damage. Without it
    // there is no centre and no splash, but the clean-up below still runs.
    FieldElement* centre = character ? character->characterFieldElement.get() : nullptr;
    // An amount below 1 turns the splash off, so a splashDamage of 0 hurts only the carrier.
    if (amount >= 1 && board && centre) {
        const engine::Vec3 origin = CarrierPosition(character.get());
        for (FieldElement* tile : board->GetCustomGridAsList(centre, 1)) {
            CharacterView* standing = CharacterView::On(tile);
            CharacterStateControl* victim = standing ? standing->characterStateControl.get() : nullptr;
            // Skips empty tiles, and the carrier itself, which has already taken its own hit.
            if (!victim || victim == character.get()) continue;
            DamageOptions splash;
            splash.useArmour = true;
            splash.ignoreDifficultyAdjustment = true;
            // Started on the victim and not awaited, so the neighbours are hit together instead of
            // one after another.
            victim->StartRoutine(victim->ReceiveDamage(this, origin, amount, std::move(splash)),
                                 "ReceiveDamage");
        }
    }
    CleanUpAndDestroy(character.get());
}

void ExplodeEffect::CleanUpAndDestroy(CharacterStateControl* character) {
    EndWithVisual(character, explodeCharacterFX, 1.0f);
}

}  // namespace game

using game::ExplodeEffect;

VQZ_COMPONENT(ExplodeEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, explodeCharacterFX, splashDamage);
}
