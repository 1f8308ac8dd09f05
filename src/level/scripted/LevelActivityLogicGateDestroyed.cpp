// LevelActivityLogicGateDestroyed: the bridge pillars and the conversations of destroyed logic gates.
#include "level/scripted/LevelActivityLogicGateDestroyed.h"

#include "characters/CharacterStateControl.h"
#include "engine/content/Reflection.h"
#include "scene/effects/GameplayEffects.h"

namespace game {

// Turns each destroyed logic gate into a raised bridge pillar and a pending conversation.
// CharacterKilled counts the gates and sets activateForConvo; StartActivity later works through
// the backlog. numLogicGatesDestroyed counts kills and convoIndex counts finished talks, so the
// gap between them is what remains to be played, up to the end of the list.
void LevelActivityLogicGateDestroyed::CharacterKilled(CharacterStateControl* character) {
    if (!character || character->characterType != CharacterType::Logic_Gate) return;
    // The count before the increment is the pillar's index: the first kill raises bridge[0]. Kills
    // beyond the last pillar still count.
    if (numLogicGatesDestroyed < static_cast<int>(bridge.size()))
        if (JusticeInteriorBridgeTile* pillar =
                bridge[static_cast<std::size_t>(numLogicGatesDestroyed)].get())
            StartRoutine(pillar->Raise(), "Raise");
    ++numLogicGatesDestroyed;
    if (convoIndex < static_cast<int>(convosOnDestruction.size())) activateForConvo = true;
}

engine::Routine LevelActivityLogicGateDestroyed::StartActivity() {
    if (!activateForConvo) co_return;
    engine::Ref<LevelActivityLogicGateDestroyed> self(this);
    // Several gates down in one turn play their conversations one after another.
    while (self && self->convoIndex < self->numLogicGatesDestroyed &&
           self->convoIndex < static_cast<int>(self->convosOnDestruction.size())) {
        self->activateForConvo = false;
        const std::string conversation =
            self->convosOnDestruction[static_cast<std::size_t>(self->convoIndex)];
        co_await PlayConversationAndWait(conversation, 0.0f);
        if (!self) co_return;
        // Moves on only after the talk ends; the loop then reads the kill count again and picks up
        // gates destroyed meanwhile.
        ++self->convoIndex;
    }
}

}  // namespace game

using game::LevelActivityLogicGateDestroyed;

VQZ_COMPONENT(LevelActivityLogicGateDestroyed, game::LevelActivity) {
    VQZ_FIELDS(r, bridge, convosOnDestruction, numLogicGatesDestroyed, convoIndex, activateForConvo);
}
