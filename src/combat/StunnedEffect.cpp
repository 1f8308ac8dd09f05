// StunnedEffect: pose and visual on landing, the name at turn starts while an entry is counting, the
// count-down at turn ends.
#include "combat/StunnedEffect.h"

#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "characters/CharacterView.h"
#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"

namespace game {

std::string StunnedEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/Stun");
}

std::string StunnedEffect::GetEffectText() {
    return engine::Localization::Get("Effect/Text/MissATurn");
}

engine::Routine StunnedEffect::AddedToCharacter(CharacterStateControl* character) {
    ActivateOnModel(stunFX.get(), character);
    if (CharacterView* view = ViewOf(character)) view->Stunned(true);
    PlayApplySound();
    co_return;
}

engine::Routine StunnedEffect::TargetTurnBegins(CharacterStateControl* character) {
    // A spent stacked entry or an endless one shows nothing, though the stun still blocks.
    if (GetMinDuration() > 0) ShowOverCarrier(character, GetEffectName());
    co_return;
}

engine::Routine StunnedEffect::TargetTurnEnds(CharacterStateControl* character) {
    CountDownOrEnd(character);
    co_return;
}

void StunnedEffect::CleanUpAndDestroy(CharacterStateControl* character) {
    RemoveFromHolder(character);
    EvaluateShowStunnedAnimations(character);
    EndWithVisual(character, stunFX, 1.0f);
}

}  // namespace game

using game::StunnedEffect;

VQZ_COMPONENT(StunnedEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, stunFX);
}
