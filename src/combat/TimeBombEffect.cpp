// TimeBombEffect: the count on the bomb, the three triggers, and the detonation.
#include "combat/TimeBombEffect.h"

#include <string>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "engine/content/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"

namespace game {

// Runs a bomb from its landing to its blast. A turn start either shows the count and lowers it or,
// once the count is not above 0, sets the bomb off; damage to the carrier and its death set it off
// as well. These three hooks share detonationStarted through ClaimDetonation, and the one that
// claims it awaits Detonate and then cleans up. Since the routines wait in between, they hold Refs
// to the bomb and the carrier and test the bomb again after each wait.
std::string TimeBombEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/TimeBomb");
}

std::string TimeBombEffect::GetEffectText() {
    return engine::Localization::Get("Effect/Text/TimeBomb");
}

// Half the damage, rounded: 24 gives 12. An odd damage lands on a half, as 25 does with 12.5, and
// RoundToInt decides which way that goes.
int TimeBombEffect::SplashOf(int damage) {
    return engine::Mathf::RoundToInt(0.5 * damage);
}

void TimeBombEffect::ShowCount() {
    if (durationText) durationText->text = std::to_string(GetMinDuration());
}

// The flag is set before the caller's first wait, so a trigger that arrives during the warning
// already gets false. Nothing here sets it back.
bool TimeBombEffect::ClaimDetonation() {
    if (detonationStarted) return false;
    detonationStarted = true;
    return true;
}

engine::Routine TimeBombEffect::AddedToCharacter(CharacterStateControl* character) {
    ShowCount();
    ActivateOnModel(timeBombFX.get(), character);
    co_return;
}

engine::Routine TimeBombEffect::TargetTurnBegins(CharacterStateControl* character) {
    engine::Ref<PersistentTargetedEffect> self(this);
    engine::Ref<CharacterStateControl> carrier(character);
    if (IsCarrierAlive(character) && GetMinDuration() > 0) {
        // The label is written before the wait and the decrease, so it shows the count as it stood
        // when this turn began.
        ShowCount();
        if (durationFeedback) durationFeedback->Activate();
        co_await engine::WaitSeconds{1.0f};
        if (self) DecreaseDuration();
        co_return;
    }
    // An endless entry (-1) is not above 0 either: such a bomb goes off at the next turn start.
    if (!ClaimDetonation()) co_return;
    co_await Detonate(carrier);
    if (self) CleanUpAndDestroy(carrier.get());
}

engine::Routine TimeBombEffect::TargetDamaged(CharacterStateControl* character) {
    engine::Ref<PersistentTargetedEffect> self(this);
    engine::Ref<CharacterStateControl> carrier(character);
    // The bomb's own blast on its carrier, or the blow that kills, finds the detonation under way.
    if (!ClaimDetonation()) co_return;
    co_await Detonate(carrier);
    if (self) CleanUpAndDestroy(carrier.get());
}

engine::Routine TimeBombEffect::TargetKilled(CharacterStateControl* character) {
    engine::Ref<PersistentTargetedEffect> self(this);
    engine::Ref<CharacterStateControl> carrier(character);
    if (!ClaimDetonation()) co_return;
    co_await Detonate(carrier);
    if (!self) co_return;
    CleanUpAndDestroy(carrier.get());
    co_await PersistentTargetedEffect::TargetKilled(carrier.get());
}

engine::Routine TimeBombEffect::Detonate(engine::Ref<CharacterStateControl> character) {
    // The warning may outlast the bomb, so its members are not touched after the wait until this
    // Ref has been tested.
    engine::Ref<TimeBombEffect> self(this);
    if (warningFX) {
        warningFX->Play(true);
        co_await engine::WaitSeconds{warningFX->duration};
        if (!self) co_return;
    }
    if (TriggerPersistentEffectFX* explosion = explosionFX.get()) {
        // Detached from its parent, the explosion can play on after the bomb is cleaned up. It is
        // then moved to the carrier's model if there is one, and the Ref is dropped because
        // ActivateThenDestroy ends the object.
        explosion->transform().SetParent(static_cast<engine::Transform*>(nullptr), true);
        if (engine::SceneObject* model = ModelOf(character.get()))
            explosion->transform().SetPosition(model->transform().position());
        explosion->ActivateThenDestroy();
        explosionFX.Reset();
    }
    if (auto* data = dynamic_cast<TimeBombEffectData*>(customDataObject.get()))
        detonationDamage = data->customDamage;
    // Computed after the custom damage is taken over, so the splash follows the final value and
    // replaces whatever the field held.
    detonationDamageSplash = SplashOf(detonationDamage);

    GameField* board = GameField::instance();
    // If the carrier went away during the warning there is no centre tile: the explosion has
    // played, but nobody is damaged.
    FieldElement* centre = character ? character->characterFieldElement.get() : nullptr;
    if (board && centre) {
        const engine::Vec3 origin = character->transform().position();
        for (FieldElement* tile : board->GetCustomGridAsList(centre, 1)) {
            CharacterView* standing = CharacterView::On(tile);
            CharacterStateControl* victim = standing ? standing->characterStateControl.get() : nullptr;
            if (!victim) continue;
            DamageOptions options;
            options.useArmour = true;
            // With a detonationDamage of 24 the carrier takes 24 and each other character in the
            // area 12, before armour.
            int damage = victim == character.get() ? detonationDamage : detonationDamageSplash;
            // Side by side, as routines of the bomb; the detonation does not wait for them.
            StartRoutine(victim->ReceiveDamage(this, origin, damage, std::move(options)), "ReceiveDamage");
        }
    }
    // Callers clean up after this returns, so the damage routines started above get half a second
    // before that.
    co_await engine::WaitSeconds{0.5f};
}

void TimeBombEffect::CleanUpAndDestroy(CharacterStateControl* character) {
    EndWithVisual(character, timeBombFX, 1.0f);
}

}  // namespace game

using game::TimeBombEffect;

VQZ_COMPONENT(TimeBombEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, timeBombFX, durationFeedback, durationText, explosionFX, detonationDamage,
               detonationDamageSplash, warningFX);
}
