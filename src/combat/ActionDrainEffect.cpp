// ActionDrainEffect: the action point taken on landing and given back at the end, the count-down at turn
// ends.
#include "combat/ActionDrainEffect.h"

#include "board/triggers/TriggerPersistentEffectFX.h"
#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "engine/loc/Localization.h"

namespace game {

std::string ActionDrainEffect::GetEffectName() {
    return engine::Localization::Get("Effect/Name/Action_Drained");
}

std::string ActionDrainEffect::GetEffectText() {
    return engine::Localization::Get("Effect/Text/Action_Drained");
}

engine::Routine ActionDrainEffect::AddedToCharacter(CharacterStateControl* character) {
    ActivateOnModel(drainedFX.get(), character);
    PlayApplySound();
    // Once per effect object: a further application only adds an entry.
    if (character && character->numActionsAllowedPerTurn > 0) {
        --character->numActionsAllowedPerTurn;
        // Drained between turns, the carrier has none left to lose this turn.
        if (character->numActionsRemainThisTurn > 0) --character->numActionsRemainThisTurn;
        tookPoint = true;
    }
    co_return;
}

engine::Routine ActionDrainEffect::TargetTurnEnds(CharacterStateControl* character) {
    CountDownOrEnd(character);
    co_return;
}

void ActionDrainEffect::CleanUpAndDestroy(CharacterStateControl* character) {
    // A carrier that had no point to give keeps its count: the drain never hands out an action it did not
    // take.
    if (tookPoint && character && character->numActionsAllowedPerTurn <= kMostActionsRestored) {
        ++character->numActionsAllowedPerTurn;
        ++character->numActionsRemainThisTurn;
    }
    tookPoint = false;
    EndWithVisual(character, drainedFX, 1.0f);
}

}  // namespace game

using game::ActionDrainEffect;

VQZ_COMPONENT(ActionDrainEffect, game::PersistentTargetedEffect) {
    VQZ_FIELDS(r, drainedFX, activateFX);
}
