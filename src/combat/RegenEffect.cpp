// RegenEffect: the health flash, the heal at each turn start and the count-down at turn ends.
#include "combat/RegenEffect.h"

#include "board/EnvironmentEffects.h"
#include "board/triggers/TriggerStandard.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "engine/content/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"

namespace game {

std::string RegenEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/Regen");
}

std::string RegenEffect::GetEffectText() {
    return engine::Localization::Get("Effect/Text/20pcOfMaxHealthEachRound");
}

int RegenEffect::FifthOfMaximum(int currMaxHealth) {
    return engine::Mathf::RoundToInt(0.2 * currMaxHealth);
}

// The level's shared health flash, moved to the avatar; a level without one shows nothing.
void RegenEffect::FlashHealth(CharacterStateControl* character) {
    EnvironmentEffects* environment = EnvironmentEffects::instance();
    CharacterView* view = ViewOf(character);
    TriggerStandard* flash = environment && view ? environment->GetHealthFlashFX() : nullptr;
    if (!flash) return;
    flash->transform().SetPosition(view->transform().position());
    flash->Activate();
}

engine::Routine RegenEffect::AddedToCharacter(CharacterStateControl* character) {
    FlashHealth(character);
    PlayApplySound();
    co_return;
}

engine::Routine RegenEffect::TargetTurnBegins(CharacterStateControl* character) {
    if (IsCarrierAlive(character)) {
        FlashHealth(character);
        PlayApplySound();
        // Read at every turn start: the latest application's record, or its absence, decides.
        auto* data = dynamic_cast<RegenEffectData*>(customDataObject.get());
        healAmount = data ? data->customRegenAmount : FifthOfMaximum(character->currMaxHealth());
        character->ModifyHealth(healAmount, false);
        character->ShowHealthUIInfo(healAmount, GetEffectNameForDamage());
    } else {
        CleanUpAndDestroy(character);
    }
    co_await engine::WaitSeconds{1.0f};
}

engine::Routine RegenEffect::TargetTurnEnds(CharacterStateControl* character) {
    CountDownOrEnd(character);
    co_return;
}

}  // namespace game

using game::RegenEffect;

VQZ_COMPONENT(RegenEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, healAmount);
}
