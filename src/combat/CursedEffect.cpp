// CursedEffect: the warning at each turn start and the strike once the count has run out.
#include "combat/CursedEffect.h"

#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "engine/content/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"

namespace game {

std::string CursedEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/Cursed");
}

std::string CursedEffect::GetEffectText() {
    if (GetMinDuration() == 1) return engine::Localization::Get("Effect/Text/WillDieIn1Round");
    return TermWithNumber("Effect/Text/WillDieInXRounds", GetMinDuration());
}

std::string CursedEffect::DeathInText(int turnsLeft) {
    if (turnsLeft == 1) return engine::Localization::Get("Effect/Text/DeathIn1Turn");
    return TermWithNumber("Effect/Text/DeathInXTurns", turnsLeft);
}

engine::Routine CursedEffect::AddedToCharacter(CharacterStateControl* character) {
    ActivateOnModel(deathCharacterFX.get(), character);
    PlayApplySound();
    co_return;
}

engine::Routine CursedEffect::TargetTurnBegins(CharacterStateControl* character) {
    if (!IsCarrierAlive(character)) {
        CleanUpAndDestroy(character);
        co_return;
    }
    const int turnsLeft = GetMinDuration();
    if (turnsLeft != 0) {
        // An endless curse never strikes and has no count to tell.
        if (turnsLeft > 0) ShowOverCarrier(character, DeathInText(turnsLeft));
        DecreaseDuration();
        co_return;
    }
    engine::Ref<CharacterStateControl> carrier(character);
    const std::string prefix = GetEffectNameForDamage();
    engine::Vec3 front = CarrierPosition(character);
    if (CharacterView* view = ViewOf(character)) front = front + view->transform().forward();
    // The curse is gone before it strikes, so a protected carrier survives without it.
    CleanUpAndDestroy(character);
    DamageOptions options;
    options.uiPrefex = prefix;
    options.ignoreDifficultyAdjustment = true;
    co_await carrier->ReceiveDamage(this, front, carrier->currHealth, std::move(options));
}

void CursedEffect::CleanUpAndDestroy(CharacterStateControl* character) {
    EndWithVisual(character, deathCharacterFX, 1.0f);
}

}  // namespace game

using game::CursedEffect;

VQZ_COMPONENT(CursedEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, deathCharacterFX);
}
